/*
 * Computes everything from the arguments and keeps no state. The vector mappings and the
 * upward-direction helpers share one sign function that counts 0 as positive, so an input on an
 * axis still yields a non-zero factor. Both scaling overloads end in the same rounding method.
 */
#include "framework/foundation/geometry/MathUtility.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

namespace {

float SignOf(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

// For (0.6, 0.8) r is 1 and y dominates, giving (0.75, 1); Square2DiskMapping turns that back into
// (0.6, 0.8).
engine::Vector2 MathUtility::Disk2SquareMapping(engine::Vector2 vec) {
    const float x = vec.x, y = vec.y;
    // The origin has no direction, and going on would divide zero by zero.
    if (x == 0.0f && y == 0.0f) return {0.0f, 0.0f};
    const float r = engine::Mathf::Sqrt(x * x + y * y);
    if (x * x >= y * y) {
        const float s = SignOf(x);
        return {s * r, s * r * y / x};
    }
    const float s = SignOf(y);
    return {s * r * x / y, s * r};
}

engine::Vector2 MathUtility::Square2DiskMapping(engine::Vector2 vec) {
    const float x = vec.x, y = vec.y;
    if (x == 0.0f && y == 0.0f) return {0.0f, 0.0f};
    const float r = engine::Mathf::Sqrt(x * x + y * y);
    if (x * x >= y * y) {
        const float s = SignOf(x);
        return {s * x * x / r, s * x * y / r};
    }
    const float s = SignOf(y);
    return {s * x * y / r, s * y * y / r};
}

// Both bounds are distances from the center, not absolute limits, and the upper one comes first:
// with center 10, upper 2 and lower 3, 7 passes and 13 fails.
bool MathUtility::InRange(double value, double center, double upperBound, double lowerBound) {
    if (value == center) return true;
    if (value > center) return value - center <= upperBound;
    return center - value <= lowerBound;
}

// Scaling comes before rounding, so fractions survive: 0.26 at scale 10 becomes 3, not 0.
engine::Vector2Int MathUtility::SacleVec2ToInt(float x, float y, float scale) {
    return ToVec2Int(engine::Vector2(x * scale, y * scale));
}

engine::Vector2Int MathUtility::SacleVec2ToInt(engine::Vector2 vec2, float scale) {
    return ToVec2Int(vec2 * scale);
}

engine::Vector2Int MathUtility::ToVec2Int(engine::Vector2 vec2) {
    return {engine::Mathf::RoundToInt(vec2.x), engine::Mathf::RoundToInt(vec2.y)};
}

engine::Vector2 MathUtility::VectorDivide(engine::Vector2 vec, float div) {
    if (div == 0.0f) return {0.0f, 0.0f};
    return {vec.x / div, vec.y / div};
}

// The result's y equals |forward.x|: (-3, 4) gives (4, 3), while the vertical (0, 1) gives (-1,
// 0).
engine::Vector2 MathUtility::Forward2Up(engine::Vector2 forward) {
    const float s = SignOf(forward.x);
    return {-forward.y * s, forward.x * s};
}

engine::Vector2 MathUtility::GetUpVector(engine::Vector2 vec) {
    const float s = SignOf(vec.y);
    return {vec.x * s, vec.y * s};
}

std::int32_t MathUtility::DivideRoundUp(std::int32_t x, std::int32_t y) {
    if (y == 0) throw lang::DivideByZeroException();
    // The sum is formed in 64 bits because x + y can exceed int32. 7 by 3 gives 9 / 3 = 3.
    const std::int64_t q = (static_cast<std::int64_t>(x) + y - 1) / y;
    if (q < 1) return 1;
    // A negative divisor can push the quotient past int32: the minimum int32 divided by -1 ends up
    // clamped here.
    return q > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : static_cast<std::int32_t>(q);
}

std::uint32_t MathUtility::DivideRoundUp(std::uint32_t x, std::uint32_t y) {
    if (y == 0) throw lang::DivideByZeroException();
    return (x + y - 1u) / y;
}

}  // namespace KorvoCommon
