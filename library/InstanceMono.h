#pragma once
// A "current instance" for a scene component: a component derived from
// InstanceMono<T> registers itself as T's Instance() when the engine creates it
// (its Awake) and unregisters when it is destroyed, if it is still the registered
// one. The newest wins. Derived components that override Awake or OnDestroy must
// call InstanceMono<T>'s version. Main thread only.

#include "engine/core/MonoBehaviour.h"

namespace Korvo {

template <class T>
class InstanceMono : public engine::MonoBehaviour {
public:
    // The current instance, or null. Never a destroyed component.
    static T* Instance() { return s_instance; }
    // Empties the slot whatever it holds (between tests).
    static void ResetInstance() { s_instance = nullptr; }

    ~InstanceMono() override {
        if (s_instance == AsT()) s_instance = nullptr;
    }

protected:
    InstanceMono() = default;
    InstanceMono(const InstanceMono& other) : engine::MonoBehaviour(other) {}

    // The creation hook: this component becomes the current instance.
    void Awake() override { s_instance = AsT(); }
    // The destruction hook: the slot empties when it holds this component.
    void OnDestroy() override {
        if (s_instance == AsT()) s_instance = nullptr;
    }

    // Open to derived components.
    static void SetInstance(T* instance) { s_instance = instance; }

private:
    // This component viewed as a T (null when it is not one); only called on a
    // fully constructed component.
    T* AsT() { return dynamic_cast<T*>(this); }

    static inline T* s_instance = nullptr;
};

}  // namespace Korvo
