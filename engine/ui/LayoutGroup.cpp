/*
 * Keeps the enabled layout groups in a shared list and places their children by writing each
 * child's anchors, size and position. A pass sorts the groups by depth, since a group measures its
 * own rectangle, which a group above it may have just resized. SetLayout then gathers the children
 * that take part, adds up their preferred sizes, shares out what space is left and walks along the
 * main axis, setting both axes of a child in turn.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/input/EnabledList.h"

namespace engine {

namespace {

const std::vector<LayoutGroup*>& Groups() {
    return EnabledList<LayoutGroup>::Items();
}

// Counts the transform itself, so a root has depth 1 and null has depth 0.
int32_t DepthOf(const Transform* t) {
    int32_t depth = 0;
    for (; t != nullptr; t = t->parent())
        ++depth;
    return depth;
}

// Lays the groups out parents first; the lists are borrowed (kept for their capacity), as the
// canvas update runs this every frame.
void LayOut(const std::vector<LayoutGroup*>& groups) {
    detail::ScratchVector<std::pair<int32_t, LayoutGroup*>> byDepth;
    for (LayoutGroup* g : groups)
        byDepth->emplace_back(DepthOf(g->transform()), g);
    // A stable insertion sort: no buffer, and the list is mostly in order already.
    auto& list = *byDepth;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto item = list[i];
        std::size_t j = i;
        // The strict comparison keeps groups of equal depth in their list order.
        for (; j > 0 && list[j - 1].first > item.first; --j)
            list[j] = list[j - 1];
        list[j] = item;
    }
    // The groups are held as references because a SetLayout call can run while later ones still
    // wait; one that is gone or disabled when its turn comes is skipped.
    detail::ScratchVector<Ref<LayoutGroup>> refs;
    for (const auto& [depth, g] : *byDepth)
        refs->emplace_back(g);
    for (const Ref<LayoutGroup>& g : *refs)
        if (LayoutGroup* group = g.Get(); group != nullptr && group->isActiveAndEnabled()) group->SetLayout();
}

}  // namespace

// Copies the settings only; a place in the enabled list comes from OnEnable.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : MonoBehaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}

void LayoutGroup::OnEnable() {
    EnabledList<LayoutGroup>::Add(this);
}

void LayoutGroup::OnDisable() {
    EnabledList<LayoutGroup>::Remove(this);
}

void LayoutGroup::RebuildAll() {
    if (!Groups().empty()) LayOut(Groups());
}

// Does nothing for null. Only groups in the enabled list are considered, so a disabled group below
// `rect` keeps its children as they are.
void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr) return;
    std::vector<LayoutGroup*> below;
    for (LayoutGroup* g : Groups())
        if (g->transform()->IsChildOf(rect)) below.push_back(g);
    LayOut(below);
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    const Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->isRectTransform() || !child->gameObject()->activeInHierarchy()) continue;
        const auto* element = child->gameObject()->GetComponent<LayoutElement>();
        // A disabled LayoutElement does not count, so its child is laid out even with ignoreLayout
        // set.
        if (element != nullptr && element->isActiveAndEnabled() && element->ignoreLayout) continue;
        children.push_back(static_cast<RectTransform*>(child));
    }
    return children;
}

// Zero is a valid preferred size; a negative one falls through to the current size, which may be
// what an earlier layout wrote.
float LayoutGroup::PreferredSize(const RectTransform& child, int32_t axis) {
    const auto* element = child.gameObject()->GetComponent<LayoutElement>();
    if (element != nullptr && element->isActiveAndEnabled()) {
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        if (preferred >= 0.f) return preferred;
    }
    const Rect r = child.rect();
    return axis == 0 ? r.width() : r.height();
}

// With both anchors on one point, sizeDelta is the child's size and the anchored position is its
// pivot measured from the parent's top-left corner, y pointing up. For pos 10, size 100 and a
// pivot of 0.25, x becomes 10 + 25 = 35 and y becomes -10 - 75 = -85. The other axis keeps its
// values.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int32_t axis, float pos, float size) {
    child.SetAnchorMin(Vector2(0.f, 1.f));
    child.SetAnchorMax(Vector2(0.f, 1.f));
    Vector2 sizeDelta = child.sizeDelta();
    Vector2 anchored = child.anchoredPosition();
    if (axis == 0) {
        sizeDelta.x = size;
        anchored.x = pos + size * child.pivot().x;
    } else {
        sizeDelta.y = size;
        anchored.y = -pos - size * (1.f - child.pivot().y);
    }
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

// Relies on the anchors being numbered row by row, three to a row: value 5 gives 5 % 3 = 2, so 1
// across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int32_t axis) const {
    const auto a = static_cast<int32_t>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Needs a RectTransform, which SetLayout checks first. The result is negative when the padding
// exceeds the rectangle.
Vector2 LayoutGroup::InnerSize() const {
    const auto* rt = static_cast<const RectTransform*>(transform());
    const Rect r = rt->rect();
    return Vector2(r.width() - static_cast<float>(padding.horizontal()),
                   r.height() - static_cast<float>(padding.vertical()));
}

// With 300 available, 200 required, 10 of padding before and centre alignment, the start is 10 +
// 100 * 0.5 = 60. An arrangement of 400 starts at -40, overflowing evenly on both sides.
float LayoutGroup::GetStartOffset(int32_t axis, float required) const {
    const Vector2 inner = InnerSize();
    const float available = axis == 0 ? inner.x : inner.y;
    const float before = static_cast<float>(axis == 0 ? padding.left() : padding.top());
    return before + (available - required) * GetAlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    if (!transform()->isRectTransform()) return;
    std::vector<RectTransform*> children = RectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int32_t along = vertical_ ? 1 : 0;
    const int32_t across = 1 - along;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const Vector2 inner = InnerSize();
    const float innerAlong = along == 0 ? inner.x : inner.y;
    const float innerAcross = across == 0 ? inner.x : inner.y;

    std::vector<float> sizes;
    float total = 0.f;
    for (RectTransform* c : children) {
        sizes.push_back(PreferredSize(*c, along));
        total += sizes.back();
    }
    const auto n = static_cast<float>(children.size());
    // There is one gap fewer than children; the check keeps an empty group from subtracting a gap.
    if (!children.empty()) total += spacing * (n - 1.f);

    // Free space shared out when expanding: grown sizes, or wider slots.
    float extraPerChild = 0.f;
    // Three children of 50 with spacing 15 need 180; an inner length of 300 leaves 120, so 40 for
    // each. When space is short nothing is shared out and the children are not shrunk.
    if (expandAlong && !children.empty() && innerAlong > total) extraPerChild = (innerAlong - total) / n;
    const float required = expandAlong && extraPerChild > 0.f ? innerAlong : total;
    float pos = GetStartOffset(along, required);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float size = sizes[i];
        float slot = size;
        // In that example a controlled child grows to 90; otherwise it stays 50 long in a slot of
        // 90, and centre alignment puts it 20 into the slot.
        if (extraPerChild > 0.f) {
            if (controlAlong) size += extraPerChild;
            slot += extraPerChild;
        }
        SetChildAlongAxis(c, along, pos + (slot - size) * GetAlignmentOnAxis(along), size);
        pos += slot + spacing;

        // The child fills the cross axis only when the group both controls and expands it.
        float crossSize = controlAcross ? (expandAcross ? innerAcross : PreferredSize(c, across))
                                        : PreferredSize(c, across);
        SetChildAlongAxis(c, across, GetStartOffset(across, crossSize), crossSize);
    }
}

}  // namespace engine
