#pragma once
// The level analytics of the battle loops: "levelcompleterate" with the wave's state
// ("levelcompsteps": 0 entered, 1 passed, 2 failed), the level ("levelcompchapter") and the
// wave index ("levelcompnm"); the advert counts of a level.

#include <cstdint>

enum class LevelWaveState : int32_t {
    Enter = 0,
    Pass = 1,
    Fail = 2,
};

void SendLevelCompleterate(int32_t level, int32_t wave, LevelWaveState state);
// "LevelADNumber": the rewarded adverts of a level that were watched ("completedADNumber") and
// not ("cancelADNumber").
void SendLevelADNumber(int32_t level, int32_t completedADNumber, int32_t cancelADNumber);
