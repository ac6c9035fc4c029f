/*
 * Checks the geometry, rounding, combinatorics and Fixed helpers of MathUtils, along with axis
 * conversion and the bool vectors. Larger groups run from tables whose rows hold inputs and
 * expected outputs. Many functions answer through reference parameters and use the return value
 * for a count or for success, so the tests look at both. Floating-point results are compared with
 * a tolerance where trigonometry or division leaves small errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "extensions/Axis.h"
#include "extensions/BoolVectors.h"
#include "extensions/MathUtils.h"
#include "extensions/PolarVector2.h"

using namespace EngineExtensions;
using engine::Vector2;
using engine::Vector3;
using MU = MathUtils;

namespace {
// Compares component by component, so a failure names the coordinate that is off.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
}  // namespace

// A sector is a direction and a half-angle in degrees. Directions 0 and 40 with half-angle 30
// cover -30 to 30 and 10 to 70; they share 10 to 30, which is direction 20 with half-angle 10. On
// the far side the sectors end at 70 and 330, giving direction 200 and half-angle (70 - 330) / 2 =
// -130, where the minus sign means no overlap there.
TEST(MathUtils, SectorIntersection) {
    struct Case {
        float d1, h1, d2, h2;
        int count;
        float rd1, rh1, rd2, rh2;
    };
    const Case cases[] = {
        {0, 30, 40, 30, 1, 20, 10, 200, -130},     // one overlap on the counter-clockwise side
        {40, 30, 0, 30, 1, 20, 10, 200, -130},     // the same with the sectors exchanged
        {0, 170, 180, 170, 2, 90, 80, 270, 80},    // two overlaps, on both sides
        {0, 90, 10, 20, 1, 10, 20, 0, 0},          // sector 2 inside sector 1
        {350, 10, 10, 5, 0, 0, 0, 0, 0},           // apart across 0: d is 20
        {-720, 30, 20, 30, 1, 10, 20, 190, -140},  // directions reduced to one turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d1) + " " + std::to_string(c.d2));
        float rd1 = -1, rh1 = -1, rd2 = -1, rh2 = -1;
        const int n = MU::GetSectorIntersection(c.d1, c.h1, c.d2, c.h2, rd1, rh1, rd2, rh2);
        EXPECT_EQ(n, c.count);
        // With no overlap the output values are not checked, so callers should look at the count
        // first.
        if (c.count == 0) continue;
        EXPECT_FLOAT_EQ(rd1, c.rd1);
        EXPECT_FLOAT_EQ(rh1, c.rh1);
        // The second pair is compared when it is a real overlap or when the row expects a negative
        // half-angle. The row with sector 2 inside sector 1 holds zeros there and is left out.
        if (c.count == 2 || c.rh2 < 0) {
            EXPECT_FLOAT_EQ(rd2, c.rd2);
            EXPECT_FLOAT_EQ(rh2, c.rh2);
        }
    }
}

// The first result lies on segment A and the second on segment B. In the last row the infinite
// lines meet at (2, 0, 0), outside both segments, so the answer is the end of A and the start of
// B.
TEST(MathUtils, ClosestPointsBetweenSegments) {
    struct Case {
        Vector3 a0, a1, b0, b1, pa, pb;
    };
    const Case cases[] = {
        // Crossing: both parameters inside.
        {{-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, {0, 0, 0}, {0, 0, 1}},
        // Parallel: equal candidates keep the second (the end of A).
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, {1, 0, 0}, {1, 1, 0}},
        // Parallel with the start of A strictly closer.
        {{0, 0, 0}, {1, 0, 0}, {-2, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}},
        // A's parameter beyond its end: clamped to the end, B's closest point to it.
        {{0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, {1, 0, 0}, {3, 0, 0}},
        // Both beyond: the ends meet.
        {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 3, 0}, {1, 0, 0}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        Vector3 pa, pb;
        MU::ClosestPointBetweenSegments(c.a0, c.a1, c.b0, c.b1, pa, pb);
        ExpectNear(pa, c.pa);
        ExpectNear(pb, c.pb);
    }
}

TEST(MathUtils, RoundingAndText) {
    // Two digits of 123456 means rounding 12.3456 to 12 and scaling back by 10000. For 125 the
    // scaled value 12.5 is a tie and becomes 12.
    EXPECT_DOUBLE_EQ(MU::RoundToSignificantDigits(123456, 2), 120000);
    EXPECT_DOUBLE_EQ(MU::RoundToSignificantDigits(0.012345, 3), 0.0123);
    EXPECT_DOUBLE_EQ(MU::RoundToSignificantDigits(125, 2), 120);  // half to even
    EXPECT_DOUBLE_EQ(MU::RoundToSignificantDigits(-0.5, 3), -0.5);
    EXPECT_DOUBLE_EQ(MU::RoundToSignificantDigits(0, 3), 0);
    EXPECT_FLOAT_EQ(MU::RoundToSignificantDigitsFloat(3.14159f, 3), 3.14f);

    // This numbering has no zero digit: the letters stand for 1 to 26. So 52 is 1 x 26 + 26, "AZ",
    // and 702 is 26 x 26 + 26, "ZZ", after which a third letter is needed.
    const std::pair<int, const char*> columns[] = {{1, "A"},   {25, "Y"},  {26, "Z"},   {27, "AA"},
                                                   {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [n, text] : columns)
        EXPECT_EQ(MU::FormatBase26Excel(n), std::string(text)) << n;
    // Zero and negative numbers have no such form and give an empty optional.
    EXPECT_FALSE(MU::FormatBase26Excel(0).has_value());
    EXPECT_FALSE(MU::FormatBase26Excel(-3).has_value());
}

TEST(MathUtils, DitheringMatrix) {
    auto four = MU::CreateOrderedDitheringMatrix(4);
    // An assertion that ends the test is needed here, since the next check dereferences the
    // optional.
    ASSERT_TRUE(four.has_value());
    // The large matrix follows from the small one: an entry is 4 times the 2 x 2 value at (row %
    // 2, column % 2) plus the value at (row / 2, column / 2). Row 0, column 3 gives 4 x 3 + 3 =
    // 15. The values 0 to 15 occur once each.
    EXPECT_EQ(*four,
              MultiArray<int32_t>::FromRows({{0, 12, 3, 15}, {8, 4, 11, 7}, {2, 14, 1, 13}, {10, 6, 9, 5}}));
    EXPECT_EQ(*MU::CreateOrderedDitheringMatrix(2), MultiArray<int32_t>::FromRows({{0, 3}, {2, 1}}));
    engine::LogCapture log;
    // 1 is a power of two but too small; 3 and 6 are not powers of two. Each refusal logs one
    // error.
    for (int size : {1, 3, 6})
        EXPECT_FALSE(MU::CreateOrderedDitheringMatrix(size).has_value());
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Size of ordered dithering matrix must be larger than 1 and be power of 2."));
}

TEST(MathUtils, Combinatorics) {
    std::vector<std::vector<int32_t>> seen;
    auto record = [&](const std::vector<int32_t>& c) { seen.push_back(c); };
    MU::Combining(4, 2, record);
    EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    seen.clear();
    // The vector says how many copies of each index exist. With two of index 0 and one of index 1,
    // the pairs are {0, 0} and {0, 1}; {1, 1} would need a second 1.
    MU::Combining(std::vector<int32_t>{2, 1}, 2, record);
    EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{0, 0}, {0, 1}}));
    seen.clear();
    // Asking for more items than exist, 3 out of 2, never calls the callback.
    MU::Combining(2, 3, record);
    MU::Combining(std::vector<int32_t>{1, 1}, 3, record);
    EXPECT_TRUE(seen.empty());

    std::vector<int> items{1, 2, 3};
    std::vector<std::string> perms;
    // The bounds 0 and 2 are both inclusive. The array is rearranged in place and the callback
    // sees that same array, so it must copy what it keeps. "321" before "312" comes from swapping
    // into place, not from sorting, and the array ends in its starting order.
    MU::Permute<int>(items, 0, 2, [&](std::vector<int>& a) {
        perms.push_back(std::to_string(a[0]) + std::to_string(a[1]) + std::to_string(a[2]));
    });
    EXPECT_EQ(perms, (std::vector<std::string>{"123", "132", "213", "231", "321", "312"}));
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3}));
}

TEST(MathUtils, AnglesAndQueries) {
    // Angles start at up, (0, 1), and grow counter-clockwise, so right is -90 and left is 90.
    EXPECT_FLOAT_EQ(MU::VectorToEulerAngle(Vector2(1, 0)), -90.f);
    const Vector2 left = MU::EulerAngleToDirection(90);
    EXPECT_NEAR(left.x, -1.f, 1e-6f);
    EXPECT_NEAR(left.y, 0.f, 1e-6f);
    const Vector2 polar = PolarVector2{90.f, 2.f};
    EXPECT_NEAR(polar.x, -2.f, 1e-6f);

    // A point on an edge counts as inside.
    EXPECT_TRUE(MU::IsPointInTriangle(Vector2(0.5f, 0), Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));
    EXPECT_FALSE(MU::IsPointInTriangle(Vector2(1, 1), Vector2(0, 0), Vector2(1, 0), Vector2(0, 1)));

    Vector3 hit;
    EXPECT_TRUE(
        MU::RayIntersectPlane(Vector3(0, 5, 0), Vector3(0, -1, 0), Vector3(0, 0, 0), Vector3(0, 1, 0), hit));
    ExpectNear(hit, Vector3(0, 0, 0));
    EXPECT_FALSE(
        MU::RayIntersectPlane(Vector3(0, 5, 0), Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0, 1, 0), hit));
    // A ray parallel to the plane reports failure and sets the hit point to the ray's origin.
    ExpectNear(hit, Vector3(0, 5, 0));
    // A start on the plane itself, at distance zero, is not counted as a hit.
    EXPECT_FALSE(
        MU::RayIntersectPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 0), Vector3(0, 1, 0), hit));

    EXPECT_FLOAT_EQ(MU::ClosestPointOnSegmentFactor(Vector2(5, 0), Vector2(0, 0), Vector2(1, 0)), 1.f);
    // A segment of zero length gives factor 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(MU::ClosestPointOnSegmentFactor(Vector2(5, 0), Vector2(1, 1), Vector2(1, 1)), 0.f);
    EXPECT_FLOAT_EQ(MU::ClosestPointOnRayFactor(Vector3(-5, 0, 0), Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.f);
    // The point is first dropped onto the circle's plane, giving (3, 0, 0), then pulled in to the
    // radius.
    ExpectNear(MU::ClosestPointInCircle(Vector3(3, 2, 0), Vector3(0, 0, 0), Vector3(0, 1, 0), 1),
               Vector3(1, 0, 0));
    ExpectNear(MU::ClosestPointInSphere(Vector3(0, 4, 0), Vector3(0, 0, 0), 2), Vector3(0, 2, 0));
    // The bounds are reversed and are not put in order: x = 0 is below the minimum 1 and becomes
    // 1, while y = 5 is above the maximum 0 and becomes 0.
    EXPECT_EQ(MU::Clamp(Vector2(0, 5), Vector2(1, 1), Vector2(0, 0)), Vector2(1, 0));

    // Inside a 90-degree sector: only the elevation counts; outside: distance to the edge.
    EXPECT_NEAR(MU::AngleBetweenVectorAndSector(Vector3(1, 0, 0.2f), Vector3(0, 1, 0), Vector3(1, 0, 0), 90),
                0, 1e-3);
    EXPECT_NEAR(MU::AngleBetweenVectorAndSector(Vector3(1, 1, 0), Vector3(0, 1, 0), Vector3(1, 0, 0), 90), 45,
                1e-3);
    // This vector is 90 degrees from the sector's middle and the sector reaches 45 to each side,
    // which leaves 45.
    EXPECT_NEAR(MU::AngleBetweenVectorAndSector(Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(1, 0, 0), 90), 45,
                1e-3);

    float distance = 0, fov = 0;
    // The overloads differ in which argument is written: the variable receives the answer. A
    // 90-degree view of size 2 needs distance 1, as 2 = 2 x 1 x tan(45).
    MU::DollyZoom(90.f, 2.f, distance);
    EXPECT_NEAR(distance, 1.f, 1e-5f);
    MU::DollyZoom(fov, 2.f, 1.f);
    EXPECT_NEAR(fov, 90.f, 1e-4f);
}

TEST(MathUtils, FixedHelpers) {
    EXPECT_EQ(MU::Sqrt(Fixed(2)).rawValue, 1414);
    // The root of 0.001 is about 0.0316, which rounds to 32 thousandths.
    EXPECT_EQ(MU::Sqrt(Fixed::FromRaw(1)).rawValue, 32);
    EXPECT_EQ(MU::Sqrt(Fixed(0)).rawValue, 0);
    EXPECT_EQ(MU::Sqrt(Fixed(-4)).rawValue, 0);
    // Ties go away from zero here, so -2.5 gives -3, while intValue rounds the same number to -2.
    EXPECT_EQ(MU::Round(Fixed::FromRaw(-2500)).rawValue, -3000);
    EXPECT_EQ(MU::Round(Fixed::FromRaw(500)).rawValue, 1000);
    EXPECT_EQ(MU::Round(Fixed::FromRaw(2499)).rawValue, 2000);
    EXPECT_EQ(MU::Abs(Fixed::FromRaw(-5)).rawValue, 5);
    // The smallest value has no positive counterpart in 32 bits, so it stays negative.
    EXPECT_EQ(MU::Abs(Fixed::minValue()), Fixed::minValue());
    EXPECT_EQ(MU::Clamp(Fixed(5), Fixed(0), Fixed(3)), Fixed(3));
    EXPECT_EQ(MU::Min(Fixed(1), Fixed(2)), Fixed(1));
}

TEST(AxisUtils, ConversionsAndRelations) {
    EXPECT_EQ(AxisUtils::ToAxis(Vector3(0, 0, 0)), Axis::None);
    // The component with the largest magnitude decides, and on a tie the later axis wins: Y over X
    // here, Z over both below.
    EXPECT_EQ(AxisUtils::ToAxis(Vector3(1, 1, 0)), Axis::PositiveY);
    EXPECT_EQ(AxisUtils::ToAxis(Vector3(-2, 1, 0)), Axis::NegativeX);
    EXPECT_EQ(AxisUtils::ToAxis(Vector3(1, 1, 1)), Axis::PositiveZ);
    EXPECT_EQ(AxisUtils::ToVector(Axis::NegativeY), Vector3(0, -1, 0));
    EXPECT_EQ(AxisUtils::ToVector(Axis::Z), Vector3(0, 0, 1));
    // A plane names no single direction, so it converts to the zero vector, and Reverse leaves it
    // as it is.
    EXPECT_EQ(AxisUtils::ToVector(Axis::XY), Vector3(0, 0, 0));
    EXPECT_EQ(AxisUtils::Reverse(Axis::PositiveZ), Axis::NegativeZ);
    EXPECT_EQ(AxisUtils::Reverse(Axis::XY), Axis::XY);
    EXPECT_EQ(AxisUtils::RelationBetween(Axis::NegativeX, Axis::PositiveX), AxisRelation::Opposite);
    EXPECT_EQ(AxisUtils::RelationBetween(Axis::PositiveX, Axis::PositiveY), AxisRelation::Vertical);
    EXPECT_TRUE(AxisUtils::IsPositive(Axis::PositiveZ));
    EXPECT_TRUE(AxisUtils::IsPositive(Axis::None));
    EXPECT_FALSE(AxisUtils::IsPositive(Axis::NegativeX));
    EXPECT_TRUE(bool3::AllTrue().allTrue());
    EXPECT_TRUE((bool2{false, true}).anyTrue());
    EXPECT_FALSE((bool4{true, true, false, true}).allTrue());
}
