/*
 * Sizes root canvases to the screen or camera view, tracks which graphics belong to which root,
 * and caches a screen box per graphic for overlay ray casts. Enabling, disabling or reparenting a
 * canvas makes the graphics below look up their root again, which comes back here through
 * AddGraphic and RemoveGraphic. After LateUpdate, ForceUpdateCanvases refreshes the root
 * rectangles and then rebuilds layout. OverlayRaycastBoxes remakes a box when its transform's
 * stamp or the layout epoch has moved; graphics_, boxes_ and boxSources_ share one index
 * throughout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/ScratchVector.h"
#include "engine/input/EnabledList.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// Root canvases enabled later draw later (on top among equal sort orders).
int32_t& NextRenderOrder() {
    // Grows with each OnEnable, nested canvases included, and is not reset, so a canvas that is
    // disabled and enabled again moves above the others.
    static int32_t next = 0;
    return next;
}

// Brings the canvases up to date after LateUpdate, as the frame's last UI step.
class CanvasUpdateSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 1000;
    void OnLateUpdate() override { Canvas::ForceUpdateCanvases(); }
};

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    // The comparison is exact: any difference, however small, makes UpdateRootRect write the value
    // again.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

// Copies settings only. The graphics stay registered with the source, since each holds one
// registeredCanvas_ and one index, so the copy starts with empty lists.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      renderMode_(other.renderMode_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_) {}

Canvas::~Canvas() {
    // Graphics still registered must forget this canvas, or their own Unregister would later call
    // RemoveGraphic on a destroyed object.
    for (Graphic* g : graphics_)
        g->registeredCanvas_ = nullptr;
    EnabledList<Canvas>::Remove(this);
}

void Canvas::SetRenderMode(RenderMode value) {
    renderMode_ = value;
    ++viewChanges_;
    UpdateRootRect();
}

void Canvas::SetScaleFactor(float value) {
    // The negated test also refuses NaN, which fails every comparison. UpdateRootRect divides by
    // this factor, so it has to stay positive and finite.
    if (!(value > 0.f) || !std::isfinite(value)) return;
    scaleFactor_ = value;
    UpdateRootRect();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    ++viewChanges_;
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance_ = value;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::FindCanvas(const Transform* t) {
    for (; t != nullptr; t = t->parent()) {
        std::vector<Canvas*> found = t->gameObject()->GetComponents<Canvas>();
        for (Canvas* c : found)
            if (c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::FindRootCanvas(const Transform* t) {
    // Overwritten at each enabled canvas on the way up, so the walk has to reach the top: the last
    // one found is the root.
    Canvas* root = nullptr;
    for (; t != nullptr; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c != nullptr && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = FindRootCanvas(transform());
    // A disabled canvas with no enabled one above it gets itself back, so isRootCanvas() alone
    // does not show that a canvas is enabled.
    return root != nullptr ? root : const_cast<Canvas*>(this);
}

Camera* Canvas::eventCamera() const {
    switch (renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera_.Get();
        case RenderMode::WorldSpace:
            return worldCamera_ ? worldCamera_.Get() : Camera::main();
    }
    return nullptr;
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return EnabledList<Canvas>::Items();
}

void Canvas::ForceUpdateCanvases() {
    // A copy (borrowed, kept for its capacity): layout may enable or disable canvases.
    detail::ScratchVector<Canvas*> canvases;
    canvases->assign(EnabledList<Canvas>::Items().begin(), EnabledList<Canvas>::Items().end());
    for (Canvas* c : *canvases)
        c->UpdateRootRect();
    // Runs after the loop so that layout starts from root rectangles that already match the
    // screen.
    LayoutGroup::RebuildAll();
}

void Canvas::UpdateRootRect() {
    // The cheap checks first: the root walk looks at every ancestor's components.
    if (renderMode_ == RenderMode::WorldSpace || !isActiveAndEnabled()) return;
    Transform* t = transform();
    if (!t->isRectTransform() || !isRootCanvas()) return;
    auto* rt = static_cast<RectTransform*>(t);
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    const float width = static_cast<float>(cam ? cam->pixelWidth() : Screen::width());
    const float height = static_cast<float>(cam ? cam->pixelHeight() : Screen::height());
    // With an overlay on a 1920 by 1080 screen and scaleFactor 2, the size is 960 by 540 units and
    // the scale 2, which covers 1920 by 1080 again, centred at (960, 540).
    const Vector2 size(width / scaleFactor_, height / scaleFactor_);

    Vector3 position(width * 0.5f, height * 0.5f, 0.f);
    Quaternion rotation = Quaternion::identity;
    float scale = scaleFactor_;
    if (cam != nullptr) {
        Transform* ct = cam->transform();
        rotation = ct->rotation();
        position = ct->position() + ct->forward() * planeDistance_;
        // Height of the camera's view at the plane. An orthographic size of 5 gives 10 world
        // units, so a canvas 1000 units high gets scale 0.01; a 60 degree perspective view at
        // distance 100 gives about 115.5.
        const float viewHeight =
            cam->orthographic() ? 2.f * cam->orthographicSize()
                                : 2.f * planeDistance_ * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        scale = size.y != 0.f ? viewHeight / size.y : 1.f;
    }
    // Each setter runs only when its value differs, so a frame in which nothing changed leaves the
    // transform untouched.
    if (rt->anchorMin() != Vector2::zero) rt->SetAnchorMin(Vector2::zero);
    if (rt->anchorMax() != Vector2::zero) rt->SetAnchorMax(Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const Vector3 scale3(scale, scale, scale);
    if (!NearlyEqual(rt->localScale(), scale3)) rt->SetLocalScale(scale3);
    if (rt->rotation() != rotation) rt->SetRotation(rotation);
    // Set last, so that the world position holds whatever the anchor, pivot, size and scale
    // setters did to it.
    if (!NearlyEqual(rt->position(), position)) rt->SetPosition(position);
}

void Canvas::OnEnable() {
    EnabledList<Canvas>::Add(this);
    renderOrder_ = NextRenderOrder()++;
    if (Engine::GetSystem<CanvasUpdateSystem>() == nullptr)
        Engine::AddSystem<CanvasUpdateSystem>(CanvasUpdateSystem::kOrder);
    // Graphics that had a lower canvas as their root, or none, now find this one or a root above
    // it.
    RehomeGraphicsBelow();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    EnabledList<Canvas>::Remove(this);
    // Its graphics go to the root canvas above, if any (or to none).
    const std::vector<Graphic*> mine = graphics_;
    // Walks the copy because RefreshCanvas can lead to RemoveGraphic, which shrinks and reorders
    // graphics_ during the loop.
    for (Graphic* g : mine)
        g->RefreshCanvas();
    RehomeGraphicsBelow();
}

void Canvas::OnTransformParentChanged() {
    // The move can turn a root into a nested canvas or back, so the graphics are registered anew
    // before the rectangle is considered.
    RehomeGraphicsBelow();
    UpdateRootRect();
}

void Canvas::RehomeGraphicsBelow() {
    std::vector<Graphic*> below;
    gameObject()->GetComponentsInChildren(false, below);
    for (Graphic* g : below)
        if (g->isActiveAndEnabled()) g->RefreshCanvas();
}

// Appends to the three parallel arrays and stores the index in the graphic, which lets
// RemoveGraphic work without a search. The zero stamp and the cleared flag make the next
// OverlayRaycastBoxes call build the box.
void Canvas::AddGraphic(Graphic* graphic) {
    graphic->canvasIndex_ = static_cast<int32_t>(graphics_.size());
    graphics_.push_back(graphic);
    boxes_.push_back(RaycastBox{0.f, 0.f, 0.f, 0.f});
    boxSources_.push_back(BoxSource{nullptr, 0});
    boxesChecked_ = false;
}

void Canvas::RemoveGraphic(Graphic* graphic) {
    const int32_t i = graphic->canvasIndex_;
    // A graphic that is not registered here is ignored: its index is -1, out of range, or names
    // another graphic's slot.
    if (i < 0 || i >= static_cast<int32_t>(graphics_.size()) || graphics_[static_cast<size_t>(i)] != graphic)
        return;
    // Fills the gap with the last entry: removing A from A, B, C leaves C, B, with C's index now
    // 0. The boxes move along, so those that remain stay valid.
    Graphic* last = graphics_.back();
    graphics_[static_cast<size_t>(i)] = last;
    boxes_[static_cast<size_t>(i)] = boxes_.back();
    boxSources_[static_cast<size_t>(i)] = boxSources_.back();
    last->canvasIndex_ = i;
    graphics_.pop_back();
    boxes_.pop_back();
    boxSources_.pop_back();
    // Comes after the write to last->canvasIndex_, because last is the same graphic when the final
    // entry is removed.
    graphic->canvasIndex_ = -1;
}

void Canvas::MakeBox(std::size_t index) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    RaycastBox& box = boxes_[index];
    BoxSource& source = boxSources_[index];
    const Transform* t = graphics_[index]->transform();
    // A null transform gets stamp 0, which makes the check in OverlayRaycastBoxes retry it without
    // reading the pointer.
    source = {t, t != nullptr ? t->worldStamp() : 0};
    if (t == nullptr || !t->isRectTransform()) {
        box = {kInf, kInf, -kInf, -kInf};  // never hit
        return;
    }
    const auto* rt = static_cast<const RectTransform*>(t);
    const Matrix4x4& m = rt->localToWorldMatrix();
    const Rect r = rt->rect();
    source.stamp = rt->worldStamp();  // after the world values were read
    // Starting inside out lets the first corner set all four bounds. All corners are needed
    // because of rotation: a 100 by 100 square turned 45 degrees needs a box about 141 wide.
    float xMin = kInf, yMin = kInf, xMax = -kInf, yMax = -kInf;
    for (const Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()),
                                 Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
        const Vector3 w = m.MultiplyPoint3x4(Vector3(corner.x, corner.y, 0.f));
        xMin = std::min(xMin, w.x);
        xMax = std::max(xMax, w.x);
        yMin = std::min(yMin, w.y);
        yMax = std::max(yMax, w.y);
    }
    // Nearly edge-on, a tiny error in the rectangle's plane moves the hit far along it:
    // such a graphic is always tested exactly.
    const Vector3 normal = rt->rotation() * Vector3::back;
    // A normal.z of 0.01 is a tilt of about 89.4 degrees. The negated comparison also sends NaN to
    // the unbounded box.
    if (!(std::fabs(normal.z) >= 0.01f) || !std::isfinite(xMin) || !std::isfinite(xMax) ||
        !std::isfinite(yMin) || !std::isfinite(yMax)) {
        box = {-kInf, -kInf, kInf, kInf};
        return;
    }
    // A margin well above the rounding of the exact test (which goes through the inverse matrix).
    const float pad = 1e-3f * (1.f + std::max(std::max(std::fabs(xMin), std::fabs(xMax)),
                                              std::max(std::fabs(yMin), std::fabs(yMax))));
    // The margin grows with the largest coordinate: 0.001 at the origin, 2 when the farthest edge
    // is at 1999.
    box = {xMin - pad, yMin - pad, xMax + pad, yMax + pad};
}

const std::vector<Canvas::RaycastBox>& Canvas::OverlayRaycastBoxes() {
    const uint64_t epoch = RectTransform::LayoutEpochNow();
    if (boxesChecked_ && epoch == boxesEpoch_ && Transform::WorldChanges() == boxesWorldChanges_) return boxes_;
    // A new epoch may mean a transform replaced by a RectTransform: no kept transform is read.
    if (epoch != boxesEpoch_) {
        // Stamp 0 sends each entry to MakeBox below, where the test short-circuits before
        // s.transform, possibly a pointer to a replaced transform, is read.
        for (BoxSource& s : boxSources_)
            s.stamp = 0;
        boxesEpoch_ = epoch;
    }
    const std::size_t count = graphics_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const BoxSource& s = boxSources_[i];
        if (s.stamp == 0 || s.transform->worldStamp() != s.stamp) MakeBox(i);
    }
    // Reading world values marks nothing stale, so the count taken now holds for every box.
    boxesWorldChanges_ = Transform::WorldChanges();
    boxesChecked_ = true;
    return boxes_;
}

}  // namespace engine
