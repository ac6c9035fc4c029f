/*
 * Grows and queries an axis-aligned box kept as centre and half size. Growing by a point goes
 * through the corners and back via SetMinMax, while the queries work axis by axis.
 */
#include "engine/math/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) noexcept {
    // Corners (0, 0, 0) and (4, 2, 2) give extents (2, 1, 1) and centre (2, 1, 1).
    extents_ = (max - min) * 0.5F;
    center_ = min + extents_;
}

void Bounds::Encapsulate(const Vector3& point) noexcept {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) noexcept {
    // Two opposite corners are enough, as they hold the extreme values of all three axes.
    Encapsulate(bounds.center_ - bounds.extents_);
    Encapsulate(bounds.center_ + bounds.extents_);
}

void Bounds::Expand(float amount) noexcept {
    // The amount is for the full size: Expand(2) adds 1 to each extent, moving every face out by
    // 1.
    amount *= 0.5F;
    extents_ += Vector3(amount, amount, amount);
}

bool Bounds::Contains(const Vector3& point) const noexcept {
    for (int i = 0; i < 3; ++i) {
        if (point[i] < center_[i] - extents_[i]) return false;
        if (point[i] > center_[i] + extents_[i]) return false;
    }
    return true;
}

bool Bounds::Intersects(const Bounds& bounds) const noexcept {
    Vector3 aMin = min(), aMax = max(), bMin = bounds.min(), bMax = bounds.max();
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const noexcept {
    // Relative to the centre the box spans -extents to +extents, so each axis clamps separately.
    Vector3 local = point - center_;
    for (int i = 0; i < 3; ++i) {
        if (local[i] < -extents_[i])
            local[i] = -extents_[i];
        else if (local[i] > extents_[i])
            local[i] = extents_[i];
    }
    return local + center_;
}

float Bounds::SqrDistance(const Vector3& point) const noexcept {
    Vector3 local = point - center_;
    float sqrDistance = 0.0F;
    for (int i = 0; i < 3; ++i) {
        float c = local[i];
        float e = extents_[i];
        if (c < -e) {
            // With c = -5 and e = 3 the overshoot is -2, adding 4; an axis within the box adds
            // nothing.
            float delta = c + e;
            sqrDistance += delta * delta;
        } else if (c > e) {
            float delta = c - e;
            sqrDistance += delta * delta;
        }
    }
    return sqrDistance;
}

std::string Bounds::ToString() const {
    return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
}

}  // namespace engine
