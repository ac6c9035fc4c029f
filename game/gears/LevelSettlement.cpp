/*
 * Turns the result of a finished level into changes of the game record. Write rates the result
 * with Stars, raises the stored stars, opens the matching rewards, then moves the selection on
 * after a win or reports a loss. Without a game record it logs an error and changes nothing.
 */
#include "game/gears/LevelSettlement.h"

#include <algorithm>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "game/core/LevelSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/AnalyticsManager.h"

namespace LevelSettlement {

int32_t Stars(const SettlementInfo& info, int32_t targetWave, int32_t maxWave) {
    // Wave indices start at 0: with maxWave 10, a win needs index 9 or more to reach this branch.
    if (info.winOrLose && info.currentWaveIndex >= maxWave - 1)
        return info.playerRestHp >= info.playerMaxHp ? 3 : 2;
    return info.currentWaveIndex >= targetWave ? 1 : 0;
}

void Write(const SettlementInfo& info, const char* who) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) {
        engine::Debug::LogError(std::string(who) + ": the settlement of level " + std::to_string(info.currentLevel) +
                                " finds no game record");
        return;
    }
    // The stars and rewards go by the record's selected level, read here before a win moves the
    // selection on; info.currentLevel serves the messages.
    const int32_t level = save->playerSelectedLv;
    const auto& levels = cfg::Tables::Instance().TblGameLevel1();
    const auto row = levels.GetOrDefault(level);
    const int32_t stars = Stars(info, row ? row->TargetWave : 0,
                                row ? static_cast<int32_t>(row->EnemyList.size()) : 0);

    if (level >= 0) {
        const auto index = static_cast<std::size_t>(level);
        // The level itself is the index, so level 5 needs six entries; both lists grow by the same
        // pushes.
        while (save->levelStars.size() <= index) {
            save->levelStars.push_back(0);
            save->levelWave.push_back(0);
        }
        if (stars > save->levelStars[index]) save->levelStars[index] = stars;
        // Rewards follow the stored best, not this result: level 4 with 2 stars kept makes ids 10
        // and 11 claimable and passes None for 12.
        const int32_t kept = save->levelStars[index];
        if (LevelSaveData* rewards = SaveDataModule::LevelSave())
            for (int32_t i = 0; i < 3; ++i)
                rewards->SetRewardData(3 * level - 2 + i,
                                       i < kept ? E_LvRewardType::CanReward : E_LvRewardType::None);
    }

    if (info.winOrLose) {
        if (save->playerSelectedLv < static_cast<int32_t>(levels.DataList().size())) {
            save->playerSelectedLv += 1;
            save->playerUnlockedLv = std::max(save->playerUnlockedLv, save->playerSelectedLv);
        }
    } else {
        // The wave is written counting from 1, so index 4 of level 7 gives "fail_lv_7_5".
        const std::string value =
            "fail_lv_" + std::to_string(info.currentLevel) + "_" + std::to_string(info.currentWaveIndex + 1);
        engine::Debug::Log("Lunvik打点---" + value);
        if (info.currentLevel <= 20)
            Korvo::Analytics::Manager::SendLunvikEvent(Korvo::Analytics::LunvikEvent::Level, value);
    }
    SaveDataModule::dirty = true;
}

}  // namespace LevelSettlement
