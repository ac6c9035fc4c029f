#include "channel/bridge/HostCallbackReceiver.h"

#include "channel/bridge/BridgeDefaults.h"
#include "channel/bridge/HostBridge.h"
#include "channel/bridge/HostMessageController.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

std::string_view HostCallbackReceiver::ObjectName() {
    return BridgeDefaults::apiName;
}

void HostCallbackReceiver::EnsureExists() {
    HostCallbackReceiver* made = Create();
    if (Instance() != made)
        engine::Debug::LogWarning("HostCallbackReceiver: the object '" + std::string(ObjectName()) +
                                  "' already has a receiver; remove the duplicate receiver from the scene");
}

HostCallbackReceiver* HostCallbackReceiver::Create() {
    engine::GameObject* object = engine::GameObject::Create(std::string(ObjectName()));
    return object->AddComponent<HostCallbackReceiver>();
}

void HostCallbackReceiver::Awake() {
    if (Instance() && Instance() != this) {
        // An object left behind under the receiver's name would take the host's
        // messages (they go to the first object of that name), so an object that
        // holds only this duplicate goes with it.
        engine::GameObject* object = gameObject();
        if (object->componentCount() <= 2)
            engine::Object::DestroyImmediate(object);
        else
            engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void HostCallbackReceiver::OnDestroy() {
    if (Instance() == this) s_instance = nullptr;
}

void HostCallbackReceiver::Receive(const std::string& json) {
    HostMessageController::Receive(json);
}

bool HostCallbackReceiver::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method != HostBridge::Instance().apiMethod) return false;
    Receive(text);
    return true;
}
