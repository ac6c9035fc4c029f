/*
 * Pins down the arithmetic, geometry, conversions, hashing and text form of the float vectors and
 * their integer counterparts with small hand-worked cases. Two comparisons run through the tests:
 * EXPECT_EQ on float vectors goes through operator==, which forgives tiny differences, while
 * Equals demands exact components. ExpectNear serves the results that come from rotation or
 * repeated steps, where rounding can build up. The tests keep their data in locals, so they do not
 * depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "lang/Exceptions.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {
// Compares component by component with an absolute tolerance, so a failure names the axis that is
// off, and prints both whole vectors beside it.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}
}  // namespace

TEST(Vector, EqualityIsApproximateBelowTheSquaredEpsilon) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000009F));  // 8.1e-11 < 1e-10
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.00002F));
    // Equals has no tolerance: the same pair that == accepts above is unequal here.
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000009F)));
    EXPECT_EQ(Vector2(0, 0), Vector2(0.000007F, 0.000007F));  // 9.8e-11
    // Just over the limit: 2 × 0.0000071² is about 1.008e-10, so the squared differences are
    // summed before the comparison rather than tested per axis.
    EXPECT_NE(Vector2(0, 0), Vector2(0.0000071F, 0.0000071F));
    EXPECT_EQ(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.000005F));
    EXPECT_NE(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.00002F));
}

TEST(Vector, NormalizeGivesZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6F, 0, 0.8F));
    // A length of 0.000009 is treated as zero and gives exactly zero, while 0.00002 on the next
    // line is still scaled up to a unit vector. The cutoff keeps a division by a near-zero length
    // from producing noise or NaN.
    EXPECT_TRUE(Vector3(0.000009F, 0, 0).normalized().Equals(Vector3::zero));
    EXPECT_EQ(Vector3(0.00002F, 0, 0).normalized(), Vector3::right);
    Vector2 v(0, -5);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_TRUE(Vector4(0.000001F, 0, 0, 0).normalized().Equals(Vector4::zero));
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).magnitude(), 3.0F);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).sqrMagnitude(), 9.0F);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0F);
}

TEST(Vector, ArithmeticCrossAndDot) {
    EXPECT_TRUE((Vector3(1, 2, 3) + Vector3(4, 5, 6)).Equals(Vector3(5, 7, 9)));
    EXPECT_TRUE((Vector3(1, 2, 3) * 2.0F).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE((2.0F * Vector2(1, 2) / 4.0F).Equals(Vector2(0.5F, 1)));
    // The product of two Vector2 values is per component, not a dot product: 2 × 4 and 3 × 5.
    EXPECT_TRUE((Vector2(2, 3) * Vector2(4, 5)).Equals(Vector2(8, 15)));
    EXPECT_TRUE((-Vector3::one).Equals(Vector3(-1, -1, -1)));
    // Fixes the handedness: x cross y is +z. Swapping the operands would give the opposite
    // direction.
    EXPECT_TRUE(Vector3::Cross(Vector3::right, Vector3::up).Equals(Vector3::forward));
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0F);
    EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)).Equals(Vector3(2, 6, 12)));
    EXPECT_TRUE(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)).Equals(Vector3(1, 4, 3)));
    EXPECT_TRUE(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 4, 3)).Equals(Vector3(2, 5, 3)));
    Vector3 v(1, 1, 1);
    // The compound operators change v in place, one after the other: (1, 1, 1) becomes (2, 3, 4),
    // then (4, 6, 8).
    v += Vector3(1, 2, 3);
    v *= 2.0F;
    EXPECT_TRUE(v.Equals(Vector3(4, 6, 8)));
}

TEST(Vector, ConversionsDropOrZeroTheExtraComponents) {
    // Copy initialisation compiles only if the conversion is implicit, so these declarations also
    // test that no cast is needed.
    Vector3 fromV2 = Vector2(1, 2);
    EXPECT_TRUE(fromV2.Equals(Vector3(1, 2, 0)));
    Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_TRUE(fromV3.Equals(Vector2(1, 2)));
    Vector4 fromV3to4 = Vector3(1, 2, 3);
    EXPECT_TRUE(fromV3to4.Equals(Vector4(1, 2, 3, 0)));
    EXPECT_TRUE(static_cast<Vector3>(Vector4(1, 2, 3, 4)).Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(Vector2(Vector4(1, 2, 3, 4)).Equals(Vector2(1, 2)));
    Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_TRUE(fromInt.Equals(Vector2(3, -4)));
    Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_TRUE(fromInt3.Equals(Vector3(1, 2, 3)));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    EXPECT_EQ(Vector3Int(Vector2Int(1, 2)), Vector3Int(1, 2, 0));
}

TEST(Vector, IndexerChecksItsRange) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[2], 3.0F);
    // Writing through the indexer must reach the named field, so on a mutable vector it has to
    // yield a reference and not a copy.
    v[0] = 5.0F;
    EXPECT_EQ(v.x, 5.0F);
    EXPECT_THROW(v[3], lang::IndexOutOfRangeException);
    EXPECT_THROW(v[-1], lang::IndexOutOfRangeException);
    EXPECT_THROW(Vector2()[2], lang::IndexOutOfRangeException);
    EXPECT_THROW(Vector4()[4], lang::IndexOutOfRangeException);
    try {
        Vector2Int()[2];
        // Reached only if the index did not throw. The try block is needed because EXPECT_THROW
        // checks the exception's type but not its message.
        FAIL();
    } catch (const lang::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector2Int index addressed: 2!");
    }
    EXPECT_THROW(Vector3Int()[3], lang::IndexOutOfRangeException);
}

TEST(Vector, LerpClampsAndMoveTowardsStopsAtTheTarget) {
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero, Vector3(10, 0, 0), 2.0F).Equals(Vector3(10, 0, 0)));
    // Without the clamp, t = 2 carries on past the end point to twice the distance.
    EXPECT_TRUE(Vector3::LerpUnclamped(Vector3::zero, Vector3(10, 0, 0), 2.0F).Equals(Vector3(20, 0, 0)));
    EXPECT_TRUE(Vector2::Lerp(Vector2::zero, Vector2(10, 0), -1.0F).Equals(Vector2::zero));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3.0F).Equals(Vector3(3, 0, 0)));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 30.0F).Equals(Vector3(10, 0, 0)));
    // A negative step moves away from the target: 2 units back from the origin, on the side
    // opposite (0, 10).
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), -2.0F).Equals(Vector2(0, -2)));
    // The length is 10, so the vector is halved to length 5 with its direction kept. The next case
    // has length 5, below its limit of 6, and must come back unchanged.
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0F).Equals(Vector3(0, 3, 4)));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 3, 4), 6.0F).Equals(Vector3(0, 3, 4)));
}

TEST(Vector, AnglesAreInDegreesAndSignedAnglesFollowTheAxis) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0F);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0F);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3(1, 1, 0)), 45.0F);
    // A zero vector has no direction; the answer is 0 instead of the NaN that dividing by its
    // length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0F);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::forward), 90.0F);
    // The same pair as above with the axis reversed: the size of the angle stays and only the sign
    // flips.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right, Vector3::up, Vector3::back), -90.0F);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0F);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0F);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 0), Vector2(-1, -1)), 135.0F);
}

TEST(Vector, ProjectionAndReflection) {
    // The vector projected onto need not be of unit length: the dot product 8 over its squared
    // length 4 gives 2, and 2 × (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_TRUE(Vector3::Project(Vector3(3, 4, 5), Vector3::zero).Equals(Vector3::zero));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    // With a zero normal there is nothing to take away, so the vector comes back as it was.
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero).Equals(Vector3(3, 4, 5)));
    // The part along the normal is reversed: the dot product is -1, so twice the normal is added
    // to (1, -1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    // The perpendicular is a quarter turn counter-clockwise; a clockwise one would give down.
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    EXPECT_TRUE(Vector4::Project(Vector4(1, 2, 3, 4), Vector4::zero).Equals(Vector4::zero));
}

TEST(Vector, SlerpRotatesAlongTheArcAndLerpsTheLength) {
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::up, 0.0F), Vector3::right);
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::up, 1.0F), Vector3::up);
    // Both the sine and the cosine of 45 degrees, the components of the unit vector halfway
    // between right and up.
    float h = std::sqrt(0.5F);
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::up, 0.5F), Vector3(h, h, 0));
    // Length is interpolated linearly: |mid| = (1 + 3) / 2.
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3(0, 3, 0), 0.5F), Vector3(h, h, 0) * 2.0F);
    ExpectNear(Vector3::Slerp(Vector3::right, Vector3::up, 2.0F), Vector3::up);             // clamped
    ExpectNear(Vector3::SlerpUnclamped(Vector3::right, Vector3::up, 2.0F), Vector3::left);  // 180 degrees
    // Opposite vectors still turn through a perpendicular direction at unit length.
    Vector3 mid = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5F);
    // Many directions are perpendicular to forward, so the test fixes only the length and the
    // right angle, not which one is chosen.
    EXPECT_NEAR(mid.magnitude(), 1.0F, 1e-5F);
    EXPECT_NEAR(Vector3::Dot(mid, Vector3::forward), 0.0F, 1e-5F);
    // A zero vector falls back to lerp.
    ExpectNear(Vector3::Slerp(Vector3::zero, Vector3(2, 0, 0), 0.25F), Vector3(0.5F, 0, 0));
}

TEST(Vector, SmoothDampReachesTheTargetWithoutOvershoot) {
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    Vector3 target(10, -5, 2);
    // 300 steps of 1/60 are five seconds, long against the smooth time of 0.2. The velocity is
    // updated by each call and must be handed to the next one; starting it from zero every time
    // would lose the motion built up so far.
    for (int i = 0; i < 300; ++i) {
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.2F, engine::Mathf::Infinity, 1.0F / 60.0F);
        // Measures progress along the line to the target, so passing it at any step fails, not
        // only at the end.
        EXPECT_LE(Vector3::Dot(position - Vector3::zero, target.normalized()), target.magnitude() + 1e-4F);
    }
    ExpectNear(position, target, 1e-3F);
    Vector2 p2 = Vector2::zero;
    Vector2 v2 = Vector2::zero;
    // The target is 100 away, but a speed limit of 2 over half a second allows a move of at most
    // 1.
    p2 = Vector2::SmoothDamp(p2, Vector2(100, 0), v2, 0.1F, 2.0F, 0.5F);
    EXPECT_LE(p2.x, 1.0F + 1e-5F);  // maxSpeed × dt
}

TEST(Vector, ToStringUsesTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // -0.125 is exact in binary and lies halfway between two results, so this fixes that ties
    // round away from zero; rounding ties to even would print -0.12.
    EXPECT_EQ(Vector2(-0.125F, 10.5F).ToString(), "(-0.13, 10.50)");
    EXPECT_EQ(Vector4(0, 0, 0, 1).ToString(), "(0.00, 0.00, 0.00, 1.00)");
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
}

TEST(VectorInt, ExactEqualityHashingAndArithmetic) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector2Int(1, 2) * 3, Vector2Int(3, 6));
    // Integer division truncates toward zero: -7 / 2 is -3, where flooring would give -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(-Vector3Int(1, -2, 3), Vector3Int(-1, 2, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3) * Vector3Int(2, 3, 4), Vector3Int(2, 6, 12));
    EXPECT_NE(Vector2Int(1, 2), Vector2Int(2, 1));
    EXPECT_THROW(Vector2Int(1, 2) / 0, lang::ArgumentException);
    // Overflow wraps (as unchecked int arithmetic), never undefined behaviour.
    EXPECT_EQ(Vector2Int(INT32_MAX, 0) + Vector2Int::one, Vector2Int(INT32_MIN, 1));
    // The one quotient that does not fit: negating INT32_MIN overflows, which plain C++ division
    // leaves undefined, so it has to wrap back to INT32_MIN.
    EXPECT_EQ(Vector2Int(INT32_MIN, 4) / -1, Vector2Int(INT32_MIN, -4));
    EXPECT_EQ(Vector2Int(1, 2).GetHashCode(), 1 ^ (2 << 2));
    EXPECT_EQ(Vector3Int(1, 2, 3).GetHashCode(), 1 ^ (2 << 4) ^ (3 >> 4) ^ (3 << 28));
    // A negative component shows how the sign is shifted: the -1 term is what an arithmetic right
    // shift of y leaves, while a logical shift would bring in zeros. The expected hash is 15.
    EXPECT_EQ(Vector3Int(0, -1, 0).GetHashCode(), static_cast<int32_t>(0xFFFFFFF0U) ^ -1);

    std::unordered_set<Vector2Int> cells;
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y)
            cells.insert(Vector2Int(x, y));
    // Already in the set, so the size stays at 11 × 11 = 121. This relies on equal vectors having
    // equal hashes.
    cells.insert(Vector2Int(0, 0));
    EXPECT_EQ(cells.size(), 121U);
    EXPECT_TRUE(cells.count(Vector2Int(-5, 5)));
    std::unordered_set<Vector3Int> cubes{Vector3Int(1, 2, 3), Vector3Int(1, 2, 3), Vector3Int(3, 2, 1)};
    EXPECT_EQ(cubes.size(), 2U);
}

TEST(VectorInt, FloatConversionsClampAndDistance) {
    // Floors toward negative infinity: a plain cast would turn -0.5 into 0, not -1.
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5F, 1.9F)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(-0.5F, 1.1F)), Vector2Int(0, 2));
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5F, 3.5F)), Vector2Int(2, 4));
    // Casting NaN or an out-of-range float to int is undefined in C++, so these inputs need
    // defined results: NaN becomes 0 and the others stop at the nearest int limit.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(NAN, 1e20F, -1e20F)), Vector3Int(0, INT32_MAX, INT32_MIN));
    Vector2Int v(10, -10);
    // Clamp changes the vector itself, each component by its own bounds: 10 drops to 5 and -10
    // rises to 0.
    v.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(v, Vector2Int(5, 0));
    Vector3Int w(10, -10, 3);
    w.Clamp(Vector3Int(0, 0, 0), Vector3Int(5, 5, 5));
    EXPECT_EQ(w, Vector3Int(5, 0, 3));
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0F);
    EXPECT_FLOAT_EQ(Vector3Int(2, 3, 6).magnitude(), 7.0F);
    EXPECT_EQ(Vector2Int::Min(Vector2Int(1, 5), Vector2Int(2, 4)), Vector2Int(1, 4));
    EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 0), Vector3Int(2, 4, 0)), Vector3Int(2, 5, 0));
    // Opposite unit steps cancel, so a wrong sign or axis in one of the four constants leaves a
    // remainder.
    EXPECT_EQ(Vector2Int::up + Vector2Int::left + Vector2Int::down + Vector2Int::right, Vector2Int::zero);
}
