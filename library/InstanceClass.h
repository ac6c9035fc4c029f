#pragma once
// A "current instance" for a plain class: the most recently constructed object of
// a class derived from InstanceClass<T> becomes T's Instance() until it is released
// (OnRelease) or destroyed. There is no check against two live instances: the
// newest wins. Main thread only.

#include "library/CurrentInstanceSlot.h"

namespace Korvo {

template <class T>
class InstanceClass {
public:
    // The current instance, or null. An object registered under T that is not a T
    // reads as null.
    static T* Instance() { return Slot::Typed(); }

    // Empties the slot when this object is the current instance; otherwise nothing.
    // Derived classes extend it and call the base.
    virtual void OnRelease() { Slot::ClearIf(this); }

    // Empties the slot whatever it holds (between tests, on a game-mode change).
    static void ResetInstance() { Slot::Assign(nullptr); }

protected:
    // Registers the new object as the current instance, replacing any earlier one.
    InstanceClass() { Slot::Assign(this); }
    InstanceClass(const InstanceClass&) : InstanceClass() {}
    InstanceClass& operator=(const InstanceClass&) { return *this; }
    // A destroyed object never stays registered.
    virtual ~InstanceClass() { Slot::ClearIf(this); }

private:
    using Slot = detail::CurrentInstanceSlot<T, InstanceClass>;
};

}  // namespace Korvo
