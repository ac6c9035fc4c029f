#pragma once
// HostCallbackReceiver: the object the host sends its callbacks to. It lives on
// an object of its own named BridgeDefaults::apiName, kept across scene loads;
// its one entry, named by the bridge's apiMethod, takes the JSON envelope and
// hands it to HostMessageController. There is one receiver: a second one made
// while the first lives removes itself (and its object, when that holds nothing else).

#include <string>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/interop/MessageReceiver.h"

class HostCallbackReceiver : public engine::MonoBehaviour, public engine::interop::MessageReceiver {
public:
    static HostCallbackReceiver* Instance() { return s_instance.Get(); }
    // The name of the receiver's object.
    static std::string_view ObjectName();

    // Creates a receiver; when another one was already the instance, logs a
    // warning naming the object and asking for the duplicate to be removed.
    static void EnsureExists();
    // A new object named ObjectName() with a receiver on it; returns the receiver.
    static HostCallbackReceiver* Create();

    // The host's entry: one JSON envelope.
    void Receive(const std::string& json);
    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    // Forgets the instance (its object goes with the engine's reset).
    static void ResetInstanceForTests() { s_instance = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<HostCallbackReceiver> s_instance;
};
