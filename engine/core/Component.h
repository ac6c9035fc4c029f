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
class Collider2D;
class Collision2D;

namespace detail {
struct World;

// Hooks a MonoBehaviour type overrides: the frame loop dispatches only these frame hooks,
// and the physics layer delivers only these contact hooks.
enum HookBits : uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookFixedUpdate = 1u << 3,
    kHookTriggerEnter2D = 1u << 4,
    kHookTriggerStay2D = 1u << 5,
    kHookTriggerExit2D = 1u << 6,
    kHookCollisionEnter2D = 1u << 7,
    kHookCollisionStay2D = 1u << 8,
    kHookCollisionExit2D = 1u << 9,
};

using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

// Compile-time detection of overridden hooks. A hook declared private in T, or
// overloaded there, cannot be inspected and counts as overridden (dispatched,
// never skipped). The probe derives from T to see protected overrides too; a final
// T cannot be derived from, so only its public declarations are inspected (one
// declared protected there counts as overridden).
#define KORVO_HOOK_PROBE(Seen, Hook, ...)                                                        \
    static constexpr bool Overrides##Hook() {                                                    \
        if constexpr (requires { &Seen::Hook; })                                                 \
            return !std::is_same_v<decltype(&Seen::Hook), void (MonoBehaviour::*)(__VA_ARGS__)>; \
        else                                                                                     \
            return true;                                                                         \
    }
#define KORVO_HOOK_PROBES(Seen)                              \
    KORVO_HOOK_PROBE(Seen, Start)                            \
    KORVO_HOOK_PROBE(Seen, Update)                           \
    KORVO_HOOK_PROBE(Seen, LateUpdate)                       \
    KORVO_HOOK_PROBE(Seen, FixedUpdate)                      \
    KORVO_HOOK_PROBE(Seen, OnTriggerEnter2D, Collider2D*)    \
    KORVO_HOOK_PROBE(Seen, OnTriggerStay2D, Collider2D*)     \
    KORVO_HOOK_PROBE(Seen, OnTriggerExit2D, Collider2D*)     \
    KORVO_HOOK_PROBE(Seen, OnCollisionEnter2D, Collision2D*) \
    KORVO_HOOK_PROBE(Seen, OnCollisionStay2D, Collision2D*)  \
    KORVO_HOOK_PROBE(Seen, OnCollisionExit2D, Collision2D*)

template <class T>
struct HookProbe : T {
    KORVO_HOOK_PROBES(HookProbe)
};
template <class T>
struct FinalHookProbe {
    KORVO_HOOK_PROBES(T)
};
#undef KORVO_HOOK_PROBES
#undef KORVO_HOOK_PROBE

template <class P>
constexpr uint32_t HookMaskOfProbe() {
    return (P::OverridesStart() ? kHookStart : 0u) | (P::OverridesUpdate() ? kHookUpdate : 0u) |
           (P::OverridesLateUpdate() ? kHookLateUpdate : 0u) |
           (P::OverridesFixedUpdate() ? kHookFixedUpdate : 0u) |
           (P::OverridesOnTriggerEnter2D() ? kHookTriggerEnter2D : 0u) |
           (P::OverridesOnTriggerStay2D() ? kHookTriggerStay2D : 0u) |
           (P::OverridesOnTriggerExit2D() ? kHookTriggerExit2D : 0u) |
           (P::OverridesOnCollisionEnter2D() ? kHookCollisionEnter2D : 0u) |
           (P::OverridesOnCollisionStay2D() ? kHookCollisionStay2D : 0u) |
           (P::OverridesOnCollisionExit2D() ? kHookCollisionExit2D : 0u);
}

template <class T>
constexpr uint32_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<MonoBehaviour, T>) {
        return 0;
    } else if constexpr (std::is_final_v<T>) {
        return HookMaskOfProbe<FinalHookProbe<T>>();
    } else {
        return HookMaskOfProbe<HookProbe<T>>();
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
