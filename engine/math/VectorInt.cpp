// Out-of-line parts of Vector2Int and Vector3Int.
#include <cmath>

#include "engine/math/Components.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

namespace engine {

namespace {

// Position in the table is the public index, so 0 is x and 1 is y. Both indexers and ToString read
// it, so reordering it changes all three.
constexpr int32_t Vector2Int::*kVector2IntComponents[] = {&Vector2Int::x, &Vector2Int::y};

// Handed to ComponentAt as a function rather than as finished text, so the indexers build no
// string themselves. Index 5 gives "Invalid Vector2Int index addressed: 5!".
std::string Vector2IntIndexMessage(int index) {
    return "Invalid Vector2Int index addressed: " + std::to_string(index) + "!";
}

constexpr int32_t Vector3Int::*kVector3IntComponents[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

std::string Vector3IntIndexMessage(int index) {
    return "Invalid Vector3Int index addressed: " + std::to_string(index) + "!";
}

std::string IntText(int32_t c) {
    return std::to_string(c);
}

}  // namespace

int32_t Vector2Int::operator[](int index) const {
    return detail::ComponentAt(*this, kVector2IntComponents, index, Vector2IntIndexMessage);
}

int32_t& Vector2Int::operator[](int index) {
    return detail::ComponentAt(*this, kVector2IntComponents, index, Vector2IntIndexMessage);
}

// The squared length is narrowed to float before the root is taken in double, so sums above 2^24
// may already be rounded. (3, 4) gives 25, then 5.
float Vector2Int::magnitude() const noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(sqrMagnitude()))));
}

// The lower bound is applied first and the upper one last, so max wins where the bounds cross: x =
// 5 with min 8 and max 3 becomes 8, then 3.
void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) noexcept {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
}

std::string Vector2Int::ToString() const {
    return detail::ComponentsText("", *this, kVector2IntComponents, IntText);
}

// Subtracts as integers and converts afterwards, which keeps small gaps between large coordinates:
// 16777217 and 16777216 differ by 1, but as floats they would be equal.
float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) noexcept {
    float dx = static_cast<float>(intmath::Sub(a.x, b.x));
    float dy = static_cast<float>(intmath::Sub(a.y, b.y));
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

// Rounds toward negative infinity, not toward zero: (-1.5, 1.5) gives (-2, 1).
Vector2Int Vector2Int::FloorToInt(const Vector2& v) noexcept {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(const Vector2& v) noexcept {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(const Vector2& v) noexcept {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

int32_t Vector3Int::operator[](int index) const {
    return detail::ComponentAt(*this, kVector3IntComponents, index, Vector3IntIndexMessage);
}

int32_t& Vector3Int::operator[](int index) {
    return detail::ComponentAt(*this, kVector3IntComponents, index, Vector3IntIndexMessage);
}

// Takes the same float-then-double route as Vector2Int::magnitude, so the two types round alike.
// (2, 3, 6) gives 49, then 7.
float Vector3Int::magnitude() const noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(sqrMagnitude()))));
}

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) noexcept {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    z = Mathf::Min(max.z, Mathf::Max(min.z, z));
}

// Combines x with y rotated left by 4 bits and z rotated right by 4, except that the right shifts
// carry the sign of negative values. The left shifts go through uint32_t so that high bits drop
// off without signed overflow. (1, 2, 3) gives 1 ^ 32 ^ 0 ^ 0 ^ 805306368 = 805306401.
int32_t Vector3Int::GetHashCode() const noexcept {
    uint32_t yHash = static_cast<uint32_t>(y);
    uint32_t zHash = static_cast<uint32_t>(z);
    // Arithmetic right shifts of the signed values, left shifts wrapping, as the engine's.
    return x ^ static_cast<int32_t>(yHash << 4) ^ (y >> 28) ^ (z >> 4) ^ static_cast<int32_t>(zHash << 28);
}

std::string Vector3Int::ToString() const {
    return detail::ComponentsText("", *this, kVector3IntComponents, IntText);
}

// The differences are integers until the conversion to float, and the squares are summed as
// floats, so large gaps cannot overflow an integer there.
float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) noexcept {
    float dx = static_cast<float>(intmath::Sub(a.x, b.x));
    float dy = static_cast<float>(intmath::Sub(a.y, b.y));
    float dz = static_cast<float>(intmath::Sub(a.z, b.z));
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
}

Vector3Int Vector3Int::Min(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(const Vector3Int& a, const Vector3Int& b) noexcept {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) noexcept {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v) noexcept {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v) noexcept {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

}  // namespace engine
