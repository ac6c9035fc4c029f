#pragma once
// 4x4 float matrix, column-major, with the engine's element names: mRC is row R,
// column C (m03 is the x translation). Vectors are columns: M * v. == compares the
// columns as Vector4s (approximately), as the engine does.

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Declared column by column, so memory order is column-major as in the engine.
    float m00 = 0.0F, m10 = 0.0F, m20 = 0.0F, m30 = 0.0F;
    float m01 = 0.0F, m11 = 0.0F, m21 = 0.0F, m31 = 0.0F;
    float m02 = 0.0F, m12 = 0.0F, m22 = 0.0F, m32 = 0.0F;
    float m03 = 0.0F, m13 = 0.0F, m23 = 0.0F, m33 = 0.0F;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                        const Vector4& column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static const Matrix4x4 zero, identity;

    // Element by column-major index 0..15, or by (row, column) 0..3 each; anything
    // else throws lang::IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);
    float operator()(int row, int column) const;
    float& operator()(int row, int column);

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation column as a Vector3.
    Vector3 GetPosition() const noexcept { return {m03, m13, m23}; }

    // The point transformed with the projective divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const noexcept;
    // The point transformed by the affine part (rotation, scale, translation), no divide.
    // Inline with MultiplyVector: every transform read and screen conversion ends here.
    Vector3 MultiplyPoint3x4(const Vector3& point) const noexcept {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // The direction transformed by the upper 3x3 (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const noexcept {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    // General inverse (Laplace expansion in double); the zero matrix when singular.
    Matrix4x4 inverse() const noexcept;
    // The inverse of an affine matrix (last row 0, 0, 0, 1; any TRS or product of them): the
    // 3x3 inverse in double and the translation taken back through it; the zero matrix when
    // singular. A fraction of the general inverse's work, equal to it within float rounding.
    Matrix4x4 AffineInverse() const noexcept;
    Matrix4x4 transpose() const noexcept;
    float determinant() const noexcept;
    bool isIdentity() const noexcept;
    // The rotation part (columns normalised first); meaningful for TRS matrices.
    Quaternion rotation() const noexcept;
    // Approximate scale: the lengths of the first three columns.
    Vector3 lossyScale() const noexcept;
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) noexcept {
        *this = TRS(pos, q, s);
    }

    // Exact element equality (operator== compares columns approximately).
    bool Equals(const Matrix4x4& other) const noexcept;
    // Four lines "a\tb\tc\td\n", one per row, five decimals each.
    std::string ToString() const;

    static Matrix4x4 Inverse(const Matrix4x4& m) noexcept { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) noexcept { return m.transpose(); }
    static float Determinant(const Matrix4x4& m) noexcept { return m.determinant(); }
    // Translation * rotation * scale: scales, then rotates, then moves a point.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) noexcept;
    // lhs * rhs for affine matrices (the last rows taken as 0, 0, 0, 1): the 3x4 part only,
    // summed in the order of operator*, so the result has the same floats.
    static Matrix4x4 AffineProduct(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept;
    static Matrix4x4 Translate(const Vector3& vector) noexcept;
    static Matrix4x4 Rotate(const Quaternion& q) noexcept;
    static Matrix4x4 Scale(const Vector3& vector) noexcept;
    // Orthographic projection to the clip cube [-1, 1]³ (right-handed view space, as OpenGL).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) noexcept;
    // Perspective projection; fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar) noexcept;
    // Object-to-world matrix of something at `from` whose +z faces `to`, +y toward `up`.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    Vector4(1.0F, 0.0F, 0.0F, 0.0F), Vector4(0.0F, 1.0F, 0.0F, 0.0F), Vector4(0.0F, 0.0F, 1.0F, 0.0F),
    Vector4(0.0F, 0.0F, 0.0F, 1.0F)};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept;
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector) noexcept;
// Column by column Vector4 ==, so approximately equal.
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept;
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) noexcept {
    return !(lhs == rhs);
}

}  // namespace engine
