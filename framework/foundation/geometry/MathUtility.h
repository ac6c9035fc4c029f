#pragma once
// Small numeric helpers: disc-square mappings, ranges around a centre, integer vectors,
// divisions that give zero for a zero divisor, and rounding-up integer division.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace KorvoCommon {

class MathUtility {
public:
    MathUtility() = delete;

    // Maps the unit disc onto the square [-1, 1]^2 by radial stretching: (0, 0) stays; with
    // r = |vec|, when x^2 >= y^2 the result is (s r, s r y / x) with s the sign of x
    // (+1 for 0), otherwise (s r x / y, s r) with s the sign of y.
    static engine::Vector2 Disk2SquareMapping(engine::Vector2 vec);
    // The inverse of Disk2SquareMapping: with r = |vec|, when x^2 >= y^2 the result is
    // (s x^2 / r, s x y / r) with s the sign of x, otherwise (s x y / r, s y^2 / r) with
    // s the sign of y; (0, 0) stays.
    static engine::Vector2 Square2DiskMapping(engine::Vector2 vec);
    // True when `value` is `center`, at most `upperBound` above it or at most `lowerBound` below.
    static bool InRange(double value, double center, double upperBound, double lowerBound);
    static engine::Vector2Int SacleVec2ToInt(float x, float y, float scale);
    static engine::Vector2Int SacleVec2ToInt(engine::Vector2 vec2, float scale);
    // Each component rounded to the nearest integer, halves to the even one (NaN gives 0,
    // values beyond int32 clamp).
    static engine::Vector2Int ToVec2Int(engine::Vector2 vec2);
    static engine::Vector2 ToVec2(engine::Vector2Int vecInt2) {
        return {static_cast<float>(vecInt2.x), static_cast<float>(vecInt2.y)};
    }
    static engine::Vector3 ToVec3(engine::Vector2Int vecInt2) {
        return {static_cast<float>(vecInt2.x), static_cast<float>(vecInt2.y), 0.0f};
    }
    // vec / div, or the zero vector when div is 0.
    static engine::Vector2 VectorDivide(engine::Vector2 vec, float div);
    // x / y, or 0 when y is 0.
    static float Divide(float x, float y) { return y == 0.0f ? 0.0f : x / y; }
    // (-forward.y, forward.x) times the sign of forward.x (+1 for 0): the perpendicular
    // that points upwards.
    static engine::Vector2 Forward2Up(engine::Vector2 forward);
    // `vec` times the sign of vec.y (+1 for 0), so that y is never negative.
    static engine::Vector2 GetUpVector(engine::Vector2 vec);
    // (x + y - 1) / y, never below 1. y == 0 throws lang::DivideByZeroException.
    static std::int32_t DivideRoundUp(std::int32_t x, std::int32_t y);
    // (x + y - 1) / y in unsigned 32-bit arithmetic. y == 0 throws lang::DivideByZeroException.
    static std::uint32_t DivideRoundUp(std::uint32_t x, std::uint32_t y);
};

}  // namespace KorvoCommon
