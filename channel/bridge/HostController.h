#pragma once
// HostController: the base of the host controllers, one per subject (video,
// interstitial, banner, splash, events, ...). A controller wraps the host calls
// of its subject (HostBridge) and turns the host's callbacks into calls on a
// listener. The registry makes each controller once and then runs, in order,
// AttachDispatcher, RegisterCallbacks and AfterStart.
//
// Controllers are Trackable: handlers bound to one are skipped once it is gone.

#include <memory>
#include <string>
#include <string_view>

#include "channel/bridge/CallbackDispatcher.h"
#include "lang/Trackable.h"

class HostController : public lang::Trackable {
public:
    virtual ~HostController() = default;

    // The name the registry made the controller under.
    std::string Name;
    std::shared_ptr<HostCallbackDispatcher> Dispatcher;

    // Takes the shared HostCallbackDispatcher.
    virtual void AttachDispatcher();
    // Adds the controller's callback handlers to the dispatcher.
    virtual void RegisterCallbacks() {}
    virtual void AfterStart() {}

    // AttachDispatcher, RegisterCallbacks, AfterStart.
    void create();

    static std::string CallAllOne(std::string_view a, std::string_view b);

protected:
    // Adds a member function of the controller as the handler of a callback.
    template <class C>
    void Listen(std::string_view callback, void (C::*handler)(std::string)) {
        Dispatcher->Add(callback, lang::Action<std::string>(static_cast<C*>(this), handler));
    }
};
