/*
 * Looks the owner up in the frame's touches on demand, so a lifted owner is dropped only when a
 * later check or clear comes in.
 */
#include "framework/runtime/ui/PointerIdContainer.h"

#include "engine/input/Input.h"

namespace {
bool Touching(int32_t fingerId) {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == fingerId) return true;
    return false;
}
}  // namespace

bool PointerIdContainer::Press() const {
    return _pointerId != kNone && Touching(_pointerId);
}

bool PointerIdContainer::CheckPointerId(int32_t pointerId) {
    // The owner passes even after its finger has lifted, and stays the owner.
    if (pointerId == _pointerId) return true;
    if (Touching(_pointerId)) return false;
    _pointerId = kNone;
    return true;
}

bool PointerIdContainer::ClearPointerId(int32_t pointerId) {
    if (pointerId == _pointerId) {
        _pointerId = kNone;
        return true;
    }
    if (Touching(_pointerId)) return false;
    _pointerId = kNone;
    return true;
}
