/*
 * Answers ray and swept-sphere queries against spheres and oriented boxes, and enters colliders
 * with Physics only between OnEnable and OnDisable. Each Cast reads the transform afresh and grows
 * its shape by the sweep radius, so the sweep becomes a ray test. Hit is written only when Cast
 * returns true.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace engine {

void Collider::OnEnable() {
    Physics::Register(this);
}
void Collider::OnDisable() {
    Physics::Unregister(this);
}

bool SphereCollider::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                          Hit& hit) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const float r =
        std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) + radius;
    const Vector3 c = t->TransformPoint(center());
    const Vector3 m = origin - c;
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc <= 0.0f) {  // overlapping at the start
        hit.distance = 0.0f;
        hit.point = Vector3::zero;
        hit.normal = -direction;
        return true;
    }
    // Solves d² + 2bd + cc = 0 for the nearer root, which relies on a unit direction. With r = 1
    // and a start 3 units away, aimed at the centre, cc = 8, b = -3 and disc = 1, so d = 2.
    const float b = Vector3::Dot(m, direction);
    if (b > 0.0f) return false;  // starts outside and points away
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    const float d = -b - std::sqrt(disc);
    if (d > maxDistance) return false;
    hit.distance = d;
    const Vector3 centreAtHit = origin + direction * d;
    hit.normal = (centreAtHit - c).normalized();
    hit.point = centreAtHit - hit.normal * radius;
    return true;
}

bool BoxCollider::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, float radius,
                       Hit& hit) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Quaternion rotation = t->rotation();
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 c = t->TransformPoint(center());
    // Work in the box's frame: axis-aligned, centred at the origin.
    const Vector3 o = inverse * (origin - c);
    // Rotation keeps lengths, so distances found in this frame are also world distances. Scale
    // goes into the half extents instead.
    const Vector3 d = inverse * direction;
    const float half[3] = {std::fabs(size_.x * scale.x) * 0.5f + radius,
                           std::fabs(size_.y * scale.y) * 0.5f + radius,
                           std::fabs(size_.z * scale.z) * 0.5f + radius};
    const float oo[3] = {o.x, o.y, o.z};
    const float dd[3] = {d.x, d.y, d.z};
    if (std::fabs(oo[0]) <= half[0] && std::fabs(oo[1]) <= half[1] && std::fabs(oo[2]) <= half[2]) {
        hit.distance = 0.0f;
        hit.point = Vector3::zero;
        hit.normal = -direction;
        return true;
    }
    float tMin = 0.0f, tMax = maxDistance;
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so the axis either rules out a hit
        // or sets no limit. Skipping it also avoids dividing by zero.
        if (std::fabs(dd[i]) < 1e-12f) {
            if (std::fabs(oo[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - oo[i]) / dd[i];
        float t2 = (half[i] - oo[i]) / dd[i];
        float s = -1.0f;
        // Travelling toward the negative side, the ray enters through the positive face, so the
        // outward normal's sign flips.
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        // The ray is inside the box only once it has entered every slab, so the latest entry gives
        // the distance and the face.
        if (t1 > tMin) {
            tMin = t1;
            axis = i;
            sign = s;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (axis < 0) return false;
    Vector3 localNormal;
    if (axis == 0) localNormal.x = sign;
    if (axis == 1) localNormal.y = sign;
    if (axis == 2) localNormal.z = sign;
    hit.distance = tMin;
    hit.normal = rotation * localNormal;
    // Steps back from the swept sphere's centre to its surface. For a plain ray the radius is 0
    // and nothing changes.
    hit.point = origin + direction * tMin - hit.normal * radius;
    return true;
}

}  // namespace engine
