#pragma once
// Internal to the engine: rotations as 3x3 orthonormal bases, shared by
// Quaternion and Matrix4x4 (and Transform, which keeps its local rotation-scale
// basis as one). Not part of the engine surface.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A 3x3 matrix stored as its three columns (the images of the x, y and z axes).
struct Basis3 {
    Vector3 c0, c1, c2;
    // Element at (row, column), both 0..2.
    float Get(int row, int column) const noexcept {
        const Vector3& c = column == 0 ? c0 : (column == 1 ? c1 : c2);
        return row == 0 ? c.x : (row == 1 ? c.y : c.z);
    }
};

// The rotation matrix of a unit quaternion.
Basis3 QuaternionToBasis(const Quaternion& q) noexcept;
// The unit quaternion of a rotation matrix (Shoemake's method), normalised.
Quaternion BasisToQuaternion(const Basis3& m) noexcept;
// The basis whose z is forward and whose y is as close to up as possible; false when
// forward is ~zero or parallel to up.
bool LookRotationBasis(const Vector3& forward, const Vector3& up, Basis3& out) noexcept;

}  // namespace engine::detail
