#pragma once
// The debug advert adapters of the debug facade: no advert is shown; each request is
// recorded, and the debug pages (or a test) end it through the channel's debug events
// (ChannelEvent) and the page-closed event.
//   DebugRewardAdAdapter  InitRewardAd subscribes: success -> OnReward, then finish;
//                         failure -> ShowRewardAdFail, then finish. ShowRewardAd records
//                         the id for the debug rewarded-advert page (UI_DebugRewardAdPage).
//   DebugInsertAdAdapter  ShowInsertAd records the request and counts as opened (onOpen);
//                         closing the debug interstitial page (UI_DebugInsertAdPage) while
//                         one is open invokes onClose. CheckInsertAd: none is open.

#include <string>
#include <vector>

#include "channel/RewardAdAdapter.h"
#include "framework/runtime/E_UIPageType.h"

namespace Korvo::Channel {

class DebugRewardAdAdapter : public RewardAdAdapter {
public:
    ~DebugRewardAdAdapter() override;
    using RewardAdAdapter::ShowRewardAd;

    void InitRewardAd(const std::vector<std::string>& adIds) override;
    void ShowRewardAd(const std::string& adId) override;

    // The ids asked for, in order.
    const std::vector<std::string>& ShownAdIds() const { return shown_; }

private:
    void OnDebugSuccess();
    void OnDebugFail();
    std::vector<std::string> shown_;
    int subscriptions_ = 0;
};

class DebugInsertAdAdapter : public InsertAdAdapter {
public:
    DebugInsertAdAdapter();
    ~DebugInsertAdAdapter() override;

    void InitInsertAd(const std::string& adId) override;
    bool CheckInsertAd() override { return !opening; }
    void ShowInsertAd() override;

    bool opening = false;
    int ShowCount() const { return shows_; }

private:
    void OnClosePage(E_UIPageType page);
    int shows_ = 0;
};

}  // namespace Korvo::Channel
