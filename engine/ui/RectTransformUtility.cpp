/*
 * Turns screen points into points on a rectangle in stages: a ray is built, met with the
 * rectangle's plane, and the hit is moved into local space, where the containment test runs. Each
 * stage builds on the one before, and a ray that misses the plane makes the later ones return
 * false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& screenPoint) {
    if (cam == nullptr) return {Vector3(screenPoint.x, screenPoint.y, 0.f), Vector3::forward};
    const Vector3 nearPoint =
        cam->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, cam->nearClipPlane()));
    const Vector3 farPoint =
        cam->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, cam->farClipPlane()));
    Vector3 direction = farPoint - nearPoint;
    const float length = direction.magnitude();
    // If the near and far points coincide there is no length to divide by, so the camera's forward
    // axis stands in.
    direction = length > 0.f ? direction / length : cam->transform()->forward();
    return {nearPoint, direction};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint, const Camera* cam,
                                                              Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(cam, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3::back;
    const float denom = Vector3::Dot(ray.direction, normal);
    // A ray nearly parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-12f) return false;
    // The direction has unit length, so `t` is a signed distance. Without a camera, an unrotated
    // rectangle at z = -5 gives t = -5 and is still hit.
    const float t = Vector3::Dot(rect.position() - ray.origin, normal) / denom;
    // Without a camera the overlay has no front or back: either side counts.
    if (cam != nullptr && t < 0.f) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint, const Camera* cam,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    // The order matters: `local` holds a hit only once the conversion has succeeded.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (cam == nullptr) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = cam->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

}  // namespace engine
