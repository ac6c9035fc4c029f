#pragma once
// HostBridge: the one place where the game calls the phone host. The host's
// services are static methods of one host class, reached by the class's full
// name and each method's name through the engine's interop seam; arguments are
// texts, booleans and integers, results a text, a boolean or nothing.
//
// The host renames its class and methods by a scheme seeded with the application
// id. DeriveClassName (run once, by ControllerRegistry::Start) builds the method
// name table (HostNameTable) and replaces className; before it the default class
// and the plain method names are used.
//
// Failures of a host call (class or method missing, a failure inside the host)
// reach the caller as engine::interop::HostException; the bridge neither logs
// nor replaces them. Main thread only.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "framework/foundation/SingletonCSharp.h"

class HostBridge : public KorvoCommon::SingletonCSharp<HostBridge> {
public:
    // Copied from BridgeDefaults when the bridge is made.
    std::string sdkVersion;
    int32_t sdkVersionCode = 0;
    std::string className;
    std::string apiName;
    std::string apiMethod;

    // The Java string hash: h = h * 31 + unit over the text's UTF-16 code units,
    // wrapping in 32-bit signed arithmetic.
    static int32_t JavaHash(std::string_view text);
    // The class name the host's renaming gives for `seed`: the package of
    // `className` and a suffix of 2 to 7 letters drawn from the seed's hashes.
    static std::string DerivedClassName(std::string_view className, std::string_view seed);
    // Builds the name table for `seed` and replaces className (errors: HostNameTable::Build).
    static void DeriveClassName(std::string_view seed);
    // The host's name of a plain method name.
    static std::string Lookup(std::string_view name);
    // The start message of "init": {"engine","engine_ver","sdk_ver","sdk_ver_code",
    // "api_name","api_method"} in this order, without spaces.
    static std::string InitMessage();

    // The host methods.
    static std::string AllOneMethod(std::string_view a, std::string_view b);
    static void Init();
    static void VideoBtnExposure(std::string_view place);
    static bool HasVideoAd(std::string_view place);
    // True when the host started showing the advert.
    static bool ShowVideoAd(std::string_view place);
    static bool HasInterstitialAd(std::string_view place);
    static bool ShowInterstitialAd(std::string_view place);
    static void SetLogDebug(bool on);
    static void ShowMediationDebugger();
    // `d` written as JSON.
    static void LogCommonEvent(const nlohmann::ordered_json& d);
    static void LogThirdEvent(int32_t kind, std::string_view name, const nlohmann::ordered_json& d);
    static void ShowAppInPlay(std::string_view s);
    static void ShowWebPage(std::string_view s);
    // `key` is passed as it stands (one of the data keys of Game_Game2Android_FuncName).
    static std::string GetInfoData(std::string_view key);
    static std::string GetCpClient(std::string_view s);
    static void ShowBannerAd(int32_t kind, int32_t x, int32_t y);
    static void CloseBannerAd(int32_t kind);
    static void SplashAdCtrl(bool on);
    static void SplashAdCustomCtrl(bool on);
    static bool HasSplashAd();
    static bool ShowSplashAd(std::string_view place);

private:
    friend class KorvoCommon::SingletonCSharp<HostBridge>;
    HostBridge();
};
