#pragma once
// HostInterop: the engine's seam to the host program. The game calls static
// methods of host classes by class and method name with text, boolean and
// integer arguments, getting a text, a boolean or nothing back; the host sends
// messages to a named object's method with one text (JSON, by convention), which
// reach the game on the main thread inside a frame; and there is a system log.
//
// Without an installed host every call fails with HostException
// (ClassNotFound), as a call to a class the host does not have would.
//
// Messages: SendMessage queues from any thread; the queue is delivered at the
// start of each frame (Engine::Step, in the frame-start phase, after
// Host::OnFrame), in sending order. A message sent while the queue is being
// delivered waits for the next frame. A message goes to the first active object
// with the object name (GameObject::Find) and to every MessageReceiver
// behaviour of it that has the method; an unknown object or method is logged
// as a warning and the message dropped; an exception from a receiver is logged
// and the next message still delivered. Engine::Reset drops queued messages.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/interop/Host.h"
#include "engine/interop/HostValue.h"

namespace engine::interop {

class HostInterop {
public:
    HostInterop() = delete;

    // Installs the host (null: none). The host is shared: a call in progress keeps
    // the one it started with. Main thread.
    static void SetHost(std::shared_ptr<Host> host);
    static std::shared_ptr<Host> GetHost();

    // Static calls. Each runs on the calling thread; arguments must not be empty
    // values (lang::ArgumentException). A host failure, an unknown class or
    // method, or an answer of the wrong kind throws HostException.
    static void CallStatic(std::string_view className, std::string_view methodName,
                           std::span<const HostValue> args = {});
    static std::string CallStaticText(std::string_view className, std::string_view methodName,
                                      std::span<const HostValue> args = {});
    static bool CallStaticBool(std::string_view className, std::string_view methodName,
                               std::span<const HostValue> args = {});
    static void CallStatic(std::string_view className, std::string_view methodName,
                           std::initializer_list<HostValue> args) {
        CallStatic(className, methodName, std::span<const HostValue>(args.begin(), args.size()));
    }
    static std::string CallStaticText(std::string_view className, std::string_view methodName,
                                      std::initializer_list<HostValue> args) {
        return CallStaticText(className, methodName, std::span<const HostValue>(args.begin(), args.size()));
    }
    static bool CallStaticBool(std::string_view className, std::string_view methodName,
                               std::initializer_list<HostValue> args) {
        return CallStaticBool(className, methodName, std::span<const HostValue>(args.begin(), args.size()));
    }

    // Queues a message for the object named `objectName`, its method `method`,
    // with `text`. Safe from any thread.
    static void SendMessage(std::string objectName, std::string method, std::string text);
    // Messages waiting for the next frame.
    static int PendingMessages();

    // One line of the system log, through the host (or the log console without one).
    static void WriteSystemLog(std::string_view tag, std::string_view text);

    // No host, no queued messages (tests).
    static void ResetForTests();
};

// The engine's version text, as the host is told it.
std::string_view EngineVersion();

}  // namespace engine::interop
