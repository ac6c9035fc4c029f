#pragma once
// 2D int32 vector (grid cells, pixel sizes): exact equality and a stable hash, so it
// can key dictionaries and sets. Arithmetic wraps on overflow as the engine's
// unchecked int arithmetic does (never undefined behaviour).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/IntMath.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // To a Vector2 (exact for |components| up to 2^24).
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }  // NOLINT

    static const Vector2Int zero, one, up, down, left, right;

    // Component 0 (x) or 1 (y); any other index throws lang::IndexOutOfRangeException.
    int32_t operator[](int index) const;
    int32_t& operator[](int index);

    void Set(int32_t newX, int32_t newY) noexcept {
        x = newX;
        y = newY;
    }
    float magnitude() const noexcept;
    int32_t sqrMagnitude() const noexcept { return intmath::Add(intmath::Mul(x, x), intmath::Mul(y, y)); }
    // Multiplies component-wise by scale, in place.
    void Scale(const Vector2Int& scale) noexcept {
        x = intmath::Mul(x, scale.x);
        y = intmath::Mul(y, scale.y);
    }
    // Clamps each component into [min, max] of that component.
    void Clamp(const Vector2Int& min, const Vector2Int& max) noexcept;
    // The engine's hash: x ^ (y << 2).
    int32_t GetHashCode() const noexcept { return x ^ static_cast<int32_t>(static_cast<uint32_t>(y) << 2); }
    // "(x, y)", e.g. "(1, 2)".
    std::string ToString() const;

    static float Distance(const Vector2Int& a, const Vector2Int& b) noexcept;
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b) noexcept;
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b) noexcept;
    static Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) noexcept {
        return {intmath::Mul(a.x, b.x), intmath::Mul(a.y, b.y)};
    }
    // Component-wise Mathf::FloorToInt / CeilToInt / RoundToInt (checked conversions).
    static Vector2Int FloorToInt(const Vector2& v) noexcept;
    static Vector2Int CeilToInt(const Vector2& v) noexcept;
    static Vector2Int RoundToInt(const Vector2& v) noexcept;

    Vector2Int& operator+=(const Vector2Int& o) noexcept {
        x = intmath::Add(x, o.x);
        y = intmath::Add(y, o.y);
        return *this;
    }
    Vector2Int& operator-=(const Vector2Int& o) noexcept {
        x = intmath::Sub(x, o.x);
        y = intmath::Sub(y, o.y);
        return *this;
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {intmath::Add(a.x, b.x), intmath::Add(a.y, b.y)};
}
inline Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {intmath::Sub(a.x, b.x), intmath::Sub(a.y, b.y)};
}
inline Vector2Int operator-(const Vector2Int& a) noexcept {
    return {intmath::Neg(a.x), intmath::Neg(a.y)};
}
// Component-wise product.
inline Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {intmath::Mul(a.x, b.x), intmath::Mul(a.y, b.y)};
}
inline Vector2Int operator*(const Vector2Int& a, int32_t b) noexcept {
    return {intmath::Mul(a.x, b), intmath::Mul(a.y, b)};
}
inline Vector2Int operator*(int32_t b, const Vector2Int& a) noexcept {
    return a * b;
}
// Integer division of each component (truncates); b == 0 throws lang::ArgumentException.
inline Vector2Int operator/(const Vector2Int& a, int32_t b) {
    return {intmath::Div(a.x, b), intmath::Div(a.y, b)};
}
inline bool operator==(const Vector2Int& a, const Vector2Int& b) noexcept {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const Vector2Int& a, const Vector2Int& b) noexcept {
    return !(a == b);
}

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
    size_t operator()(const engine::Vector2Int& v) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
