#pragma once
// The advert adapters of the host facade: rewarded videos and interstitials of the host SDK,
// through the host bridge's video and interstitial controllers.
//   TessalyRewardAdAdapter  the video controller's listener (set by InitRewardAd). A request
//                           asks the host to show the video; a refusal ends it at once as a
//                           load failure. The host's "complete" marks the video as watched;
//                           its "closed" grants the reward when it was watched, or reports the
//                           failure, and then finishes the request. Notifications that come
//                           when no request is in progress (a second close, a complete after
//                           the close) do nothing.
//   TessalyInsertAdAdapter  asks the host for the interstitial of the place "game"; it never
//                           reports opening or closing.
// A host call that fails (no host, no such method) is logged and counts as the host saying
// no, so an advert button never leaves the game paused.

#include <string>
#include <vector>

#include "channel/RewardAdAdapter.h"
#include "channel/bridge/HostListeners.h"

namespace Korvo::Channel {

class TessalyRewardAdAdapter : public RewardAdAdapter, public IVideoAdListener {
public:
    ~TessalyRewardAdAdapter() override;
    using RewardAdAdapter::ShowRewardAd;

    // Becomes the listener of the host's video controller (the ids are the host's business).
    void InitRewardAd(const std::vector<std::string>& adIds) override;
    void ShowRewardAd(const std::string& adId) override;

    void Started(const GameAd& ad) override;
    void Closed(const GameAd& ad) override;
    void Clicked(const GameAd& ad) override;
    void Completed(const GameAd& ad) override;

    bool completed = false;
};

class TessalyInsertAdAdapter : public InsertAdAdapter {
public:
    // The place the game's interstitials are asked for.
    static constexpr const char* kPlace = "game";

    void InitInsertAd(const std::string& id) override { adId = id; }
    bool CheckInsertAd() override;
    void ShowInsertAd() override;

    // Kept from InitInsertAd (the host decides which advert plays).
    std::string adId;
};

}  // namespace Korvo::Channel
