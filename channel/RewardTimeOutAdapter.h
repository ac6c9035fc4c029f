#pragma once
// RewardTimeOutAdapter: the rewarded-advert contract for platforms that load an advert on
// demand before they can show it. A request shows at once when an advert is ready;
// otherwise it starts loading and waits up to maxWaitTime seconds (real time) for the
// platform to report the load (OnRewardAdLoadSuccess with the same id), then shows. When the
// wait runs out the request ends as a load failure; a load reported later, or for another
// id, is ignored. The end of a request also stops the wait and lets the platform drop its
// advert (ProtectedDestroyRewardAd).
//
// Concrete adapters say what "ready", "load", "show" and "destroy" mean on their platform.

#include <optional>
#include <string>

#include "channel/RewardAdAdapter.h"
#include "framework/runtime/buttons/LitMotionTimer.h"

namespace Korvo::Channel {

class RewardTimeOutAdapter : public RewardAdAdapter {
public:
    using RewardAdAdapter::ShowRewardAd;

    // Seconds a request waits for its advert to load.
    float maxWaitTime = 10.0F;

    void ShowRewardAd(const std::string& adId) override;
    void ShowRewardAdFinish() override;

    // The platform has loaded the advert `adId`: shown when a request waits for that id.
    void OnRewardAdLoadSuccess(const std::string& adId);

    // The id a request waits for; none when nothing waits.
    const std::optional<std::string>& WaitingAdId() const { return m_showAdId; }

protected:
    virtual bool CheckRewardAdIsReady(const std::string& adId) = 0;
    virtual void ProtectedLoadRewardAd(const std::string& adId) = 0;
    virtual void ProtectedShowRewardAd(const std::string& adId) = 0;
    virtual void ProtectedDestroyRewardAd() = 0;

private:
    // Shows when ready (and stops waiting); false when not ready.
    bool TryShow(const std::string& adId);
    void OnTimeOut();

    std::optional<std::string> m_showAdId;
    LitMotionTimer timer;
};

}  // namespace Korvo::Channel
