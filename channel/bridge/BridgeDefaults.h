#pragma once
// BridgeDefaults: the fixed values of the host bridge. The host SDK is built
// against the same values: its bridge class (whose package part survives the
// renaming), the receiver object and entry it sends callbacks to, and the plain
// names of its methods in the order the renaming numbers them.

#include <array>
#include <cstdint>
#include <string_view>

struct BridgeDefaults {
    static constexpr std::string_view sdkVersion = "1.12.3";
    static constexpr int32_t sdkVersionCode = 4;
    // The host's bridge class before renaming; only its package is kept.
    static constexpr std::string_view defaultClassName = "com.korvo.sdk.bridge.KorvoBridge";
    // The engine's fixed lower-case identifier, as "init" tells the host.
    static constexpr std::string_view engineName = "korvo";
    // The receiver object the host delivers callbacks to, and its entry.
    static constexpr std::string_view apiName = "SDMWYFVN";
    static constexpr std::string_view apiMethod = "XUGZYZDMJUKI";

    // The plain host method names the name table maps, in this order.
    static constexpr std::array<std::string_view, 21> hostMethodKeys = {
        "allOneMethod",       "init",
        "videoBtnExposure",   "hasVideoAd",
        "showVideoAd",        "hasInterstitialAd",
        "showInterstitialAd", "showMediationDebugger",
        "logCommonEvent",     "logThirdEvent",
        "showAppInPlay",      "showWebPage",
        "getInfoData",        "setLogDebug",
        "getCpClient",        "showBannerAd",
        "closeBannerAd",      "splashAdCtrl",
        "splashAdCustomCtrl", "hasSplashAd",
        "showSplashAd"};
};
