#include "engine/math/Vector4.h"

#include "engine/math/FloatText.h"
#include "lang/Exceptions.h"

namespace engine {

float Vector4::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw lang::IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw lang::IndexOutOfRangeException("Invalid Vector4 index!");
    }
}

std::string Vector4::ToString() const {
    return "(" + FormatFixed(x, 2) + ", " + FormatFixed(y, 2) + ", " + FormatFixed(z, 2) + ", " +
           FormatFixed(w, 2) + ")";
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) noexcept {
    Vector4 to = target - current;
    float sqDist = Dot(to, to);
    if (sqDist == 0.0F || (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    float dist = static_cast<float>(std::sqrt(static_cast<double>(sqDist)));
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
            current.z + to.z / dist * maxDistanceDelta, current.w + to.w / dist * maxDistanceDelta};
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) noexcept {
    float sqrMag = Dot(b, b);
    if (sqrMag < Mathf::Epsilon) return zero;
    return b * (Dot(a, b) / sqrMag);
}

}  // namespace engine
