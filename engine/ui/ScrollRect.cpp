/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Both are measured
 * as boxes in the view's local space, and CalculateOffset tells from these boxes how far the
 * content has left an edge open. Drags and the wheel move the content directly, while LateUpdate
 * applies the spring or the inertia, derives the velocity during a drag and reports changes
 * against the values recorded last. The boxes go stale whenever the content moves, so the methods
 * measure again before using them and after moving it.
 */
#include "engine/ui/ScrollRect.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

float Axis(const Vector2& v, int32_t axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int32_t axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

// Copies the settings only; velocity, drag state, measured boxes and recorded values are not taken
// over.
ScrollRect::ScrollRect(const ScrollRect& other)
    : MonoBehaviour(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity) {}

// Falls back to the object's own rectangle when no viewport is set; the result is null if there is
// none, and callers check for that.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    Transform* t = transform();
    return t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
}

// Recording the freshly measured state means that enabling alone does not raise onValueChanged in
// the next LateUpdate.
void ScrollRect::OnEnable() {
    UpdateBounds();
    UpdatePrevData();
}

// Ends a drag in progress, so that later drag events are ignored until a new drag begins.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = Vector2::zero;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (view == nullptr) return;
    viewBounds_ = view->rect();
    if (c == nullptr) {
        contentBounds_ = Rect();
        return;
    }
    // The content's corners in the viewport's space.
    std::array<Vector3, 4> corners;
    c->GetWorldCorners(corners);
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The box starts inside out, so the first corner replaces both ends. Taking all four corners
    // also covers rotated or scaled content.
    Vector2 max(-min.x, -min.y);
    for (const Vector3& w : corners) {
        const Vector3 local = view->InverseTransformPoint(w);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    // A content smaller than the view counts as the view's size, grown around its pivot.
    Rect bounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    for (int32_t axis = 0; axis < 2; ++axis) {
        const float excess = Axis(viewBounds_.size(), axis) - Axis(bounds.size(), axis);
        if (excess <= 0.f) continue;
        const float pivot = Axis(c->pivot(), axis);
        // For a view 200 high and content 120 high with pivot 1, the excess is 80 and the lower
        // edge moves down by all of it, so the top edge stays put.
        const float newMin = Axis(bounds.min(), axis) - excess * pivot;
        const float newSize = Axis(viewBounds_.size(), axis);
        if (axis == 0) {
            bounds = Rect(newMin, bounds.y(), newSize, bounds.height());
        } else {
            bounds = Rect(bounds.x(), newMin, bounds.width(), newSize);
        }
    }
    contentBounds_ = bounds;
}

// Returns the correction that closes a gap after moving by `delta`. With a view of 0 to 100,
// content at 20 to 220 gives -20 and content at -150 to 50 gives +50. UpdateBounds makes the
// content box at least as large as the view, so both gaps cannot open on one axis. Locked axes
// stay at zero.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int32_t axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = Axis(contentBounds_.min(), axis) + Axis(delta, axis);
        const float max = Axis(contentBounds_.max(), axis) + Axis(delta, axis);
        const float maxOffset = Axis(viewBounds_.max(), axis) - max;
        const float minOffset = Axis(viewBounds_.min(), axis) - min;
        if (minOffset < -0.001f)
            SetAxis(offset, axis, minOffset);
        else if (maxOffset > 0.001f)
            SetAxis(offset, axis, maxOffset);
    }
    return offset;
}

// Dampens an overshoot, levelling off towards the view's size: 100 past the edge of a view of 200
// gives (1 - 1 / 1.275) * 200, about 43. The sign follows the overshoot, and an empty view returns
// zero rather than dividing by it.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.f) return 0.f;
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           Mathf::Sign(overStretching);
}

// Locked axes keep their current coordinate, and the boxes are measured again only if the content
// really moved.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition();
    prevContentBounds_ = contentBounds_;
    prevViewBounds_ = viewBounds_;
    hasPrev_ = true;
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int32_t axis = 0; axis < 2; ++axis) {
        const float contentSize = Axis(contentBounds_.size(), axis);
        const float viewSize = Axis(viewBounds_.size(), axis);
        const float contentMin = Axis(contentBounds_.min(), axis);
        const float viewMin = Axis(viewBounds_.min(), axis);
        // With nothing to scroll the division below would be by zero or a negative size, so the
        // result is just one end or the other.
        if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
            SetAxis(result, axis, viewMin > contentMin ? 1.f : 0.f);
        } else {
            // With a view of 0 to 100 and content of -50 to 250 this is 50 / 200 = 0.25.
            SetAxis(result, axis, (viewMin - contentMin) / (contentSize - viewSize));
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// The reverse of normalizedPosition: for a view starting at 0 and 200 hidden, 0.25 puts the
// content's lower edge at -50. The value is not clamped, and the axis moves even if scrolling
// along it is switched off.
void ScrollRect::SetNormalizedPosition(float value, int32_t axis) {
    RectTransform* c = content.Get();
    if (c == nullptr || (axis != 0 && axis != 1)) return;
    UpdateBounds();
    const float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    const float contentMinTarget = Axis(viewBounds_.min(), axis) - value * hidden;
    const Vector3 local = c->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float next = current + contentMinTarget - Axis(contentBounds_.min(), axis);
    if (std::fabs(next - current) > 0.01f) {
        Vector2 anchored = c->anchoredPosition();
        // The target is worked out on the local position, and only the difference is added to the
        // anchored position, which has a different origin.
        SetAxis(anchored, axis, Axis(anchored, axis) + (next - current));
        c->SetAnchoredPosition(anchored);
        // Otherwise leftover inertia would carry the content away from the position just set.
        SetAxis(velocity, axis, 0.f);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || view == nullptr ||
        c == nullptr)
        return;
    UpdateBounds();
    // From where the pointer went down, so the content follows it from the first drag on.
    pointerStartLocalCursor_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, nullptr,
                                                             pointerStartLocalCursor_);
    // OnDrag places the content relative to this start rather than to the previous event, so
    // rounding does not build up over a drag.
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        view == nullptr || c == nullptr)
        return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, nullptr,
                                                                  localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The boxes were measured at the current position, so the move is passed relative to that and
    // not to the drag's start.
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    // At this point the content sits exactly at the edge; subtracting the dampened overshoot lets
    // it out again by a part. In a view of 200, an offset of -100 leaves it about 43 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.width());
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.height());
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate carries on from the drag's speed.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || c == nullptr) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel up moves the content down.
    delta.y *= -1.f;
    // A list that scrolls one way takes the stronger wheel component: a vertical one given (3, -1)
    // here moves by 3.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = c->anchoredPosition() + delta * scrollSensitivity;
    // Only the clamped type is cut here; an elastic one may overshoot and is pulled back by
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position = position + CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && dt > 0.f && (offset != Vector2::zero || velocity != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int32_t axis = 0; axis < 2; ++axis) {
            float speed = Axis(velocity, axis);
            // Outside its edges the content springs back, and this takes priority over inertia.
            // The speed left over is stored as velocity for the next frame.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.f) {
                const float p = Axis(position, axis);
                SetAxis(position, axis,
                        Mathf::SmoothDamp(p, p + Axis(offset, axis), speed, elasticity,
                                          std::numeric_limits<float>::infinity(), dt));
                if (std::fabs(speed) < 1.f) speed = 0.f;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // with 0.25 and a step of 0.5, a speed of 100 drops to 50 and moves the content by
                // 25. Below 1 the speed snaps to zero, so the motion comes to an end.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0.f;
            }
            SetAxis(velocity, axis, speed);
        }
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // prevPosition_ still holds the last recorded position here, so this must come before
    // UpdatePrevData. The blend smooths uneven pointer moves: a step of 0.02 takes over a fifth of
    // the new speed.
    if (dragging_ && inertia && dt > 0.f) {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.f);
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        // normalizedPosition measures the boxes again, so it comes before recording them.
        // Recording precedes the callback, so a move made by a listener is noticed in the next
        // LateUpdate.
        const Vector2 value = normalizedPosition();
        UpdatePrevData();
        onValueChanged.Invoke(value);
    }
}

}  // namespace engine
