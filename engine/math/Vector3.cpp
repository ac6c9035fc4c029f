/*
 * Implements the Vector3 operations that need trigonometry, branching or component lookup, while
 * the simpler inline arithmetic stays in the header. Indexing and text output go through one
 * shared component table, and spherical interpolation builds on two local helpers that pick an
 * axis and rotate about it. The functions keep no state between calls; SmoothDamp instead carries
 * its velocity in a caller-owned reference that must be passed back in on the next step. Near-zero
 * lengths are tested before the divisions that depend on them.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Components.h"
#include "engine/math/FloatText.h"

namespace engine {

namespace {

// v rotated by `radians` about the unit axis (right-handed).
Vector3 RotateAboutAxis(const Vector3& v, const Vector3& axis, float radians) noexcept {
    float s = std::sin(radians);
    float c = std::cos(radians);
    float oneC = 1.0F - c;
    float ax = axis.x, ay = axis.y, az = axis.z;
    float xx = ax * ax, yy = ay * ay, zz = az * az;
    float xy = ax * ay, yz = ay * az, zx = az * ax;
    float xs = ax * s, ys = ay * s, zs = az * s;
    // Each row is one line of the axis-angle rotation matrix multiplied by v. The formula relies
    // on axis having length 1; another length would scale and distort the result.
    return {(oneC * xx + c) * v.x + (oneC * xy - zs) * v.y + (oneC * zx + ys) * v.z,
            (oneC * xy + zs) * v.x + (oneC * yy + c) * v.y + (oneC * yz - xs) * v.z,
            (oneC * zx - ys) * v.x + (oneC * yz + xs) * v.y + (oneC * zz + c) * v.z};
}

// Some unit vector perpendicular to the unit vector n.
Vector3 OrthoNormalVectorFast(const Vector3& n) noexcept {
    constexpr float k1OverSqrt2 = 0.7071067811865475244F;
    // At least one of n.z² and n.x² + n.y² is 0.5 or more for a unit n, so the branch picks the
    // pair whose root is far from zero. For n = (0, 0, 1), k is 1 and the result is (0, -1, 0).
    if (std::fabs(n.z) > k1OverSqrt2) {
        float k = 1.0F / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0F, -n.z * k, n.y * k};
    }
    float k = 1.0F / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0F};
}

// The order here fixes both what an index means and the order in which ToString prints.
constexpr float Vector3::*kComponents[] = {&Vector3::x, &Vector3::y, &Vector3::z};

std::string IndexMessage(int) {
    return "Invalid Vector3 index!";
}

}  // namespace

float Vector3::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

float& Vector3::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

std::string Vector3::ToString() const {
    return detail::ComponentsText("", *this, kComponents, [](float c) { return FormatFixed(c, 2); });
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) noexcept {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) noexcept {
    float aMag = a.magnitude();
    float bMag = b.magnitude();
    // A near-zero vector has no usable direction, and the cosine below divides by both lengths, so
    // this case blends linearly.
    if (aMag < kEpsilon || bMag < kEpsilon) return LerpUnclamped(a, b, t);

    // Length and direction are interpolated separately. From (2, 0, 0) to (0, 4, 0) at t = 0.5,
    // the length is 3 and the turn 45 degrees, giving about (2.12, 2.12, 0).
    float lerpedMagnitude = Mathf::LerpUnclamped(aMag, bMag, t);
    float dot = Dot(a, b) / (aMag * bMag);
    if (dot > 1.0F - kEpsilon) return LerpUnclamped(a, b, t);  // same direction

    Vector3 aNorm = a / aMag;
    Vector3 slerped;
    // The cross product of opposite vectors vanishes and cannot supply an axis. Together with the
    // same-direction return above, this test also keeps acos within its domain.
    if (dot < -1.0F + kEpsilon) {
        // Exactly opposite: any perpendicular axis will do.
        slerped = RotateAboutAxis(aNorm, OrthoNormalVectorFast(aNorm), Mathf::PI * t);
    } else {
        Vector3 axis = Cross(a, b).normalized();
        float angle = std::acos(dot) * t;
        slerped = RotateAboutAxis(aNorm, axis, angle);
    }
    return slerped * lerpedMagnitude;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) noexcept {
    float toX = target.x - current.x;
    float toY = target.y - current.y;
    float toZ = target.z - current.z;
    float sqDist = toX * toX + toY * toY + toZ * toZ;
    // The zero test avoids 0 / 0 below. The sign test matters because squaring would hide a
    // negative delta, which is meant to reach the last line and move away from target.
    if (sqDist == 0.0F || (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta,
            current.z + toZ / dist * maxDistanceDelta};
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) noexcept {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = static_cast<float>(std::sqrt(static_cast<double>(sqrMag)));
        float nx = vector.x / mag;
        float ny = vector.y / mag;
        float nz = vector.z / mag;
        return {nx * maxLength, ny * maxLength, nz * maxLength};
    }
    return vector;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) noexcept {
    float denominator =
        static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    if (denominator < kEpsilonNormalSqrt) return 0.0F;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
    return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) noexcept {
    float unsignedAngle = Angle(from, to);
    float crossX = from.y * to.z - from.z * to.y;
    float crossY = from.z * to.x - from.x * to.z;
    float crossZ = from.x * to.y - from.y * to.x;
    // From (1, 0, 0) to (0, 1, 0) the cross product is (0, 0, 1), so axis (0, 0, 1) gives 90 and
    // axis (0, 0, -1) gives -90.
    float sign = Mathf::Sign(axis.x * crossX + axis.y * crossY + axis.z * crossZ);
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) noexcept {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero;
    float dot = Dot(vector, onNormal);
    // Dividing by the squared length makes up for a non-unit onNormal: (2, 3, 0) onto (0, 2, 0)
    // has dot 6 and squared length 4, giving (0, 3, 0).
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) noexcept {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) noexcept {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001F, smoothTime);
    float omega = 2.0F / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of e^-x. With smoothTime 0.5 and deltaTime 0.25, omega is 4, x is 1
    // and exp is about 0.368.
    float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    Vector3 change{current.x - target.x, current.y - target.y, current.z - target.z};
    // Kept because target is overwritten below, while the overshoot test needs the caller's value.
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqrMag = change.x * change.x + change.y * change.y + change.z * change.z;
    // Limits the distance the spring sees, and so its speed; an infinite maxSpeed never triggers
    // it.
    if (sqrMag > maxChangeSq) {
        float mag = static_cast<float>(std::sqrt(static_cast<double>(sqrMag)));
        change = {change.x / mag * maxChange, change.y / mag * maxChange, change.z / mag * maxChange};
    }
    // Moves the working target to match the limited change, so the spring equations stay
    // consistent.
    target = {current.x - change.x, current.y - change.y, current.z - change.z};
    Vector3 temp{(currentVelocity.x + omega * change.x) * deltaTime,
                 (currentVelocity.y + omega * change.y) * deltaTime,
                 (currentVelocity.z + omega * change.z) * deltaTime};
    // temp was computed from the old velocity, so this update has to come after it.
    currentVelocity = {(currentVelocity.x - omega * temp.x) * exp, (currentVelocity.y - omega * temp.y) * exp,
                       (currentVelocity.z - omega * temp.z) * exp};
    Vector3 output{target.x + (change.x + temp.x) * exp, target.y + (change.y + temp.y) * exp,
                   target.z + (change.z + temp.z) * exp};
    // Never overshoot the target.
    Vector3 origMinusCurrent{originalTo.x - current.x, originalTo.y - current.y, originalTo.z - current.z};
    Vector3 outMinusOrig{output.x - originalTo.x, output.y - originalTo.y, output.z - originalTo.z};
    // A positive dot product means output lies beyond the target as seen from current.
    if (origMinusCurrent.x * outMinusOrig.x + origMinusCurrent.y * outMinusOrig.y +
            origMinusCurrent.z * outMinusOrig.z >
        0.0F) {
        output = originalTo;
        // output now equals originalTo, so the velocity becomes zero for any nonzero deltaTime.
        currentVelocity = {(output.x - originalTo.x) / deltaTime, (output.y - originalTo.y) / deltaTime,
                           (output.z - originalTo.z) / deltaTime};
    }
    return output;
}

}  // namespace engine
