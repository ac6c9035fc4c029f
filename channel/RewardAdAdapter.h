#pragma once
// The advert adapters the platform facade hands out: rewarded videos (granted when watched
// to the end) and interstitials. Both bases register on creation as the current adapter of
// their kind (Instance(), the newest wins).
//
// A rewarded request runs from ShowRewardAd(adId, success, fail) to exactly one
// ShowRewardAdFinish(): the success or failure callback first, then the finish callbacks,
// which clear the request's callbacks so a late notification cannot call them again.

#include <string>
#include <vector>

#include "lang/Delegate.h"
#include "library/InstanceClass.h"

namespace Korvo::Channel {

class RewardAdAdapter : public Korvo::InstanceClass<RewardAdAdapter> {
public:
    // The callbacks of the current request.
    lang::Action<> onReward;
    lang::Action<> onShowFail;
    // Subscriptions of the advert helpers.
    lang::Event<> onLoadFail;
    lang::Event<> onShowFinish;

    // Clears the request's callbacks, then the finish subscriptions.
    virtual void ShowRewardAdFinish();
    virtual void ShowRewardAdFail();
    // The load subscriptions, then the finish path.
    virtual void LoadRewardAdFail();
    virtual void OnReward();
    virtual void InitRewardAd(const std::vector<std::string>& adIds) = 0;
    virtual void ShowRewardAd(const std::string& adId) = 0;

    // Keeps the request's callbacks, then shows.
    void ShowRewardAd(const std::string& adId, const lang::Action<>& success, const lang::Action<>& fail);
};

class InsertAdAdapter : public Korvo::InstanceClass<InsertAdAdapter> {
public:
    lang::Event<> onClose;
    lang::Event<> onOpen;

    virtual void InitInsertAd(const std::string& adId) = 0;
    // An interstitial can be shown now.
    virtual bool CheckInsertAd() = 0;
    virtual void ShowInsertAd() = 0;
};

}  // namespace Korvo::Channel
