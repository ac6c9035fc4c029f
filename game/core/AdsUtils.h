#pragma once
// AdsUtils: the one place through which the game asks for adverts.
//
// Start-up (InitAdsUtil, once the platform has started) takes the advert ids and the
// free-advert switch of the channel configuration and initialises the platform's advert
// adapters; an id or adapter that is missing is logged and that kind of advert stays off.
//
// Rewarded adverts (OpenAds): with the free-advert switch on the reward is granted at once
// (nothing is shown, paused or reported). Otherwise one request at a time: a request while
// one runs is answered false at once. While the advert runs the world is paused
// ("PauseReason_ShowRewardAd"), the music is off and clicks are blocked
// ("BlockReason_ShowRewardAd"); all three are restored when it ends, the music only when it
// was on before. The caller's closeCallback hears true once when the reward is granted and
// false when the advert failed; then onComplete runs. An advert the host refuses to show
// gives the tip "ads_play_fail" and ends without closeCallback (onComplete still runs).
// A request that cannot start (no advert configuration, no rewarded id, no adapter) is
// answered false at once and leaves nothing on.
//
// Interstitials (ShowInsertAD) wait at least INSERTAD_PERIOD seconds of game time (the
// engine's scaled time since start) after the last advert event: the interstitial set-up,
// the start and the end of a rewarded advert, and the last interstitial asked for. Before
// the set-up the last event counts as 25 s, so the first interstitial comes after 55 s.
//
// The end of every rewarded advert is reported once to analytics ("show_ads_pv" with the
// request's name and whether it completed) and counted in the game record (totalIPU).

#include <functional>
#include <optional>
#include <string>

#include "channel/ChannelConfig.h"
#include "lang/Delegate.h"

class AdsUtils {
public:
    AdsUtils() = delete;

    static constexpr float INSERTAD_PERIOD = 30.0F;
    static inline const std::string kPauseReason = "PauseReason_ShowRewardAd";
    static inline const std::string kBlockReason = "BlockReason_ShowRewardAd";
    static inline const std::string kFailTipKey = "ads_play_fail";
    // Seconds the failure tip stays.
    static constexpr float kFailTipSeconds = 2.0F;

    static void InitAdsUtil();

    // Asks for a rewarded advert. `adsEventName` names the purpose for analytics;
    // `adsID` is the placement (empty: the first configured rewarded id); `adsEventValue`
    // is not used.
    static void OpenAds(const std::string& adsEventName, const std::string& adsID,
                        const lang::Action<bool>& closeCallback, const std::string& adsEventValue = {},
                        const lang::Action<>& onComplete = nullptr);
    // Shows an interstitial when one is allowed now.
    static void ShowInsertAD();
    // Reports the end of the rewarded advert in progress to analytics (once per advert).
    static void ShowRewardComplete(bool isComplete);

    // Rewarded adverts are granted without being shown.
    static bool FreeAd() { return _freeAd; }
    static bool RewardAdShowing() { return rewardAdShowing_; }
    // Seconds of game time of the last advert event (for the interstitial interval).
    static float LastShowADTime() { return s_lastShowADTime; }
    // The event name of the rewarded advert not yet reported (empty: none).
    static const std::string& AdsName() { return s_AdsName; }
    // Back to the state before InitAdsUtil (tests).
    static void ResetForTests();

private:
    static void OnRewardFinish();
    static void OnRewardLoadFail();
    static void OnInsertOpen();
    static void OnInsertClose() {}
    static float Now();
    static void ShowFailTip();

    static inline std::optional<Korvo::Channel::AdConfig> adConfig;
    static inline bool _freeAd = false;
    static inline float s_lastShowADTime = 25.0F;
    static inline std::string s_AdsName;
    static inline bool isBGMBeforeShowAD = false;
    static inline bool rewardAdShowing_ = false;
    static inline lang::Action<> _onComplete;
};
