/*
 * Checks rotations mainly by what they do to vectors, and otherwise by comparing them with
 * rotations built another way. Because q and -q turn vectors alike, ExpectSameRotation ignores the
 * sign, while the == operator does not, so the choice between them matters in each test. Angles
 * are in degrees, and a product applies its right-hand factor first. Degenerate inputs such as
 * zero vectors, opposite directions and the gimbal poles have their own cases, since the usual
 * formulas break down there.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// The default tolerance suits unit-length results; larger values such as angles in degrees pass
// their own.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

// Same rotation (q and -q both count).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5F) {
    // The dot product is the cosine of half the angle between the rotations, so 1e-5 accepts about
    // half a degree. Both arguments must be unit length, or the length would distort the result.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0F, tolerance) << a.ToString() << " vs " << b.ToString();
}

}  // namespace

TEST(Quaternion, IdentityAndDotEquality) {
    EXPECT_EQ(Quaternion::identity, Quaternion(0, 0, 0, 1));
    EXPECT_TRUE(Quaternion::identity * Vector3(1, 2, 3) == Vector3(1, 2, 3));
    // "Is identity" is a dot product above 0.999999 with identity.
    EXPECT_EQ(Quaternion::Euler(0, 0, 0.1F), Quaternion::identity);  // cos(0.05°) = 0.99999962
    EXPECT_NE(Quaternion::Euler(0, 0, 0.2F), Quaternion::identity);  // cos(0.1°) = 0.99999848
    // -q is the same rotation, but == compares the dot product, as the engine does.
    EXPECT_NE(Quaternion(0, 0, 0, -1), Quaternion::identity);
    // Equals compares the components exactly, so a z of 1e-7 is enough to differ, though the dot
    // product is still 1.
    EXPECT_FALSE(Quaternion(0, 0, 0, 1).Equals(Quaternion(0, 0, 0.0000001F, 1)));
}

// The rows fix the turning direction: a positive quarter turn about up takes forward to right, and
// one about right takes up to forward. A flipped sign convention would fail here even if
// composition and inverse stayed consistent.
TEST(Quaternion, RotatesTheAxesByKnownAngles) {
    struct Case {
        Quaternion q;
        Vector3 in, out;
    } cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, Vector3::right},
        {Quaternion::AngleAxis(90, Vector3::up), Vector3::right, Vector3::back},
        {Quaternion::AngleAxis(90, Vector3::right), Vector3::up, Vector3::forward},
        {Quaternion::AngleAxis(90, Vector3::forward), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(180, Vector3(0, 5, 0)), Vector3::right,
         Vector3::left},  // axis need not be unit
        {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
        {Quaternion::Euler(0, -90, 0), Vector3::forward, Vector3::left},
        // z first, then x, then y: right -> up (z 90) -> forward (x 90) -> right (y 90),
        // and up -> left (z 90) -> left (x 90) -> forward (y 90).
        {Quaternion::Euler(90, 90, 90), Vector3::right, Vector3::right},
        {Quaternion::Euler(90, 90, 90), Vector3::up, Vector3::forward},
    };
    for (const Case& c : cases)
        ExpectNear(c.q * c.in, c.out);
    // A zero axis cannot be normalised, so identity comes back instead of NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

// The rightmost factor acts first, so the 10° roll about z comes before the 20° pitch about x and
// the 30° yaw about y. The arguments stay in x, y, z order.
TEST(Quaternion, EulerIsQyTimesQxTimesQz) {
    Quaternion expected = Quaternion::AngleAxis(30, Vector3::up) * Quaternion::AngleAxis(20, Vector3::right) *
                          Quaternion::AngleAxis(10, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(20, 30, 10), expected);
    ExpectSameRotation(Quaternion::Euler(Vector3(20, 30, 10)), expected);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 0, -90}, {0, 0, 270}},
        {{0, 370, 0}, {0, 10, 0}},    {{45, 100, 200}, {45, 100, 200}},   {{0, 0, 0}, {0, 0, 0}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // This compares degrees, not unit vectors, so the default 1e-5 would be finer than floats
        // near 340 can resolve.
        ExpectNear(e, c.out, 2e-3F);
    }
    // Any rotation survives the round trip, and every angle is in [0, 360).
    for (float x = -170; x <= 180; x += 37)
        for (float y = -360; y <= 360; y += 53)
            for (float z = -200; z <= 400; z += 71) {
                Quaternion q = Quaternion::Euler(x, y, z);
                Vector3 e = q.eulerAngles();
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(e[i], 0.0F);
                    EXPECT_LT(e[i], 360.0F);
                }
                // The angles themselves may differ: a pitch beyond ±90, such as x = -170, returns
                // as another triple for the same turn. So the rotation is rebuilt and compared.
                ExpectSameRotation(Quaternion::Euler(e), q, 2e-5F);
            }
    // Tiny negative angles fold to a value below 360, never to 360 itself.
    Vector3 tiny = Quaternion::Euler(0, 0, -0.00001F).eulerAngles();
    // Floats near 360 are about 3e-5 apart, so 360 - 0.00001 rounds to exactly 360. Simply adding
    // a full turn would therefore break the upper bound.
    EXPECT_LT(tiny.z, 360.0F);
    EXPECT_GE(tiny.z, 0.0F);
}

TEST(Quaternion, EulerAnglesAtTheGimbalPoles) {
    // Straight down / up: x is ±90 and the yaw and roll merge into y.
    Quaternion down = Quaternion::Euler(90, 30, 0);
    Vector3 e = down.eulerAngles();
    // Just the pitch is compared as an angle. At the pole the same rotation has many yaw and roll
    // pairs, so the rest is checked by rebuilding it.
    EXPECT_NEAR(e.x, 90.0F, 1e-3F);
    ExpectSameRotation(Quaternion::Euler(e), down, 1e-5F);
    Quaternion up = Quaternion::Euler(-90, 0, 40);
    e = up.eulerAngles();
    // A pitch of -90 is reported as 270, as angles are folded into [0, 360).
    EXPECT_NEAR(e.x, 270.0F, 1e-3F);
    ExpectSameRotation(Quaternion::Euler(e), up, 1e-5F);
}

TEST(Quaternion, InverseAndComposition) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    Vector3 p(1, 2, 3);
    // The brackets matter: q must turn p first, and the inverse then undoes it.
    ExpectNear(Quaternion::Inverse(q) * (q * p), p);
    Quaternion a = Quaternion::AngleAxis(90, Vector3::up);
    Quaternion b = Quaternion::AngleAxis(90, Vector3::right);
    // (a * b) rotates by b first.
    ExpectNear((a * b) * Vector3::up, a * (b * Vector3::up));
    // b takes up to forward, then a takes forward to right. In the other order a would leave up
    // unchanged and b would give forward.
    ExpectNear((a * b) * Vector3::up, Vector3::right);
}

TEST(Quaternion, AngleAndAngleAxisRoundTrip) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(70, Vector3::up)), 70.0F,
                1e-3F);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(-50, Vector3::right),
                                  Quaternion::AngleAxis(50, Vector3::right)),
                100.0F, 1e-3F);
    // The negated identity is the same rotation, so the angle is 0 even though == calls the two
    // different.
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion(0, 0, 0, -1)), 0.0F);
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0F, 1e-3F);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    // Identity has no axis of its own, so right is reported. Reusing the variables shows that the
    // earlier 120° and axis are overwritten.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0F);
    EXPECT_TRUE(axis.Equals(Vector3::right));
}

// Slerp clamps t to 0..1, so 1.5 stops at b. SlerpUnclamped continues at the same rate: t = 2
// gives 180° and t = -1 gives -90°.
TEST(Quaternion, SlerpEndpointsMidpointsAndClamping) {
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::AngleAxis(90, Vector3::up);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0), a);
    ExpectSameRotation(Quaternion::Slerp(a, b, 1), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5F), Quaternion::AngleAxis(45, Vector3::up));
    ExpectSameRotation(Quaternion::Slerp(a, b, 1.5F), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0F), Quaternion::AngleAxis(180, Vector3::up));
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, -1.0F), Quaternion::AngleAxis(-90, Vector3::up));
    // The shorter arc: b and -b give the same path.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot product of a and negB is negative, so one side has to be negated first. Without
    // that, the halfway point would lie on the long way round, at -135°.
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5F), Quaternion::AngleAxis(45, Vector3::up));
    // Close rotations go through the normalised-lerp branch and stay unit length.
    Quaternion c = Quaternion::AngleAxis(10, Vector3::up);
    Quaternion mid = Quaternion::Slerp(a, c, 0.5F);
    // The plain average of the two has a squared length near 0.998, so this fails if the result is
    // not normalised.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0F, 1e-6F);
    EXPECT_NEAR(Quaternion::Angle(a, mid), 5.0F, 1e-2F);
    ExpectSameRotation(Quaternion::Lerp(a, b, 2.0F), b);
    // Halfway, the normalised lerp matches slerp by symmetry; at other values of t the two may
    // differ.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5F), Quaternion::AngleAxis(45, Vector3::up));
}

// The 90° gap and a 30° limit give a third of the way, leaving 60°. A limit above the gap stops at
// the target instead of overshooting.
TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenDegrees) {
    Quaternion from = Quaternion::identity;
    Quaternion to = Quaternion::AngleAxis(90, Vector3::forward);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0F, 1e-2F);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0F, 1e-2F);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
}

TEST(Quaternion, LookRotationAndFromToRotation) {
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    // The viewing vector has length 2, so the direction counts and not the length.
    Quaternion look = Quaternion::LookRotation(Vector3(0, 0, -2), Vector3::up);
    ExpectNear(look * Vector3::forward, Vector3::back);
    ExpectNear(look * Vector3::up, Vector3::up);
    // This up vector is perpendicular to forward, so it can be met exactly. A slanted one could
    // not, because a rotation keeps right angles.
    Quaternion tilted = Quaternion::LookRotation(Vector3::forward, Vector3(1, 1, 0));
    ExpectNear(tilted * Vector3::up, Vector3(1, 1, 0).normalized());
    // Up parallel to forward: the shortest rotation from +z.
    ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
    {
        // The capture lives for this block, which ties the expected message to the zero-vector
        // call.
        engine::LogCapture capture;
        EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
        EXPECT_TRUE(capture.Contains("Look rotation viewing vector is zero"));
    }

    struct Case {
        Vector3 from, to;
    } cases[] = {
        {Vector3::right, Vector3::up},
        {Vector3(1, 2, 3), Vector3(-3, 0.5F, 2)},
        {Vector3::forward, Vector3::forward * 4.0F},
        {Vector3::forward, Vector3::back},  // opposite
        {Vector3::right, Vector3::left},
        {Vector3(1, 1, 1), Vector3(-1, -1, -1)},
    };
    // Opposite directions have a zero cross product and many valid axes, so the test checks where
    // the vector ends up and not which axis was picked.
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Both sides are normalised because the rotation matches directions and cannot change
        // length, as with forward and forward × 4.
        ExpectNear(q * c.from.normalized(), c.to.normalized());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0F, 1e-5F);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, NormalizeIndexerAndText) {
    Quaternion q(0, 0, 0, 2);
    q.Normalize();
    EXPECT_TRUE(q.Equals(Quaternion::identity));
    // A zero quaternion has no length to divide by, so identity is returned instead of NaN.
    EXPECT_TRUE(Quaternion::Normalize(Quaternion(0, 0, 0, 0)).Equals(Quaternion::identity));
    EXPECT_EQ(Quaternion(1, 2, 3, 4)[3], 4.0F);
    EXPECT_THROW(Quaternion()[4], lang::IndexOutOfRangeException);
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    EXPECT_EQ(Quaternion(0.5F, -0.25F, 0.125F, 0.8F).ToString(), "(0.50000, -0.25000, 0.12500, 0.80000)");
}
