/*
 * Converts rotations between quaternions, 3x3 bases, Euler angles and angle-axis form, and blends
 * between them. LookRotation and FromToRotation first build a basis of column axes and pass it to
 * BasisToQuaternion, while eulerAngles goes the other way through QuaternionToBasis. The matrix
 * code uses the same basis helpers, so a sign change there affects both classes. Normalize closes
 * the basis conversion and the linear blend, and it turns a quaternion of nearly zero length into
 * identity.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/LogConsole.h"
#include "engine/math/Components.h"
#include "engine/math/FloatText.h"
#include "engine/math/RotationBasis.h"

namespace engine {

namespace detail {

Basis3 QuaternionToBasis(const Quaternion& q) noexcept {
    // Doubling first makes every product below a doubled one: xx is 2x² and wy is 2wy. The
    // formulas hold for unit length and q is not normalised here. An all-zero quaternion, the
    // default value, gives the identity basis.
    float x = q.x * 2.0F;
    float y = q.y * 2.0F;
    float z = q.z * 2.0F;
    float xx = q.x * x;
    float yy = q.y * y;
    float zz = q.z * z;
    float xy = q.x * y;
    float xz = q.x * z;
    float yz = q.y * z;
    float wx = q.w * x;
    float wy = q.w * y;
    float wz = q.w * z;
    // Listed column by column. A quarter turn about y has y = w = 0.7071, so yy and wy are both
    // about 1: the first column becomes (0, 0, -1) and the third (1, 0, 0), taking +z to +x.
    return {{1.0F - (yy + zz), xy + wz, xz - wy},
            {xy - wz, 1.0F - (xx + zz), yz + wx},
            {xz + wy, yz - wx, 1.0F - (xx + yy)}};
}

Quaternion BasisToQuaternion(const Basis3& m) noexcept {
    Quaternion q;
    // For a rotation matrix the trace equals 4w² - 1, so its sign tells whether w is large enough
    // to divide by without magnifying rounding errors.
    float trace = m.Get(0, 0) + m.Get(1, 1) + m.Get(2, 2);
    if (trace > 0.0F) {
        // |w| > 1/2: take w > 1/2.
        float root = std::sqrt(trace + 1.0F);  // 2w
        q.w = 0.5F * root;
        root = 0.5F / root;  // 1/(4w)
        // Opposite off-diagonal entries differ by 4wx, 4wy and 4wz, so multiplying by 1/(4w)
        // leaves the component. Swapping the operands would invert the rotation.
        q.x = (m.Get(2, 1) - m.Get(1, 2)) * root;
        q.y = (m.Get(0, 2) - m.Get(2, 0)) * root;
        q.z = (m.Get(1, 0) - m.Get(0, 1)) * root;
    } else {
        // |w| <= 1/2: start from the largest diagonal element.
        constexpr int next[3] = {1, 2, 0};
        int i = 0;
        // The second test compares against the winner of the first, so i ends at the largest
        // diagonal entry; ties keep the lower index. j and k follow cyclically, which lets one set
        // of formulas serve all three axes: i = 1 gives j = 2, k = 0.
        if (m.Get(1, 1) > m.Get(0, 0)) i = 1;
        if (m.Get(2, 2) > m.Get(i, i)) i = 2;
        int j = next[i];
        int k = next[j];
        // Twice the component on axis i. A half turn about x has the diagonal 1, -1, -1, so root
        // is 2, x becomes 1 and w 0.
        float root = std::sqrt(m.Get(i, i) - m.Get(j, j) - m.Get(k, k) + 1.0F);
        float* component[3] = {&q.x, &q.y, &q.z};
        *component[i] = 0.5F * root;
        // Now 1 over four times that component. With |w| at most 1/2, the largest of x, y and z is
        // at least 1/2 for a rotation, so this does not divide by a value near zero.
        root = 0.5F / root;
        q.w = (m.Get(k, j) - m.Get(j, k)) * root;
        *component[j] = (m.Get(j, i) + m.Get(i, j)) * root;
        *component[k] = (m.Get(k, i) + m.Get(i, k)) * root;
    }
    // Takes out the rounding left by the square root and by a basis that is not perfectly
    // orthonormal.
    return Quaternion::Normalize(q);
}

bool LookRotationBasis(const Vector3& forward, const Vector3& up, Basis3& out) noexcept {
    Vector3 z = forward;
    float mag = z.magnitude();
    // On failure out is left untouched, so callers must test the result before using the basis.
    if (mag < Vector3::kEpsilon) return false;
    z /= mag;
    // The length of this cross product shrinks with the angle between up and z, so the check below
    // rejects an up that is parallel to forward or close to zero.
    Vector3 x = Vector3::Cross(up, z);
    mag = x.magnitude();
    if (mag < Vector3::kEpsilon) return false;
    x /= mag;
    // z and x are perpendicular unit vectors, so their cross product needs no normalising. With
    // forward (0, 0, 5) and up (0, 1, 0), z is (0, 0, 1), x is (1, 0, 0) and y comes out as (0, 1,
    // 0).
    out = {x, Vector3::Cross(z, x), z};
    return true;
}

}  // namespace detail

namespace {

// Rotation matrix taking unit vector `from` to unit vector `to` (Möller and Hughes,
// "Efficiently building a matrix to rotate one vector to another"); m[row][column].
detail::Basis3 FromToBasis(const Vector3& from, const Vector3& to) noexcept {
    constexpr float kEps = 0.000001F;
    float m[3][3];
    Vector3 v = Vector3::Cross(from, to);
    float e = Vector3::Dot(from, to);
    // Nearly equal directions leave v close to zero, and the general branch divides by its squared
    // length. Identity is returned instead.
    if (e > 1.0F - kEps) {
        return {Vector3::right, Vector3::up, Vector3::forward};
    } else if (e < -1.0F + kEps) {
        // Opposite directions: a half turn about an axis perpendicular to `from`.
        Vector3 left{0.0F, from.z, -from.y};                                  // from × x
        // When `from` lies along x the first cross product vanishes, so y is used as the helper
        // axis; `from` cannot be parallel to both.
        if (Vector3::Dot(left, left) < kEps) left = {-from.z, 0.0F, from.x};  // from × y
        left *= 1.0F / std::sqrt(Vector3::Dot(left, left));
        Vector3 u = Vector3::Cross(left, from);
        // 2·u·uᵀ − I
        float uu[3] = {u.x, u.y, u.z};
        // u is perpendicular to `from`, so 2u(u · from) - from leaves just -from, the wanted
        // opposite direction.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = 2.0F * uu[r] * uu[c] - (r == c ? 1.0F : 0.0F);
    } else {
        // For unit vectors this equals 1 / (1 + e). From +x to +y, e is 0, v is (0, 0, 1) and h is
        // 1, so m[1][0] is 1 and m[0][0] is 0: the first column is +y.
        float h = (1.0F - e) / Vector3::Dot(v, v);
        float hvx = h * v.x;
        float hvz = h * v.z;
        float hvxy = hvx * v.y;
        float hvxz = hvx * v.z;
        float hvyz = hvz * v.y;
        m[0][0] = e + hvx * v.x;
        m[0][1] = hvxy - v.z;
        m[0][2] = hvxz + v.y;
        m[1][0] = hvxy + v.z;
        m[1][1] = e + h * v.y * v.y;
        m[1][2] = hvyz - v.x;
        m[2][0] = hvxz - v.y;
        m[2][1] = hvyz + v.x;
        m[2][2] = e + hvz * v.z;
    }
    // m is filled row first while Basis3 takes columns, hence the swapped reading order.
    return {{m[0][0], m[1][0], m[2][0]}, {m[0][1], m[1][1], m[2][1]}, {m[0][2], m[1][2], m[2][2]}};
}

// Degrees folded into [0, 360); a tiny negative angle that would round to 360 becomes 0.
float FoldDegrees(float degrees) noexcept {
    // One turn is enough because the angles come from asin and atan2 and stay within 180 degrees
    // of zero; -90 becomes 270. The upper test must come second to catch a sum that rounds up to
    // 360.
    if (degrees < 0.0F) degrees += 360.0F;
    if (degrees >= 360.0F) degrees -= 360.0F;
    return degrees + 0.0F;  // no negative zero
}

// This order defines which component an index names, and ToString prints in it as well.
constexpr float Quaternion::*kComponents[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w};

// The parameter is ignored: the text is the same for every bad index.
std::string IndexMessage(int) {
    return "Invalid Quaternion index!";
}

}  // namespace

float Quaternion::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

float& Quaternion::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

std::string Quaternion::ToString() const {
    return detail::ComponentsText("", *this, kComponents, [](float c) { return FormatFixed(c, 5); });
}

Vector3 Quaternion::eulerAngles() const noexcept {
    // Decompose the rotation matrix in the y-x-z order (rotation = Ry · Rx · Rz).
    // The general formulas hold whenever cos(x) != 0 and lose about 1e-7 / cos(x) radians
    // to rounding; the pole formulas (z = 0) are off by about cos(x). Switching at
    // |m12| = 1 - 1e-6 (cos(x) ~ 1.4e-3) keeps both errors below 0.1 degree. (A switch as
    // early as |m12| = 0.999 would snap every pitch beyond 87.4 degrees to 90.)
    detail::Basis3 m = detail::QuaternionToBasis(*this);
    Vector3 radians;
    float m12 = m.Get(1, 2);
    constexpr float kPole = 0.999999F;
    if (m12 < kPole) {
        if (m12 > -kPole) {
            // In this rotation order m12 is -sin(x). The pole tests around this branch also keep
            // the argument inside asin's range.
            radians.x = std::asin(-m12);
            // Both arguments carry the factor cos(x), which is positive here and cancels in atan2;
            // the same holds for z.
            radians.y = std::atan2(m.Get(0, 2), m.Get(2, 2));
            radians.z = std::atan2(m.Get(1, 0), m.Get(1, 1));
        } else {
            // Looking straight up: only y - z is defined; put it all in y.
            radians.x = Mathf::PI * 0.5F;
            // With x at 90 degrees, m01 is sin(y - z) and m00 is cos(y - z), so atan2 returns the
            // difference.
            radians.y = std::atan2(m.Get(0, 1), m.Get(0, 0));
            radians.z = 0.0F;
        }
    } else {
        // Looking straight down: only y + z is defined; put it all in y.
        radians.x = -Mathf::PI * 0.5F;
        // With x at -90 degrees, m01 is -sin(y + z), hence the minus sign.
        radians.y = std::atan2(-m.Get(0, 1), m.Get(0, 0));
        radians.z = 0.0F;
    }
    return {FoldDegrees(radians.x * Mathf::Rad2Deg), FoldDegrees(radians.y * Mathf::Rad2Deg),
            FoldDegrees(radians.z * Mathf::Rad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const noexcept {
    // acos and the axis divisor below assume unit length. Even then rounding can push w just past
    // 1, where acos would return NaN, so it is clamped next.
    Quaternion q = Normalize(*this);
    float w = Mathf::Clamp(q.w, -1.0F, 1.0F);
    // acos covers 0 to π, so the angle is not reduced to the shorter way round: w = -0.5 gives 240
    // degrees.
    float radians = 2.0F * std::acos(w);
    // Must come before the division: at w = 1 the divisor below would be zero and no axis is
    // defined.
    if (std::fabs(radians) <= 0.000001F) {
        angle = 0.0F;
        axis = Vector3::right;
        return;
    }
    float div = 1.0F / std::sqrt(1.0F - w * w);
    angle = radians * Mathf::Rad2Deg;
    axis = {q.x * div, q.y * div, q.z * div};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) noexcept {
    // q and -q are the same rotation, so the sign is dropped, which caps the angle at 180. Min
    // keeps rounding from pushing Acos out of range.
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0F);
    // The threshold treats rotations less than about 0.16 degrees apart as equal, and
    // RotateTowards relies on the exact 0 returned for them.
    return dot > 1.0F - kEpsilon ? 0.0F : Mathf::Acos(dot) * 2.0F * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) noexcept {
    float mag = axis.magnitude();
    if (mag <= 0.000001F) return identity;
    float half = angle * Mathf::Deg2Rad * 0.5F;
    // The division by the axis length is folded into the sine. For 90 degrees about (0, 2, 0), s
    // is 0.7071 / 2 = 0.3536, so y is 0.7071, and w is 0.7071.
    float s = std::sin(half) / mag;
    return {s * axis.x, s * axis.y, s * axis.z, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) noexcept {
    float rx = x * Mathf::Deg2Rad;
    float ry = y * Mathf::Deg2Rad;
    float rz = z * Mathf::Deg2Rad;
    Quaternion qx{std::sin(rx / 2.0F), 0.0F, 0.0F, std::cos(rx / 2.0F)};
    Quaternion qy{0.0F, std::sin(ry / 2.0F), 0.0F, std::cos(ry / 2.0F)};
    Quaternion qz{0.0F, 0.0F, std::sin(rz / 2.0F), std::cos(rz / 2.0F)};
    // The rightmost factor acts first. eulerAngles decomposes in this same order, so the two must
    // change together.
    return (qy * qx) * qz;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    detail::Basis3 basis;
    if (detail::LookRotationBasis(forward, upwards, basis)) return detail::BasisToQuaternion(basis);
    float mag = forward.magnitude();
    // A usable forward reaches this point only because up gave no side direction; up is then
    // ignored.
    if (mag > Vector3::kEpsilon) return FromToRotation(Vector3::forward, forward / mag);
    Debug::Log("Look rotation viewing vector is zero");
    return identity;
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) noexcept {
    Vector3 from = fromDirection.normalized();
    Vector3 to = toDirection.normalized();
    // A vector without a direction stops here, since FromToBasis needs two unit vectors.
    if (from.sqrMagnitude() == 0.0F || to.sqrMagnitude() == 0.0F) return identity;
    return detail::BasisToQuaternion(FromToBasis(from, to));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) noexcept {
    float angle = Angle(from, to);
    // Protects the division below. Otherwise 30 degrees allowed out of 90 gives t = 1/3, and Min
    // stops the turn at the target; a negative delta passes through as a negative t.
    if (angle == 0.0F) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0F, maxDegreesDelta / angle));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    float dot = Dot(a, b);
    // Quaternions more than 90 degrees apart: negate one to take the shorter arc.
    Quaternion target = b;
    // Negating all four components keeps the rotation but moves it to the nearer side, and leaves
    // dot in a range where acos gives at most 90 degrees.
    if (dot < 0.0F) {
        dot = -dot;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    if (dot < 0.95F) {
        float angle = std::acos(dot);
        // dot lies between 0 and 0.95 here, so the sine is at least about 0.31.
        float sinDiv = 1.0F / std::sin(angle);
        // The two weights are 0 and 1 at t = 0 and swap at t = 1. For dot = 0 and t = 0.5 both are
        // 0.7071, which keeps the result at unit length.
        float sinAt = std::sin(angle * t);
        float sinAOneMinusT = std::sin(angle * (1.0F - t));
        return {(a.x * sinAOneMinusT + target.x * sinAt) * sinDiv,
                (a.y * sinAOneMinusT + target.y * sinAt) * sinDiv,
                (a.z * sinAOneMinusT + target.z * sinAt) * sinDiv,
                (a.w * sinAOneMinusT + target.w * sinAt) * sinDiv};
    }
    // Small angles: normalised lerp is as good and never divides by ~0.
    return LerpUnclamped(a, target, t);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) noexcept {
    Quaternion r;
    if (Dot(a, b) < 0.0F)
        r = {a.x + t * (-b.x - a.x), a.y + t * (-b.y - a.y), a.z + t * (-b.z - a.z), a.w + t * (-b.w - a.w)};
    else
        r = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), a.w + t * (b.w - a.w)};
    // A straight blend cuts inside the unit sphere: halfway between two perpendicular quaternions
    // the length is only 0.7071.
    return Normalize(r);
}

Quaternion Quaternion::Normalize(const Quaternion& q) noexcept {
    float mag = Mathf::Sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
