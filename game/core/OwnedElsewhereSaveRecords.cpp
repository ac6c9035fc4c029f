// The record hooks of the tutorial, sign-in and reward-wall records, whose rules live with
// their owners. Defined here, out of line, so that a second definition of one of
// these classes fails at link time instead of passing unnoticed.
#include "game/core/RewardWallSaveData.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/SignInSaveData.h"
#include "game/core/TeachSaveData.h"

int32_t TeachSaveData::GetState(int32_t id) const {
    const auto found = states.find(id);
    return found == states.end() ? 0 : found->second;
}
void TeachSaveData::InitData() {}
void TeachSaveData::AfterLoadData() {}
void TeachSaveData::BeforeSave() {}

void SignInSaveData::InitData() {}
void SignInSaveData::AfterLoadData() {}
void SignInSaveData::BeforeSave() {}

void RewardWallSaveData::InitData() {}
void RewardWallSaveData::AfterLoadData() {}
void RewardWallSaveData::BeforeSave() {}
