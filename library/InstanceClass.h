#pragma once
// A "current instance" for a plain class: the most recently constructed object of
// a class derived from InstanceClass<T> becomes T's Instance() until it is released
// (OnRelease) or destroyed. There is no check against two live instances: the
// newest wins. Main thread only.

namespace Korvo {

template <class T>
class InstanceClass {
public:
    // The current instance, or null. An object registered under T that is not a T
    // reads as null.
    static T* Instance() {
        if (!s_resolved) {
            s_typed = s_current ? dynamic_cast<T*>(s_current) : nullptr;
            s_resolved = true;
        }
        return s_typed;
    }

    // Empties the slot when this object is the current instance; otherwise nothing.
    // Derived classes extend it and call the base.
    virtual void OnRelease() {
        if (s_current == this) Assign(nullptr);
    }

    // Empties the slot whatever it holds (between tests, on a game-mode change).
    static void ResetInstance() { Assign(nullptr); }

protected:
    // Registers the new object as the current instance, replacing any earlier one.
    InstanceClass() { Assign(this); }
    InstanceClass(const InstanceClass&) : InstanceClass() {}
    InstanceClass& operator=(const InstanceClass&) { return *this; }
    // A destroyed object never stays registered.
    virtual ~InstanceClass() {
        if (s_current == this) Assign(nullptr);
    }

private:
    static void Assign(InstanceClass* object) {
        s_current = object;
        s_typed = nullptr;
        s_resolved = false;
    }

    // The registered object is kept as its base and viewed as a T on the first read
    // after it is complete (a downcast inside the base constructor would see an
    // unfinished object).
    static inline InstanceClass* s_current = nullptr;
    static inline T* s_typed = nullptr;
    static inline bool s_resolved = true;
};

}  // namespace Korvo
