/*
 * Checks the easing functions as plain arithmetic, with no engine fixture. Interpolator objects
 * are built from a type and a strength and evaluated with the index operator, while the static
 * functions are called directly to compare their weak, strong and blended forms. Known points, end
 * points and symmetric cases pin the shapes down, and the last test covers custom curves and type
 * values outside the enumeration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "extensions/tween/Interpolator.h"
#include "lang/Exceptions.h"

using namespace EngineExtensions::Tween;
using Type = Interpolator::Type;

namespace {

struct EaseCase {
    Type type;
    float strength;
    float t;
    float expected;
};

}  // namespace

TEST(Interpolator, ShapesAtKnownPoints) {
    // Some values worked out: AccelerateDecelerate at 0.25 is 3t² - 2t³ = 0.1875 - 0.03125 =
    // 0.15625, and Bounce at 0.2 is still on its first arc, (2.75 × 0.2)² = 0.3025. Anticipate
    // goes below 0 and Overshoot above 1, so results must not be clamped to that range.
    const EaseCase cases[] = {
        {Type::Linear, 0.5f, 0.3f, 0.3f},        {Type::Linear, 0.f, 0.7f, 0.f},  // strength 0: always 0
        {Type::Linear, 0.f, 1.f, 0.f},           {Type::Linear, 1.f, 0.f, 1.f},   // strength 1: always 1
        {Type::Linear, 1.f, 0.4f, 1.f},          {Type::Accelerate, 0.5f, 0.5f, 0.25f},
        {Type::Decelerate, 0.5f, 0.5f, 0.75f},   {Type::AccelerateDecelerate, 0.5f, 0.25f, 0.15625f},
        {Type::Anticipate, 0.5f, 0.5f, -0.125f}, {Type::Overshoot, 0.5f, 0.75f, 1.078125f},
        {Type::Bounce, 0.5f, 0.2f, 0.3025f},     {Type::Bounce, 0.5f, 1.f, 1.f},
        {Type::Parabolic, 0.5f, 0.5f, 1.f},      {Type::Sine, 0.5f, 0.25f, 1.f},
        {Type::Cosine, 0.5f, 0.5f, -1.f},        {Type::AnticipateOvershoot, 0.5f, 1.f, 1.f},
    };
    for (const EaseCase& c : cases) {
        const Interpolator easing(c.type, c.strength);
        EXPECT_NEAR(easing[c.t], c.expected, 1e-5f)
            << "type " << static_cast<int>(c.type) << " s " << c.strength << " t " << c.t;
    }
}

TEST(Interpolator, StrengthFormsBlendWeakIntoStrong) {
    for (float t : {0.1f, 0.35f, 0.8f}) {
        // Strength 0 must match the weak form and strength 1 the strong form; for
        // AccelerateDecelerate, 0.5 must also match the overload without a strength.
        EXPECT_NEAR(Interpolator::Accelerate(t, 0.f), Interpolator::AccelerateWeakly(t), 1e-6f);
        EXPECT_NEAR(Interpolator::Accelerate(t, 1.f), Interpolator::AccelerateStrongly(t), 1e-6f);
        EXPECT_NEAR(Interpolator::Decelerate(t, 0.f), Interpolator::DecelerateWeakly(t), 1e-6f);
        EXPECT_NEAR(Interpolator::Decelerate(t, 1.f), Interpolator::DecelerateStrongly(t), 1e-6f);
        EXPECT_NEAR(Interpolator::AccelerateDecelerate(t, 0.f), Interpolator::AccelerateDecelerateWeakly(t),
                    1e-6f);
        EXPECT_NEAR(Interpolator::AccelerateDecelerate(t, 1.f), Interpolator::AccelerateDecelerateStrongly(t),
                    1e-6f);
        EXPECT_NEAR(Interpolator::AccelerateDecelerate(t, 0.5f), Interpolator::AccelerateDecelerate(t),
                    1e-6f);
    }
}

TEST(Interpolator, BounceArcsDipAndReturn) {
    // s = 0.5: k = 0.5, A = 2.75; arc 2 dips to 1 - k² at its middle.
    const float a = 2.75f;
    const float k = 0.5f;
    // The first arc ends at 1 / 2.75, about 0.364. The second has its middle at 1.5 / 2.75, about
    // 0.545, with value 0.75, and is back at 1 at 2 / 2.75, about 0.727.
    EXPECT_NEAR(Interpolator::Bounce(1.f / a, 0.5f), 1.f, 1e-5f);
    EXPECT_NEAR(Interpolator::Bounce((1.f + k) / a, 0.5f), 1.f - k * k, 1e-5f);
    EXPECT_NEAR(Interpolator::Bounce((1.f + 2.f * k) / a, 0.5f), 1.f, 1e-5f);
}

TEST(Interpolator, JitterIsDeterministicAndInRange) {
    for (float s : {0.f, 0.5f, 1.f}) {
        for (float t : {0.f, 0.125f, 0.5f, 0.9f, 1.f}) {
            const float v = Interpolator::Jitter(t, s);
            // The same input has to give the same output, so that sampling a time again does not
            // change the result.
            EXPECT_EQ(v, Interpolator::Jitter(t, s));
            EXPECT_GE(v, 0.f);
            EXPECT_LE(v, 1.f);
        }
    }
    // Neighbouring times give unrelated values.
    EXPECT_NE(Interpolator::Jitter(0.25f, 0.f), Interpolator::Jitter(0.26f, 0.f));
}

TEST(Interpolator, CustomCurveAndBadTypes) {
    Interpolator curve(Type::CustomCurve, 0.5f, engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f));
    EXPECT_NEAR(curve[0.25f], 0.5f, 1e-6f);

    // Construction succeeds without a curve; the exception comes only when the interpolator is
    // evaluated. The same holds for the out-of-range types below.
    const Interpolator noCurve(Type::CustomCurve, 0.5f);
    EXPECT_THROW((void)noCurve[0.5f], lang::InvalidOperationException);

    const Interpolator outside(static_cast<Type>(12), 0.5f);
    EXPECT_THROW((void)outside[0.5f], lang::IndexOutOfRangeException);
    const SimpleInterpolator simpleOutside(static_cast<SimpleInterpolator::Type>(-1), 0.5f);
    EXPECT_THROW((void)simpleOutside[0.5f], lang::IndexOutOfRangeException);

    // A type that both classes offer has to give exactly the same value, hence the comparison
    // without a tolerance.
    const SimpleInterpolator simple(SimpleInterpolator::Type::Overshoot, 0.5f);
    EXPECT_EQ(simple[0.75f], Interpolator(Type::Overshoot, 0.5f)[0.75f]);
}
