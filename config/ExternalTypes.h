#pragma once
// Run-time value types that some table fields are converted into while they are
// read (2D and 3D vectors, an integer 2D vector, a colour, the property vector).
// The tables need nothing of the engine, so they carry these small types of their
// own; components and their order are what the rest of the game relies on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace cfg {

struct Vector2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vector2&) const = default;
    std::string ToString() const;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vector3&) const = default;
    std::string ToString() const;
};

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Vector2Int&) const = default;
    std::string ToString() const;
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    bool operator==(const Color&) const = default;
    std::string ToString() const;
};

// One slot per unit or bullet property, indexed by E_PropertyType (27 = E_PropertyType::Max slots).
inline constexpr std::size_t PropertySlotCount = 27;
using PropertyVector = std::array<float, PropertySlotCount>;

}  // namespace cfg
