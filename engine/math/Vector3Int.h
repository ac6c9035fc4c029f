#pragma once
// 3D int32 vector: exact equality and a stable hash, so it can key dictionaries and
// sets. Arithmetic wraps on overflow (never undefined behaviour).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
    // From a Vector2Int: z is 0 (explicit, as in the engine).
    constexpr explicit Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}
    // To a Vector3 (exact for |components| up to 2^24).
    constexpr operator Vector3() const {  // NOLINT: implicit as in the engine
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // To a Vector2Int: z is dropped (explicit, as in the engine).
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static const Vector3Int zero, one, up, down, left, right, forward, back;

    // Component 0..2 (x, y, z); any other index throws lang::IndexOutOfRangeException.
    int32_t operator[](int index) const;
    int32_t& operator[](int index);

    void Set(int32_t newX, int32_t newY, int32_t newZ) noexcept {
        x = newX;
        y = newY;
        z = newZ;
    }
    float magnitude() const noexcept;
    int32_t sqrMagnitude() const noexcept {
        return intmath::Add(intmath::Add(intmath::Mul(x, x), intmath::Mul(y, y)), intmath::Mul(z, z));
    }
    void Scale(const Vector3Int& scale) noexcept { *this = Scale(*this, scale); }
    // Clamps each component into [min, max] of that component.
    void Clamp(const Vector3Int& min, const Vector3Int& max) noexcept;
    // The engine's hash of the three components.
    int32_t GetHashCode() const noexcept;
    // "(x, y, z)", e.g. "(1, 2, 3)".
    std::string ToString() const;

    static float Distance(const Vector3Int& a, const Vector3Int& b) noexcept;
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b) noexcept;
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b) noexcept;
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) noexcept {
        return {intmath::Mul(a.x, b.x), intmath::Mul(a.y, b.y), intmath::Mul(a.z, b.z)};
    }
    // Component-wise Mathf::FloorToInt / CeilToInt / RoundToInt (checked conversions).
    static Vector3Int FloorToInt(const Vector3& v) noexcept;
    static Vector3Int CeilToInt(const Vector3& v) noexcept;
    static Vector3Int RoundToInt(const Vector3& v) noexcept;

    Vector3Int& operator+=(const Vector3Int& o) noexcept {
        x = intmath::Add(x, o.x);
        y = intmath::Add(y, o.y);
        z = intmath::Add(z, o.z);
        return *this;
    }
    Vector3Int& operator-=(const Vector3Int& o) noexcept {
        x = intmath::Sub(x, o.x);
        y = intmath::Sub(y, o.y);
        z = intmath::Sub(z, o.z);
        return *this;
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

inline Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {intmath::Add(a.x, b.x), intmath::Add(a.y, b.y), intmath::Add(a.z, b.z)};
}
inline Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {intmath::Sub(a.x, b.x), intmath::Sub(a.y, b.y), intmath::Sub(a.z, b.z)};
}
inline Vector3Int operator-(const Vector3Int& a) noexcept {
    return {intmath::Neg(a.x), intmath::Neg(a.y), intmath::Neg(a.z)};
}
// Component-wise product.
inline Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) noexcept {
    return Vector3Int::Scale(a, b);
}
inline Vector3Int operator*(const Vector3Int& a, int32_t b) noexcept {
    return {intmath::Mul(a.x, b), intmath::Mul(a.y, b), intmath::Mul(a.z, b)};
}
inline Vector3Int operator*(int32_t b, const Vector3Int& a) noexcept {
    return a * b;
}
// Integer division of each component (truncates); b == 0 throws lang::ArgumentException.
inline Vector3Int operator/(const Vector3Int& a, int32_t b) {
    return {intmath::Div(a.x, b), intmath::Div(a.y, b), intmath::Div(a.z, b)};
}
inline bool operator==(const Vector3Int& a, const Vector3Int& b) noexcept {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const Vector3Int& a, const Vector3Int& b) noexcept {
    return !(a == b);
}

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
    size_t operator()(const engine::Vector3Int& v) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
