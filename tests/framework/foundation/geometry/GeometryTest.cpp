/*
 * Checks the geometry helpers on small values that can be worked out by hand: polygon and triangle
 * tests, vector rotation and snapping, rounding and division, disk mapping and rectangles. Many
 * cases sit on a boundary, such as a point on an edge, a tie, a zero divisor or an overflowing
 * value, because that is where the helpers' conventions show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/Random.h"
#include "framework/foundation/geometry/MathUtility.h"
#include "framework/foundation/geometry/RectUtil.h"
#include "framework/foundation/geometry/Vector2Extensions.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "lang/Exceptions.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using Korvo::Engine::RectUtil;
using Korvo::Engine::VectorUtil;
using KorvoCommon::MathUtility;
using KorvoCommon::Vector2Extensions;

namespace {

// Compares per component with a tolerance of 1e-6, as rotating and normalising can leave small
// float errors; what names the failing case.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

}  // namespace

TEST(GeometryTest, PointInPolygonOnEdgesAndInBothWindings) {
    std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    std::vector<Vector2> reversed(square.rbegin(), square.rend());
    struct Case {
        Vector2 point;
        bool inside;
    };
    // (2, 1) and (1, 0) lie on edges and count as inside, whichever way the polygon is wound.
    const Case cases[] = {
        {{1, 1}, true}, {{2, 1}, true}, {{1, 0}, true}, {{3, 1}, false}, {{-0.5f, 1}, false}};
    for (const auto* polygon : {&square, &reversed}) {
        for (const auto& c : cases) {
            EXPECT_EQ(VectorUtil::InPolygon(c.point, *polygon), c.inside) << c.point.x << "," << c.point.y;
            EXPECT_EQ(VectorUtil::PointInPolygon(c.point, *polygon), c.inside)
                << c.point.x << "," << c.point.y;
        }
    }
    // A concave polygon: the notch is outside for the even-odd test.
    std::vector<Vector2> u{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // A ray to the right from (1.5, 2) crosses the sides at x = 2 and 3, an even number, so the
    // point is outside; from (0.5, 2) it crosses 1, 2 and 3, an odd number.
    EXPECT_FALSE(VectorUtil::InPolygon({1.5f, 2}, u));
    EXPECT_TRUE(VectorUtil::InPolygon({0.5f, 2}, u));
    EXPECT_FALSE(VectorUtil::InPolygon({0, 0}, std::vector<Vector2>{{0, 0}}));
    EXPECT_TRUE(VectorUtil::PointInPolygon({5, 5}, std::vector<Vector2>{}));

    EXPECT_TRUE(VectorUtil::PointInTriangle({0.2f, 0.2f}, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_TRUE(VectorUtil::PointInTriangle({0.5f, 0}, {0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(VectorUtil::PointInTriangle({1, 1}, {0, 0}, {1, 0}, {0, 1}));
}

TEST(GeometryTest, VectorHelpers) {
    EXPECT_EQ(VectorUtil::GetV2IntCrossIdx({0, 1}), 0);
    EXPECT_EQ(VectorUtil::GetV2IntCrossIdx({-1, 0}), 3);
    EXPECT_EQ(VectorUtil::GetV2IntCrossIdx({1, 1}), -1);
    ExpectNear(VectorUtil::Rotate90({1, 0}), {0, 1}, "Rotate90");
    ExpectNear(VectorUtil::RotateN90({1, 0}), {0, -1}, "RotateN90");
    // The result is a fraction of the axis, not a length: dot product 4 over squared length 4
    // gives 1. A zero axis gives 0.
    EXPECT_EQ(VectorUtil::Project({2, 2}, {2, 0}), 1.0f);
    EXPECT_EQ(VectorUtil::Project({2, 2}, {0, 0}), 0.0f);
    EXPECT_EQ(VectorUtil::SqrDcmp(1e-11), 0);
    EXPECT_EQ(VectorUtil::Dcmp(-1e-4), -1);

    // The fixed seed makes the run repeatable, and anyNonZero catches a generator that returns
    // only zeros, which the range check would accept.
    engine::Random::InitState(11);
    bool anyNonZero = false;
    for (int i = 0; i < 8; ++i) {
        const Vector2 v = VectorUtil::RandomVector2();
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1);
        anyNonZero = anyNonZero || v.x != 0 || v.y != 0;
    }
    EXPECT_TRUE(anyNonZero);
}

TEST(GeometryTest, SnapRotateAndDivide) {
    ExpectNear(Vector2Extensions::Snap2WSADDiagonal({1, 1}), {0.70710677f, 0.70710677f}, "diagonal");
    // (1, 1) is equally close to right and up, and the first candidate wins; the zero vector ties
    // everywhere and lands on (1, 0) too.
    ExpectNear(Vector2Extensions::Snap2WSAD({1, 1}), {1, 0}, "tie keeps the earlier");
    ExpectNear(Vector2Extensions::Snap2WSAD({0, 0}), {1, 0}, "zero");
    ExpectNear(Vector2Extensions::Snap2WSAD({-1, -3}), {0, -1}, "down");
    // Positive angles turn clockwise here, opposite to VectorUtil::Rotate90. Rotate takes degrees
    // but SelfRotate radians, where 1.5707964 is a quarter turn.
    ExpectNear(Vector2Extensions::Rotate({1, 0}, 90), {0, -1}, "Rotate");
    Vector2 v{1, 0};
    Vector2Extensions::SelfRotate(v, 1.5707964f);
    ExpectNear(v, {0, -1}, "SelfRotate");
    Vector2Extensions::SelfDivide(v, 0);
    ExpectNear(v, {0, 0}, "divide by 0");
    ExpectNear(Vector2Extensions::ScaleX({2, 3}, 2), {4, 3}, "ScaleX");
}

TEST(GeometryTest, MathUtility) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. NaN becomes 0, and 1e20 is
    // clamped to the largest int.
    EXPECT_EQ(MathUtility::ToVec2Int({2.5f, 3.5f}), (Vector2Int{2, 4}));
    EXPECT_EQ(MathUtility::ToVec2Int({NAN, 1e20f}), (Vector2Int{0, 2147483647}));
    EXPECT_EQ(MathUtility::SacleVec2ToInt(1.25f, -1.25f, 2), (Vector2Int{2, -2}));
    struct Div {
        std::int32_t x, y, expected;
        std::uint32_t unsignedExpected;
    };
    // The signed and unsigned overloads differ for 0 divided by 5: signed gives 1, unsigned 0.
    for (const Div& d : {Div{0, 5, 1, 0}, Div{5, 5, 1, 1}, Div{6, 5, 2, 2}}) {
        EXPECT_EQ(MathUtility::DivideRoundUp(d.x, d.y), d.expected) << d.x;
        EXPECT_EQ(
            MathUtility::DivideRoundUp(static_cast<std::uint32_t>(d.x), static_cast<std::uint32_t>(d.y)),
            d.unsignedExpected)
            << d.x;
    }
    EXPECT_EQ(MathUtility::DivideRoundUp(2147483647, 2), 1073741824);  // no overflow in x + y - 1
    EXPECT_THROW(MathUtility::DivideRoundUp(1, 0), lang::DivideByZeroException);
    EXPECT_TRUE(MathUtility::InRange(10.5, 10, 0.5, 0));
    EXPECT_FALSE(MathUtility::InRange(9.5, 10, 0.5, 0));
    EXPECT_EQ(MathUtility::Divide(1, 0), 0.0f);
    ExpectNear(MathUtility::Forward2Up({-1, 0}), {0, 1}, "Forward2Up");
    ExpectNear(MathUtility::GetUpVector({1, -2}), {-1, 2}, "GetUpVector");

    // The two mappings undo each other.
    for (Vector2 p : {Vector2{0.3f, 0.4f}, Vector2{-0.5f, 0.1f}, Vector2{0.1f, -0.9f}, Vector2{0, 0}}) {
        const Vector2 square = MathUtility::Disk2SquareMapping(p);
        ExpectNear(MathUtility::Square2DiskMapping(square), p, "round trip");
    }
    // The point has length 1 and a larger component of 0.8, so scaling by 1 / 0.8 gives (0.75, 1):
    // the rim of the disk lands on the edge of the square.
    ExpectNear(MathUtility::Disk2SquareMapping({0.6f, 0.8f}), {0.75f, 1.0f}, "disk to square");
}

TEST(GeometryTest, RectValues) {
    const Rect a(0, 0, 1, 1), b(2, -1, 1, 1);
    // The union spans x from 0 to 3 and y from -1 to 1, hence width 3 and height 2.
    EXPECT_EQ(RectUtil::AddRect(a, b), Rect(0, -1, 3, 2));
    Rect c = a;
    RectUtil::AddPoint(&c, {-1, 3});
    EXPECT_EQ(c, Rect(-1, 0, 2, 3));
    EXPECT_EQ(RectUtil::MulRate(b, 2), Rect(4, -2, 2, 2));
    EXPECT_EQ(RectUtil::CenterSizeRect(1, 1, 2, 4), Rect(0, -1, 2, 4));
    // The y axis grows upwards, so the top of b is -1 + 1 = 0.
    ExpectNear(RectUtil::LeftTop(b), {2, 0}, "LeftTop");
    ExpectNear(RectUtil::RightBottom(b), {3, -1}, "RightBottom");
    EXPECT_THROW(RectUtil::MulRate(nullptr, 2), lang::ArgumentNullException);
}
