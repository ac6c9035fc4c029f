#pragma once
// The advert adapters the platform facade hands out: rewarded videos (granted when watched
// to the end) and interstitials. Both bases register on creation as the current adapter of
// their kind (Instance(), the newest wins).
//
// A rewarded request runs from ShowRewardAd(adId, success, fail) to exactly one
// ShowRewardAdFinish(): the success or failure callback first, then the finish callbacks,
// which clear the request's callbacks so a late notification cannot call them again. A
// finish or load failure that comes when no request is in progress (a second close of the
// same advert) does nothing, so the advert helpers' finish step runs once per request.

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

    // Ends the request: clears its callbacks, then the finish subscriptions.
    virtual void ShowRewardAdFinish();
    virtual void ShowRewardAdFail();
    // The load subscriptions, then the finish path (nothing without a request).
    virtual void LoadRewardAdFail();
    virtual void OnReward();
    virtual void InitRewardAd(const std::vector<std::string>& adIds) = 0;
    virtual void ShowRewardAd(const std::string& adId) = 0;

    // Keeps the request's callbacks, then shows.
    void ShowRewardAd(const std::string& adId, const lang::Action<>& success, const lang::Action<>& fail);

    // A request has begun and not finished.
    bool RequestInProgress() const { return requestInProgress_; }

protected:
    // Ends the request in progress (clears its callbacks); false when there was none.
    bool EndRequest();

private:
    bool requestInProgress_ = false;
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
