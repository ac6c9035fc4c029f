#pragma once
// The advert controllers: rewarded video, interstitial, banner and splash. Each
// wraps its host calls and hands the host's advert callbacks (a GameAd payload)
// to its listener when one is set; a callback without a listener is dropped,
// not held. A payload that cannot be read is logged by the dispatcher.

#include <string_view>

#include "channel/bridge/HostController.h"
#include "channel/bridge/HostListeners.h"
#include "lang/Trackable.h"

class VideoAdController : public HostController {
public:
    void SetListener(IVideoAdListener* listener) { listener_ = listener; }
    IVideoAdListener* listener() const { return listener_.Get(); }

    void VideoBtnExposure(std::string_view place);
    bool HasVideoAd(std::string_view place);
    // True when the host started the advert; the end comes as a callback.
    bool ShowVideoAd(std::string_view place);

    void RegisterCallbacks() override;

private:
    void OnVideoStart(std::string param);
    void OnVideoClosed(std::string param);
    void OnVideoClick(std::string param);
    void OnVideoComplete(std::string param);

    lang::TrackedRef<IVideoAdListener> listener_;
};

class InterstitialController : public HostController {
public:
    void SetListener(IInterstitialListener* listener) { listener_ = listener; }
    IInterstitialListener* listener() const { return listener_.Get(); }

    bool HasInterstitialAd(std::string_view place);
    bool ShowInterstitialAd(std::string_view place);

    void RegisterCallbacks() override;

private:
    void OnInterstitialStart(std::string param);
    void OnInterstitialClick(std::string param);
    void OnInterstitialClosed(std::string param);

    lang::TrackedRef<IInterstitialListener> listener_;
};

class BannerController : public HostController {
public:
    void SetListener(IBannerListener* listener) { listener_ = listener; }
    IBannerListener* listener() const { return listener_.Get(); }

    // The banner of kind 0, and of kind 1, at (x, y).
    void ShowBannerAd(int32_t x, int32_t y);
    void ShowBannerAdKind1(int32_t x, int32_t y);
    void CloseBannerAd();
    void CloseBannerAdKind1();

    void RegisterCallbacks() override;

private:
    void OnBannerStart(std::string param);
    void OnBannerClicked(std::string param);
    void OnBannerClosed(std::string param);

    lang::TrackedRef<IBannerListener> listener_;
};

class SplashController : public HostController {
public:
    void SetListener(ISplashListener* listener) { listener_ = listener; }
    ISplashListener* listener() const { return listener_.Get(); }

    void SplashAdCtrl(bool on);
    void SplashAdCustomCtrl(bool on);
    bool HasSplashAd();
    bool ShowSplashAd(std::string_view place);

    void RegisterCallbacks() override;

private:
    void OnSplashStart(std::string param);
    void OnSplashClick(std::string param);
    void OnSplashClosed(std::string param);

    lang::TrackedRef<ISplashListener> listener_;
};
