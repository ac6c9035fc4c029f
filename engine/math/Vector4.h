#pragma once
// 4D float vector (homogeneous points, shader parameters) with the component
// engine's semantics: == is approximate, Normalize gives zero below 1e-5
// magnitude, Lerp clamps t. Converts implicitly to and from Vector2 and Vector3
// (missing components 0, extra ones dropped).

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float w = 0.0F;

    static constexpr float kEpsilon = 0.00001F;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0F) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0F), w(0.0F) {}
    constexpr Vector4(const Vector3& v)
        : x(v.x), y(v.y), z(v.z), w(0.0F) {}  // NOLINT: implicit as in the engine
    constexpr Vector4(const Vector2& v)
        : x(v.x), y(v.y), z(0.0F), w(0.0F) {}  // NOLINT: implicit as in the engine
    // To a Vector2 (z and w dropped). To a Vector3 goes through Vector3's constructor,
    // so that both direct and copy initialisation are unambiguous.
    constexpr operator Vector2() const { return {x, y}; }  // NOLINT: implicit as in the engine

    static const Vector4 zero, one, positiveInfinity, negativeInfinity;

    // Component 0..3 (x, y, z, w); any other index throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY, float newZ, float newW) noexcept { *this = {newX, newY, newZ, newW}; }

    float magnitude() const noexcept {
        return static_cast<float>(std::sqrt(static_cast<double>(Dot(*this, *this))));
    }
    float sqrMagnitude() const noexcept { return Dot(*this, *this); }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector4 normalized() const noexcept;
    void Normalize() noexcept { *this = normalized(); }
    void Scale(const Vector4& scale) noexcept { *this = Scale(*this, scale); }
    // Exact component equality (operator== is the approximate one).
    bool Equals(const Vector4& o) const noexcept { return x == o.x && y == o.y && z == o.z && w == o.w; }
    // "(x, y, z, w)" with two decimals.
    std::string ToString() const;

    static float Dot(const Vector4& a, const Vector4& b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Magnitude(const Vector4& v) noexcept { return v.magnitude(); }
    static float SqrMagnitude(const Vector4& v) noexcept { return v.sqrMagnitude(); }
    static Vector4 Normalize(const Vector4& v) noexcept { return v.normalized(); }
    static float Distance(const Vector4& a, const Vector4& b) noexcept;
    // a + (b - a) * t with t clamped to [0, 1].
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) noexcept {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) noexcept {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta) noexcept;
    // Projection of a onto b; zero (not NaN) when b is zero.
    static Vector4 Project(const Vector4& a, const Vector4& b) noexcept;
    static Vector4 Scale(const Vector4& a, const Vector4& b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) noexcept {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    Vector4& operator+=(const Vector4& o) noexcept { return *this = {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4& operator-=(const Vector4& o) noexcept { return *this = {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4& operator*=(float d) noexcept { return *this = {x * d, y * d, z * d, w * d}; }
    Vector4& operator/=(float d) noexcept { return *this = {x / d, y / d, z / d, w / d}; }
};

inline constexpr Vector4 Vector4::zero{0.0F, 0.0F, 0.0F, 0.0F};
inline constexpr Vector4 Vector4::one{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Vector4 Vector4::positiveInfinity{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
inline constexpr Vector4 Vector4::negativeInfinity{
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

inline Vector4 operator+(const Vector4& a, const Vector4& b) noexcept {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(const Vector4& a, const Vector4& b) noexcept {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(const Vector4& a) noexcept {
    return {-a.x, -a.y, -a.z, -a.w};
}
inline Vector4 operator*(const Vector4& a, float d) noexcept {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator*(float d, const Vector4& a) noexcept {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator/(const Vector4& a, float d) noexcept {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Approximate: true when the squared distance is below kEpsilon² (9.99999944e-11).
inline bool operator==(const Vector4& a, const Vector4& b) noexcept {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    float dw = a.w - b.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < Vector4::kEpsilon * Vector4::kEpsilon;
}
inline bool operator!=(const Vector4& a, const Vector4& b) noexcept {
    return !(a == b);
}

inline Vector4 Vector4::normalized() const noexcept {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return zero;
}

constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) noexcept {
    return (a - b).magnitude();
}

}  // namespace engine
