#include "channel/bridge/AdControllers.h"

#include "channel/bridge/BridgeNames.h"
#include "channel/bridge/HostBridge.h"
#include "channel/bridge/HostLog.h"

using Callbacks = Game_Android2Game_FuncName;

namespace {

// The payload decoded first, then the listener's notification when there is one.
template <class L>
void Notify(const lang::TrackedRef<L>& listener, const std::string& param,
            void (L::*notification)(const GameAd&)) {
    const GameAd ad = GameAd::FromJson(param);
    if (L* target = listener.Get()) (target->*notification)(ad);
}

}  // namespace

// ---- rewarded video ----

void VideoAdController::VideoBtnExposure(std::string_view place) {
    HostBridge::VideoBtnExposure(place);
}
bool VideoAdController::HasVideoAd(std::string_view place) {
    return HostBridge::HasVideoAd(place);
}
bool VideoAdController::ShowVideoAd(std::string_view place) {
    return HostBridge::ShowVideoAd(place);
}

void VideoAdController::RegisterCallbacks() {
    Listen(Callbacks::onVideoStart, &VideoAdController::OnVideoStart);
    Listen(Callbacks::onVideoClosed, &VideoAdController::OnVideoClosed);
    Listen(Callbacks::onVideoClick, &VideoAdController::OnVideoClick);
    Listen(Callbacks::onVideoComplete, &VideoAdController::OnVideoComplete);
}

void VideoAdController::OnVideoStart(std::string param) {
    Notify(listener_, param, &IVideoAdListener::Started);
}
void VideoAdController::OnVideoClosed(std::string param) {
    Notify(listener_, param, &IVideoAdListener::Closed);
}
void VideoAdController::OnVideoClick(std::string param) {
    Notify(listener_, param, &IVideoAdListener::Clicked);
}
void VideoAdController::OnVideoComplete(std::string param) {
    Notify(listener_, param, &IVideoAdListener::Completed);
}

// ---- interstitial ----

bool InterstitialController::HasInterstitialAd(std::string_view place) {
    return HostBridge::HasInterstitialAd(place);
}
bool InterstitialController::ShowInterstitialAd(std::string_view place) {
    return HostBridge::ShowInterstitialAd(place);
}

void InterstitialController::RegisterCallbacks() {
    Listen(Callbacks::onInterstitialStart, &InterstitialController::OnInterstitialStart);
    Listen(Callbacks::onInterstitialClick, &InterstitialController::OnInterstitialClick);
    Listen(Callbacks::onInterstitialClosed, &InterstitialController::OnInterstitialClosed);
}

void InterstitialController::OnInterstitialStart(std::string param) {
    Notify(listener_, param, &IInterstitialListener::Started);
}
void InterstitialController::OnInterstitialClick(std::string param) {
    Notify(listener_, param, &IInterstitialListener::Clicked);
}
void InterstitialController::OnInterstitialClosed(std::string param) {
    Notify(listener_, param, &IInterstitialListener::Closed);
}

// ---- banner ----

void BannerController::ShowBannerAd(int32_t x, int32_t y) {
    HostBridge::ShowBannerAd(0, x, y);
}
void BannerController::ShowBannerAdKind1(int32_t x, int32_t y) {
    HostBridge::ShowBannerAd(1, x, y);
}
void BannerController::CloseBannerAd() {
    HostBridge::CloseBannerAd(0);
}
void BannerController::CloseBannerAdKind1() {
    HostBridge::CloseBannerAd(1);
}

void BannerController::RegisterCallbacks() {
    Listen(Callbacks::onBannerStart, &BannerController::OnBannerStart);
    Listen(Callbacks::onBannerClicked, &BannerController::OnBannerClicked);
    Listen(Callbacks::onBannerClosed, &BannerController::OnBannerClosed);
}

void BannerController::OnBannerStart(std::string param) {
    HostLog::WriteArgs(Callbacks::onBannerStart, param);
    Notify(listener_, param, &IBannerListener::Started);
}
void BannerController::OnBannerClicked(std::string param) {
    HostLog::WriteArgs(Callbacks::onBannerClicked, param);
    Notify(listener_, param, &IBannerListener::Clicked);
}
void BannerController::OnBannerClosed(std::string param) {
    HostLog::WriteArgs(Callbacks::onBannerClosed, param);
    Notify(listener_, param, &IBannerListener::Closed);
}

// ---- splash ----

void SplashController::SplashAdCtrl(bool on) {
    HostBridge::SplashAdCtrl(on);
}
void SplashController::SplashAdCustomCtrl(bool on) {
    HostBridge::SplashAdCustomCtrl(on);
}
bool SplashController::HasSplashAd() {
    return HostBridge::HasSplashAd();
}
bool SplashController::ShowSplashAd(std::string_view place) {
    return HostBridge::ShowSplashAd(place);
}

void SplashController::RegisterCallbacks() {
    Listen(Callbacks::onSplashStart, &SplashController::OnSplashStart);
    Listen(Callbacks::onSplashClick, &SplashController::OnSplashClick);
    Listen(Callbacks::onSplashClosed, &SplashController::OnSplashClosed);
}

void SplashController::OnSplashStart(std::string param) {
    Notify(listener_, param, &ISplashListener::Started);
}
void SplashController::OnSplashClick(std::string param) {
    Notify(listener_, param, &ISplashListener::Clicked);
}
void SplashController::OnSplashClosed(std::string param) {
    Notify(listener_, param, &ISplashListener::Closed);
}
