#pragma once
// 2D float vector with the component engine's semantics: == is approximate
// (squared distance below 1e-10), Normalize gives zero below 1e-5 magnitude,
// Lerp clamps t, angles are in degrees.

#include <cmath>
#include <limits>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    static constexpr float kEpsilon = 0.00001F;
    static constexpr float kEpsilonNormalSqrt = 1e-15F;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // Component 0 (x) or 1 (y); any other index throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    void Set(float newX, float newY) noexcept {
        x = newX;
        y = newY;
    }

    float magnitude() const noexcept {
        return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y)));
    }
    float sqrMagnitude() const noexcept { return x * x + y * y; }
    // This vector scaled to length 1, or zero when its length is at most 1e-5.
    Vector2 normalized() const noexcept;
    // Normalises in place (zero when the length is at most 1e-5).
    void Normalize() noexcept { *this = normalized(); }
    // Multiplies component-wise by scale, in place.
    void Scale(const Vector2& scale) noexcept {
        x *= scale.x;
        y *= scale.y;
    }
    // Exact component equality (operator== is the approximate one).
    bool Equals(const Vector2& other) const noexcept { return x == other.x && y == other.y; }
    // "(x, y)" with two decimals, e.g. "(1.00, 2.00)".
    std::string ToString() const;

    static float Dot(const Vector2& a, const Vector2& b) noexcept { return a.x * b.x + a.y * b.y; }
    static float Magnitude(const Vector2& v) noexcept { return v.magnitude(); }
    static float SqrMagnitude(const Vector2& v) noexcept { return v.sqrMagnitude(); }
    static float Distance(const Vector2& a, const Vector2& b) noexcept;
    // a + (b - a) * t with t clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) noexcept;
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept;
    // Moves current toward target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta) noexcept;
    // The vector shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength) noexcept;
    // Unsigned angle between the two directions in degrees, in [0, 180]; 0 when either is ~zero.
    static float Angle(const Vector2& from, const Vector2& to) noexcept;
    // Angle from `from` to `to` in degrees, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to) noexcept;
    // Reflects inDirection off the plane (line) with the given unit normal.
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) noexcept;
    // The vector rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(const Vector2& inDirection) noexcept {
        return {-inDirection.y, inDirection.x};
    }
    static Vector2 Scale(const Vector2& a, const Vector2& b) noexcept { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Normalize(const Vector2& v) noexcept { return v.normalized(); }
    static Vector2 Min(const Vector2& a, const Vector2& b) noexcept;
    static Vector2 Max(const Vector2& a, const Vector2& b) noexcept;
    // Spring-damped move toward target (see Mathf::SmoothDamp); currentVelocity is updated.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime) noexcept;

    Vector2& operator+=(const Vector2& o) noexcept { return *this = {x + o.x, y + o.y}; }
    Vector2& operator-=(const Vector2& o) noexcept { return *this = {x - o.x, y - o.y}; }
    Vector2& operator*=(float d) noexcept { return *this = {x * d, y * d}; }
    Vector2& operator/=(float d) noexcept { return *this = {x / d, y / d}; }
};

inline constexpr Vector2 Vector2::zero{0.0F, 0.0F};
inline constexpr Vector2 Vector2::one{1.0F, 1.0F};
inline constexpr Vector2 Vector2::up{0.0F, 1.0F};
inline constexpr Vector2 Vector2::down{0.0F, -1.0F};
inline constexpr Vector2 Vector2::left{-1.0F, 0.0F};
inline constexpr Vector2 Vector2::right{1.0F, 0.0F};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

inline Vector2 operator+(const Vector2& a, const Vector2& b) noexcept {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(const Vector2& a, const Vector2& b) noexcept {
    return {a.x - b.x, a.y - b.y};
}
// Component-wise product and quotient.
inline Vector2 operator*(const Vector2& a, const Vector2& b) noexcept {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(const Vector2& a, const Vector2& b) noexcept {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator-(const Vector2& a) noexcept {
    return {-a.x, -a.y};
}
inline Vector2 operator*(const Vector2& a, float d) noexcept {
    return {a.x * d, a.y * d};
}
inline Vector2 operator*(float d, const Vector2& a) noexcept {
    return {a.x * d, a.y * d};
}
inline Vector2 operator/(const Vector2& a, float d) noexcept {
    return {a.x / d, a.y / d};
}
// Approximate: true when the squared distance is below kEpsilon² (9.99999944e-11).
inline bool operator==(const Vector2& a, const Vector2& b) noexcept {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
inline bool operator!=(const Vector2& a, const Vector2& b) noexcept {
    return !(a == b);
}

inline Vector2 Vector2::normalized() const noexcept {
    float mag = magnitude();
    if (mag > kEpsilon) return {x / mag, y / mag};
    return zero;
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) noexcept {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

inline Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) noexcept {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) noexcept {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

inline Vector2 Vector2::Min(const Vector2& a, const Vector2& b) noexcept {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

inline Vector2 Vector2::Max(const Vector2& a, const Vector2& b) noexcept {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

inline Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) noexcept {
    float factor = -2.0F * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

}  // namespace engine
