#pragma once
// PointerIdContainer: remembers which touch (finger id) owns an interaction;
// -2 while none does. A finger counts as touching while it is among the
// frame's touches (also in the frame it lifts).

#include <cstdint>

class PointerIdContainer {
public:
    static constexpr int32_t kNone = -2;

    int32_t PointerId() const { return _pointerId; }
    // Takes effect only while no touch owns it.
    void SetPointerId(int32_t value) {
        if (_pointerId == kNone) _pointerId = value;
    }
    // Whether the owner's finger touches now (false without an owner).
    bool Press() const;
    // True for the owner; false for another pointer while the owner still
    // touches; otherwise (the owner lifted) forgets the owner and says true.
    bool CheckPointerId(int32_t pointerId);
    // Forgets the owner and says true when `pointerId` is it, or when the owner
    // has lifted; false for another pointer while the owner still touches.
    bool ClearPointerId(int32_t pointerId);

private:
    int32_t _pointerId = kNone;
};
