#pragma once
// The slot behind InstanceClass and InstanceRecord: one registered object per T, kept
// as its base and viewed as a T on the first read after it is complete (a downcast
// inside the base constructor would see an unfinished object). Main thread only.

namespace Korvo::detail {

template <class T, class Base>
class CurrentInstanceSlot {
public:
    // The registered object as a T, or null (nothing registered, or not a T).
    static T* Typed() {
        if (!s_resolved) {
            s_typed = s_current ? dynamic_cast<T*>(s_current) : nullptr;
            s_resolved = true;
        }
        return s_typed;
    }
    static const Base* Current() { return s_current; }
    // Registers `object` (null empties the slot).
    static void Assign(Base* object) {
        s_current = object;
        s_typed = nullptr;
        s_resolved = false;
    }
    // Empties the slot when it holds `object`.
    static void ClearIf(const Base* object) {
        if (s_current == object) Assign(nullptr);
    }

private:
    static inline Base* s_current = nullptr;
    static inline T* s_typed = nullptr;
    static inline bool s_resolved = true;
};

}  // namespace Korvo::detail
