#include "game/ui/BtnOnlineRewards.h"

#include "game/core/GameSaveData.h"
#include "library/DataTimeUtil.h"

void BtnOnlineRewards::Init(GameSaveData& save) {
    save.onlineRewardLoginStamp = Korvo::DataTimeUtil::GetTimeStamp();
    save.onlineRewardRestoredTime = save.onlineRewardLastLoginTime;
}

void BtnOnlineRewards::BeforeSave(GameSaveData& save) {
    if (save.onlineRewardLoginStamp >= 0) save.onlineRewardLastLoginTime = TotalPassedTime(save);
}

int64_t BtnOnlineRewards::TotalPassedTime(const GameSaveData& save) {
    if (save.onlineRewardLoginStamp < 0) return save.onlineRewardLastLoginTime;
    const int64_t elapsed = Korvo::DataTimeUtil::GetTimeStamp() - save.onlineRewardLoginStamp;
    return save.onlineRewardRestoredTime + (elapsed > 0 ? elapsed / 1000 : 0);
}
