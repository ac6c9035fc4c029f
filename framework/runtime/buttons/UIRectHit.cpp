/*
 * Brings two points of the pointer's ray into the rectangle's local space, where its plane is z =
 * 0, and tests the crossing point against the rect.
 */
#include "framework/runtime/buttons/UIRectHit.h"

#include <cmath>

bool UIRectHit::RectangleContainsScreenPoint(const engine::RectTransform* rect,
                                             const engine::Vector2& screenPoint,
                                             const engine::Camera* camera) {
    if (rect == nullptr) return false;
    engine::Vector3 near(screenPoint.x, screenPoint.y, -1.F);
    engine::Vector3 far(screenPoint.x, screenPoint.y, 1.F);
    if (camera != nullptr) {
        near = camera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, 1.F));
        far = camera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, 2.F));
    }
    const engine::Vector3 a = rect->InverseTransformPoint(near);
    const engine::Vector3 b = rect->InverseTransformPoint(far);
    const float dz = a.z - b.z;
    // Written as a negation so that a NaN dz is rejected too.
    if (!(std::fabs(dz) > 1e-6F)) return false;
    // Local z of -1 and 1 give dz = -2 and t = 0.5, the midpoint; t may also fall outside 0 to 1.
    const float t = a.z / dz;
    const engine::Vector2 hit(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    return rect->rect().Contains(hit);
}
