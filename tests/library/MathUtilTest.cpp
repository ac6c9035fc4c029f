/*
 * Checks the curve, distance, bit mask and text helpers against values worked out by hand or by
 * brute force. The curve length is compared with a numeric sum for an ordinary curve and with
 * exact lengths for degenerate ones.
 */
#include "library/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "library/BitUtil.h"
#include "library/DictionaryUtil.h"
#include "library/EnumUtil.h"

using engine::Vector2;
using Korvo::BitUtil;
using Korvo::MathUtil;

namespace {

// Approximates the curve by 100000 chords and adds up their lengths. The sum is kept in double
// because adding that many tiny steps in float would lose precision.
double NumericLength(Vector2 p0, Vector2 p1, Vector2 p2) {
    double length = 0.0;
    Vector2 prev = p0;
    for (int i = 1; i <= 100000; ++i) {
        const Vector2 next = MathUtil::BezierLerp(static_cast<float>(i) / 100000.0f, p0, p1, p2);
        length += std::hypot(static_cast<double>(next.x) - prev.x, static_cast<double>(next.y) - prev.y);
        prev = next;
    }
    return length;
}

enum class Small : int8_t { A = -3 };
enum Plain { P = 7 };

}  // namespace

TEST(MathUtil, BezierEndsAndLength) {
    const Vector2 p0(0, 0), p1(1, 1), p2(2, 0);
    EXPECT_TRUE(MathUtil::BezierLerp(0.0f, p0, p1, p2).Equals(p0));
    EXPECT_TRUE(MathUtil::BezierLerp(1.0f, p0, p1, p2).Equals(p2));
    EXPECT_NEAR(MathUtil::GetBezierLenght(p0, p1, p2), NumericLength(p0, p1, p2), 1e-4);
}

TEST(MathUtil, BezierLengthIsFiniteWhereTheClosedFormBreaks) {
    struct Case {
        Vector2 p0, p1, p2;
        double expected;
    };
    // In the second case x(t) = 4t - 3t², which climbs to 4/3 at t = 2/3 and falls back to 1, so
    // the path is 4/3 + 1/3 = 5/3 although the ends are only 1 apart.
    const Case cases[] = {
        {{0, 0}, {1, 1}, {2, 2}, 2.0 * std::sqrt(2.0)},  // straight and evenly spaced
        {{0, 0}, {2, 0}, {1, 0}, 5.0 / 3.0},             // collinear, turns back
        {{3, 3}, {3, 3}, {3, 3}, 0.0},                   // a point
        {{0, 0}, {0, 0}, {4, 0}, 4.0},                   // collinear, unevenly spaced
    };
    for (const auto& c : cases) {
        const float length = MathUtil::GetBezierLenght(c.p0, c.p1, c.p2);
        EXPECT_TRUE(std::isfinite(length));
        EXPECT_NEAR(length, c.expected, 1e-3) << c.p1.ToString();
    }
}

TEST(MathUtil, MoveToAndPlanarDistance) {
    EXPECT_EQ(MathUtil::MoveTo(0, 10, 3), 3.0f);
    EXPECT_EQ(MathUtil::MoveTo(10, 0, 3), 7.0f);
    EXPECT_EQ(MathUtil::MoveTo(0, 1, 5), 1.0f);
    // The third coordinate is ignored: 3 and 4 give 5, where a full 3D distance would be 13.
    EXPECT_EQ(MathUtil::Distance({0, 0, 0}, {3, 4, 12}), 5.0f);
}

TEST(BitUtil, MasksInBothWidths) {
    EXPECT_TRUE(BitUtil::All(12345, 0));
    EXPECT_FALSE(BitUtil::Any(12345, 0));
    EXPECT_TRUE(BitUtil::Any(0b1010, 0b0010));
    EXPECT_FALSE(BitUtil::All(0b1010, 0b0110));
    // The bit index wraps at the width: 33 acts as 1 in 32 bits, and 65 acts as 1 in 64 bits, so
    // both masks are 2.
    EXPECT_EQ(BitUtil::ToMaskI(33), 2);
    EXPECT_EQ(BitUtil::ToMaskL(65), 2);
    EXPECT_EQ(BitUtil::ToMaskI(31), INT32_MIN);
    EXPECT_EQ(BitUtil::SetMask(0b1000, 0b0011, true), 0b1011);
    EXPECT_EQ(BitUtil::SetMask(int64_t{0b1011}, int64_t{0b0011}, false), 0b1000);
    int32_t flags = 0;
    BitUtil::SetIndex(&flags, 4, true);
    EXPECT_EQ(flags, 16);
    int64_t wide = 0;
    BitUtil::SetIndex(&wide, 40, true);
    EXPECT_EQ(wide, int64_t{1} << 40);
    BitUtil::SetMask(&wide, wide, false);
    EXPECT_EQ(wide, 0);
}

TEST(EnumAndDictionaryUtil, TextForms) {
    EXPECT_EQ(Korvo::EnumUtil::ToInt(Small::A), -3);
    EXPECT_EQ(Korvo::EnumUtil::ToInt(P), 7);
    EXPECT_EQ(Korvo::DictionaryUtil::ToPairString(std::map<std::string, int>{}), "{}");
    // A comma follows the last pair too, while an empty map gives just the braces.
    EXPECT_EQ(Korvo::DictionaryUtil::ToPairString(std::map<std::string, int>{{"a", 1}}), "{\n{a: 1},\n}");
    EXPECT_EQ(Korvo::DictionaryUtil::ToPairString(std::map<int, float>{{1, 0.5f}, {2, 2.0f}}),
              "{\n{1: 0.5},\n{2: 2},\n}");
}
