#pragma once
// Korvo::Analytics::Manager: the game's analytics event manager: parameters are gathered as
// pending, then sent with an event through AnalyticsHelper (the host's common-event call).
// Only what the game core sends with it is here; the game interface's owner extends it.

#include <string>

#include "channel/bridge/HostEventValue.h"

namespace Korvo::Analytics {

class Manager {
public:
    Manager() = delete;

    // "login_day", "player_unlock_lv" and "player_select_lv" from the game record as
    // pending parameters; nothing while the record is not loaded.
    static void AddCommonParams();
    // Sets a pending parameter.
    static void AddParam(const std::string& key, HostEventValue value);
    // Sends the event with a copy of the pending parameters, then forgets them.
    static void SendCustomEvent(const std::string& eventName);

    static const HostEventParams& PendingParams();
    static void ResetForTests();
};

}  // namespace Korvo::Analytics
