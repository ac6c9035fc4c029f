#pragma once
// EGameModeType: the kinds of play the world can run, one game mode each. The
// numbers are stored in the game-mode table asset.

#include <cstdint>
#include <string>

#include "lang/EnumNames.h"

enum class EGameModeType : int32_t {
    None = 0,
    Loading = 1,
    MainMenu = 2,
    GamePlay = 3,
    BonusGame = 4,
    FightDragon = 5,
    HoleDigging = 6,
};
KORVO_ENUM_NAMES(EGameModeType, None, Loading, MainMenu, GamePlay, BonusGame, FightDragon, HoleDigging)

// The enumerator's name ("FightDragon"); the number as text for a value outside the list.
inline std::string ToString(EGameModeType type) {
    return lang::EnumText(type);
}
