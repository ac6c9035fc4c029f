#pragma once
// The names both sides of the host bridge share: host methods and the data keys
// of "getInfoData" (game to host), controller names, and callback names (host to game).

#include <string_view>

// Plain names of the host methods and of the keys passed to "getInfoData". The keys
// are passed as they stand; only method names go through the name table.
struct Game_Game2Android_FuncName {
    static constexpr std::string_view allOneMethod = "allOneMethod";
    static constexpr std::string_view init = "init";
    static constexpr std::string_view videoBtnExposure = "videoBtnExposure";
    static constexpr std::string_view hasVideoAd = "hasVideoAd";
    static constexpr std::string_view showVideoAd = "showVideoAd";
    static constexpr std::string_view hasInterstitialAd = "hasInterstitialAd";
    static constexpr std::string_view showInterstitialAd = "showInterstitialAd";
    static constexpr std::string_view logCommonEvent = "logCommonEvent";
    static constexpr std::string_view logThirdEvent = "logThirdEvent";
    static constexpr std::string_view showMediationDebugger = "showMediationDebugger";
    static constexpr std::string_view showAppInPlay = "showAppInPlay";
    static constexpr std::string_view showWebPage = "showWebPage";
    static constexpr std::string_view isNetworkAvailable = "isNetworkAvailable";
    static constexpr std::string_view getInfoData = "getInfoData";
    static constexpr std::string_view countryLanguageCode = "countryLanguageCode";
    static constexpr std::string_view countryCode = "countryCode";
    static constexpr std::string_view serverTimeMillis = "serverTimeMillis";
    static constexpr std::string_view ipCountryCode = "ipCountryCode";
    static constexpr std::string_view IDFA = "IDFA";
    static constexpr std::string_view deviceID = "deviceID";
    static constexpr std::string_view attribution = "attribution";
    static constexpr std::string_view setLogDebug = "setLogDebug";
    static constexpr std::string_view getCpClient = "getCpClient";
    static constexpr std::string_view showBannerAd = "showBannerAd";
    static constexpr std::string_view closeBannerAd = "closeBannerAd";
    static constexpr std::string_view splashAdCtrl = "splashAdCtrl";
    static constexpr std::string_view splashAdCustomCtrl = "splashAdCustomCtrl";
    static constexpr std::string_view hasSplashAd = "hasSplashAd";
    static constexpr std::string_view showSplashAd = "showSplashAd";
};

// The names the controller registry makes controllers under.
struct GameAllCtrlName {
    static constexpr std::string_view a2g = "a2g";
    static constexpr std::string_view invite = "invite";
    static constexpr std::string_view video = "video";
    static constexpr std::string_view interstitial = "interstitial";
    static constexpr std::string_view userInfo = "userInfo";
    static constexpr std::string_view gameTool = "gameTool";
    static constexpr std::string_view events = "events";
    static constexpr std::string_view special = "special";
    static constexpr std::string_view banner = "banner";
    static constexpr std::string_view splash = "splash";
    static constexpr std::string_view theme = "theme";
    static constexpr std::string_view config = "config";
};

// The callbacks the host sends, as the "method" of the message envelope.
struct Game_Android2Game_FuncName {
    static constexpr std::string_view onInviteCode = "onInviteCode";
    static constexpr std::string_view onVideoStart = "onVideoStart";
    static constexpr std::string_view onVideoClosed = "onVideoClosed";
    static constexpr std::string_view onVideoClick = "onVideoClick";
    static constexpr std::string_view onVideoComplete = "onVideoComplete";
    static constexpr std::string_view onInterstitialStart = "onInterstitialStart";
    static constexpr std::string_view onInterstitialClick = "onInterstitialClick";
    static constexpr std::string_view onInterstitialClosed = "onInterstitialClosed";
    static constexpr std::string_view onBannerStart = "onBannerStart";
    static constexpr std::string_view onBannerClicked = "onBannerClicked";
    static constexpr std::string_view onBannerClosed = "onBannerClosed";
    static constexpr std::string_view onSplashStart = "onSplashStart";
    static constexpr std::string_view onSplashClick = "onSplashClick";
    static constexpr std::string_view onSplashClosed = "onSplashClosed";
    static constexpr std::string_view onLaunchAppCallBack = "onLaunchAppCallBack";
    static constexpr std::string_view onTheme = "onTheme";
    static constexpr std::string_view onCpClient = "onCpClient";
};
