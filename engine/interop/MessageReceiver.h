#pragma once
// MessageReceiver: a component that takes messages from the host by method name.
// The host addresses a message to an object by its name and to a method by
// name, with one text; HostInterop finds the active object with that name and
// offers the message to each of its awake behaviours that is a MessageReceiver.
//
//   class Receiver : public engine::MonoBehaviour, public engine::interop::MessageReceiver {
//       bool ReceiveMessage(std::string_view method, const std::string& text) override;
//   };

#include <string>
#include <string_view>

namespace engine::interop {

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;

    // Runs the entry named `method` with `text` and returns true, or returns
    // false when this receiver has no such entry. Called on the main thread,
    // inside a frame. An exception is logged by the caller.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

}  // namespace engine::interop
