/*
 * Pins the scalar math helpers at the places where callers depend on an exact choice: ties, empty
 * lists, NaN, infinities, integer overflow and angle wrap. Most checks are independent calls with
 * fixed inputs, compared exactly where the result is a rule and within a tolerance where it is
 * computed. SmoothDamp is the exception, because it carries its velocity from one call to the next
 * through a caller's variable. The noise test also walks along a line of samples and compares each
 * with the one before.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Mathf;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

// Halving the smallest denormal is a tie between zero and itself, and ties go to even, so the
// result is 0. The checks need denormal support: a mode that flushes denormals to zero fails the
// greater-than-zero line.
TEST(Mathf, EpsilonIsTheSmallestDenormal) {
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0F);
    EXPECT_EQ(Mathf::Epsilon / 2.0F, 0.0F);
}

// The tolerance is the larger of 1e-6 times the bigger magnitude and 8 × Epsilon, and the
// difference must be strictly below it. For 1000 and 1000.002 the gap 0.002 exceeds 0.001, so they
// differ.
TEST(Mathf, ApproximatelyUsesRelativeToleranceAndEightEpsilonsNearZero) {
    struct Case {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0F, 1.0F + 5e-7F, true},   // below 1e-6 × 1
        {1.0F, 1.0F + 2e-6F, false},  // above it
        {1000.0F, 1000.0005F, true},  // tolerance scales: 1e-3
        {1000.0F, 1000.002F, false},
        {0.0F, 0.0F, true},
        {0.0F, 7.0F * Mathf::Epsilon, true},  // < 8 × Epsilon
        {0.0F, 8.0F * Mathf::Epsilon, false},
        {0.0F, 1e-30F, false},  // near zero only the denormal floor applies
        {-1.0F, 1.0F, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments guards against a tolerance scaled by just one of them.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.equal) << "symmetric: " << c.a << " vs " << c.b;
    }
}

// The even neighbour wins on a tie: 2.5 gives 2 and 3.5 gives 4. 2.4999998 is the float just under
// 2.5, so it is no tie and goes down.
TEST(Mathf, RoundHalvesToEven) {
    struct Case {
        float in;
        int32_t out;
    } cases[] = {{0.5F, 0},   {1.5F, 2},   {2.5F, 2},       {3.5F, 4}, {-0.5F, 0},
                 {-1.5F, -2}, {-2.5F, -2}, {2.4999998F, 2}, {2.6F, 3}, {-2.6F, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // For -0.5 this accepts -0.0 as well as 0.0, since the two compare equal.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5F), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5F), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001F), 2);
}

// Casting NaN or an out-of-range value to int is undefined in C++, so the conversion maps NaN to 0
// and saturates the rest at the int32 limits.
TEST(Mathf, FloatToIntConversionsAreCheckedForNaNInfinityAndHugeValues) {
    EXPECT_EQ(engine::CheckedToInt(kNaN), 0);
    EXPECT_EQ(engine::CheckedToInt(kInf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::CheckedToInt(-kInf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(engine::CheckedToInt(3e9F), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::CheckedToInt(-3e9F), std::numeric_limits<int32_t>::min());
    // The int32 maximum becomes 2^31 when converted to float, so a bound test of "greater than
    // max" would let this value through to the cast.
    EXPECT_EQ(engine::CheckedToInt(2147483648.0F), std::numeric_limits<int32_t>::max());  // 2^31 itself
    EXPECT_EQ(engine::CheckedToInt(2147483520.0F), 2147483520);  // largest float below 2^31
    EXPECT_EQ(engine::CheckedToInt(-2.9F), -2);                  // truncation toward zero
    // These literals are doubles. A float cannot hold 2147483647 and would round it to 2^31, which
    // hides whether the largest int passes through unsaturated.
    EXPECT_EQ(engine::CheckedToInt(2147483647.0), 2147483647);
    EXPECT_EQ(engine::CheckedToInt(2147483647.9), 2147483647);
    EXPECT_EQ(engine::CheckedToInt(-2147483648.5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(engine::CheckedToInt(std::nan("")), 0);
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20F), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Mathf::CeilToInt(-kInf), std::numeric_limits<int32_t>::min());
}

TEST(Mathf, SignClampAndLerps) {
    // Zero of either sign counts as positive, so Sign never yields 0 here.
    EXPECT_EQ(Mathf::Sign(0.0F), 1.0F);
    EXPECT_EQ(Mathf::Sign(-0.0F), 1.0F);
    EXPECT_EQ(Mathf::Sign(-3.0F), -1.0F);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0F, 0.0F, 3.0F), 0.0F);
    EXPECT_EQ(Mathf::Clamp01(1.5F), 1.0F);
    EXPECT_EQ(Mathf::Lerp(0.0F, 10.0F, 1.5F), 10.0F);
    EXPECT_EQ(Mathf::Lerp(0.0F, 10.0F, -1.0F), 0.0F);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0F, 10.0F, 1.5F), 15.0F);
    EXPECT_EQ(Mathf::InverseLerp(2.0F, 4.0F, 3.0F), 0.5F);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0F, 2.0F, 3.0F), 0.0F);
    EXPECT_EQ(Mathf::InverseLerp(2.0F, 4.0F, 9.0F), 1.0F);
    EXPECT_EQ(Mathf::Min({3.0F, -1.0F, 2.0F}), -1.0F);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // The element type is spelled out because a bare {} carries none. An empty list yields 0
    // rather than an error.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0F);
    EXPECT_EQ(Mathf::Min({4, -5, 9}), -5);
    EXPECT_EQ(Mathf::Max({1.0F, 6.5F, -2.0F}), 6.5F);
    EXPECT_EQ(Mathf::Min(std::initializer_list<int32_t>{}), 0);
    // A NaN is never beaten once it is the first value, and never beats a number.
    EXPECT_TRUE(std::isnan(Mathf::Min({std::nanf(""), 1.0F})));
    // Comparisons with NaN are false, so 1 stays the best value until 3 replaces it.
    EXPECT_EQ(Mathf::Max({1.0F, std::nanf(""), 3.0F}), 3.0F);
    // The negated minimum, 2^31, does not fit in int32, so the result saturates.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max());
}

// The difference is wrapped into one turn, then values above 180 drop by 360: from 10 to 350 is
// 340, which becomes -20. Exactly half a turn stays +180.
TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0F, 10.0F), 20.0F);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0F, 350.0F), -20.0F);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0F, 180.0F), 180.0F);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0F, 540.0F), 180.0F);
    // The result is not wrapped back: 350 + 20 × 0.5 gives 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0F, 10.0F, 0.5F), 360.0F);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0F, 10.0F, 5.0F), 355.0F);
    // A step larger than the remaining 20 degrees returns the target as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0F, 10.0F, 50.0F), 10.0F);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0F, 2.0F, 0.25F), 1.25F);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0F, 2.0F, 5.0F), 2.0F);
}

// Repeat floors the quotient, so negatives land in range too: -1 - floor(-1/3) × 3 = 2. PingPong
// folds a repeat of twice the length: -1 with length 2 wraps to 3, then 2 - |3 - 2| = 1.
TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0F, 3.0F), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0F, 3.0F), 2.0F);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.0F, 3.0F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0F, 2.0F), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0F, 2.0F), 1.0F);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0F, 2.0F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0F, 2.0F), 1.0F);
}

TEST(Mathf, SmoothStepAndSmoothDamp) {
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.5F), 5.0F);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 2.0F), 10.0F);
    // t²(3 - 2t) at 0.25 is 0.0625 × 2.5 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0F, 10.0F, 0.25F), 1.5625F);

    // A spring converges on its target without overshooting, from either side.
    for (float start : {0.0F, 20.0F}) {
        float value = start;
        float velocity = 0.0F;
        float previousDistance = std::fabs(10.0F - value);
        for (int i = 0; i < 200; ++i) {
            // SmoothDamp updates velocity in place, so it must live outside the loop; resetting it
            // each frame would restart the spring from rest. 200 frames of 1/60 s cover about
            // eleven smoothing times, enough to settle.
            value = Mathf::SmoothDamp(value, 10.0F, velocity, 0.3F, Mathf::Infinity, 1.0F / 60.0F);
            float distance = std::fabs(10.0F - value);
            // Equality is allowed because the value stops changing once it has settled.
            EXPECT_LE(distance, previousDistance);
            EXPECT_TRUE(start < 10.0F ? value <= 10.0F : value >= 10.0F);
            previousDistance = distance;
        }
        EXPECT_NEAR(value, 10.0F, 1e-3F);
    }
    // A paused clock (deltaTime 0) at the target keeps the velocity finite, so the next
    // frames still move.
    float pausedVelocity = 0.0F;
    EXPECT_EQ(Mathf::SmoothDamp(10.0F, 10.0F, pausedVelocity, 0.3F, Mathf::Infinity, 0.0F), 10.0F);
    EXPECT_EQ(pausedVelocity, 0.0F);
    EXPECT_GT(Mathf::SmoothDamp(10.0F, 20.0F, pausedVelocity, 0.3F, Mathf::Infinity, 0.1F), 10.0F);
    // maxSpeed caps the step: at most maxSpeed × dt per frame.
    float velocity = 0.0F;
    float value = Mathf::SmoothDamp(0.0F, 100.0F, velocity, 0.1F, 1.0F, 0.5F);
    EXPECT_LE(value, 0.5F + 1e-5F);
}

// Zero is not a power of two, yet NextPowerOfTwo leaves it at 0. ClosestPowerOfTwo compares
// distances: 19 is 3 from 16 and 13 from 32.
TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    EXPECT_EQ(Mathf::NextPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(139), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(256), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    // The next power after 2^30 + 1 is 2^31, which does not fit in int32, so the maximum is
    // returned.
    EXPECT_EQ(Mathf::NextPowerOfTwo(0x40000001), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(19), 16);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(24), 32);  // halfway goes up
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // At whole-number coordinates gradient noise is zero, which maps to the middle of the 0 to 1
    // range.
    EXPECT_EQ(Mathf::PerlinNoise(3.0F, 7.0F), 0.5F);
    float previous = Mathf::PerlinNoise(0.1F, 0.37F);
    EXPECT_EQ(previous, Mathf::PerlinNoise(0.1F, 0.37F));
    bool varies = false;
    for (int i = 1; i < 2000; ++i) {
        float x = 0.1F + static_cast<float>(i) * 0.01F;
        float n = Mathf::PerlinNoise(x, 0.37F);
        EXPECT_GE(n, 0.0F);
        EXPECT_LE(n, 1.0F);
        EXPECT_LT(std::fabs(n - previous), 0.05F) << "jump at x=" << x;
        varies = varies || std::fabs(n - 0.5F) > 0.1F;
        previous = n;
    }
    // A function that returned a constant 0.5 would pass the range and jump checks; this rules it
    // out.
    EXPECT_TRUE(varies);
    EXPECT_EQ(Mathf::PerlinNoise(-1e30F, kNaN), 0.5F);
    // Floats this large have no fraction, so x sits on the lattice while y does not. Just the
    // range is checked, not a value.
    float far = Mathf::PerlinNoise(-1e9F, 3.25F);
    EXPECT_GE(far, 0.0F);
    EXPECT_LE(far, 1.0F);
}

TEST(Mathf, GammaAndLinearSpaceRoundTrip) {
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.5F), 0.21404114F);
    EXPECT_FLOAT_EQ(Mathf::LinearToGammaSpace(0.21404114F), 0.5F);
    // Inputs this dark use the straight segment of the sRGB curve, a division by 12.92, instead of
    // the power.
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.04F), 0.04F / 12.92F);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0F), 0.0F);
    EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0F), 1.0F);
}
