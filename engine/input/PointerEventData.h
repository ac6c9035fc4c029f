#pragma once
// PointerEventData: one pointer event as the UI event handlers receive it.
// Pointer ids: touches are 0, 1, 2, ... (finger ids); the mouse is -1 for
// every button (told apart by `button`). -2 is never a real pointer id, so
// code may use it to mean "no pointer"; building an event with it throws.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/RaycastResult.h"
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
    // The object under the pointer at the press (whether or not it handles it).
    Ref<GameObject> rawPointerPress;
    // The object that receives this press's drag events.
    Ref<GameObject> pointerDrag;
    // The object that got the previous press (for click counts).
    Ref<GameObject> lastPress;
    // What the ray cast found under the pointer now, and at the press.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is over (the entered object and its entered parents).
    std::vector<Ref<GameObject>> hovered;
    // Whether a release now would click (cleared once a drag starts).
    bool eligibleForClick = false;
    // Whether a drag is under way.
    bool dragging = false;
    // Whether the drag waits for the event system's threshold (a drag handler may turn it off).
    bool useDragThreshold = true;
    // The wheel's movement in this frame.
    Vector2 scrollDelta;
    // Unscaled time of the last press.
    float clickTime = 0.f;

    // The object under the pointer (pointerCurrentRaycast's), or null.
    GameObject* pointerCurrentRaycastObject() const { return pointerCurrentRaycast.gameObject.Get(); }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }

private:
    int32_t pointerId_;
};

}  // namespace engine
