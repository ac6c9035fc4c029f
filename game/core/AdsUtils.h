#pragma once
// AdsUtils: the one place through which the game asks for adverts. Start-up (InitAdsUtil,
// once the platform has started) takes the advert ids and the free-advert switch of the
// channel configuration and initialises the platform's advert adapters; an id or adapter
// that is missing is logged and that kind of advert stays off. Requests come with the
// advert helpers themselves.

#include <optional>

#include "channel/ChannelConfig.h"

class AdsUtils {
public:
    AdsUtils() = delete;

    static void InitAdsUtil();

    // Rewarded adverts are granted without being shown.
    static bool FreeAd() { return _freeAd; }
    // Seconds of game time of the last advert event (for the interstitial interval).
    static float LastShowADTime() { return s_lastShowADTime; }
    // Back to the state before InitAdsUtil (tests).
    static void ResetForTests();

private:
    static inline std::optional<Korvo::Channel::AdConfig> adConfig;
    static inline bool _freeAd = false;
    static inline float s_lastShowADTime = 25.0F;
};
