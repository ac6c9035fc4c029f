#pragma once
// SettlementInfo: what the main loop announces when a level is settled
// (OnLevelSettlement): the result and the wall's hit points at that moment.
// The side modes' loops fill it; the battle listens for the moment only.

#include <cstdint>

struct SettlementInfo {
    bool win = false;
    int32_t level = 0;
    int32_t waveIndex = 0;
    int32_t wallHp = 0;
    int32_t wallMaxHp = 0;
};
