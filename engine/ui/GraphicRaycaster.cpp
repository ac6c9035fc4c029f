#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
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

void PathFrom(const Transform* root, const Transform* t, std::vector<int32_t>& path) {
    path.clear();
    for (; t != nullptr && t != root; t = t->parent())
        path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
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

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* root = canvas();
    if (root == nullptr || !root->isActiveAndEnabled() || !root->isRootCanvas()) return;
    root->UpdateRootRect();
    Camera* cam = eventCamera();
    const Vector2 point = eventData.position;

    hits_.clear();
    for (Graphic* g : root->graphics()) {
        if (!g->raycastTarget()) continue;
        const RectTransform* rt = g->rectTransform();
        if (rt == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point, cam)) continue;
        if (!g->Raycast(point, cam)) continue;
        hits_.push_back({g, {}, 0});
    }
    if (hits_.empty()) return;

    const Transform* rootTransform = root->transform();
    for (Hit& h : hits_) {
        PathFrom(rootTransform, h.graphic->transform(), h.path);
        h.sortingOrder = SortingOrderOf(*h.graphic, *root);
    }
    // Drawing order, last drawn first: a longer path with an equal prefix is a child, drawn later.
    std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
        return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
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
