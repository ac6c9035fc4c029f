// Out-of-line parts of Vector2Int and Vector3Int.
#include <cmath>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "lang/Exceptions.h"

namespace engine {

int32_t Vector2Int::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw lang::IndexOutOfRangeException(
                "Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

int32_t& Vector2Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw lang::IndexOutOfRangeException(
                "Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
}

float Vector2Int::magnitude() const noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(sqrMagnitude()))));
}

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max) noexcept {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
}

std::string Vector2Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) noexcept {
    float dx = static_cast<float>(intmath::Sub(a.x, b.x));
    float dy = static_cast<float>(intmath::Sub(a.y, b.y));
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

Vector2Int Vector2Int::Min(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2Int Vector2Int::Max(const Vector2Int& a, const Vector2Int& b) noexcept {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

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
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw lang::IndexOutOfRangeException(
                "Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

int32_t& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw lang::IndexOutOfRangeException(
                "Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

float Vector3Int::magnitude() const noexcept {
    return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(sqrMagnitude()))));
}

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max) noexcept {
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    z = Mathf::Min(max.z, Mathf::Max(min.z, z));
}

int32_t Vector3Int::GetHashCode() const noexcept {
    uint32_t yHash = static_cast<uint32_t>(y);
    uint32_t zHash = static_cast<uint32_t>(z);
    // Arithmetic right shifts of the signed values, left shifts wrapping, as the engine's.
    return x ^ static_cast<int32_t>(yHash << 4) ^ (y >> 28) ^ (z >> 4) ^ static_cast<int32_t>(zHash << 28);
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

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
