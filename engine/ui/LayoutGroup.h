#pragma once
// Layout groups: components that place the active child rectangles of their
// object (those without a LayoutElement that ignores layout). Each enabled
// group lays out its children when the canvases update, after LateUpdate (and
// on ForceRebuildLayoutImmediate), parents before children.
//
// A placed child is anchored at its parent's top-left corner; positions count
// from the top-left of the parent's rectangle, inside `padding`. A child's
// preferred size is its LayoutElement's preferred size where set, else its
// current size. childAlignment places the whole arrangement inside the space
// it does not fill.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Per-child layout settings; -1 leaves a size unset.
class LayoutElement : public MonoBehaviour {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool ignoreLayout = false;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
};

class LayoutGroup : public MonoBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    virtual void SetLayout() = 0;

    // Lays out every enabled group, parents before children.
    static void RebuildAll();
    // Lays out the groups at and below `rect` now, parents before children.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    // The children that take part, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // The child's preferred size along an axis (0: width, 1: height).
    static float PreferredSize(const RectTransform& child, int32_t axis);
    // Places a child along an axis: `pos` from the top (or left) inner edge, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int32_t axis, float pos, float size);
    // Where an arrangement `required` long starts along an axis, after padding and alignment.
    float GetStartOffset(int32_t axis, float required) const;
    // The fraction of free space before the arrangement along an axis (0, 0.5 or 1).
    float GetAlignmentOnAxis(int32_t axis) const;
    // The inner size of the group's rectangle (its size minus padding).
    Vector2 InnerSize() const;
};

// Children in one row (Horizontal) or one column (Vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    // Whether the group sets its children's width or height (else they keep their own).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Whether children share the free space along that axis (grown when the group controls
    // their size; else spread out).
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace engine
