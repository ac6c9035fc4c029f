/*
 * Checks a single cubic segment: its coefficients and tangents, the closest-point search, and the
 * sample table that converts between curve time and arc length. The table is built when a length
 * is asked for and dropped when the length tolerance changes, so several tests look at its
 * validity around such a call. Expected values come from curves simple enough to work out by hand,
 * or from a dense chord sum.
 */
#include <gtest/gtest.h>

#include "extensions/CubicSpline.h"

using engine::Vector3;
using EngineExtensions::CubicSpline;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

CubicSpline Straight() {
    CubicSpline s;
    // Inner control points at one and two thirds of the chord give constant speed, so time and
    // length are proportional: time 0.25 lies at length 2.5 of 10.
    s.SetBezierCurve({0, 0, 0}, {0, 0, 10.f / 3.f}, {0, 0, 20.f / 3.f}, {0, 0, 10});
    return s;
}

}  // namespace

TEST(CubicSpline, StraightSegmentTableHasOnlyItsEnds) {
    CubicSpline s = Straight();
    EXPECT_FALSE(s.isSamplesValid());
    EXPECT_NEAR(s.length(), 10.f, 0.01f);
    ASSERT_EQ(s.samples().size(), 2u);
    EXPECT_EQ(s.samples()[0], (CubicSpline::Sample{0.f, 0.f}));
    EXPECT_EQ(s.samples()[1].time, 1.f);
    EXPECT_NEAR(s.GetLength(0.25f), 2.5f, 0.01f);
    EXPECT_NEAR(s.GetLocationByLength(7.5f), 0.75f, 0.001f);
    EXPECT_EQ(s.GetLocationByLength(-1.f), 0.f);
    EXPECT_EQ(s.GetLocationByLength(11.f), 1.f);
    EXPECT_EQ(s.GetLength(2.f), s.length());
    EXPECT_EQ(s.GetLength(-1.f), 0.f);
}

TEST(CubicSpline, CurvedTableStaysWithinTheTolerance) {
    CubicSpline s;
    s.SetBezierCurve({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0});
    s.SetLengthError(0.001f);
    const float total = s.length();
    EXPECT_GT(s.samples().size(), 2u);
    // Fine chord sum as the reference.
    float reference = 0.f;
    Vector3 prev = s.GetPoint(0.f);
    for (int i = 1; i <= 20000; ++i) {
        const Vector3 p = s.GetPoint(static_cast<float>(i) / 20000.f);
        reference += Vector3::Distance(prev, p);
        prev = p;
    }
    EXPECT_NEAR(total, reference, 0.01f);
    // Going from time to length and back must return the starting time, which ties the two lookups
    // together.
    for (float t : {0.1f, 0.33f, 0.5f, 0.9f}) {
        EXPECT_NEAR(s.GetLocationByLength(s.GetLength(t)), t, 1e-3f) << t;
    }
}

TEST(CubicSpline, LengthErrorIsClampedAndClearsTheTable) {
    CubicSpline s = Straight();
    (void)s.length();
    EXPECT_TRUE(s.isSamplesValid());
    // The tolerance is held within 0.001 to 1000, so 0 becomes 0.001 and 5000 becomes 1000.
    s.SetLengthError(0.f);
    EXPECT_EQ(s.lengthError(), 0.001f);
    EXPECT_FALSE(s.isSamplesValid());
    s.SetLengthError(5000.f);
    EXPECT_EQ(s.lengthError(), 1000.f);
}

TEST(CubicSpline, CoefficientsOfBothKinds) {
    CubicSpline b;
    b.SetBezierCurve({1, 0, 0}, {2, 1, 0}, {3, 1, 0}, {4, 0, 0});
    ExpectNear(b.GetPoint(0.f), {1, 0, 0});
    ExpectNear(b.GetPoint(1.f), {4, 0, 0});
    // At the start the derivative is 3 × (second - first control point) = 3 × (1, 1, 0).
    ExpectNear(b.GetDerivative(0.f), {3, 3, 0});

    // Catmull-Rom through (0,0,0) -> (1,0,0) with neighbours (-1,0,0), (2,0,0).
    CubicSpline c;
    c.SetCardinalCurve({-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 0.5f);
    ExpectNear(c.GetPoint(0.f), {0, 0, 0});
    ExpectNear(c.GetPoint(1.f), {1, 0, 0});
    ExpectNear(c.GetPoint(0.5f), {0.5f, 0, 0});
    // Tension 0.5 times the span between the neighbours of the start, 1 - (-1) = 2, gives a slope
    // of 1.
    ExpectNear(c.GetDerivative(0.f), {1, 0, 0});
    ExpectNear(c.GetSecondDerivative(0.5f), {0, 0, 0});
}

TEST(CubicSpline, TangentOfADegenerateEndIsEstimated) {
    CubicSpline s;
    s.SetBezierCurve({0, 0, 0}, {0, 0, 0}, {10, 0, 10}, {10, 0, 20});
    EXPECT_LT(s.GetDerivative(0.f).sqrMagnitude(), 1e-10f);
    // The first two control points coincide, so the derivative at 0 vanishes; the expected
    // direction is extrapolated in a straight line from the derivatives at 0.02 and 0.04.
    const Vector3 expected = (2.f * s.GetDerivative(0.02f) - s.GetDerivative(0.04f)).normalized();
    const Vector3 tangent = s.GetTangent(0.f);
    EXPECT_NEAR(tangent.magnitude(), 1.f, 1e-5f);
    ExpectNear(tangent, expected, 1e-5f);

    CubicSpline point;
    point.SetBezierCurve({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    ExpectNear(point.GetTangent(0.5f), Vector3::zero);
    EXPECT_EQ(point.length(), 0.f);
    EXPECT_EQ(point.GetLocationByLength(0.f), 1.f);  // at or above the total (0)
}

TEST(CubicSpline, ClosestLocation) {
    CubicSpline s = Straight();
    // The nearest point on the line is (0, 0, 4), which is 4 of 10 along it.
    EXPECT_NEAR(s.GetClosestLocation({3, 0, 4}, 8), 0.4f, 1e-4f);
    EXPECT_EQ(s.GetClosestLocation({3, 0, 4}, 0), 0.f);
    EXPECT_NEAR(s.GetClosestLocation({0, 0, 50}, 4), 1.f, 1e-6f);
}

TEST(CubicSpline, CopyTakesTheTableOrDropsTheOwn) {
    CubicSpline a = Straight();
    (void)a.length();
    CubicSpline b;
    b.Copy(a);
    EXPECT_TRUE(b.isSamplesValid());
    EXPECT_EQ(b.samples(), a.samples());

    // A source without a table must not leave the copy with the old curve's table.
    CubicSpline c;
    c.SetBezierCurve({0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3});
    b.Copy(c);
    EXPECT_NEAR(b.length(), 3.f, 0.01f);
}
