#pragma once
// Quadratic Bezier and approach functions.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Korvo {

class MathUtil {
public:
    MathUtil() = delete;

    // The point (1 - t)^2 p0 + 2t(1 - t) p1 + t^2 p2 of the quadratic Bezier curve; t
    // is not clamped.
    static engine::Vector2 BezierLerp(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    // The arc length of that curve from t = 0 to t = 1, by the closed-form integral.
    // Where the closed form breaks down (a straight, evenly spaced curve divides by
    // zero; collinear points can take the log of a non-positive value) the length is
    // integrated numerically instead, so the result is always finite.
    static float GetBezierLenght(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2);
    // `end` when d >= |end - start|; otherwise start moved by d towards end.
    static float MoveTo(float start, float end, float d);
    // The distance of two points in the x-y plane (z ignored), computed in double.
    static float Distance(const engine::Vector3& a, const engine::Vector3& b);
};

}  // namespace Korvo
