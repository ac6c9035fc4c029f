#pragma once
// The level-wave analytics of the battle loops: "levelcompleterate" with the wave's state
// ("levelcompsteps": 0 entered, 1 passed, 2 failed), the level ("levelcompchapter") and the
// wave index ("levelcompnm").

#include <cstdint>

enum class LevelWaveState : int32_t {
    Enter = 0,
    Pass = 1,
    Fail = 2,
};

void SendLevelCompleterate(int32_t level, int32_t wave, LevelWaveState state);
