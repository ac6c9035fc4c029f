#pragma once
// CurrentWaveInfo: the payload of OnGameWaveInfoChange, sent by the battle loop when a wave
// starts: the level's number of waves and the index of the wave being played.

#include <cstdint>

struct CurrentWaveInfo {
    int32_t currentWaveCount = 0;
    int32_t currentWaveIndex = 0;
};
