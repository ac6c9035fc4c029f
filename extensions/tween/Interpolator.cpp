/*
 * Evaluates easing curves by looking a numeric type up in one table of twelve functions and
 * calling the entry with time and strength. Both interpolator value types index that table through
 * the same bounds check, while a custom curve branches off earlier and is sampled directly. The
 * shapes are pure arithmetic; the random one builds its generator afresh from the time on each
 * call, so no state passes between evaluations.
 */
#include "extensions/tween/Interpolator.h"

#include <array>
#include <cmath>
#include <limits>

#include "extensions/RandomUtils.h"
#include "lang/Exceptions.h"

namespace EngineExtensions::Tween {

namespace {

// 2π as the single-precision constant the shapes are defined with.
constexpr float kTwoPi = 6.2831855f;

// Trigonometry goes through double and back, as the engine's Mathf does.
float SinF(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float CosF(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

// t · 2³¹ as an unsigned 32-bit seed: NaN gives 0, values outside the range clamp.
uint32_t JitterSeed(float t) {
    const double scaled = static_cast<double>(t) * 2147483648.0;
    // Written as a negated comparison so that NaN also lands here. Both range tests must precede
    // the cast, because converting an out-of-range floating value to an unsigned integer is
    // undefined. A t of 0.5 gives 1073741824.
    if (!(scaled > 0.0)) return 0;
    if (scaled >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(scaled);
}

// The position of each entry is its type value, so the order must match both Type enums. The casts
// select the two-argument overload where a one-argument form shares the name.
const std::array<Interpolator::Function, 12>& Table() {
    static const std::array<Interpolator::Function, 12> table = {
        static_cast<Interpolator::Function>(&Interpolator::Linear),
        static_cast<Interpolator::Function>(&Interpolator::Accelerate),
        static_cast<Interpolator::Function>(&Interpolator::Decelerate),
        static_cast<Interpolator::Function>(&Interpolator::AccelerateDecelerate),
        &Interpolator::Anticipate,
        &Interpolator::Overshoot,
        &Interpolator::AnticipateOvershoot,
        &Interpolator::Bounce,
        static_cast<Interpolator::Function>(&Interpolator::Parabolic),
        static_cast<Interpolator::Function>(&Interpolator::Sine),
        static_cast<Interpolator::Function>(&Interpolator::Cosine),
        &Interpolator::Jitter,
    };
    return table;
}

float Evaluate(int32_t type, float t, float strength) {
    if (type < 0 || type >= static_cast<int32_t>(Table().size())) {
        throw lang::IndexOutOfRangeException("Interpolator: easing type " + std::to_string(type) +
                                             " is outside the table (0 to 11).");
    }
    return Table()[static_cast<std::size_t>(type)](t, strength);
}

}  // namespace

Interpolator::Function Interpolator::GetFunction(Type type) {
    const auto index = static_cast<int32_t>(type);
    // CustomCurve is -1 and therefore throws here too: it has no plain function to return.
    if (index < 0 || index >= static_cast<int32_t>(Table().size())) {
        throw lang::IndexOutOfRangeException("Interpolator: easing type " + std::to_string(index) +
                                             " is outside the table (0 to 11).");
    }
    return Table()[static_cast<std::size_t>(index)];
}

float Interpolator::operator[](float t) const {
    // Tested before the table lookup, which would reject -1. The strength plays no part in a
    // custom curve.
    if (type == Type::CustomCurve) {
        if (!customCurve)
            throw lang::InvalidOperationException("Interpolator: CustomCurve easing without a curve.");
        return customCurve->Evaluate(t);
    }
    return Evaluate(static_cast<int32_t>(type), t, strength);
}

float SimpleInterpolator::operator[](float t) const {
    return Evaluate(static_cast<int32_t>(type), t, strength);
}

float Interpolator::Linear(float t, float s) {
    // Below 0.5 the line ends early at 2s (0.25 ends at 0.5); above it, the line starts at 2s - 1
    // (0.75 starts at 0.5) and still ends at 1.
    if (s <= 0.5f) return 2.f * s * t;
    return t + (2.f * s - 1.f) * (1.f - t);
}

float Interpolator::Accelerate(float t, float s) {
    // Blends t²(2 - t) at strength 0 with t³ at strength 1; halfway the two average to t².
    return t * t * ((1.f - s) * (2.f - t) + s * t);
}

float Interpolator::Decelerate(float t, float s) {
    const float u = 1.f - t;
    return 1.f - u * u * ((1.f - s) * (2.f - u) + s * u);
}

float Interpolator::AccelerateDecelerate(float t, float s) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return t2 * (s * (10.f * t - 15.f * t2 + 6.f * t3) + (1.f - s) * (6.f - 14.f * t + 15.f * t2 - 6.f * t3));
}

float Interpolator::Anticipate(float t, float s) {
    const float a = 2.f * s + 2.f;
    // Negative while t is below 1 - 1/a: at strength 0.5, a is 3 and t = 0.5 gives -0.125.
    return t * t * (a * (t - 1.f) + 1.f);
}

float Interpolator::Overshoot(float t, float s) {
    const float u = 1.f - t;
    const float a = 2.f * s + 2.f;
    return 1.f - u * u * (a * (u - 1.f) + 1.f);
}

float Interpolator::AnticipateOvershoot(float t, float s) {
    const float a = -12.f * s - 6.f;
    const float t2 = t * t;
    // The coefficients sum to 1 at t = 1, and t = 0.5 gives 0.5 whatever the strength.
    return t2 * (a + (10.f - 4.f * a) * t + (5.f * a - 15.f) * t2 + (6.f - 2.f * a) * t2 * t);
}

float Interpolator::Bounce(float t, float s) {
    const float k = 0.4f * s + 0.3f;
    const float k2 = k * k;
    const float k3 = k2 * k;
    // Total width of the arcs in scaled time: half an arc of 1, then full arcs of 2k, 2k² and 2k³.
    // Strength 0.5 gives k = 0.5 and a = 2.75, with the arcs dipping to 0.75, 0.9375 and 0.984375.
    const float a = 1.f + 2.f * k + 2.f * k2 + 2.f * k3;
    const float at = a * t;
    if (t < 1.f / a) return at * at;
    if (t < (1.f + 2.f * k) / a) {
        const float x = at - 1.f - k;
        return x * x + 1.f - k2;
    }
    if (t < (1.f + 2.f * k + 2.f * k2) / a) {
        const float x = at - 1.f - 2.f * k - k2;
        return x * x + 1.f - k2 * k2;
    }
    const float x = at - 1.f - 2.f * k - 2.f * k2 - k3;
    return x * x + 1.f - k3 * k3;
}

float Interpolator::Parabolic(float t, float s) {
    const float p = 4.f * t * (1.f - t);
    // Strength 0 gives p², 0.5 gives p and 1 gives 2p - p²; the peak stays 1 at t = 0.5.
    return 2.f * s * p + (1.f - 2.f * s) * p * p;
}

float Interpolator::Sine(float t, float s) {
    // Strength shifts the phase: 0.5 leaves it alone, 0.25 advances it a quarter turn.
    return SinF(kTwoPi * (t + 0.5f - s));
}
float Interpolator::Cosine(float t, float s) {
    return CosF(kTwoPi * (t + 0.5f - s));
}
float Interpolator::Sine(float t) {
    return SinF(kTwoPi * t);
}
float Interpolator::Cosine(float t) {
    return CosF(kTwoPi * t);
}

float Interpolator::Jitter(float t, float s) {
    RandomState random = RandomUtils::Create(JitterSeed(t));
    // Two draws are discarded before use; changing their number changes every jitter value.
    random.NextUInt();
    random.NextUInt();
    if (RandomUtils::Test(random, s)) return RandomUtils::Gaussian(random, 0.5f, 0.16666667f, 0.f, 1.f);
    return random.NextFloat();
}

}  // namespace EngineExtensions::Tween
