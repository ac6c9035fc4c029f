#pragma once
// Run-time value types that some table fields are converted into while they are
// read (2D and 3D vectors, an integer 2D vector, a colour, the property vector).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace cfg {

// Mapped vector and colour fields become the engine's own value types, so game
// code can use them directly; their text forms are the engine's.
using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;
using Vector2Int = engine::Vector2Int;
using Color = engine::Color;

// One slot per unit or bullet property, indexed by E_PropertyType (27 = E_PropertyType::Max slots).
inline constexpr std::size_t PropertySlotCount = 27;
using PropertyVector = std::array<float, PropertySlotCount>;

}  // namespace cfg
