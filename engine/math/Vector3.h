#pragma once
// 3D float vector with the component engine's semantics: == is approximate
// (squared distance below 1e-10), Normalize gives zero below 1e-5 magnitude,
// Lerp and Slerp clamp t, angles are in degrees. Converts implicitly to and from
// Vector2 (z dropped / 0).

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector4;

struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    static constexpr float kEpsilon = 0.00001F;
    static constexpr float kEpsilonNormalSqrt = 1e-15F;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0F) {}
    // From a Vector2: z is 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0F) {}  // NOLINT: implicit as in the engine
    // From a Vector4: w is dropped (defined in Vector4.h).
    constexpr Vector3(const Vector4& v);  // NOLINT: implicit as in the engine
    // To a Vector2: z is dropped.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT: implicit as in the engine

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    // Component 0..2 (x, y, z); any other index throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ) noexcept {
        x = newX;
        y = newY;
        z = newZ;
    }

    float magnitude() const noexcept {
        return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z)));
    }
    float sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector3 normalized() const noexcept;
    void Normalize() noexcept { *this = normalized(); }
    // Multiplies component-wise by scale, in place.
    void Scale(const Vector3& scale) noexcept {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }
    // Exact component equality (operator== is the approximate one).
    bool Equals(const Vector3& o) const noexcept { return x == o.x && y == o.y && z == o.z; }
    // "(x, y, z)" with two decimals, e.g. "(1.00, 2.00, 3.00)".
    std::string ToString() const;

    static float Dot(const Vector3& a, const Vector3& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static Vector3 Cross(const Vector3& a, const Vector3& b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Magnitude(const Vector3& v) noexcept { return v.magnitude(); }
    static float SqrMagnitude(const Vector3& v) noexcept { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) noexcept { return v.normalized(); }
    static float Distance(const Vector3& a, const Vector3& b) noexcept;
    // a + (b - a) * t with t clamped to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept;
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept;
    // Rotates a toward b along the great circle while lerping the length; t clamped to [0, 1].
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t) noexcept;
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept;
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta) noexcept;
    // The vector shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength) noexcept;
    // Unsigned angle between the two directions in degrees, in [0, 180]; 0 when either is ~zero.
    static float Angle(const Vector3& from, const Vector3& to) noexcept;
    // Angle in degrees, negative when the turn from `from` to `to` is clockwise seen along -axis
    // (the sign of axis · (from × to)).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept;
    // Projection of vector onto onNormal (need not be unit); zero when onNormal is ~zero.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal) noexcept;
    // The vector minus its component along planeNormal; the vector itself when the normal is ~zero.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) noexcept;
    // Reflects inDirection off the plane with the given unit normal.
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) noexcept;
    static Vector3 Scale(const Vector3& a, const Vector3& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) noexcept;
    static Vector3 Max(const Vector3& a, const Vector3& b) noexcept;
    // Spring-damped move toward target (see Mathf::SmoothDamp); currentVelocity is updated.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) noexcept;

    Vector3& operator+=(const Vector3& o) noexcept { return *this = {x + o.x, y + o.y, z + o.z}; }
    Vector3& operator-=(const Vector3& o) noexcept { return *this = {x - o.x, y - o.y, z - o.z}; }
    Vector3& operator*=(float d) noexcept { return *this = {x * d, y * d, z * d}; }
    Vector3& operator/=(float d) noexcept { return *this = {x / d, y / d, z / d}; }
};

inline constexpr Vector3 Vector3::zero{0.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::one{1.0F, 1.0F, 1.0F};
inline constexpr Vector3 Vector3::up{0.0F, 1.0F, 0.0F};
inline constexpr Vector3 Vector3::down{0.0F, -1.0F, 0.0F};
inline constexpr Vector3 Vector3::left{-1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::right{1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::forward{0.0F, 0.0F, 1.0F};
inline constexpr Vector3 Vector3::back{0.0F, 0.0F, -1.0F};
inline constexpr Vector3 Vector3::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector3 Vector3::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

inline Vector3 operator+(const Vector3& a, const Vector3& b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(const Vector3& a, const Vector3& b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(const Vector3& a) noexcept {
    return {-a.x, -a.y, -a.z};
}
inline Vector3 operator*(const Vector3& a, float d) noexcept {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3 operator*(float d, const Vector3& a) noexcept {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3 operator/(const Vector3& a, float d) noexcept {
    return {a.x / d, a.y / d, a.z / d};
}
// Approximate: true when the squared distance is below kEpsilon² (9.99999944e-11).
inline bool operator==(const Vector3& a, const Vector3& b) noexcept {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
inline bool operator!=(const Vector3& a, const Vector3& b) noexcept {
    return !(a == b);
}

inline Vector3 Vector3::normalized() const noexcept {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) noexcept {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
}

inline Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) noexcept {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

inline Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

inline Vector3 Vector3::Min(const Vector3& a, const Vector3& b) noexcept {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

inline Vector3 Vector3::Max(const Vector3& a, const Vector3& b) noexcept {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

inline Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) noexcept {
    float factor = -2.0F * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
}

}  // namespace engine
