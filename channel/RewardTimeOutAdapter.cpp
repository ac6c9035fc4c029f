/*
 * Holds a rewarded request back until its advert is loaded. The stored id marks that a request
 * waits; a show, a timeout or a finish clears it, and a load report after that changes nothing.
 */
#include "channel/RewardTimeOutAdapter.h"

namespace Korvo::Channel {

void RewardTimeOutAdapter::ShowRewardAd(const std::string& adId) {
    if (TryShow(adId)) return;
    // The timer and the id are set before loading starts, so a load reported from inside that call
    // already finds its request.
    timer.TimeOut(maxWaitTime, lang::Action<>(this, &RewardTimeOutAdapter::OnTimeOut));
    m_showAdId = adId;
    ProtectedLoadRewardAd(adId);
}

bool RewardTimeOutAdapter::TryShow(const std::string& adId) {
    if (!CheckRewardAdIsReady(adId)) return false;
    m_showAdId.reset();
    ProtectedShowRewardAd(adId);
    timer.Stop();
    return true;
}

void RewardTimeOutAdapter::OnRewardAdLoadSuccess(const std::string& adId) {
    if (m_showAdId && *m_showAdId == adId) TryShow(adId);
}

void RewardTimeOutAdapter::OnTimeOut() {
    m_showAdId.reset();
    LoadRewardAdFail();
}

void RewardTimeOutAdapter::ShowRewardAdFinish() {
    if (!EndRequest()) return;
    onShowFinish.Invoke();
    timer.Stop();
    m_showAdId.reset();
    ProtectedDestroyRewardAd();
}

}  // namespace Korvo::Channel
