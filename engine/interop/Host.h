#pragma once
// Host: the platform program the game runs inside (on a phone, the application
// host with its SDKs). The game reaches it only through HostInterop; a Host
// implementation answers the static calls and may send messages back with
// HostInterop::SendMessage.

#include <span>
#include <string_view>

#include "engine/interop/HostValue.h"

namespace engine::interop {

// One static call: a method of a host class, by their names, with its arguments
// (texts, booleans, integers) and the declared result kind. Valid for the call only.
struct HostCall {
    std::string_view className;
    std::string_view methodName;
    std::span<const HostValue> args;
    HostReturn returns = HostReturn::Void;
};

class Host {
public:
    virtual ~Host() = default;

    // Runs the call on the calling thread and returns its result: a text for
    // HostReturn::Text, a boolean for Bool, nothing for Void (HostInterop checks).
    // Throws HostException when the class or method is unknown or the call fails.
    virtual HostValue CallStatic(const HostCall& call) = 0;

    // Called on the main thread at the start of every frame, before the messages
    // queued for the game are delivered, so a host can send what has fallen due.
    virtual void OnFrame() {}

    // One line of the system log. The default writes it to the engine's log console.
    virtual void WriteSystemLog(std::string_view tag, std::string_view text);
};

}  // namespace engine::interop
