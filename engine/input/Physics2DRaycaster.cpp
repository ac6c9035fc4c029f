/*
 * Turns a pointer's screen position into a point on the plane z = 0 and appends one result for
 * each 2D collider the query returns there. The camera is looked up anew on each call, for the ray
 * and again for the mask, so a camera switched on or off counts from the next cast. Results go
 * behind what the caller's list already holds, in the query's order; sorting is left to the
 * caller.
 */
#include "engine/input/Physics2DRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const {
    if (Camera* own = GetComponent<Camera>(); own != nullptr && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

int32_t Physics2DRaycaster::finalEventMask() const {
    const Camera* cam = eventCamera();
    return cam != nullptr ? (eventMask_ & cam->eventMask()) : eventMask_;
}

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* cam = eventCamera();
    if (cam == nullptr) return;
    const Vector2 screen = eventData.position;
    // Points off the camera's target see nothing through it.
    if (screen.x < 0.f || screen.y < 0.f || screen.x >= static_cast<float>(cam->pixelWidth()) ||
        screen.y >= static_cast<float>(cam->pixelHeight()))
        return;

    // The ray from the near plane to the far plane, met with the plane z = 0.
    const Vector3 from = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, cam->nearClipPlane()));
    const Vector3 to = cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, cam->farClipPlane()));
    const Vector3 along = to - from;
    if (std::fabs(along.z) < 1e-6f) return;  // the view runs along the plane
    // With from.z = -9 and to.z = 91, along.z is 100 and t is 0.09, just past the near plane.
    const float t = -from.z / along.z;
    if (t < 0.f || t > 1.f) return;  // the plane lies outside the clip range
    const Vector3 onPlane = from + along * t;
    const Vector2 point(onPlane.x, onPlane.y);

    // The member buffer keeps its storage between casts. Slots past `count` may still hold
    // pointers from an earlier cast, so the loop must stop at `count`.
    hits_.resize(static_cast<std::size_t>(kMaxHits));
    const int32_t count = Physics2D::OverlapPointNonAlloc(point, hits_, finalEventMask());
    const Vector3 eye = cam->transform()->position();
    const Vector3 normal = cam->transform()->rotation() * Vector3::back;
    for (int32_t i = 0; i < count; ++i) {
        Collider2D* collider = hits_[static_cast<std::size_t>(i)];
        GameObject* go = collider->gameObject();
        const Vector3 at(point.x, point.y, collider->transform()->position().z);
        const Renderer* renderer = go->GetComponent<Renderer>();
        RaycastResult r;
        r.gameObject = go;
        r.module = this;
        r.distance = (at - eye).magnitude();
        // Counts on from earlier results: with 3 already in the list, the first hit here gets 3.
        r.index = static_cast<float>(results.size());
        r.sortingOrder = renderer != nullptr ? renderer->sortingOrder() : 0;
        r.screenPosition = screen;
        r.worldPosition = at;
        r.worldNormal = normal;
        results.push_back(r);
    }
}

}  // namespace engine
