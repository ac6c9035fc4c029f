#include "channel/bridge/HostBridge.h"

#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/BridgeNames.h"
#include "channel/bridge/HostNameTable.h"
#include "engine/interop/HostInterop.h"
#include "lang/Text16.h"

using engine::interop::HostInterop;
using engine::interop::HostValue;
using Names = Game_Game2Android_FuncName;

namespace {

constexpr std::string_view kSuffixLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// |h| with 32-bit wrapping: the most negative value stays as it is.
uint32_t WrappingAbs(int32_t h) {
    const uint32_t bits = static_cast<uint32_t>(h);
    return h < 0 ? 0U - bits : bits;
}

std::string Method(std::string_view plain) {
    return HostNameTable::Instance().Lookup(plain);
}
const std::string& ClassName() {
    return HostBridge::Instance().className;
}

}  // namespace

HostBridge::HostBridge()
    : sdkVersion(BridgeDefaults::sdkVersion),
      sdkVersionCode(BridgeDefaults::sdkVersionCode),
      className(BridgeDefaults::defaultClassName),
      apiName(BridgeDefaults::apiName),
      apiMethod(BridgeDefaults::apiMethod) {}

int32_t HostBridge::JavaHash(std::string_view text) {
    uint32_t h = 0;
    for (char16_t unit : lang::ToUtf16(text))
        h = h * 31U + static_cast<uint32_t>(unit);
    return static_cast<int32_t>(h);
}

std::string HostBridge::DerivedClassName(std::string_view className, std::string_view seed) {
    const std::size_t lastDot = className.rfind('.');
    const std::string_view package =
        lastDot == std::string_view::npos ? std::string_view() : className.substr(0, lastDot);
    // The most negative hash has no positive absolute value; it is read as unsigned
    // (2^31), for the letter index as for the count.
    uint32_t a = WrappingAbs(JavaHash(seed));
    const uint32_t count = a % 6 + 2;
    std::string suffix;
    for (uint32_t i = 0; i < count; ++i) {
        suffix += kSuffixLetters[a % kSuffixLetters.size()];
        a = WrappingAbs(JavaHash(std::string(seed) + suffix));
    }
    return std::string(package) + "." + suffix;
}

void HostBridge::DeriveClassName(std::string_view seed) {
    HostNameTable::Instance().Build(seed);
    HostBridge& bridge = Instance();
    bridge.className = DerivedClassName(bridge.className, seed);
}

std::string HostBridge::Lookup(std::string_view name) {
    return HostNameTable::Instance().Lookup(name);
}

std::string HostBridge::InitMessage() {
    const HostBridge& bridge = Instance();
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message["engine"] = std::string(BridgeDefaults::engineName);
    message["engine_ver"] = std::string(engine::interop::EngineVersion());
    message["sdk_ver"] = bridge.sdkVersion;
    message["sdk_ver_code"] = bridge.sdkVersionCode;
    message["api_name"] = bridge.apiName;
    message["api_method"] = bridge.apiMethod;
    return message.dump();
}

std::string HostBridge::AllOneMethod(std::string_view a, std::string_view b) {
    return HostInterop::CallStaticText(ClassName(), Method(Names::allOneMethod), {a, b});
}

void HostBridge::Init() {
    HostInterop::CallStatic(ClassName(), Method(Names::init), {InitMessage()});
}

void HostBridge::VideoBtnExposure(std::string_view place) {
    HostInterop::CallStatic(ClassName(), Method(Names::videoBtnExposure), {place});
}

bool HostBridge::HasVideoAd(std::string_view place) {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::hasVideoAd), {place});
}

bool HostBridge::ShowVideoAd(std::string_view place) {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::showVideoAd), {place});
}

bool HostBridge::HasInterstitialAd(std::string_view place) {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::hasInterstitialAd), {place});
}

bool HostBridge::ShowInterstitialAd(std::string_view place) {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::showInterstitialAd), {place});
}

void HostBridge::SetLogDebug(bool on) {
    HostInterop::CallStatic(ClassName(), Method(Names::setLogDebug), {HostValue(on)});
}

void HostBridge::ShowMediationDebugger() {
    HostInterop::CallStatic(ClassName(), Method(Names::showMediationDebugger));
}

void HostBridge::LogCommonEvent(const nlohmann::ordered_json& d) {
    HostInterop::CallStatic(ClassName(), Method(Names::logCommonEvent), {d.dump()});
}

void HostBridge::LogThirdEvent(int32_t kind, std::string_view name, const nlohmann::ordered_json& d) {
    HostInterop::CallStatic(ClassName(), Method(Names::logThirdEvent), {HostValue(kind), name, d.dump()});
}

void HostBridge::ShowAppInPlay(std::string_view s) {
    HostInterop::CallStatic(ClassName(), Method(Names::showAppInPlay), {s});
}

void HostBridge::ShowWebPage(std::string_view s) {
    HostInterop::CallStatic(ClassName(), Method(Names::showWebPage), {s});
}

std::string HostBridge::GetInfoData(std::string_view key) {
    return HostInterop::CallStaticText(ClassName(), Method(Names::getInfoData), {key});
}

std::string HostBridge::GetCpClient(std::string_view s) {
    return HostInterop::CallStaticText(ClassName(), Method(Names::getCpClient), {s});
}

void HostBridge::ShowBannerAd(int32_t kind, int32_t x, int32_t y) {
    HostInterop::CallStatic(ClassName(), Method(Names::showBannerAd),
                            {HostValue(kind), HostValue(x), HostValue(y)});
}

void HostBridge::CloseBannerAd(int32_t kind) {
    HostInterop::CallStatic(ClassName(), Method(Names::closeBannerAd), {HostValue(kind)});
}

void HostBridge::SplashAdCtrl(bool on) {
    HostInterop::CallStatic(ClassName(), Method(Names::splashAdCtrl), {HostValue(on)});
}

void HostBridge::SplashAdCustomCtrl(bool on) {
    HostInterop::CallStatic(ClassName(), Method(Names::splashAdCustomCtrl), {HostValue(on)});
}

bool HostBridge::HasSplashAd() {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::hasSplashAd));
}

bool HostBridge::ShowSplashAd(std::string_view place) {
    return HostInterop::CallStaticBool(ClassName(), Method(Names::showSplashAd), {place});
}
