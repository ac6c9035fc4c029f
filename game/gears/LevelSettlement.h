#pragma once
// LevelSettlement: what the end of a level writes into the game record, shared by the battle
// modes' settlements. The stars of a result go to the level's entry of levelStars (never
// lowered; the list grows with levelWave beside it), its three level rewards (ids 3L - 2,
// 3L - 1, 3L) become claimable up to the stored stars (a claimed one stays claimed); a win
// selects and unlocks the next level while there is one, a loss writes the failure line and,
// for levels up to 20, the publisher's failure event. The record is marked for saving.

#include <cstdint>

#include "game/gears/SettlementInfo.h"

namespace LevelSettlement {

// A won level that reached its last wave (index maxWave - 1) gets 3 stars with the wall at
// full health and 2 otherwise; every other result gets 1 star when the wave `targetWave` was
// reached and 0 before it.
int32_t Stars(const SettlementInfo& info, int32_t targetWave, int32_t maxWave);

// Writes the result of the selected level (the record's playerSelectedLv); `who` names the
// caller in the error logged when there is no game record.
void Write(const SettlementInfo& info, const char* who);

}  // namespace LevelSettlement
