/*
 * Sends a rewarded advert request to the installed requester, or else to AdsUtils, and compares
 * the first tutorial's stored state with the completed one.
 */
#include "game/ui/LevelPageUtil.h"

#include "game/core/AdsUtils.h"
#include "game/core/TeachSaveData.h"
#include "game/teach/TeachModule.h"

void LevelPageUtil::OpenRewardAd(const std::string& eventName, const std::string& adId,
                                 const lang::Action<bool>& onClosed, const lang::Action<>& onEnded) {
    if (const Requester& requester = requester_()) {
        requester.Invoke(eventName, adId, onClosed);
        // Tested first because callers may leave this action out.
        if (onEnded) onEnded.Invoke();
        return;
    }
    AdsUtils::OpenAds(eventName, adId, onClosed, {}, onEnded);
}

bool LevelPageUtil::FirstTutorialRunning() {
    return Korvo::Script::TeachModule::GetState(kFirstTutorialId) < TeachSaveData::CompleteState;
}
