#pragma once
// Rotation quaternion with the component engine's conventions: Euler angles in
// degrees applied z, then x, then y (q = qy * qx * qz); == means the dot product is
// above 0.999999 (so q and -q, the same rotation, compare unequal); Slerp and Lerp
// clamp t, their Unclamped forms do not.

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 0.0F;

    static constexpr float kEpsilon = 0.000001F;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Component 0..3 (x, y, z, w); any other index throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ, float newW) noexcept { *this = {newX, newY, newZ, newW}; }

    // The rotation as Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const noexcept;
    void SetEulerAngles(const Vector3& euler) noexcept { *this = Euler(euler); }
    // This quaternion scaled to unit length; identity when its length is below Mathf::Epsilon.
    Quaternion normalized() const noexcept { return Normalize(*this); }
    void Normalize() noexcept { *this = Normalize(*this); }
    void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) noexcept {
        *this = FromToRotation(fromDirection, toDirection);
    }
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) {
        *this = LookRotation(view, up);
    }
    // The rotation as an angle in degrees and a unit axis; the x axis for a (near) zero angle.
    void ToAngleAxis(float& angle, Vector3& axis) const noexcept;
    // Exact component equality (operator== is the dot-product test).
    bool Equals(const Quaternion& o) const noexcept { return x == o.x && y == o.y && z == o.z && w == o.w; }
    // "(x, y, z, w)" with five decimals, e.g. "(0.00000, 0.00000, 0.00000, 1.00000)".
    std::string ToString() const;

    static float Dot(const Quaternion& a, const Quaternion& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, in [0, 180]; 0 when they compare equal.
    static float Angle(const Quaternion& a, const Quaternion& b) noexcept;
    // Rotation of `angle` degrees about axis (need not be unit); identity for a ~zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis) noexcept;
    // Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float x, float y, float z) noexcept;
    static Quaternion Euler(const Vector3& euler) noexcept { return Euler(euler.x, euler.y, euler.z); }
    // Rotation taking +z to `forward` and +y as close to `upwards` as possible. A zero
    // forward logs "Look rotation viewing vector is zero" and gives identity; an up
    // parallel to forward gives the shortest rotation from +z to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // Shortest rotation taking fromDirection to toDirection (identity when either is ~zero).
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) noexcept;
    // The conjugate: the inverse of a unit quaternion.
    static Quaternion Inverse(const Quaternion& rotation) noexcept {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    // Rotates from toward to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta) noexcept;
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept;
    // q scaled to unit length; identity when its length is below Mathf::Epsilon.
    static Quaternion Normalize(const Quaternion& q) noexcept;
};

inline constexpr Quaternion Quaternion::identity{0.0F, 0.0F, 0.0F, 1.0F};

// Composition: the result rotates by rhs first, then by lhs.
inline Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) noexcept {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

// The point rotated by the (unit) rotation.
inline Vector3 operator*(const Quaternion& rotation, const Vector3& point) noexcept {
    float x = rotation.x * 2.0F;
    float y = rotation.y * 2.0F;
    float z = rotation.z * 2.0F;
    float xx = rotation.x * x;
    float yy = rotation.y * y;
    float zz = rotation.z * z;
    float xy = rotation.x * y;
    float xz = rotation.x * z;
    float yz = rotation.y * z;
    float wx = rotation.w * x;
    float wy = rotation.w * y;
    float wz = rotation.w * z;
    return {(1.0F - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0F - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0F - (xx + yy)) * point.z};
}

// True when the dot product is above 1 - kEpsilon (0.999999).
inline bool operator==(const Quaternion& a, const Quaternion& b) noexcept {
    return Quaternion::Dot(a, b) > 1.0F - Quaternion::kEpsilon;
}
inline bool operator!=(const Quaternion& a, const Quaternion& b) noexcept {
    return !(a == b);
}

}  // namespace engine
