#pragma once
// A 2D vector as a rotation (degrees from +y, counter-clockwise) and a length; and a
// four-component integer vector.

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"

namespace EngineExtensions {

struct PolarVector2 {
    float rotation = 0.f;
    float magnitude = 0.f;

    // magnitude x (-sin a, cos a), a = rotation in radians.
    operator engine::Vector2() const {
        const float a = rotation * 0.017453292f;
        return engine::Vector2(-std::sin(a) * magnitude, std::cos(a) * magnitude);
    }
};

struct Vector4Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t w = 0;
    constexpr Vector4Int() = default;
    constexpr Vector4Int(int32_t x_, int32_t y_, int32_t z_, int32_t w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4Int&) const = default;
};

}  // namespace EngineExtensions
