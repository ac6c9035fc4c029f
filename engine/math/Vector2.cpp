/*
 * Holds the larger operations of the 2D vector: component access and text through one member
 * table, limited moves, angles and damped motion. Lengths are compared squared where possible, so
 * a root is taken only when a vector must be rescaled. The damped move carries its state between
 * calls in the caller's velocity, which must be passed back each step.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Components.h"
#include "engine/math/FloatText.h"

namespace engine {

namespace {

// The order defines the indices: 0 selects x and 1 selects y, for both subscript operators and
// ToString.
constexpr float Vector2::*kComponents[] = {&Vector2::x, &Vector2::y};

std::string IndexMessage(int) {
    return "Invalid Vector2 index!";
}

}  // namespace

float Vector2::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

float& Vector2::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

std::string Vector2::ToString() const {
    return detail::ComponentsText("", *this, kComponents, [](float c) { return FormatFixed(c, 2); });
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) noexcept {
    float toX = target.x - current.x;
    float toY = target.y - current.y;
    float sqDist = toX * toX + toY * toY;
    // The zero test prevents a division by zero below. The sign test matters because squaring
    // loses the sign: a delta of -6 at distance 5 must move away, not snap to target.
    if (sqDist == 0.0F || (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    // From (0, 0) toward (3, 4) with delta 2, the distance is 5 and the result is (1.2, 1.6).
    return {current.x + toX / dist * maxDistanceDelta, current.y + toY / dist * maxDistanceDelta};
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) noexcept {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        float mag = static_cast<float>(std::sqrt(static_cast<double>(sqrMag)));
        // Dividing by the length first keeps the direction: (6, 8) limited to 5 becomes (3, 4).
        float nx = vector.x / mag;
        float ny = vector.y / mag;
        return {nx * maxLength, ny * maxLength};
    }
    return vector;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) noexcept {
    float denominator =
        static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    if (denominator < kEpsilonNormalSqrt) return 0.0F;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
    return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) noexcept {
    float unsignedAngle = Angle(from, to);
    // The sign of the 2D cross product gives the turn: right to up is 1, so +90, and up to right
    // is -1, so -90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) noexcept {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001F, smoothTime);
    float omega = 2.0F / smoothTime;
    float x = omega * deltaTime;
    // Approximates e to the power -x: smoothTime 0.5 and deltaTime 0.1 give x 0.4 and about 0.670.
    float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    float changeX = current.x - target.x;
    float changeY = current.y - target.y;
    Vector2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float maxChangeSq = maxChange * maxChange;
    float sqDist = changeX * changeX + changeY * changeY;
    // Limits the gap by its length, not per axis, so the direction survives. maxSpeed 10 and
    // smoothTime 0.5 allow a gap of 5.
    if (sqDist > maxChangeSq) {
        float mag = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
        changeX = changeX / mag * maxChange;
        changeY = changeY / mag * maxChange;
    }
    // The spring now pulls toward this nearer point; originalTo keeps the real target for the
    // overshoot test.
    target.x = current.x - changeX;
    target.y = current.y - changeY;
    float tempX = (currentVelocity.x + omega * changeX) * deltaTime;
    float tempY = (currentVelocity.y + omega * changeY) * deltaTime;
    currentVelocity.x = (currentVelocity.x - omega * tempX) * exp;
    currentVelocity.y = (currentVelocity.y - omega * tempY) * exp;
    float outX = target.x + (changeX + tempX) * exp;
    float outY = target.y + (changeY + tempY) * exp;
    // Never overshoot the target.
    float origMinusCurrentX = originalTo.x - current.x;
    float origMinusCurrentY = originalTo.y - current.y;
    float outMinusOrigX = outX - originalTo.x;
    float outMinusOrigY = outY - originalTo.y;
    // A positive dot product means the result lies beyond the target: from 0 to 10, a result of 11
    // gives 10 * 1.
    if (origMinusCurrentX * outMinusOrigX + origMinusCurrentY * outMinusOrigY > 0.0F) {
        outX = originalTo.x;
        outY = originalTo.y;
        currentVelocity.x = (outX - originalTo.x) / deltaTime;
        currentVelocity.y = (outY - originalTo.y) / deltaTime;
    }
    return {outX, outY};
}

}  // namespace engine
