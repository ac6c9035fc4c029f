/*
 * Checks the 4x4 matrix against independent ways of reaching the same result. Transforms are
 * compared with quaternion and vector arithmetic done by hand, inverses with the identity, and the
 * affine shortcuts with the general inverse and product. Points are column vectors, so in a
 * product the rightmost matrix acts first. The two ExpectNear overloads carry the approximate
 * checks, while Equals is used where the floats must match exactly.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lang/Exceptions.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

// Compares per axis, so a failure shows which axis is off along with both vectors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

// Walks the flat index, so a reported element i is row i % 4, column i / 4.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5F) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i << "\n" << actual.ToString();
}

}  // namespace

// The flat index is row + 4 × column, so m03 is 0 + 4 × 3 = 12. Mixing up the order would read the
// transpose, which the identity alone would not reveal.
TEST(Matrix4x4, ElementNamesAreRowColumnInColumnMajorOrder) {
    Matrix4x4 m = Matrix4x4::identity;
    m.m03 = 5.0F;  // row 0, column 3: x translation
    EXPECT_EQ(m[12], 5.0F);
    EXPECT_EQ(m(0, 3), 5.0F);
    EXPECT_TRUE(m.GetColumn(3).Equals(Vector4(5, 0, 0, 1)));
    EXPECT_TRUE(m.GetRow(0).Equals(Vector4(1, 0, 0, 5)));
    m.SetRow(1, Vector4(1, 2, 3, 4));
    // Row 1 was set to (1, 2, 3, 4), and column 2 holds its third value.
    EXPECT_EQ(m.m12, 3.0F);
    m.SetColumn(2, Vector4(9, 8, 7, 6));
    EXPECT_EQ(m.m32, 6.0F);
    EXPECT_THROW(m[16], lang::IndexOutOfRangeException);
    EXPECT_THROW(m(4, 0), lang::IndexOutOfRangeException);
    EXPECT_THROW(m.GetColumn(-1), lang::IndexOutOfRangeException);
    EXPECT_THROW(m.SetRow(4, Vector4()), lang::IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

// The expected point is scaled, then rotated, then moved. Changing that order gives another
// result, since the scale is not uniform.
TEST(Matrix4x4, MultiplyPointMatchesAManualTransform) {
    Vector3 pos(1, -2, 3);
    Quaternion rot = Quaternion::Euler(30, 45, 60);
    Vector3 scale(2, 3, 0.5F);
    Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
    for (Vector3 p : {Vector3::zero, Vector3(1, 0, 0), Vector3(0.5F, -4, 7), Vector3(-3, 2, 1)}) {
        Vector3 manual = rot * Vector3::Scale(p, scale) + pos;
        ExpectNear(trs.MultiplyPoint(p), manual);
        // The 3x4 form can agree with MultiplyPoint because a TRS matrix has the bottom row (0, 0,
        // 0, 1), so w stays 1 and needs no division.
        ExpectNear(trs.MultiplyPoint3x4(p), manual);
        // Directions ignore the translation, so pos is missing from the expected value.
        ExpectNear(trs.MultiplyVector(p), rot * Vector3::Scale(p, scale));
        Vector4 h = trs * Vector4(p.x, p.y, p.z, 1);
        ExpectNear(Vector3(h), manual);
    }
    ExpectNear(trs.GetPosition(), pos);
    // A quaternion and its negative are the same rotation, and extraction may return either, hence
    // the absolute value.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(trs.rotation(), rot)), 1.0F, 1e-5F);
    ExpectNear(trs.lossyScale(), scale);
    // TRS is translate * rotate * scale.
    ExpectNear(trs, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));
}

// Both orders are checked, as rounding affects the left and right products differently.
TEST(Matrix4x4, InverseTimesTheMatrixIsIdentity) {
    Matrix4x4 trs =
        Matrix4x4::TRS(Vector3(4, 5, -6), Quaternion::Euler(10, 200, -35), Vector3(1.5F, 0.25F, 3));
    ExpectNear(trs * trs.inverse(), Matrix4x4::identity);
    ExpectNear(trs.inverse() * trs, Matrix4x4::identity);
    Vector3 p(1, 2, 3);
    ExpectNear(trs.inverse().MultiplyPoint(trs.MultiplyPoint(p)), p);
    // A projection has a bottom row other than (0, 0, 0, 1), so it exercises the full 4x4 inverse.
    // The 0.3 to 1000 depth range costs precision, hence the looser tolerance.
    Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0F / 9.0F, 0.3F, 1000);
    ExpectNear(proj * proj.inverse(), Matrix4x4::identity, 1e-4F);
    // Singular matrices have no inverse: the zero matrix comes back.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse().Equals(Matrix4x4::zero));
    EXPECT_FLOAT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0F);
    // Rotation and translation leave the determinant alone, so it is the product of the scales,
    // 1.125.
    EXPECT_NEAR(trs.determinant(), 1.5F * 0.25F * 3.0F, 1e-5F);
    Matrix4x4 t = trs.transpose();
    EXPECT_EQ(t.m30, trs.m03);
    EXPECT_TRUE(t.transpose().Equals(trs));
}

// The affine forms agree with the general ones on affine matrices: a product of TRS
// matrices (skew included), a mirror, a tiny and a huge scale; singular gives zero.
TEST(Matrix4x4, AffineInverseAndProductMatchTheGeneralOnes) {
    const Matrix4x4 cases[] = {
        Matrix4x4::identity,
        Matrix4x4::TRS(Vector3(4, 5, -6), Quaternion::Euler(10, 200, -35), Vector3(1.5F, 0.25F, 3)),
        Matrix4x4::TRS(Vector3(1, 0, 0), Quaternion::Euler(0, 0, 45), Vector3(2, 1, 1)) *
            Matrix4x4::TRS(Vector3(0, 3, 0), Quaternion::Euler(30, 0, 0), Vector3(1, 4, 0.5F)),  // skewed
        Matrix4x4::TRS(Vector3(-7, 2, 9), Quaternion::Euler(90, 0, 0), Vector3(-1, 1, 1)),       // mirrored
        Matrix4x4::TRS(Vector3(100, -200, 50), Quaternion::identity, Vector3(0.001F, 0.001F, 0.001F)),
        Matrix4x4::TRS(Vector3(0.5F, 0.5F, 0), Quaternion::Euler(0, 0, 10), Vector3(500, 500, 1)),
    };
    for (const Matrix4x4& m : cases) {
        SCOPED_TRACE(m.ToString());
        const Matrix4x4 general = m.inverse();
        const Matrix4x4 affine = m.AffineInverse();
        // The tolerance grows with the element. Scale 0.001 with translation 100 puts -100000 into
        // the inverse, where an error of up to 1 is accepted; elements below 1 keep the plain
        // 1e-5.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(affine[i], general[i], 1e-5F * std::fmax(1.0F, std::fabs(general[i])))
                << "element " << i;
        // Pairs each matrix with each one in the table, itself included, in both orders. The match
        // must be exact, so the affine product has to round just as operator* does.
        for (const Matrix4x4& other : cases)
            EXPECT_TRUE(Matrix4x4::AffineProduct(m, other).Equals(m * other)) << "same floats as operator*";
    }
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).AffineInverse().Equals(Matrix4x4::zero));
    // A NaN determinant is not equal to 0, so a plain zero test would miss it and spread NaN
    // through the result.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, NAN, 1)).AffineInverse().Equals(Matrix4x4::zero));
}

// The view looks down -z, so points in front have negative z: the near plane maps to -1 and the
// far plane to +1.
TEST(Matrix4x4, ProjectionsMapTheirVolumeToTheClipCube) {
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5F, 10);
    ExpectNear(ortho.MultiplyPoint(Vector3(4, 3, -10)), Vector3(1, 1, 1));
    ExpectNear(ortho.MultiplyPoint(Vector3(-4, -3, -0.5F)), Vector3(-1, -1, -1));
    Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 100);
    ExpectNear(persp.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    ExpectNear(persp.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-3F);
    // The half height at distance 1 is tan 45° = 1 and the aspect doubles the width to 2, so this
    // point is a corner of the near plane.
    ExpectNear(persp.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // 90° fov, aspect 2 at z = -1
}

// The result places an object at the first argument with its +z towards the second. It is not a
// view matrix, which would be the inverse kind of transform.
TEST(Matrix4x4, LookAtPlacesTheObjectFacingTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 2, 3), Vector3(1, 2, 10), Vector3::up);
    ExpectNear(m.GetPosition(), Vector3(1, 2, 3));
    ExpectNear(m.MultiplyVector(Vector3::forward), Vector3::forward);
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, Vector3(5, 0, 0), Vector3::up);
    ExpectNear(side.MultiplyVector(Vector3::forward), Vector3::right);
    ExpectNear(side.MultiplyVector(Vector3::up), Vector3::up);
}

// An error of 5e-6 passes == but not Equals, and 0.001 fails ==. With a tolerance, == is not
// transitive, so use Equals where exact identity matters.
TEST(Matrix4x4, EqualityIsApproximateByColumnAndTextIsRowWise) {
    Matrix4x4 a = Matrix4x4::identity;
    Matrix4x4 b = a;
    b.m03 = 0.000005F;
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.Equals(b));
    b.m03 = 0.001F;
    EXPECT_NE(a, b);
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Rows are printed although storage runs by columns, so the translation shows at the line
    // ends. The last row also ends with a newline.
    EXPECT_EQ(t.ToString(),
              "1.00000\t0.00000\t0.00000\t1.00000\n"
              "0.00000\t1.00000\t0.00000\t2.00000\n"
              "0.00000\t0.00000\t1.00000\t3.00000\n"
              "0.00000\t0.00000\t0.00000\t1.00000\n");
}
