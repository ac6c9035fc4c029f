#pragma once
// SettlementInfo: the payload of OnLevelSettlement, sent by the battle loop when a level is
// won or lost: the result, the level, its whole wave list, the wave reached and the player
// wall's hit points at that moment.

#include <cstdint>
#include <vector>

#include "config/gen/Level.h"

struct SettlementInfo {
    bool winOrLose = false;
    int32_t currentLevel = 0;
    std::vector<cfg::WaveInfo> waveInfos;
    int32_t currentWaveIndex = 0;
    int32_t playerRestHp = 0;
    int32_t playerMaxHp = 0;
};
