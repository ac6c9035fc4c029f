/*
 * An installed requester takes the request completely; AdsUtils is used only while that delegate
 * is empty, and onClosed is passed on unchanged.
 */
#include "game/modes/BonusAdvert.h"

#include "game/core/AdsUtils.h"

void BonusAdvert::Open(const std::string& eventName, const std::string& adId,
                       const lang::Action<bool>& onClosed) {
    if (const Requester& requester = requester_()) {
        requester.Invoke(eventName, adId, onClosed);
        return;
    }
    AdsUtils::OpenAds(eventName, adId, onClosed);
}
