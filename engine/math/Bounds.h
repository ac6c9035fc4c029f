#pragma once
// Axis-aligned 3D box stored as centre and extents (half the size), with the
// component engine's semantics: Contains and Intersects include the faces, ==
// compares centre and extents approximately (as Vector3 ==).

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class Bounds {
public:
    constexpr Bounds() = default;
    // A box of the given centre and full size.
    constexpr Bounds(const Vector3& center, const Vector3& size)
        : center_(center), extents_(size.x * 0.5F, size.y * 0.5F, size.z * 0.5F) {}

    const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& v) noexcept { center_ = v; }
    // Half the size.
    const Vector3& extents() const noexcept { return extents_; }
    void SetExtents(const Vector3& v) noexcept { extents_ = v; }
    Vector3 size() const noexcept { return extents_ * 2.0F; }
    void SetSize(const Vector3& v) noexcept { extents_ = v * 0.5F; }
    Vector3 min() const noexcept { return center_ - extents_; }
    void SetMin(const Vector3& v) noexcept { SetMinMax(v, max()); }
    Vector3 max() const noexcept { return center_ + extents_; }
    void SetMax(const Vector3& v) noexcept { SetMinMax(min(), v); }
    // Sets the box from its corners.
    void SetMinMax(const Vector3& min, const Vector3& max) noexcept;

    // Grows the box to include the point.
    void Encapsulate(const Vector3& point) noexcept;
    // Grows the box to include the other box.
    void Encapsulate(const Bounds& bounds) noexcept;
    // Grows the size by amount along every axis (extents by half of it).
    void Expand(float amount) noexcept;
    void Expand(const Vector3& amount) noexcept { extents_ += amount * 0.5F; }

    // True when the point lies inside or on the box.
    bool Contains(const Vector3& point) const noexcept;
    // True when the boxes share at least one point (touching faces intersect).
    bool Intersects(const Bounds& bounds) const noexcept;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const noexcept;
    // Squared distance from the point to the box (0 inside).
    float SqrDistance(const Vector3& point) const noexcept;

    // "Center: (0.00, 0.00, 0.00), Extents: (0.00, 0.00, 0.00)".
    std::string ToString() const;

    friend bool operator==(const Bounds& a, const Bounds& b) noexcept {
        return a.center_ == b.center_ && a.extents_ == b.extents_;
    }
    friend bool operator!=(const Bounds& a, const Bounds& b) noexcept { return !(a == b); }

private:
    Vector3 center_;
    Vector3 extents_;
};

}  // namespace engine
