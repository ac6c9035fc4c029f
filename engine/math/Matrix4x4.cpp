#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/FloatText.h"
#include "engine/math/RotationBasis.h"
#include "lang/Exceptions.h"

namespace engine {

namespace {

// Members in column-major order, so that index i names one member without pointer
// arithmetic across members.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// Hands the index back so that the check can sit inside the table subscript: the throw happens
// before kElements is read.
int CheckedIndex(int index) {
    if (index < 0 || index >= 16) throw lang::IndexOutOfRangeException("Invalid matrix index!");
    return index;
}

int CheckedIndex(int row, int column) {
    // Row and column are checked separately because a bad pair can still give an index in range:
    // (4, 0) would become 4, which is m01.
    if (row < 0 || row >= 4 || column < 0 || column >= 4)
        throw lang::IndexOutOfRangeException("Invalid matrix index!");
    // Example: row 1, column 2 gives 1 + 2 * 4 = 9, and kElements[9] is m12.
    return row + column * 4;
}

// The axes get w = 0 and the position w = 1, so the last row is 0, 0, 0, 1. AffineInverse and
// AffineProduct depend on that row.
Matrix4x4 FromBasis(const detail::Basis3& b, const Vector3& pos) noexcept {
    return {Vector4(b.c0.x, b.c0.y, b.c0.z, 0.0F), Vector4(b.c1.x, b.c1.y, b.c1.z, 0.0F),
            Vector4(b.c2.x, b.c2.y, b.c2.z, 0.0F), Vector4(pos.x, pos.y, pos.z, 1.0F)};
}

// Cofactor expansion of a 4x4 matrix in column-major order: inv receives the
// adjugate; the determinant is returned.
double Adjugate(const double m[16], double inv[16]) noexcept {
    // inv is filled while m is still being read, so the two arrays must not overlap. Each entry is
    // a signed 3x3 minor stored at the transposed position, which makes m times inv equal to the
    // determinant times identity.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Row 0 of the adjugate times column 0 of m. For a diagonal matrix 2, 3, 4, 1, inv[0] is 3 * 4
    // * 1 = 12 and the determinant 2 * 12 = 24; inverse() then gets m00 = 12 / 24 = 0.5.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

// Float to double is exact, so rounding starts only in the products that follow. The output keeps
// the kElements order, which Adjugate's indices assume.
void ToDoubles(const Matrix4x4& m, double out[16]) noexcept {
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<double>(m.*kElements[i]);
}

}  // namespace

float Matrix4x4::operator[](int index) const {
    return this->*kElements[CheckedIndex(index)];
}
// Returns the member itself, so an assignment through it writes into this matrix; a bad index
// throws before any reference exists.
float& Matrix4x4::operator[](int index) {
    return this->*kElements[CheckedIndex(index)];
}
float Matrix4x4::operator()(int row, int column) const {
    return this->*kElements[CheckedIndex(row, column)];
}
float& Matrix4x4::operator()(int row, int column) {
    return this->*kElements[CheckedIndex(row, column)];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Each case gathers four members that lie next to each other in memory, whereas GetRow has to
    // pick one from every column.
    switch (index) {
        case 0:
            return {m00, m10, m20, m30};
        case 1:
            return {m01, m11, m21, m31};
        case 2:
            return {m02, m12, m22, m32};
        case 3:
            return {m03, m13, m23, m33};
        default:
            throw lang::IndexOutOfRangeException("Invalid column index!");
    }
}

Vector4 Matrix4x4::GetRow(int index) const {
    switch (index) {
        case 0:
            return {m00, m01, m02, m03};
        case 1:
            return {m10, m11, m12, m13};
        case 2:
            return {m20, m21, m22, m23};
        case 3:
            return {m30, m31, m32, m33};
        default:
            throw lang::IndexOutOfRangeException("Invalid row index!");
    }
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    // Checked up front so that the exception speaks of a column; the (row, column) operator would
    // throw its general matrix message instead. Nothing has been written when this throws.
    if (index < 0 || index >= 4) throw lang::IndexOutOfRangeException("Invalid column index!");
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    if (index < 0 || index >= 4) throw lang::IndexOutOfRangeException("Invalid row index!");
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const noexcept {
    Vector3 res{m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    // For an affine matrix this is exactly 1 with finite input and the result matches
    // MultiplyPoint3x4. With a matrix from Perspective it is -point.z, which produces the
    // foreshortening. A point with w = 0 yields infinities or NaN, as the divide is unconditional.
    float w = m30 * point.x + m31 * point.y + m32 * point.z + m33;
    w = 1.0F / w;
    return {res.x * w, res.y * w, res.z * w};
}

Matrix4x4 Matrix4x4::inverse() const noexcept {
    double m[16], inv[16];
    ToDoubles(*this, m);
    double det = Adjugate(m, inv);
    // Only an exact zero counts as singular; a tiny determinant still gives an inverse, with large
    // elements. The finite test catches NaN or infinity among the inputs, and the caller sees the
    // zero matrix in both cases.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result.*kElements[i] = static_cast<float>(inv[i] / det);
    return result;
}

Matrix4x4 Matrix4x4::AffineInverse() const noexcept {
    // The letters run row by row: a b c, d e f, g h i. The last row is never read, so a projective
    // matrix would lose its w terms here.
    const double a = m00, b = m01, c = m02, d = m10, e = m11, f = m12, g = m20, h = m21, i = m22;
    // Cofactors of the upper 3x3 (its adjugate is their transpose).
    const double c00 = e * i - f * h, c01 = f * g - d * i, c02 = d * h - e * g;
    // Expansion along the first row, reusing the three cofactors that also form the first column
    // of the inverse.
    const double det = a * c00 + b * c01 + c * c02;
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const double r = 1.0 / det;
    // The remaining cofactors are written with their signs already folded in: c * h - b * i is the
    // negated minor b * i - c * h.
    const double i00 = c00 * r, i01 = (c * h - b * i) * r, i02 = (b * f - c * e) * r;
    const double i10 = c01 * r, i11 = (a * i - c * g) * r, i12 = (c * d - a * f) * r;
    const double i20 = c02 * r, i21 = (b * g - a * h) * r, i22 = (a * e - b * d) * r;
    const double tx = m03, ty = m13, tz = m23;
    // Starting from identity supplies the last row 0, 0, 0, 1; the assignments below replace the
    // other twelve elements.
    Matrix4x4 out = identity;
    out.m00 = static_cast<float>(i00), out.m01 = static_cast<float>(i01), out.m02 = static_cast<float>(i02);
    out.m10 = static_cast<float>(i10), out.m11 = static_cast<float>(i11), out.m12 = static_cast<float>(i12);
    out.m20 = static_cast<float>(i20), out.m21 = static_cast<float>(i21), out.m22 = static_cast<float>(i22);
    // The inverse must undo the move before the 3x3 part, so its translation is minus the inverted
    // 3x3 times the old one. With scale 2 and x translation 4, i00 is 0.5 and m03 becomes -2, so x
    // = 4 maps back to 0.5 * 4 - 2 = 0.
    out.m03 = static_cast<float>(-(i00 * tx + i01 * ty + i02 * tz));
    out.m13 = static_cast<float>(-(i10 * tx + i11 * ty + i12 * tz));
    out.m23 = static_cast<float>(-(i20 * tx + i21 * ty + i22 * tz));
    return out;
}

Matrix4x4 Matrix4x4::transpose() const noexcept {
    // The constructor takes columns, so passing rows swaps the two. The indices are constants in
    // range, so GetRow's throw cannot be reached from this noexcept function.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

float Matrix4x4::determinant() const noexcept {
    // Adjugate needs somewhere to write all sixteen cofactors; inv is scratch space here and only
    // the returned value is used.
    double m[16], inv[16];
    ToDoubles(*this, m);
    return static_cast<float>(Adjugate(m, inv));
}

bool Matrix4x4::isIdentity() const noexcept {
    for (int i = 0; i < 16; ++i) {
        // The diagonal sits at indices 0, 5, 10 and 15, the multiples of 5. The tolerance below
        // applies to each element by itself, not to a sum.
        float expected = (i % 5 == 0) ? 1.0F : 0.0F;
        if (std::fabs(this->*kElements[i] - expected) > 0.000001F) return false;
    }
    return true;
}

Quaternion Matrix4x4::rotation() const noexcept {
    // Dividing each axis by its length removes the scale, since BasisToQuaternion expects the
    // columns of a pure rotation.
    detail::Basis3 b{Vector3(m00, m10, m20).normalized(), Vector3(m01, m11, m21).normalized(),
                     Vector3(m02, m12, m22).normalized()};
    return detail::BasisToQuaternion(b);
}

Vector3 Matrix4x4::lossyScale() const noexcept {
    // Lengths carry no sign, so a mirrored axis reads as positive: a TRS scale of (-2, 1, 1) comes
    // back as about (2, 1, 1).
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude()};
}

bool Matrix4x4::Equals(const Matrix4x4& other) const noexcept {
    // Plain float comparison: 0 and -0 count as equal, and a matrix holding a NaN is not equal
    // even to itself.
    for (int i = 0; i < 16; ++i)
        if (this->*kElements[i] != other.*kElements[i]) return false;
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            out += FormatFixed((*this)(r, c), 5);
            // Every row ends in a newline, the last one too, so the text always finishes with a
            // line break.
            out += c < 3 ? '\t' : '\n';
        }
    }
    return out;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) noexcept {
    detail::Basis3 b = detail::QuaternionToBasis(q);
    // Scaling columns forms rotation * scale, so the scale acts along the object's own axes before
    // the turn. Scaling rows would stretch along the outer axes instead.
    b.c0 *= s.x;
    b.c1 *= s.y;
    b.c2 *= s.z;
    return FromBasis(b, pos);
}

Matrix4x4 Matrix4x4::AffineProduct(const Matrix4x4& l, const Matrix4x4& r) noexcept {
    Matrix4x4 out = identity;
    // The first three columns of r have w = 0 and go through MultiplyVector; the fourth has w = 1
    // and needs MultiplyPoint3x4, which adds l's translation.
    const Vector3 c0 = l.MultiplyVector({r.m00, r.m10, r.m20});
    const Vector3 c1 = l.MultiplyVector({r.m01, r.m11, r.m21});
    const Vector3 c2 = l.MultiplyVector({r.m02, r.m12, r.m22});
    const Vector3 c3 = l.MultiplyPoint3x4({r.m03, r.m13, r.m23});
    out.m00 = c0.x, out.m10 = c0.y, out.m20 = c0.z;
    out.m01 = c1.x, out.m11 = c1.y, out.m21 = c1.z;
    out.m02 = c2.x, out.m12 = c2.y, out.m22 = c2.z;
    out.m03 = c3.x, out.m13 = c3.y, out.m23 = c3.z;
    return out;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) noexcept {
    Matrix4x4 m = identity;
    m.m03 = vector.x;
    m.m13 = vector.y;
    m.m23 = vector.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) noexcept {
    return FromBasis(detail::QuaternionToBasis(q), Vector3::zero);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) noexcept {
    Matrix4x4 m = identity;
    m.m00 = vector.x;
    m.m11 = vector.y;
    m.m22 = vector.z;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) noexcept {
    Matrix4x4 m = identity;
    // Each extent is a divisor below, so left and right, bottom and top, and near and far must
    // differ. With left 0 and right 10, m00 is 0.2 and m03 is -1, taking x = 0 to -1 and x = 10 to
    // 1.
    float deltaX = right - left;
    float deltaY = top - bottom;
    float deltaZ = zFar - zNear;
    m.m00 = 2.0F / deltaX;
    m.m03 = -(right + left) / deltaX;
    m.m11 = 2.0F / deltaY;
    m.m13 = -(top + bottom) / deltaY;
    // Negative because the view looks along -z. With near 1 and far 3, m22 is -1 and m23 is -2, so
    // z = -1 lands on -1 and z = -3 on 1.
    m.m22 = -2.0F / deltaZ;
    m.m23 = -(zFar + zNear) / deltaZ;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) noexcept {
    // Starts as all zeros, not identity: m33 has to stay 0 so that w depends on z alone.
    Matrix4x4 m;
    // Half the angle lies on either side of the view axis. A fov of 90 gives 45 degrees and a
    // cotangent of about 1.
    float radians = (fov / 2.0F) * Mathf::Deg2Rad;
    float cotangent = std::cos(radians) / std::sin(radians);
    // Near minus far is negative for the usual near < far. With 1 and 3, m22 is -2 and m23 is -3:
    // z = -1 gives clip z -1 over w 1, and z = -3 gives 3 over w 3, the depths -1 and 1.
    float deltaZ = zNear - zFar;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0F * zNear * zFar / deltaZ;
    m.m32 = -1.0F;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    detail::Basis3 b;
    // The basis goes straight into the matrix without a detour through a quaternion. It fails when
    // the points coincide or up is parallel to the view line; LookRotation then picks the fallback
    // rotation, and the position is kept either way.
    if (detail::LookRotationBasis(to - from, up, b)) return FromBasis(b, from);
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept {
    Matrix4x4 res;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row r of lhs lies at r, r + 4, r + 8 and r + 12, while column c of rhs is four
            // entries in a run. Element (1, 2) pairs indices 1, 5, 9, 13 with 8, 9, 10, 11. All
            // four rows are computed, so projections multiply correctly too.
            res.*kElements[r + c * 4] = lhs.*kElements[r] * rhs.*kElements[c * 4] +
                                        lhs.*kElements[r + 4] * rhs.*kElements[1 + c * 4] +
                                        lhs.*kElements[r + 8] * rhs.*kElements[2 + c * 4] +
                                        lhs.*kElements[r + 12] * rhs.*kElements[3 + c * 4];
        }
    }
    return res;
}

Vector4 operator*(const Matrix4x4& lhs, const Vector4& v) noexcept {
    // No divide follows: the caller receives the raw w. An input w of 1 picks up the translation,
    // and 0 leaves it out.
    return {lhs.m00 * v.x + lhs.m01 * v.y + lhs.m02 * v.z + lhs.m03 * v.w,
            lhs.m10 * v.x + lhs.m11 * v.y + lhs.m12 * v.z + lhs.m13 * v.w,
            lhs.m20 * v.x + lhs.m21 * v.y + lhs.m22 * v.z + lhs.m23 * v.w,
            lhs.m30 * v.x + lhs.m31 * v.y + lhs.m32 * v.z + lhs.m33 * v.w};
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept {
    // The tolerance is applied per column by Vector4's ==; use Equals where bit-level differences
    // matter.
    return lhs.GetColumn(0) == rhs.GetColumn(0) && lhs.GetColumn(1) == rhs.GetColumn(1) &&
           lhs.GetColumn(2) == rhs.GetColumn(2) && lhs.GetColumn(3) == rhs.GetColumn(3);
}

}  // namespace engine
