/*
 * Implements Vector4's indexing, text, stepping and projection. Both indexers and ToString go
 * through one member-pointer table, so its order fixes what an index means and how the text reads.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Components.h"
#include "engine/math/FloatText.h"

namespace engine {

namespace {

constexpr float Vector4::*kComponents[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

std::string IndexMessage(int) {
    return "Invalid Vector4 index!";
}

}  // namespace

float Vector4::operator[](int index) const {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

float& Vector4::operator[](int index) {
    return detail::ComponentAt(*this, kComponents, index, IndexMessage);
}

std::string Vector4::ToString() const {
    return detail::ComponentsText("", *this, kComponents, [](float c) { return FormatFixed(c, 2); });
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) noexcept {
    Vector4 to = target - current;
    float sqDist = Dot(to, to);
    // Arrival is decided on squares, before any root. Zero distance must return here because the
    // code below divides by dist. From the origin to (3, 4, 0, 0), a delta of 5 returns the target
    // and a delta of 1 gives (0.6, 0.8, 0, 0).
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
