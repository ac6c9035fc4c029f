#pragma once
// BonusAdvert: the one door through which the board game's pieces (the ad-locked boards, the
// skin button and skin items) ask for a rewarded advert. `onClosed` hears true when the advert
// was watched to the end and false when it was not, so a lock never opens on its own.
//
// The requests go to the advert helpers' rewarded flow (AdsUtils::OpenAds), or to the
// requester a test installs to decide the outcome. Main thread only.

#include <string>

#include "lang/Delegate.h"

class BonusAdvert {
public:
    using Requester = lang::Action<const std::string&, const std::string&, const lang::Action<bool>&>;

    BonusAdvert() = delete;

    // Asks for a rewarded advert named `eventName` (analytics) at placement `adId`.
    static void Open(const std::string& eventName, const std::string& adId,
                     const lang::Action<bool>& onClosed);

    // Replaces the requester (an empty one restores the default).
    static void SetRequester(Requester requester) { requester_() = std::move(requester); }

private:
    static Requester& requester_() {
        static Requester requester;
        return requester;
    }
};
