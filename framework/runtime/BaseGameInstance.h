#pragma once
// BaseGameInstance: the one long-lived script component that owns the ordered
// module list and the update processor, and relays the engine's life to them:
//   created         Instance() is set (the update processor exists already);
//   first frame     a new empty module list, then the derived InitGameModule,
//                   which adds the modules one by one;
//   every frame     OnUpdate then OnLateUpdate of the processor with the
//                   engine's scaled frame time;
//   focus, pause    each listed module, in list order;
//   quit            the current World first, then each module;
//   destroyed       every module pre-released, then every module released.
// Nothing here catches exceptions: a module whose InitGameModule throws stays
// listed but unregistered, and the rest of InitGameModule is abandoned.
//
// A derived instance calls the base hooks from its own Awake, Start, Update
// and OnDestroy overrides, and keeps its object alive across scene loads.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/UpdateProcesser.h"

class BaseGameInstance : public engine::MonoBehaviour {
public:
    // The running instance, or null.
    static BaseGameInstance* Instance() { return instance_.Get(); }
    // Empties the slot (tests; it also empties when the instance is destroyed).
    static void ResetInstance() { instance_ = nullptr; }

    // Finds a T on this object or an active descendant (depth first) and returns
    // it untouched (not listed, initialised or registered); otherwise creates it
    // (see InternalAddGameModule) and returns it.
    template <class T>
    T* AddGameModule() {
        if (T* found = gameObject()->GetComponentInChildren<T>()) return found;
        T* module = CreateModuleObject<T>();
        ListInitAndRegister(module, false);
        return module;
    }
    // Lists `gameModule` (once), initialises it and registers it for updates; a
    // module that comes here twice is initialised and updated twice. Null is ignored.
    void AddGameModule(BaseGameModule<>* gameModule);

    UpdateProcesser& updateProcesser() { return m_updateProcesser; }
    // The listed modules in order (modules destroyed since read null); null until
    // the first frame made the list.
    const std::vector<engine::Ref<BaseGameModule<>>>* baseGameModules() const {
        return baseGameModules_ ? &*baseGameModules_ : nullptr;
    }

protected:
    BaseGameInstance() = default;
    BaseGameInstance(const BaseGameInstance&) = delete;

    // Adds the game's modules (with InternalAddGameModule, in order).
    virtual void InitGameModule() = 0;

    // Finds a T on this object or an active descendant (depth first), or creates
    // a child object named "<T's type name>_DynamicInstance" at local position
    // zero with a new T (its creation hook runs there); then, in both cases,
    // lists it (no duplicate check), initialises it and registers it.
    template <class T>
    T* InternalAddGameModule() {
        T* module = gameObject()->GetComponentInChildren<T>();
        if (!module) module = CreateModuleObject<T>();
        ListInitAndRegister(module, false);
        return module;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    template <class T>
    T* CreateModuleObject() {
        engine::GameObject* child =
            engine::GameObject::Create(ModuleTypeName(typeid(T)) + "_DynamicInstance");
        child->transform()->SetParent(transform(), false);
        child->transform()->SetLocalPosition(engine::Vector3::zero);
        return child->AddComponent<T>();
    }
    // The class name of a module type, without namespaces or template arguments.
    static std::string ModuleTypeName(const std::type_info& type);
    void ListInitAndRegister(BaseGameModule<>* module, bool listOnce);

    UpdateProcesser m_updateProcesser;
    std::optional<std::vector<engine::Ref<BaseGameModule<>>>> baseGameModules_;

    static inline engine::Ref<BaseGameInstance> instance_{};
};
