/*
 * Evaluates quadratic Bezier curves, measures their arc length, and provides a stepping function
 * and a planar distance. The length is tried first in closed form in float; when the curve has no
 * quadratic term or that result is not finite, the same coefficients go to numerical integration
 * in double. The functions share no state.
 */
#include "library/MathUtil.h"

#include <cmath>

namespace Korvo {

namespace {

// Length of the curve by Simpson's rule over the speed |B'(t)| = |A + 2Bt|, in double.
// The speed is split where it vanishes (a collinear curve that turns back), so each
// piece is smooth and the rule converges quickly.
double IntegratedLength(double ax, double ay, double bx, double by) {
    auto speed = [&](double t) { return std::hypot(ax + 2.0 * bx * t, ay + 2.0 * by * t); };
    auto simpson = [&](double from, double to) {
        // Must stay even, because the 4, 2, 4 weights below cover the steps in pairs.
        constexpr int kSteps = 256;  // even
        const double h = (to - from) / kSteps;
        double sum = speed(from) + speed(to);
        for (int i = 1; i < kSteps; ++i)
            sum += speed(from + h * i) * (i % 2 == 1 ? 4.0 : 2.0);
        return sum * h / 3.0;
    };
    const double bb = bx * bx + by * by;
    if (bb > 0.0) {
        // Zero of the derivative of the squared speed. For x values 0, 1, 0, A = 2 and B = -2, so
        // turn = 4 / 8 = 0.5.
        const double turn = -(ax * bx + ay * by) / (2.0 * bb);  // where the speed is least
        if (turn > 0.0 && turn < 1.0) return simpson(0.0, turn) + simpson(turn, 1.0);
    }
    return simpson(0.0, 1.0);
}

}  // namespace

engine::Vector2 MathUtil::BezierLerp(float t, engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2) {
    const float u = 1.0f - t;
    const float w0 = u * u;
    const float w1 = 2.0f * t * u;
    const float w2 = t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x, w0 * p0.y + w1 * p1.y + w2 * p2.y};
}

float MathUtil::GetBezierLenght(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2) {
    const float ax = 2.0f * (p1.x - p0.x);
    const float ay = 2.0f * (p1.y - p0.y);
    const float bx = p0.x - 2.0f * p1.x + p2.x;
    const float by = p0.y - 2.0f * p1.y + p2.y;
    // The squared speed is e t^2 + c t + a.
    const float e = 4.0f * (bx * bx + by * by);
    const float c = 4.0f * (ax * bx + ay * by);
    const float a = ax * ax + ay * ay;
    if (e > 0.0f) {
        const float sqrtE = std::sqrt(e);
        const float k = c * c - 4.0f * a * e;
        auto antiderivative = [&](float t) {
            const float d = c + 2.0f * e * t;
            const float s = 2.0f * sqrtE * std::sqrt(a + c * t + e * t * t);
            return (d * s - k * std::log(d + s)) / (8.0f * e * sqrtE);
        };
        const float length = antiderivative(1.0f) - antiderivative(0.0f);
        // The x values 0, 1, 0 give d = -16, s = 16 and k = 0 at t = 0, so 0 * log(0) is NaN and
        // the integration answers 1.
        if (std::isfinite(length)) return length;
    }
    return static_cast<float>(IntegratedLength(ax, ay, bx, by));
}

float MathUtil::MoveTo(float start, float end, float d) {
    // A negative d fails this test and moves away from end.
    if (d >= std::fabs(end - start)) return end;
    return start < end ? start + d : start - d;
}

float MathUtil::Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
    const double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace Korvo
