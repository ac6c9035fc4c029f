#pragma once
// The debug advert adapters of the debug facade: no advert is shown; the debug pages stand
// in for them, opened through the UI module, and end each request through the channel's
// debug events (ChannelEvent) and the page-closed event.
//   DebugRewardAdAdapter  InitRewardAd subscribes: success -> OnReward, then finish;
//                         failure -> ShowRewardAdFail, then finish (each call subscribes
//                         once more; the platform calls it once). ShowRewardAd opens the
//                         debug rewarded-advert page (UI_DebugRewardAdPage, 4000). A page
//                         that cannot be opened (no UI module, no page root yet, no
//                         template) ends the request as a load failure, so the game is not
//                         left paused behind a page that never came.
//   DebugInsertAdAdapter  ShowInsertAd marks an interstitial as opening and opens the debug
//                         interstitial page (UI_DebugInsertAdPage, 4010); onOpen follows once
//                         the page is open (not when it cannot be opened: it stays "opening"
//                         until page 4010 closes). Closing page 4010 while one is opening
//                         invokes onClose. CheckInsertAd: none is opening.

#include <string>
#include <vector>

#include "channel/RewardAdAdapter.h"
#include "framework/runtime/E_UIPageType.h"
#include "lang/Trackable.h"

namespace Korvo::Channel {

class DebugRewardAdAdapter : public RewardAdAdapter, public lang::Trackable {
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

class DebugInsertAdAdapter : public InsertAdAdapter, public lang::Trackable {
public:
    DebugInsertAdAdapter();
    ~DebugInsertAdAdapter() override;

    void InitInsertAd(const std::string& adId) override;
    bool CheckInsertAd() override { return !opening; }
    void ShowInsertAd() override;

    bool opening = false;
    int ShowCount() const { return shows_; }

    // The page is open: onOpen (called by the page opening).
    void NotifyOpened();

private:
    void OnClosePage(E_UIPageType page);
    int shows_ = 0;
};

}  // namespace Korvo::Channel
