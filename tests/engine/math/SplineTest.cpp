/*
 * Checks that positions and tangents on a spline are looked up by fraction of arc length, using a
 * straight path, a bent one and inputs with no length. Each test builds its own splines from knots
 * and compares length, position and tangent with values worked out by hand, so nothing carries
 * over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Spline.h"

using engine::Spline;
using engine::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3F) {
    return (a - b).magnitude() < eps;
}

TEST(Spline, AStraightPathMeasuresItsLengthAndEvenFractions) {
    const Spline line({{0, 10, 0}, {0, 6, 0}, {0, 1.5F, 0}});
    EXPECT_NEAR(line.GetLength(), 8.5F, 1e-3F);
    EXPECT_TRUE(Near(line.EvaluatePosition(0.0F), {0, 10, 0}));
    EXPECT_TRUE(Near(line.EvaluatePosition(1.0F), {0, 1.5F, 0}));
    // Fractions of the arc length, not of the knots: 4.25 along is y 5.75.
    EXPECT_TRUE(Near(line.EvaluatePosition(0.5F), {0, 5.75F, 0}));
    EXPECT_TRUE(Near(line.EvaluateTangent(0.3F), {0, -1, 0}));
    // Outside 0..1 the ends hold.
    EXPECT_TRUE(Near(line.EvaluatePosition(-0.2F), {0, 10, 0}));
    EXPECT_TRUE(Near(line.EvaluatePosition(1.7F), {0, 1.5F, 0}));
}

TEST(Spline, ACurvePassesItsKnotsAndEqualStepsCoverEqualLengths) {
    const Spline curve({{0, 0, 0}, {2, 3, 0}, {5, 3, 0}, {6, 0, 0}});
    const float length = curve.GetLength();
    EXPECT_GT(length, (Vector3(6, 0, 0) - Vector3(0, 0, 0)).magnitude());
    EXPECT_TRUE(Near(curve.EvaluatePosition(0.0F), {0, 0, 0}));
    EXPECT_TRUE(Near(curve.EvaluatePosition(1.0F), {6, 0, 0}));
    const int n = 40;
    const float step = length / n;
    for (int i = 0; i < n; ++i) {
        const float chord = (curve.EvaluatePosition(static_cast<float>(i + 1) / n) -
                             curve.EvaluatePosition(static_cast<float>(i) / n))
                                .magnitude();
        // The chord stands in for the arc between two samples and falls slightly short of it where
        // the path bends, hence the 5% margin. Uneven speed along the curve would show up as
        // chords well off the step.
        EXPECT_NEAR(chord, step, step * 0.05F) << i;
    }
}

TEST(Spline, OneKnotOrNoneHasNoLength) {
    const Spline point({{1, 2, 3}});
    EXPECT_EQ(point.GetLength(), 0.0F);
    EXPECT_TRUE(Near(point.EvaluatePosition(0.5F), {1, 2, 3}));
    EXPECT_TRUE(Near(point.EvaluateTangent(0.5F), {0, 0, 0}));
    const Spline none;
    EXPECT_EQ(none.GetLength(), 0.0F);
    EXPECT_TRUE(Near(none.EvaluatePosition(0.5F), {0, 0, 0}));
    // Two equal knots span zero length, so dividing by that length would give NaN; only a finite
    // result is required.
    EXPECT_TRUE(std::isfinite(Spline({{1, 1, 0}, {1, 1, 0}}).EvaluatePosition(0.5F).x));
}

}  // namespace
