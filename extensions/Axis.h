#pragma once
// Axis flags (a negative axis is its positive axis shifted left by 3 bits), the
// relation between two axes, and conversions between axes and vectors.

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace EngineExtensions {

enum class Axis : int32_t {
    None = 0,
    PositiveX = 1,
    PositiveY = 2,
    PositiveZ = 4,
    NegativeX = 8,
    NegativeY = 16,
    NegativeZ = 32,
    X = 9,
    Y = 18,
    Z = 36,
    XY = 27,
    YZ = 54,
    XZ = 45,
    All = 63,
};

enum class AxisRelation : int32_t { Same = 0, Vertical = 1, Opposite = 2 };

class AxisUtils {
public:
    AxisUtils() = delete;

    // The unit vector of a single positive or negative axis; X, Y and Z give the
    // positive one; anything else the zero vector.
    static engine::Vector3 ToVector(Axis axis);
    // The same in a transform's space: its right, up or forward vector (negated for a
    // negative axis). A null transform raises ArgumentNullException.
    static engine::Vector3 ToVector(Axis localAxis, const engine::Transform* transform);
    // None below a squared length of 1e-10; else the axis of the largest absolute
    // component (x only when strictly larger than y and z, y when strictly larger
    // than z), positive when that component is above 0.
    static Axis ToAxis(const engine::Vector3& vector);
    // Exchanges a single positive axis with its negative one; other values unchanged.
    static Axis Reverse(Axis axis);
    // Same when equal, Opposite when one is the other shifted left by 3, else Vertical.
    static AxisRelation RelationBetween(Axis a, Axis b);
    // True below 5 (so also for None).
    static bool IsPositive(Axis axis) { return static_cast<int32_t>(axis) < 5; }
};

}  // namespace EngineExtensions
