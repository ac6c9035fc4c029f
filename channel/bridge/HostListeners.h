#pragma once
// The listener interfaces of the host controllers. A controller keeps a weak
// handle to its listener (they are Trackable), so a listener that is gone is no
// listener; set a new one, or none, at any time.

#include <cstdint>
#include <string>

#include "channel/bridge/HostRecords.h"
#include "lang/Trackable.h"

class IVideoAdListener : public lang::Trackable {
public:
    virtual ~IVideoAdListener() = default;
    virtual void Started(const GameAd& ad) = 0;
    virtual void Closed(const GameAd& ad) = 0;
    virtual void Clicked(const GameAd& ad) = 0;
    virtual void Completed(const GameAd& ad) = 0;
};

class IInterstitialListener : public lang::Trackable {
public:
    virtual ~IInterstitialListener() = default;
    virtual void Started(const GameAd& ad) = 0;
    virtual void Clicked(const GameAd& ad) = 0;
    virtual void Closed(const GameAd& ad) = 0;
};

class IBannerListener : public lang::Trackable {
public:
    virtual ~IBannerListener() = default;
    virtual void Started(const GameAd& ad) = 0;
    virtual void Clicked(const GameAd& ad) = 0;
    virtual void Closed(const GameAd& ad) = 0;
};

class ISplashListener : public lang::Trackable {
public:
    virtual ~ISplashListener() = default;
    virtual void Started(const GameAd& ad) = 0;
    virtual void Clicked(const GameAd& ad) = 0;
    virtual void Closed(const GameAd& ad) = 0;
};

class IInviteCodeListener : public lang::Trackable {
public:
    virtual ~IInviteCodeListener() = default;
    virtual void OnInviteCode(const std::string& code) = 0;
};

class IConfigListener : public lang::Trackable {
public:
    virtual ~IConfigListener() = default;
    virtual void OnValue(const std::string& value) = 0;
};

class IThemeListener : public lang::Trackable {
public:
    virtual ~IThemeListener() = default;
    virtual void OnTheme(bool on) = 0;
};

class ILaunchAppListener : public lang::Trackable {
public:
    virtual ~ILaunchAppListener() = default;
    virtual void OnLaunchApp(int32_t code) = 0;
};
