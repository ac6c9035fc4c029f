#pragma once
// Component: the base of everything attached to a GameObject. The engine calls
// the lifecycle hooks below on every component (engine components such as
// colliders override them; scripts derive MonoBehaviour, which adds the frame
// hooks). Hooks run only while the object is active in the hierarchy:
//   Awake      once, when the component is first active in the hierarchy
//              (inside AddComponent or Instantiate when the object is active);
//   OnEnable   each time it becomes active and enabled (right after Awake);
//   OnDisable  each time it stops being so, and before destruction;
//   OnDestroy  once at destruction, when Awake had run.
// An exception that escapes a hook is logged and the engine goes on.
//
// Copies: Instantiate copies a component with its copy constructor (registered
// by AddComponent<T>), so fields are copied as they stand; Ref<T> fields that
// point into the copied hierarchy are then pointed at the copies, and OnCloned
// runs on every copy before any hook. The engine part of the component (its
// object, hook state, routines, delayed calls) is never copied.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class MonoBehaviour;
class Component;

namespace detail {
struct World;

// Frame hooks a MonoBehaviour type overrides; the frame loop dispatches only these.
enum HookBits : uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookAll = kHookStart | kHookUpdate | kHookLateUpdate | kHookFixedUpdate,
};

using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

// Compile-time detection of overridden frame hooks. A hook declared private in
// T cannot be inspected and counts as overridden (dispatched, never skipped).
template <class T>
struct HookProbe : T {
#define KORVO_HOOK_PROBE(Hook)                                                             \
    static constexpr bool Overrides##Hook() {                                              \
        if constexpr (requires { &HookProbe::Hook; })                                      \
            return !std::is_same_v<decltype(&HookProbe::Hook), void (MonoBehaviour::*)()>; \
        else                                                                               \
            return true;                                                                   \
    }
    KORVO_HOOK_PROBE(Start)
    KORVO_HOOK_PROBE(Update)
    KORVO_HOOK_PROBE(LateUpdate)
    KORVO_HOOK_PROBE(FixedUpdate)
#undef KORVO_HOOK_PROBE
};

template <class T>
constexpr uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
        return 0;
    } else if constexpr (std::is_final_v<T>) {
        return kHookAll;  // cannot derive a probe from a final class: dispatch everything
    } else {
        using P = HookProbe<T>;
        return (P::OverridesStart() ? kHookStart : 0u) | (P::OverridesUpdate() ? kHookUpdate : 0u) |
               (P::OverridesLateUpdate() ? kHookLateUpdate : 0u) |
               (P::OverridesFixedUpdate() ? kHookFixedUpdate : 0u);
    }
}

// How AddComponent<T> lets Instantiate copy a T: by its copy constructor, or
// default-constructed (then OnCloned copies what it must) when T cannot be copied.
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "a component must be copy- or default-constructible to be instantiated");
        return std::make_unique<T>();
    }
}
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    // The object this component is attached to (never null while attached).
    GameObject* gameObject() const { return gameObject_; }
    // Inline (defined in GameObject.h, which this header includes at its end): the hottest
    // accessor of game code, every position read goes through it.
    inline Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Lookups on this component's game object (see GameObject for the contracts).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // Lifecycle hooks (see the top of this file). Public so that engine systems
    // can reach them through a Component*; game code overrides them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Hierarchy messages, delivered to the components of the object concerned
    // that are active and enabled: its parent changed; a child was added or
    // removed; its RectTransform's rect changed (UI layout listens here).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

    // Called on each copy made by Instantiate once every component of the copy
    // exists and Ref<T> fields have been mapped, before any hook of the copy.
    virtual void OnCloned(const Component& original, const CloneMap& map) {
        (void)original;
        (void)map;
    }

protected:
    Component();
    Component(const Component& other);

private:
    friend struct detail::World;
    friend class GameObject;
    friend class Behaviour;
    friend class MonoBehaviour;
    friend class Transform;
    friend class RectTransform;

    GameObject* gameObject_ = nullptr;
    detail::CloneFunction cloneFunction_ = nullptr;
    uint32_t hookMask_ = 0;
    bool enabled_ = true;  // Behaviour's flag; always true for other components
    bool awoken_ = false;  // Awake delivered
    bool on_ = false;      // OnEnable delivered and OnDisable not yet
    bool dying_ = false;   // destruction under way: no hook but disable/destroy
    bool dead_ = false;    // destroyed; storage waits for the end of the frame
    bool destroyQueued_ = false;
    bool isMonoBehaviour_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"  // the lookup templates above are defined there
