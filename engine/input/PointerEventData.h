#pragma once
// PointerEventData: one pointer event as the UI event handlers receive it.
// Pointer ids: touches are 0, 1, 2, ... (finger ids); the mouse is -1 for
// every button (told apart by `button`). -2 is never a real pointer id, so
// code may use it to mean "no pointer"; building an event with it throws.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/BaseEventData.h"

namespace engine {

class PointerEventData : public BaseEventData {
public:
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

    // The id that never names a pointer.
    static constexpr int32_t kNoPointerId = -2;
    static constexpr int32_t kMousePointerId = -1;

    // Throws lang::ArgumentOutOfRangeException for kNoPointerId.
    explicit PointerEventData(int32_t pointerId = kMousePointerId);

    int32_t pointerId() const { return pointerId_; }
    // Screen position in pixels, origin bottom left.
    Vector2 position;
    // Movement since the last event of this pointer.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    InputButton button = InputButton::Left;
    int32_t clickCount = 0;
    // The object that received the down of this press, and the one under the pointer.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerEnter;

private:
    int32_t pointerId_;
};

}  // namespace engine
