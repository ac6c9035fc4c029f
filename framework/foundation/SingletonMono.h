#pragma once
// Component singletons: one component of type T per process, reached through a
// static accessor. T derives from the base of its kind, parameterised by itself:
//   SingletonMono<T>         Instance() finds an active T in the loaded scenes or
//                            makes one under the shared "SingletonRoot" object
//                            (which survives scene loads);
//   SingletonMonoNoAlloc<T>  never made on demand: a scene author places it.
// The manager variants add the initialisation protocol. The creation hook
// (Awake) registers the component; a second T raises InvalidOperationException
// "Can't create singleton instance of type<full name>more than once." from it and
// stays unregistered. Main thread only. Derived classes hook OnAwakeCalled and
// OnDestroyCalled, not Awake and OnDestroy.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/foundation/IInitable.h"
#include "framework/foundation/TypeNames.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

namespace detail {

inline constexpr const char* kSingletonRootName = "SingletonRoot";

// The first T on an active object of the loaded scenes, or of the scene that
// keeps objects across loads (reached through the singleton root), or null.
template <class T>
T* FindActiveComponent() {
    std::vector<engine::GameObject*> roots;
    for (int32_t i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::SceneManager::GetSceneAt(i).GetRootGameObjects(roots);
        for (engine::GameObject* root : roots)
            if (T* found = root->GetComponentInChildren<T>(false)) return found;
    }
    if (engine::GameObject* singletonRoot = engine::GameObject::Find(kSingletonRootName)) {
        singletonRoot->scene().GetRootGameObjects(roots);
        for (engine::GameObject* root : roots)
            if (T* found = root->GetComponentInChildren<T>(false)) return found;
    }
    return nullptr;
}

// The registered instance of T.
template <class T>
class ComponentSingletonSlot {
public:
    static T* Get() { return s_Instance.Get(); }
    static void Set(T* instance) { s_Instance = instance; }
    static void ClearIf(const void* component) {
        if (s_Instance.RawAddress() == component) s_Instance = nullptr;
    }
    [[noreturn]] static void ThrowDuplicate() {
        throw lang::InvalidOperationException("Can't create singleton instance of type" +
                                              TypeNames::Full<T>() + "more than once.");
    }

private:
    static inline engine::Ref<T> s_Instance;
};

// The component part shared by the two bases: Awake registers the component (a
// second T raises), OnDestroy unregisters it, each then calls its derived hook.
template <class T>
class SingletonComponent : public engine::MonoBehaviour {
public:
    // The registered T, or null; never searches or creates.
    static T* InstanceNoAlloc() { return Slot::Get(); }

    void Awake() final {
        if (Slot::Get()) Slot::ThrowDuplicate();
        Slot::Set(static_cast<T*>(this));
        OnAwakeCalled();
    }
    void OnDestroy() final {
        Slot::ClearIf(this);
        OnDestroyCalled();
    }

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent&) = default;

    virtual void OnDestroyCalled() {}
    virtual void OnAwakeCalled() {}

private:
    using Slot = ComponentSingletonSlot<T>;
};

}  // namespace detail

template <class T>
class SingletonMono : public detail::SingletonComponent<T> {
public:
    // The one T: the registered one while it exists, else an active T found in the
    // scenes, else a new object named after T under "SingletonRoot" (the root is
    // made, and kept across scene loads, when it is missing).
    static T* Instance() {
        if (T* existing = Slot::Get()) return existing;
        if (T* found = detail::FindActiveComponent<T>()) {
            Slot::Set(found);
            return found;
        }
        engine::GameObject* root = engine::GameObject::Find(detail::kSingletonRootName);
        if (!root) {
            root = engine::GameObject::Create(detail::kSingletonRootName);
            engine::Object::DontDestroyOnLoad(root);
        }
        engine::GameObject* holder = engine::GameObject::Create(TypeNames::Simple<T>());
        holder->transform()->SetParent(root->transform());
        T* created = holder->AddComponent<T>();
        if (created && !Slot::Get()) Slot::Set(created);
        return Slot::Get();
    }

protected:
    SingletonMono() = default;
    SingletonMono(const SingletonMono&) = default;

private:
    using Slot = detail::ComponentSingletonSlot<T>;
};

template <class T>
class SingletonMonoNoAlloc : public detail::SingletonComponent<T> {
protected:
    SingletonMonoNoAlloc() = default;
    SingletonMonoNoAlloc(const SingletonMonoNoAlloc&) = default;
};

// SingletonMono with the initialisation protocol: NotInited until Init (then
// Standby); ResetAll back to Standby; UnInit back to NotInited. The base never
// calls them itself.
template <class T>
class SingletonManagerMono : public SingletonMono<T>, public detail::PlainInitProtocol {
protected:
    SingletonManagerMono() = default;
    SingletonManagerMono(const SingletonManagerMono&) = default;
};

// SingletonMonoNoAlloc with the initialisation protocol; every deriving class
// supplies Init, ResetAll and UnInit.
template <class T>
class SingletonManagerMonoNoAlloc : public SingletonMonoNoAlloc<T>, public detail::InitStateHolder {
protected:
    SingletonManagerMonoNoAlloc() = default;
    SingletonManagerMonoNoAlloc(const SingletonManagerMonoNoAlloc&) = default;
};

}  // namespace KorvoCommon
