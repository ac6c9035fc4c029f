/*
 * Pins the random generator's exact output for given seeds, and the bounds of its integer, float
 * and geometric draws. The generator is one static state shared by all callers: each test seeds or
 * sets it, draws, and compares. Expected sequences therefore depend on the order and number of
 * draws, and an added draw shifts the values after it. The fixture reseeds with 0 after each test,
 * so no state leaks into the next.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "lang/Exceptions.h"

using engine::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::InitState(0); }
};

// A state whose next raw output has all 23 low bits set (value() == 1) or none (value() == 0).
// With s0 = 0 the next output is s3 ^ (s3 >> 19).
Random::State StateGivingLowBits(bool allOnes) {
    // The single 1 keeps the state from being all zero, while s0 = 0 and s3 = 0 still make the
    // next output 0.
    if (!allOnes) return {0, 1, 0, 0};
    // The search ends at w = 0x7FFFF0: w >> 19 is 0xF, which fills the four clear low bits and
    // gives 0x7FFFFF.
    for (uint32_t w = 1;; ++w)
        if (((w ^ (w >> 19)) & 0x7FFFFFu) == 0x7FFFFFu) return {0, 1, 0, w};
}

}  // namespace

// Frozen once from this implementation: a change here changes every seeded game.
TEST_F(RandomTest, SeedGivesTheSameSequenceEverywhere) {
    Random::InitState(12345);
    EXPECT_EQ(Random::state(), (Random::State{12345u, 2003863422u, 878305975u, 684417332u}));
    std::vector<uint32_t> raw;
    for (int i = 0; i < 6; ++i)
        raw.push_back(Random::NextUInt());
    EXPECT_EQ(raw, (std::vector<uint32_t>{692788716u, 3673367756u, 558115199u, 1391799970u, 589364589u,
                                          1622567041u}));

    Random::InitState(12345);
    std::vector<int32_t> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(Random::Range(0, 100));
    // The first six are the raw outputs above modulo 100: 692788716 gives 16 and 3673367756 gives
    // 56. Each integer draw thus uses one raw output.
    EXPECT_EQ(ints, (std::vector<int32_t>{16, 56, 99, 70, 89, 41, 69, 90}));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i)
        floats.push_back(Random::Range(-2.5f, 7.5f));
    // Floats are compared exactly, so a change in the order of the arithmetic that alters the
    // rounding fails here.
    EXPECT_EQ(floats, (std::vector<float>{1.03674185f, -1.50384164f, 3.26903868f, 2.95438719f}));
    std::vector<float> values;
    for (int i = 0; i < 4; ++i)
        values.push_back(Random::value());
    EXPECT_EQ(values, (std::vector<float>{0.156503692f, 0.151579395f, 0.829761267f, 0.60048002f}));

    Random::InitState(-7);
    // The seed's bits become the first word unchanged: -7 as unsigned is 4294967296 - 7 =
    // 4294967289.
    EXPECT_EQ(Random::state(), (Random::State{4294967289u, 197869118u, 1194376311u, 2253851124u}));
    std::vector<int32_t> negatives;
    for (int i = 0; i < 4; ++i)
        negatives.push_back(Random::Range(-50, -10));
    EXPECT_EQ(negatives, (std::vector<int32_t>{-18, -16, -28, -36}));
}

TEST_F(RandomTest, StateRoundTripReplaysDraws) {
    Random::InitState(99);
    // One draw moves the state past its seeded value, so the replay must restore a state from
    // mid-sequence.
    Random::Range(0, 10);
    Random::State saved = Random::state();
    std::vector<float> first, second;
    for (int i = 0; i < 10; ++i)
        first.push_back(Random::Range(0.0f, 1000.0f));
    Random::SetState(saved);
    for (int i = 0; i < 10; ++i)
        second.push_back(Random::Range(0.0f, 1000.0f));
    EXPECT_EQ(first, second);

    Random::State current = Random::state();
    EXPECT_THROW(Random::SetState(Random::State{}), lang::ArgumentException);
    EXPECT_EQ(Random::state(), current) << "a refused state changes nothing";
}

TEST_F(RandomTest, IntegerRangeExcludesMaxAndHandlesReversedBounds) {
    Random::InitState(7);
    struct Case {
        int32_t min, max;
        std::set<int32_t> expected;  // every value the range can give
    };
    // The first bound can come up and the second cannot, whichever is larger: Range(5, 2) gives 5,
    // 4 or 3, never 2.
    const Case cases[] = {
        {0, 3, {0, 1, 2}},      {-2, 1, {-2, -1, 0}}, {0, 1, {0}}, {5, 2, {3, 4, 5}},  // reversed: (max, min]
        {-1, -4, {-3, -2, -1}},
    };
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(Random::Range(c.min, c.max));
        // Comparing whole sets catches a value outside the range as well as one that never came
        // up; the fixed seed makes the 500 draws the same on each run.
        EXPECT_EQ(seen, c.expected) << "Range(" << c.min << ", " << c.max << ")";
    }

    Random::State before = Random::state();
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::state(), before) << "equal bounds draw nothing";

    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, too large for int32_t, so a signed subtraction of the
        // bounds would overflow.
        int32_t wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_NE(wide, INT_MAX);
        int32_t top = Random::Range(INT_MAX - 1, INT_MAX);
        EXPECT_EQ(top, INT_MAX - 1);
    }
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
    Random::SetState(StateGivingLowBits(false));
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.1f);
    // Each draw advances the state, so it is set again before the next check.
    Random::SetState(StateGivingLowBits(false));
    EXPECT_EQ(Random::Value01Exclusive(), 0.0f);

    Random::SetState(StateGivingLowBits(true));
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(StateGivingLowBits(true));
    EXPECT_EQ(Random::Range(0.1f, 0.3f), 0.3f);
    Random::SetState(StateGivingLowBits(true));
    EXPECT_EQ(Random::Range(3.0f, -2.0f), -2.0f) << "reversed bounds: t = 1 gives the second bound";
    Random::SetState(StateGivingLowBits(true));
    // From this same state value() gives exactly 1, so the exclusive draw needs its own scaling to
    // stay below it.
    EXPECT_LT(Random::Value01Exclusive(), 1.0f);

    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float r = Random::Range(-1e30f, 1e30f);
        EXPECT_TRUE(r >= -1e30f && r <= 1e30f);
        float v = Random::Value01Exclusive();
        EXPECT_TRUE(v >= 0.0f && v < 1.0f);
    }
}

TEST_F(RandomTest, UnitCircleAndSpherePointsAreInPlaceAndSeeded) {
    Random::InitState(42);
    std::vector<float> firstRun;
    for (int i = 0; i < 500; ++i) {
        auto p = Random::insideUnitCircle();
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
        auto q = Random::onUnitSphere();
        EXPECT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z), 1.0f, 1e-5f);
        firstRun.push_back(p.x);
        firstRun.push_back(q.z);
    }
    Random::InitState(42);
    // The vector holds pairs, circle x then sphere z. Both calls draw from one stream, so the
    // replay must make them in the same order.
    for (size_t i = 0; i < firstRun.size(); i += 2) {
        EXPECT_EQ(Random::insideUnitCircle().x, firstRun[i]);
        EXPECT_EQ(Random::onUnitSphere().z, firstRun[i + 1]);
    }
}
