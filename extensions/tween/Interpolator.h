#pragma once
// Easing functions of the tween animations: twelve shapes of (t, strength), a
// custom curve, and the value types that pick one (Interpolator, with the curve;
// SimpleInterpolator, without). The strength is 0.5 by default; at 0.5 the
// first shapes give their plain curve (Linear t, Accelerate t², ...).
//
// Easings are not clamped: Anticipate, Overshoot, AnticipateOvershoot, Sine and
// Cosine leave [0, 1] on purpose, and the tweens extrapolate with them.

#include <cstdint>
#include <optional>

#include "engine/render/AnimationCurve.h"

namespace EngineExtensions::Tween {

class Interpolator {
public:
    enum class Type : int32_t {
        CustomCurve = -1,
        Linear = 0,
        Accelerate = 1,
        Decelerate = 2,
        AccelerateDecelerate = 3,
        Anticipate = 4,
        Overshoot = 5,
        AnticipateOvershoot = 6,
        Bounce = 7,
        Parabolic = 8,
        Sine = 9,
        Cosine = 10,
        Jitter = 11,
    };

    // One easing shape: (t, strength) -> value.
    using Function = float (*)(float t, float strength);

    Type type = Type::Linear;
    float strength = 0.5f;
    // Used only by CustomCurve; evaluated at t.
    std::optional<engine::AnimationCurve> customCurve;

    Interpolator() = default;
    Interpolator(Type type_, float strength_,
                 std::optional<engine::AnimationCurve> customCurve_ = std::nullopt)
        : type(type_), strength(strength_), customCurve(std::move(customCurve_)) {}

    // The eased value at t. Throws lang::InvalidOperationException for CustomCurve
    // without a curve and lang::IndexOutOfRangeException for a type outside the table.
    float operator[](float t) const;

    // The table of the twelve shapes, indexed by type value 0 to 11.
    static Function GetFunction(Type type);

    // --- shapes with a strength (the table's entries) ---------------------------
    static float Linear(float t, float strength);
    static float Accelerate(float t, float strength);
    static float Decelerate(float t, float strength);
    static float AccelerateDecelerate(float t, float strength);
    static float Anticipate(float t, float strength);
    static float Overshoot(float t, float strength);
    static float AnticipateOvershoot(float t, float strength);
    // Four parabolic arcs; the last lands on 1 exactly at t = 1.
    static float Bounce(float t, float strength);
    static float Parabolic(float t, float strength);
    static float Sine(float t, float strength);
    static float Cosine(float t, float strength);
    // A value in [0, 1] that depends only on t (and the strength): the same t
    // always gives the same value. With probability `strength` it is a Gaussian
    // draw around 0.5, otherwise uniform.
    static float Jitter(float t, float strength);

    // --- one-argument shapes ----------------------------------------------------
    static float Linear(float t) { return t; }
    static float Accelerate(float t) { return t * t; }
    static float AccelerateWeakly(float t) { return t * t * (2.f - t); }
    static float AccelerateStrongly(float t) { return t * t * t; }
    static float Decelerate(float t) { return (2.f - t) * t; }
    static float DecelerateWeakly(float t) {
        const float u = 1.f - t;
        return 1.f - u * u * (2.f - u);
    }
    static float DecelerateStrongly(float t) {
        const float u = 1.f - t;
        return 1.f - u * u * u;
    }
    static float AccelerateDecelerate(float t) { return (3.f - 2.f * t) * t * t; }
    static float AccelerateDecelerateWeakly(float t) {
        return t * t * (6.f - 14.f * t + 15.f * t * t - 6.f * t * t * t);
    }
    static float AccelerateDecelerateStrongly(float t) { return t * t * t * (6.f * t * t - 15.f * t + 10.f); }
    static float Parabolic(float t) { return 4.f * t * (1.f - t); }
    static float Sine(float t);
    static float Cosine(float t);
};

// The lighter twin: the twelve shapes without a custom curve.
class SimpleInterpolator {
public:
    enum class Type : int32_t {
        Linear = 0,
        Accelerate = 1,
        Decelerate = 2,
        AccelerateDecelerate = 3,
        Anticipate = 4,
        Overshoot = 5,
        AnticipateOvershoot = 6,
        Bounce = 7,
        Parabolic = 8,
        Sine = 9,
        Cosine = 10,
        Jitter = 11,
    };

    Type type = Type::Linear;
    float strength = 0.5f;

    SimpleInterpolator() = default;
    SimpleInterpolator(Type type_, float strength_) : type(type_), strength(strength_) {}

    // The eased value at t; a type outside the table throws lang::IndexOutOfRangeException.
    float operator[](float t) const;
};

}  // namespace EngineExtensions::Tween
