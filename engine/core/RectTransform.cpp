/*
 * Turns anchors, size delta and pivot into a rect and a local position, and carries changes down
 * to child rects. Writes that can alter the rect go through ChangeLayout, which moves the layout
 * epoch, rewrites the local position and then lets RectChanged recurse into the children. Writes
 * of the anchored position alone skip both the epoch and the recursion. Reads go through
 * RefreshLayoutCache, which climbs to the parent's rect once the epoch has moved.
 */
#include "engine/core/RectTransform.h"

#include <atomic>

#include "engine/core/EngineInternal.h"

namespace engine {

void RectTransform::LayoutChanged() {
    layoutEpoch_.fetch_add(1, std::memory_order_relaxed);
}

void RectTransform::RefreshLayoutCache() const {
    const uint64_t epoch = layoutEpoch_.load(std::memory_order_relaxed);
    if (cache_.epoch == epoch) return;
    // Calls the parent's rect(), so stale rect ancestors refresh themselves first, up to the
    // nearest parent that is not a rect.
    const Rect parentRect = ParentRect();
    cache_.rect = ComputeRect(parentRect.size());
    cache_.reference = AnchorReference(parentRect);
    cache_.epoch = epoch;
}

RectTransform::RectTransform() : Transform(true) {}

// ---- layout math ----

Rect RectTransform::ParentRect() const {
    if (parent_ && parent_->isRect_) return static_cast<const RectTransform*>(parent_)->rect();
    return Rect();
}

// The result is in the rect's own space with the pivot at the origin, so only the parent's size
// matters. Parent width 800, anchors 0.25 to 0.75 and size delta -20 give 800 * 0.5 - 20 = 380;
// with pivot 0.5, x is -190.
Rect RectTransform::ComputeRect(const Vector2& parentSize) const {
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Rect RectTransform::rect() const {
    RefreshLayoutCache();
    return cache_.rect;
}

const Vector2& RectTransform::CurrentAnchorReference() const {
    RefreshLayoutCache();
    return cache_.reference;
}

// Unlike ComputeRect this needs the parent's corner too. For a parent from x = -400 with width 800
// and anchors 0.25 and 0.75, low is -200 and high is 200; pivot 0.5 gives 0, pivot 0 gives -200.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 parentMin = parentRect.min();
    const Vector2 parentSize = parentRect.size();
    const Vector2 low = parentMin + Vector2::Scale(parentSize, anchorMin_);
    const Vector2 high = parentMin + Vector2::Scale(parentSize, anchorMax_);
    return low + Vector2::Scale(high - low, pivot_);
}

void RectTransform::SyncLocalPosition(const Rect& parentRect) {
    PlaceAt(AnchorReference(parentRect));
}

void RectTransform::SyncLocalPosition() {
    PlaceAt(CurrentAnchorReference());
}

void RectTransform::PlaceAt(const Vector2& reference) {
    localPosition_.x = reference.x + anchoredPosition_.x;
    localPosition_.y = reference.y + anchoredPosition_.y;
    MarkWorldDirty(Stale::Position);
}

// The inverse of PlaceAt: the local position stays and the anchored position is made to agree with
// it.
void RectTransform::AnchoredFromLocal() {
    const Vector2& reference = CurrentAnchorReference();
    anchoredPosition_ = Vector2(localPosition_.x - reference.x, localPosition_.y - reference.y);
}

void RectTransform::AfterOwnRectChange(const Rect& before) {
    // Must run after LayoutChanged; under the old epoch rect() would return the cached value and
    // no change would be seen.
    const Rect now = rect();
    if (now != before) RectChanged(before, now);
}

void RectTransform::RectChanged(const Rect& before, const Rect& now) {
    if (gameObject_)
        detail::World::SendHierarchyMessage(gameObject_, &Component::OnRectTransformDimensionsChange);
    // The size is read again on each pass because the recursion sends messages, and a handler may
    // alter the child list.
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* child = children_[i];
        if (child->isRect_) static_cast<RectTransform*>(child)->ParentRectChanged(before, now);
    }
}

void RectTransform::ParentRectChanged(const Rect& oldParentRect, const Rect& newParentRect) {
    // The cache already belongs to the new layout, so the old own rect is recomputed from the old
    // parent size.
    const Rect before = ComputeRect(oldParentRect.size());
    // Done even if the own rect stays the same, since the anchor points move with the parent. The
    // recursion below stops at an unchanged rect, because its children depend on nothing else
    // above them.
    SyncLocalPosition(newParentRect);
    const Rect now = ComputeRect(newParentRect.size());
    if (now != before) RectChanged(before, now);
}

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    // The old rect has to be read before the values change. The epoch moves after the write so the
    // next read recomputes, and the position is synced before the messages so handlers see the new
    // one.
    const Rect before = rect();
    change();
    LayoutChanged();
    SyncLocalPosition();
    AfterOwnRectChange(before);
}

// ---- properties ----

void RectTransform::SetAnchorMin(const Vector2& value) {
    ChangeLayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(const Vector2& value) {
    ChangeLayout([&] { anchorMax_ = value; });
}
void RectTransform::SetSizeDelta(const Vector2& value) {
    ChangeLayout([&] { sizeDelta_ = value; });
}
void RectTransform::SetPivot(const Vector2& value) {
    ChangeLayout([&] { pivot_ = value; });
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    // The rect does not depend on the anchored position, so no epoch change or message is needed.
    anchoredPosition_ = value;
    SyncLocalPosition();
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    anchoredPosition_ = Vector2(value.x, value.y);
    localPosition_.z = value.z;
    SyncLocalPosition();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // Taken before the change, which alters the values offsetMin() reads. The upper-right offset
    // stays put: with size delta 100, pivot 0.5 and position 0, moving the minimum from -50 to -30
    // gives size delta 80 and position 10, so the maximum is still 50.
    const Vector2 offset = value - offsetMin();
    ChangeLayout([&] {
        sizeDelta_ -= offset;
        anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
    });
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    ChangeLayout([&] {
        sizeDelta_ += offset;
        anchoredPosition_ += Vector2::Scale(offset, pivot_);
    });
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& fourCorners) const {
    const Rect r = rect();
    const float x0 = r.x(), y0 = r.y(), x1 = r.xMax(), y1 = r.yMax();
    fourCorners = {Vector3(x0, y0, 0.0F), Vector3(x0, y1, 0.0F), Vector3(x1, y1, 0.0F),
                   Vector3(x1, y0, 0.0F)};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& fourCorners) const {
    GetLocalCorners(fourCorners);
    const Matrix4x4& toWorld = localToWorldMatrix();
    for (auto& corner : fourCorners)
        corner = toWorld.MultiplyPoint3x4(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    // Solves the size formula for the delta: size 300 in a parent of 800 with anchors 0.5 apart
    // gives 300 - 400 = -100. The other axis keeps its value from the copy.
    delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0F : 0.0F;
    ChangeLayout([&] {
        anchorMin_[axis] = anchor;
        anchorMax_[axis] = anchor;
        sizeDelta_[axis] = size;
        // With both anchors on one edge, the size delta is the full size. Inset 10, size 50 and
        // pivot 0.5 give 35 from a low edge and -35 from a high one, where the far side lands at
        // -10.
        anchoredPosition_[axis] = end ? -inset - size * (1.0F - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

// ---- replacing a Transform ----

RectTransform* GameObject::AddRectTransform() {
    if (dead_) {
        Debug::LogError("Cannot add a component to '" + name() + "': the object has been destroyed.");
        return nullptr;
    }
    if (transform_->isRect_) {
        Debug::LogError("'" + name() + "' already has a RectTransform.");
        return nullptr;
    }
    Transform* old = transform_;
    auto owned = std::make_unique<RectTransform>();
    RectTransform* rect = owned.get();
    rect->gameObject_ = this;
    rect->cloneFunction_ = &detail::CloneComponent<RectTransform>;
    rect->localPosition_ = old->localPosition_;
    rect->localRotation_ = old->localRotation_;
    rect->localScale_ = old->localScale_;
    rect->awoken_ = old->awoken_;
    rect->on_ = old->on_;
    rect->parent_ = old->parent_;
    // A basis count goes on from the old transform's, so a reader that kept the old one's
    // cannot take the new one's for a basis it already read.
    rect->basisStamp_ = old->basisStamp_ + 1;
    // Replacing the pointer in its slot keeps the sibling index.
    if (rect->parent_)
        std::replace(rect->parent_->children_.begin(), rect->parent_->children_.end(), old,
                     static_cast<Transform*>(rect));
    rect->children_ = std::move(old->children_);
    old->children_.clear();
    old->parent_ = nullptr;
    for (Transform* child : rect->children_) {
        child->parent_ = rect;
        child->MarkWorldDirty();
    }
    RectTransform::LayoutChanged();  // the children's parent is a rect now
    // Keeps the old transform alive, since `old` is still written to below, until Retire takes
    // ownership.
    std::unique_ptr<Component> retired = std::move(components_.front());
    components_.front() = std::move(owned);
    transform_ = rect;
    // Needs the parent link set above. It derives the anchored position from the copied local
    // position, so the object does not move.
    rect->AnchoredFromLocal();
    for (Transform* child : rect->children_)
        if (child->isRect_) static_cast<RectTransform*>(child)->ParentRectChanged(Rect(), rect->rect());
    old->dead_ = true;
    old->on_ = false;
    old->MarkDestroyed();
    detail::World::Retire(std::move(retired));
    return rect;
}

}  // namespace engine
