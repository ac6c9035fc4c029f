#pragma once
// RectTransform: the transform of UI elements, a rectangle laid out in its
// parent's rectangle. The layout values are authoritative:
//   anchor points  anchorMin/anchorMax, fractions of the parent's rect;
//   size           parent size * (anchorMax - anchorMin) + sizeDelta;
//   pivot          fraction of the own rect that sits at the anchored position;
//   position       localPosition.xy = anchor reference + anchoredPosition, where
//                  the anchor reference is the point between the anchor points
//                  at the pivot fraction; localPosition.z is free.
// A parent that is not a RectTransform counts as a zero-size rect at its origin.
// When a rect changes size, RectTransform children follow (their positions and
// stretched sizes) and components on the changed objects get
// OnRectTransformDimensionsChange.
//
// rect() and the anchor reference are cached: they depend only on the layout
// values and parent links of this rect and its rect ancestors, and every write
// of those anywhere moves one program-wide layout epoch. A cached value is good
// while its epoch is current, so position writes and rect reads between layout
// changes (a UI element moved every frame) cost a compare.
//
// Get one with GameObject::Create(name, true), or AddComponent<RectTransform>()
// which replaces the Transform in place (same parent, children, sibling index
// and local values; handles to the old Transform read null).

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform final : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    RectTransform(const RectTransform& other) = default;

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value);
    // anchoredPosition with localPosition.z.
    Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
    }
    void SetAnchoredPosition3D(const Vector3& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);

    // Lower-left and upper-right corners relative to the anchor points.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local space: (-pivot * size, size).
    Rect rect() const;
    // The layout epoch now: it moves whenever a layout value or a parent link is written
    // anywhere, and when a Transform is replaced by a RectTransform, so a cache of rects,
    // or of the rect transforms of objects, is good while the epoch it was made at is current.
    static uint64_t LayoutEpochNow() { return layoutEpoch_.load(std::memory_order_relaxed); }
    // Corners in local space, clockwise from bottom-left: (xMin, yMin),
    // (xMin, yMax), (xMax, yMax), (xMax, yMin).
    void GetLocalCorners(std::array<Vector3, 4>& fourCorners) const;
    // The same corners in world space (rotated with the transform).
    void GetWorldCorners(std::array<Vector3, 4>& fourCorners) const;

    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends of an axis to one parent edge and places the rect
    // `inset` from that edge with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void ForceUpdateRectTransforms() {}

    // SetLocalPosition as the transform has it (the same marks and the anchored position
    // read back after it), inline to the end: a pass that moves many rects each frame
    // (the battle's health bars) makes no call per rect while the layout holds.
    void SetLocalPositionOfRect(const Vector3& value) {
        localPosition_ = value;
        if (stale_ == Stale::None) MarkPositionStale();
        const Vector2& reference =
            cache_.epoch == LayoutEpochNow() ? cache_.reference : CurrentAnchorReference();
        anchoredPosition_ = Vector2(value.x - reference.x, value.y - reference.y);
    }

private:
    friend class Transform;
    friend class GameObject;
    friend struct detail::World;

    Rect ParentRect() const;
    Rect ComputeRect(const Vector2& parentSize) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // The anchor reference in the current parent rect (cached with rect()).
    const Vector2& CurrentAnchorReference() const;
    // Writes localPosition.xy from the layout values.
    void SyncLocalPosition(const Rect& parentRect);
    void SyncLocalPosition();
    // localPosition.xy = reference + anchoredPosition (a position-only change).
    void PlaceAt(const Vector2& reference);
    // Reads anchoredPosition back from localPosition (after a position write).
    void AnchoredFromLocal();
    void ParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect);
    // Applies a layout change: position, notifications, children.
    template <class F>
    void ChangeLayout(F&& change);
    void AfterOwnRectChange(const Rect& before);
    // When the rect went from `before` to `now`: the dimension message, then each RectTransform child.
    void RectChanged(const Rect& before, const Rect& now);

    // Every cached rect and anchor reference computed before this call is stale (a layout
    // value or a parent link changed somewhere).
    static void LayoutChanged();
    // Atomic because transforms may be built off the main thread (templates); relaxed is
    // enough: a rect is only ever read and written by one thread at a time.
    static inline std::atomic<uint64_t> layoutEpoch_{1};
    void RefreshLayoutCache() const;

    // rect() and the anchor reference as of a layout epoch; a copy starts empty (its parent
    // is not the original's).
    struct LayoutCache {
        uint64_t epoch = 0;  // 0: never computed (epochs start at 1)
        Vector2 reference;
        Rect rect;
        LayoutCache() = default;
        LayoutCache(const LayoutCache&) {}
        LayoutCache& operator=(const LayoutCache&) {
            epoch = 0;
            return *this;
        }
    };
    // What a position write touches first, next to the transform's own position fields.
    Vector2 anchoredPosition_;
    mutable LayoutCache cache_;

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 sizeDelta_{100.0F, 100.0F};
    Vector2 pivot_{0.5F, 0.5F};
};

}  // namespace engine
