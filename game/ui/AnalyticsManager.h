#pragma once
// Korvo::Analytics::Manager: the game's front for custom analytics events. Callers add named
// parameters (and, where the event wants them, the common player parameters), then send the
// event by name; it goes with every parameter added since the last send to the channel's
// analytics front (AnalyticsHelper::SendCustomEvent), and the next event starts empty. A
// parameter added without a send travels with the next event.
//
// Beside it stand the hooks of the publisher's own analytics (LunvikEvent keys,
// SendLunvikEvent, SendLunvikVideoEvent and Korvo::Channel::Analytics::LunvikAdapter): the
// game calls them where the publisher wants its reports, and no receiver is connected, so they
// have no effect. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "channel/bridge/HostEventValue.h"

namespace Korvo::Analytics {

// The publisher's event keys.
struct LunvikEvent {
    static constexpr const char* Dau = "dau";
    static constexpr const char* Guide = "guide";
    static constexpr const char* Level = "lv";
    static constexpr const char* Video = "video";
    static constexpr const char* Pay = "pay";
};

class Manager {
public:
    Manager() = delete;

    // Sets (or replaces, in place) a parameter of the next event; numbers stay numbers,
    // texts texts, date-times date-times.
    static void AddParam(const std::string& name, HostEventValue value) {
        eventCache().Set(name, std::move(value));
    }
    static void AddParam(const std::string& name, const char* text) { AddParam(name, std::string(text)); }
    // Adds "login_day", "player_unlock_lv" and "player_select_lv" from the game record; nothing
    // while the save-data module or the game record is missing.
    static void AddCommonParams();
    // Sends `eventName` with the parameters gathered so far, then forgets them.
    static void SendCustomEvent(const std::string& eventName);
    // Sends `eventName` with the one parameter "on" = "True" or "False" (a settings switch).
    static void SendSwitchEvent(const std::string& eventName, bool on);
    // Sends "AfterShow_<viewName>" with the common parameters.
    static void ShowViewEvent(const std::string& viewName);
    // Reports a tutorial guide step: a guide id from 10000 to 10999 marks entry (id - 9999) of
    // the tutorial record's Guide array once (stored at once); ids outside, or past the array,
    // mark nothing. Every id then goes to the channel as a newbie-guide step.
    static void ShowTeachEvent(int32_t guideId);

    // Publisher hooks: no receiver is connected, so they send nothing; a test may watch the
    // publisher events asked for (SetLunvikWatcher).
    static void SendLunvikEvent(const std::string& key, const std::string& value) {
        if (LunvikWatcher()) LunvikWatcher()(key, value);
    }
    // Sees every publisher event asked for (key, text); an empty function stops watching.
    static void SetLunvikWatcher(std::function<void(const std::string&, const std::string&)> watcher) {
        LunvikWatcher() = std::move(watcher);
    }
    static void SendLunvikVideoEvent(const std::string& name) { (void)name; }

    // The parameters gathered for the next event, in the order added.
    static const HostEventParams& PendingParams() { return eventCache(); }
    // Forgets the gathered parameters (tests).
    static void ResetForTests() {
        eventCache().Clear();
        LunvikWatcher() = {};
    }

private:
    static HostEventParams& eventCache();
    static std::function<void(const std::string&, const std::string&)>& LunvikWatcher() {
        static std::function<void(const std::string&, const std::string&)> watcher;
        return watcher;
    }
};

}  // namespace Korvo::Analytics
