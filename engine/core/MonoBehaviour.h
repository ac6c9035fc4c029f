#pragma once
// MonoBehaviour: the base of script components. Besides the lifecycle hooks of
// Component it has the frame hooks, the application hooks, the 2D physics
// callbacks, delayed calls and routines.
//
// Frame hooks run only while the behaviour is enabled on an object active in
// the hierarchy, and only those a class overrides are dispatched (detected when
// AddComponent<T> runs; a hook overridden as private is always dispatched).
// Start runs once, before the first Update and never in the frame in which the
// behaviour was added from Update or later: it runs at the next frame's start
// (or before Update when it was added by input or a fixed step).
// Do not call the base class's hook from an override: they do nothing.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "lang/Delegate.h"

namespace engine {

// Defined by the 2D physics layer; passed to the trigger and collision hooks.
class Collider2D;
class Collision2D;

class MonoBehaviour : public Behaviour {
public:
    // Frame hooks, in frame order: FixedUpdate (each fixed step), Update, LateUpdate.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Application hooks (Engine::SendApplicationFocus/Pause/Quit), delivered to
    // the awake behaviours of active objects, enabled or not.
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool pauseStatus) { (void)pauseStatus; }
    virtual void OnApplicationQuit() {}

    // 2D physics callbacks, delivered by the physics layer after each fixed
    // step. The arguments are valid for the call only.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(Collision2D* collision) { (void)collision; }
    virtual void OnCollisionStay2D(Collision2D* collision) { (void)collision; }
    virtual void OnCollisionExit2D(Collision2D* collision) { (void)collision; }

    // Delayed calls, in scaled time, run after Update (and after routines) of
    // the first frame in which they are due; a disabled behaviour still gets
    // them. A call that falls due while the object is inactive is dropped (a
    // repeating one keeps its rhythm). They end with the behaviour's destruction.
    void Invoke(const lang::Action<>& callback, float delay);
    // Calls after `delay`, then every `repeatRate` seconds (at most once a
    // frame). Throws lang::ArgumentOutOfRangeException unless repeatRate > 0.
    void InvokeRepeating(const lang::Action<>& callback, float delay, float repeatRate);
    // Cancels every delayed call of this behaviour, or those equal to `callback`.
    void CancelInvoke();
    void CancelInvoke(const lang::Action<>& callback);
    bool IsInvoking() const;
    bool IsInvoking(const lang::Action<>& callback) const;

    // Conveniences: a member function of this behaviour, or a lambda owned by it.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        Invoke(Bind(method), delay);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
        InvokeRepeating(Bind(method), delay, repeatRate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvoke(Bind(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) {
        return IsInvoking(Bind(method));
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<std::decay_t<F>&> &&
                                                !std::is_base_of_v<lang::Action<>, std::decay_t<F>>>>
    void Invoke(F&& function, float delay) {
        Invoke(lang::Action<>(this, std::forward<F>(function)), delay);
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<std::decay_t<F>&> &&
                                                !std::is_base_of_v<lang::Action<>, std::decay_t<F>>>>
    void InvokeRepeating(F&& function, float delay, float repeatRate) {
        InvokeRepeating(lang::Action<>(this, std::forward<F>(function)), delay, repeatRate);
    }

    // Calls `call(behaviour)` on each MonoBehaviour of `target`, in attach order,
    // that is awake and not being destroyed, when the object is active in the
    // hierarchy; disabled ones too unless includeDisabled is false (physics
    // callbacks go to disabled behaviours as well). An exception from one call is
    // logged and the others still get theirs. Behaviours added by a call are not
    // called. For engine layers that deliver callbacks (contacts, pointer events).
    template <class F>
    static void Deliver(GameObject* target, F&& call, bool includeDisabled = true) {
        DeliverHook(target, 0u, std::forward<F>(call), includeDisabled);
    }
    // The same, to those behaviours only whose class overrides one of `hooks` (bits
    // of detail::HookBits; 0: every behaviour). An object none of whose behaviours
    // overrides them costs a read of the object.
    template <class F>
    static void DeliverHook(GameObject* target, uint32_t hooks, F&& call, bool includeDisabled = true) {
        using Call = std::remove_reference_t<F>;
        DeliverTo(
            target, includeDisabled, hooks, [](MonoBehaviour* b, void* c) { (*static_cast<Call*>(c))(b); },
            const_cast<void*>(static_cast<const void*>(&call)));
    }

    // Starts a routine hosted by this behaviour and runs it up to its first
    // wait. Refused (logged, empty handle) when the object is inactive or the
    // behaviour is being destroyed; allowed on a disabled behaviour.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine this behaviour started; an ended or empty one is ignored.
    // A routine may stop itself: it stops at its next wait.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    MonoBehaviour();
    MonoBehaviour(const MonoBehaviour& other);

private:
    friend struct detail::World;
    friend class detail::RoutineRunner;
    static void DeliverTo(GameObject* target, bool includeDisabled, uint32_t hooks,
                          void (*call)(MonoBehaviour*, void*), void* context);
    template <class T>
    lang::Action<> Bind(void (T::*method)()) {
        static_assert(std::is_base_of_v<MonoBehaviour, T>, "the method must belong to this behaviour");
        return lang::Action<>(static_cast<T*>(this), method);
    }

    bool started_ = false;
    int32_t startSlot_ = -1;
    int32_t slots_[3] = {-1, -1, -1};  // places in the Update, LateUpdate and FixedUpdate lists
    int32_t routineCount_ = 0;
    int32_t invokeCount_ = 0;
};

}  // namespace engine
