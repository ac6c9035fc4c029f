/*
 * Computes the easing curves as plain functions of k with no shared state, so calls are
 * independent and need no order. Most InOut curves double k and join two half-height pieces that
 * meet at 0.5 when k is 0.5, so a change to one piece must keep that joint. k is not clamped
 * anywhere, so values outside 0 to 1 go straight into the formulas.
 */
#include "game/core/D_Easing.h"

#include <cmath>

namespace {

constexpr float kPi = D_Easing::PI;
// The angle factor of the elastic curves: 2 pi over the period 0.4.
const float kElasticAngle = 2.0F * kPi / 0.4F;

float Pow2(float exponent) {
    return std::pow(2.0F, exponent);
}

}  // namespace

// ---- polynomials ----

float D_Easing::Quadratic::In(float k) {
    return k * k;
}
float D_Easing::Quadratic::Out(float k) {
    return k * (2.0F - k);
}
float D_Easing::Quadratic::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return 0.5F * m * m;
    // The second half peaks at 1: k = 0.75 gives m = 1.5, then -0.5 * (-0.75 - 1) = 0.875.
    return -0.5F * ((m - 1.0F) * (m - 3.0F) - 1.0F);
}
float D_Easing::Quadratic::Bezier(float k, float c) {
    // The ends stay 0 and 1 whatever c is; c = 0.5 reduces this to k itself.
    return k * k + (1.0F - k) * 2.0F * c * k;
}

float D_Easing::Cubic::In(float k) {
    return k * k * k;
}
float D_Easing::Cubic::Out(float k) {
    const float j = k - 1.0F;
    return j * j * j + 1.0F;
}
float D_Easing::Cubic::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return 0.5F * m * m * m;
    const float j = m - 2.0F;
    return 0.5F * (j * j * j + 2.0F);
}

float D_Easing::Quartic::In(float k) {
    return k * k * k * k;
}
float D_Easing::Quartic::Out(float k) {
    const float j = k - 1.0F;
    // An even power of j is positive, so it is subtracted here, where the cubic and quintic curves
    // add theirs.
    return 1.0F - j * j * j * j;
}
float D_Easing::Quartic::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return 0.5F * m * m * m * m;
    const float j = m - 2.0F;
    return -0.5F * (j * j * j * j - 2.0F);
}

float D_Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float D_Easing::Quintic::Out(float k) {
    const float j = k - 1.0F;
    return j * j * j * j * j + 1.0F;
}
float D_Easing::Quintic::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return 0.5F * m * m * m * m * m;
    const float j = m - 2.0F;
    return 0.5F * (j * j * j * j * j + 2.0F);
}

// ---- sine, exponential, circle ----

float D_Easing::Sinusoidal::In(float k) {
    return 1.0F - std::cos(k * kPi / 2.0F);
}
float D_Easing::Sinusoidal::Out(float k) {
    return std::sin(k * kPi / 2.0F);
}
float D_Easing::Sinusoidal::InOut(float k) {
    return 0.5F * (1.0F - std::cos(kPi * k));
}

float D_Easing::Exponential::In(float k) {
    // The power alone would give 2^-10, about 0.001, at 0, so the start is pinned to exactly 0.
    return k == 0.0F ? 0.0F : Pow2(10.0F * (k - 1.0F));
}
float D_Easing::Exponential::Out(float k) {
    return k == 1.0F ? 1.0F : 1.0F - Pow2(-10.0F * k);
}
float D_Easing::Exponential::InOut(float k) {
    if (k == 0.0F) return 0.0F;
    if (k == 1.0F) return 1.0F;
    const float a = 2.0F * k - 1.0F;
    if (2.0F * k < 1.0F) return 0.5F * Pow2(10.0F * a);
    return 0.5F * (2.0F - Pow2(-10.0F * a));
}

float D_Easing::Circular::In(float k) {
    // k must stay within -1 to 1, or the root's argument turns negative and the result is NaN.
    return 1.0F - std::sqrt(1.0F - k * k);
}
float D_Easing::Circular::Out(float k) {
    const float j = k - 1.0F;
    return std::sqrt(1.0F - j * j);
}
float D_Easing::Circular::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return -0.5F * (std::sqrt(1.0F - m * m) - 1.0F);
    const float j = m - 2.0F;
    return 0.5F * (std::sqrt(1.0F - j * j) + 1.0F);
}

// ---- elastic, back, bounce ----

float D_Easing::Elastic::In(float k) {
    if (k == 0.0F) return 0.0F;
    if (k == 1.0F) return 1.0F;
    // Near k = 1 the angle is -0.1 * 5 pi = -pi / 2, whose sine of -1 cancels the leading minus
    // and brings the curve to 1.
    return -Pow2(10.0F * (k - 1.0F)) * std::sin((k - 1.1F) * kElasticAngle);
}
float D_Easing::Elastic::Out(float k) {
    if (k == 0.0F) return 0.0F;
    if (k == 1.0F) return 1.0F;
    return Pow2(-10.0F * k) * std::sin((k - 0.1F) * kElasticAngle) + 1.0F;
}
float D_Easing::Elastic::InOut(float k) {
    const float a = 2.0F * k - 1.0F;
    const float angle = (a - 0.1F) * kElasticAngle;
    if (2.0F * k < 1.0F) return -0.5F * Pow2(10.0F * a) * std::sin(angle);
    return 0.5F * Pow2(-10.0F * a) * std::sin(angle) + 1.0F;
}

float D_Easing::Back::In(float k) {
    return k * k * ((s + 1.0F) * k - s);
}
float D_Easing::Back::Out(float k) {
    const float j = k - 1.0F;
    // Starts at 0 because s2 is s + 1: with j = -1 the sum is -s2 + s + 1. Change both constants
    // together.
    return s2 * j * j * j + s * j * j + 1.0F;
}
float D_Easing::Back::InOut(float k) {
    const float m = 2.0F * k;
    if (m < 1.0F) return 0.5F * m * m * ((s2 + 1.0F) * m - s2);
    const float j = m - 2.0F;
    return 0.5F * (j * j * ((s2 + 1.0F) * j + s2) + 2.0F);
}

float D_Easing::Bounce::Out(float k) {
    // 7.5625 is 2.75 squared and the first limit is 1 / 2.75, so each arc reaches 1 where the next
    // begins. The later arcs dip to 0.75, 0.9375 and 0.984375.
    if (k < 0.36363637F) return 7.5625F * k * k;
    if (k < 0.72727275F) {
        const float j = k - 0.54545456F;
        return 7.5625F * j * j + 0.75F;
    }
    if (k < 0.90909094F) {
        const float j = k - 0.8181818F;
        return 7.5625F * j * j + 0.9375F;
    }
    const float j = k - 0.95454544F;
    return 7.5625F * j * j + 0.984375F;
}
float D_Easing::Bounce::In(float k) {
    // Out mirrored in both directions, so the small bounces come first.
    return 1.0F - Out(1.0F - k);
}
float D_Easing::Bounce::InOut(float k) {
    if (k < 0.5F) return 0.5F * (1.0F - Out(1.0F - 2.0F * k));
    return 0.5F * Out(2.0F * k - 1.0F) + 0.5F;
}
