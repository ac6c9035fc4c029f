/*
 * Converts between axis flags and direction vectors, and flips or compares flags. The functions
 * keep no state and don't call one another, so their order doesn't matter. Both vector conversions
 * turn combined flags such as XY into the zero vector. ToAxis returns single signed axes or None,
 * so X becomes (1, 0, 0) and comes back as PositiveX.
 */
#include "extensions/Axis.h"

#include <cmath>

#include "lang/Exceptions.h"

namespace EngineExtensions {

engine::Vector3 AxisUtils::ToVector(Axis axis) {
    switch (axis) {
        case Axis::PositiveX:
        case Axis::X:
            return engine::Vector3(1, 0, 0);
        case Axis::PositiveY:
        case Axis::Y:
            return engine::Vector3(0, 1, 0);
        case Axis::PositiveZ:
        case Axis::Z:
            return engine::Vector3(0, 0, 1);
        case Axis::NegativeX:
            return engine::Vector3(-1, 0, 0);
        case Axis::NegativeY:
            return engine::Vector3(0, -1, 0);
        case Axis::NegativeZ:
            return engine::Vector3(0, 0, -1);
        default:
            return engine::Vector3(0, 0, 0);
    }
}

engine::Vector3 AxisUtils::ToVector(Axis localAxis, const engine::Transform* transform) {
    // Checked before the switch, so a null transform throws even for None, which would not read
    // it.
    if (!transform) throw lang::ArgumentNullException("transform");
    switch (localAxis) {
        case Axis::PositiveX:
        case Axis::X:
            return transform->right();
        case Axis::PositiveY:
        case Axis::Y:
            return transform->up();
        case Axis::PositiveZ:
        case Axis::Z:
            return transform->forward();
        case Axis::NegativeX:
            return -transform->right();
        case Axis::NegativeY:
            return -transform->up();
        case Axis::NegativeZ:
            return -transform->forward();
        default:
            return engine::Vector3(0, 0, 0);
    }
}

Axis AxisUtils::ToAxis(const engine::Vector3& v) {
    // Without this exit a zero vector would fail both comparisons below and come out as NegativeZ.
    if (v.sqrMagnitude() < 9.9999994e-11f) return Axis::None;
    const float ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    // Ties go to the later axis: (2, -2, 1) fails ax > ay, passes ay > az and gives NegativeY.
    if (ax > ay && ax > az) return v.x > 0 ? Axis::PositiveX : Axis::NegativeX;
    if (ay > az) return v.y > 0 ? Axis::PositiveY : Axis::NegativeY;
    return v.z > 0 ? Axis::PositiveZ : Axis::NegativeZ;
}

Axis AxisUtils::Reverse(Axis axis) {
    switch (axis) {
        case Axis::PositiveX:
            return Axis::NegativeX;
        case Axis::PositiveY:
            return Axis::NegativeY;
        case Axis::PositiveZ:
            return Axis::NegativeZ;
        case Axis::NegativeX:
            return Axis::PositiveX;
        case Axis::NegativeY:
            return Axis::PositiveY;
        case Axis::NegativeZ:
            return Axis::PositiveZ;
        // X, Y, Z and their combinations already hold both directions, so there is nothing to
        // exchange.
        default:
            return axis;
    }
}

AxisRelation AxisUtils::RelationBetween(Axis a, Axis b) {
    if (a == b) return AxisRelation::Same;
    const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    // PositiveY is 2 and 2 << 3 is 16, NegativeY; testing both ways makes the argument order
    // irrelevant.
    if (ua == (ub << 3) || ub == (ua << 3)) return AxisRelation::Opposite;
    return AxisRelation::Vertical;
}

}  // namespace EngineExtensions
