/*
 * Decides whether a level-gated object shows by testing the player's unlocked level against an
 * inclusive range.
 */
#include "game/core/LevelUnlockShow.h"

#include <limits>

#include "game/core/SaveDataModule.h"

namespace {
// The unlocked level of a new game record.
constexpr int32_t kNewPlayerLevel = 1;
}  // namespace

bool LevelUnlockShow::Show() const {
    const GameSaveData* game = SaveDataModule::GameSave();
    return ShowAt(game ? game->playerUnlockedLv : kNewPlayerLevel);
}

bool LevelUnlockShow::ShowAt(int32_t level) const {
    // An open side becomes the type's extreme value, so one comparison serves every case: bounds 5
    // and -1 accept level 5 and above.
    const int32_t lower = minLevel < 0 ? std::numeric_limits<int32_t>::min() : minLevel;
    const int32_t upper = maxLevel < 0 ? std::numeric_limits<int32_t>::max() : maxLevel;
    return lower <= level && level <= upper;
}
