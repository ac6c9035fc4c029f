#pragma once
// ScrollRect: moves a content rectangle inside a viewport by drags and the
// wheel, with a clamped, elastic or free edge, inertia after a release, and a
// normalised position per axis (0 shows the content's left or bottom edge, 1
// its right or top edge; a content no larger than the viewport reads 0 or 1).
// Its drag and scroll handlers are public so that controls inside it can
// forward their drags. Elastic return and inertia run in LateUpdate on
// unscaled time.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "lang/Delegate.h"

namespace engine {

class RectTransform;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    // The visible window (this object's rectangle when unset).
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic edge takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second of inertia.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    // Canvas units per second.
    Vector2 velocity;
    // Raised with the normalised position when the content moved or resized.
    lang::Event<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void SetNormalizedPosition(float value, int32_t axis);
    void StopMovement() { velocity = Vector2::zero; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdatePrevData();
    static float RubberDelta(float overStretching, float viewSize);

    Rect contentBounds_;
    Rect viewBounds_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    Vector2 prevPosition_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine
