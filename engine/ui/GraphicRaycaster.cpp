#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/ScratchVector.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// The sort order of the canvas that sorts a graphic: the nearest canvas with
// overrideSorting between it and the root, else the root's.
int32_t SortingOrderOf(const Graphic& g, const Canvas& root) {
    for (const Transform* t = g.transform(); t != nullptr; t = t->parent()) {
        const Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (c == &root) break;
        if (c != nullptr && c->isActiveAndEnabled() && c->overrideSorting()) return c->sortingOrder();
    }
    return root.sortingOrder();
}

// Appends the sibling indices from below `root` down to `t` to `paths`.
void AppendPath(const Transform* root, const Transform* t, std::vector<int32_t>& paths) {
    const std::size_t begin = paths.size();
    for (; t != nullptr && t != root; t = t->parent())
        paths.push_back(t->GetSiblingIndex());
    std::reverse(paths.begin() + static_cast<std::ptrdiff_t>(begin), paths.end());
}

// Appends the index of every box that holds `point` (edges included; a NaN point is in none).
void ScanBoxes(const Canvas::RaycastBox* boxes, std::size_t count, Vector2 point, std::vector<uint32_t>& inside) {
    static_assert(sizeof(Canvas::RaycastBox) == 4 * sizeof(float));
#if defined(__SSE2__)
    // One compare of (x, y, -x, -y) against (xMin, yMin, -xMax, -yMax) per box.
    const __m128 p = _mm_set_ps(-point.y, -point.x, point.y, point.x);
    const __m128 flipMax = _mm_set_ps(-0.f, -0.f, 0.f, 0.f);
    for (std::size_t i = 0; i < count; ++i) {
        const __m128 b = _mm_xor_ps(_mm_loadu_ps(&boxes[i].xMin), flipMax);
        if (_mm_movemask_ps(_mm_cmpge_ps(p, b)) == 0xF) inside.push_back(static_cast<uint32_t>(i));
    }
#else
    for (std::size_t i = 0; i < count; ++i) {
        const Canvas::RaycastBox& b = boxes[i];
        const bool in = (point.x >= b.xMin) & (point.x <= b.xMax) & (point.y >= b.yMin) & (point.y <= b.yMax);
        if (in) inside.push_back(static_cast<uint32_t>(i));
    }
#endif
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c != nullptr ? c->eventCamera() : nullptr;
}

int32_t GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    // Overlays draw above every camera; among them the hits' canvas sort orders decide.
    if (c != nullptr && c->renderMode() == RenderMode::ScreenSpaceOverlay) return 0;
    return BaseRaycaster::sortOrderPriority();
}

int32_t GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (c != nullptr && c->renderMode() == RenderMode::ScreenSpaceOverlay) return c->renderOrder();
    return BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::AddHitIfValid(Graphic* g, const Vector2& point, Camera* cam) {
    if (!g->raycastTarget()) return;
    const RectTransform* rt = g->rectTransform();
    if (rt == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, cam)) return;
    if (!g->Raycast(point, cam)) return;
    hits_.push_back({g, 0, 0, 0});
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* root = canvas();
    if (root == nullptr || !root->isActiveAndEnabled() || !root->isRootCanvas()) return;
    root->UpdateRootRect();
    Camera* cam = eventCamera();
    const Vector2 point = eventData.position;

    hits_.clear();
    paths_.clear();
    const std::vector<Graphic*>& graphics = root->graphics();
    if (cam == nullptr) {
        // Without a camera the boxes of the canvas rule out nearly every graphic with four
        // compares, made without branches (which way a compare goes is a coin toss over a
        // screen of graphics); the few inside are tested exactly after the scan.
        const std::vector<Canvas::RaycastBox>& boxes = root->OverlayRaycastBoxes();
        detail::ScratchVector<uint32_t> inside;
        ScanBoxes(boxes.data(), boxes.size(), point, *inside);
        // A filter may change the canvas's graphics: the walk keeps to the ones it started with.
        for (const uint32_t i : *inside)
            if (i < graphics.size()) AddHitIfValid(graphics[i], point, cam);
    } else {
        for (Graphic* g : graphics)
            AddHitIfValid(g, point, cam);
    }
    if (hits_.empty()) return;

    const Transform* rootTransform = root->transform();
    for (Hit& h : hits_) {
        h.pathBegin = static_cast<int32_t>(paths_.size());
        AppendPath(rootTransform, h.graphic->transform(), paths_);
        h.pathSize = static_cast<int32_t>(paths_.size()) - h.pathBegin;
        h.sortingOrder = SortingOrderOf(*h.graphic, *root);
    }
    // Drawing order, last drawn first: a longer path with an equal prefix is a child, drawn later.
    const int32_t* paths = paths_.data();
    std::sort(hits_.begin(), hits_.end(), [paths](const Hit& a, const Hit& b) {
        const int32_t* pa = paths + a.pathBegin;
        const int32_t* pb = paths + b.pathBegin;
        return std::lexicographical_compare(pb, pb + b.pathSize, pa, pa + a.pathSize);
    });

    const Vector3 viewForward = cam != nullptr ? cam->transform()->forward() : Vector3::forward;
    const Ray ray = RectTransformUtility::ScreenPointToRay(cam, point);
    const auto count = static_cast<int32_t>(hits_.size());
    for (int32_t i = 0; i < count; ++i) {
        Graphic* g = hits_[static_cast<size_t>(i)].graphic;
        const Transform* t = g->transform();
        if (ignoreReversedGraphics && Vector3::Dot(viewForward, t->rotation() * Vector3::forward) <= 0.f)
            continue;
        float distance = 0.f;
        if (cam != nullptr) {
            const Vector3 normal = t->forward();
            const float denom = Vector3::Dot(ray.direction, normal);
            distance = denom != 0.f ? Vector3::Dot(t->position() - ray.origin, normal) / denom : 0.f;
            if (distance < 0.f) continue;
        }
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        r.distance = distance;
        r.index = static_cast<float>(results.size());
        r.depth = count - i;
        r.sortingOrder = hits_[static_cast<size_t>(i)].sortingOrder;
        r.screenPosition = point;
        r.worldPosition = ray.GetPoint(distance);
        r.worldNormal = t->rotation() * Vector3::back;
        results.push_back(r);
    }
}

}  // namespace engine
