#pragma once
// The controllers without callbacks: analytics events, user information and
// game tools. Their host failures, and the parse errors of NetworkAvailable and
// ServerTimeMillis, reach the caller.

#include <cstdint>
#include <string>
#include <string_view>

#include "channel/bridge/HostController.h"
#include "channel/bridge/HostEventValue.h"

class EventsController : public HostController {
public:
    // logCommonEvent of {"event_name": name, "properties": properties}; without
    // properties the member is left out.
    void LogEvent(std::string_view name, const HostEventParams* properties = nullptr);
    // logThirdEvent of the third-party channel 1, 2 or 3 with the properties' JSON
    // ("null" without them).
    void LogThirdEvent1(std::string_view name, const HostEventParams* properties = nullptr);
    void LogThirdEvent2(std::string_view name, const HostEventParams* properties = nullptr);
    void LogThirdEvent3(std::string_view name, const HostEventParams* properties = nullptr);
};

class UserInfoController : public HostController {
public:
    std::string CountryCode();
    std::string CountryLanguageCode();
    std::string IpCountryCode();
    std::string AdvertisingId();
    std::string DeviceId();
    // The host's server time; lang::FormatException / OverflowException for an
    // answer that is not a 64-bit integer.
    int64_t ServerTimeMillis();
};

class GameToolController : public HostController {
public:
    // The host's "True" or "False" in any letter case; lang::FormatException otherwise.
    bool NetworkAvailable();
    void ShowWebPage(std::string_view s);
    void ShowAppInPlay(std::string_view s);
    void ShowMediationDebugger();
};
