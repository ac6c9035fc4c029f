#pragma once
// GameUtils: the unit availability tests and the small geometry of the battle.
// Distances are measured in x and y only.

#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace cfg {
class UnitConfig;
}
class UnitActor;

class GameUtils {
public:
    GameUtils() = delete;

    // The unit is a live world actor (with its property component) whose health is above 0.
    static bool IsAvailable(const UnitActor* unit);
    // Available and not invincible.
    static bool CanBeAttack(const UnitActor* unit);

    static float GetDistance2DSquare(const engine::Vector3& a, const engine::Vector3& b) {
        const float dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    static bool CheckDistance2D(const engine::Vector3& a, const engine::Vector3& b, float dist) {
        return GetDistance2DSquare(a, b) <= dist * dist;
    }
    // `v` turned `angle` degrees counter-clockwise.
    static engine::Vector2 Rotate(const engine::Vector2& v, float angle);
    // Looks at the point, keeping only the rotation about the y axis.
    static void LookAtEulerY(engine::Transform* transform, const engine::Vector3& point);
    // The user-interface variant of a unit's template ("X.prefab" -> "X_ForUI.prefab"),
    // with the review placeholder for units the review mode hides.
    static std::string GetUnitUIPrefab(const cfg::UnitConfig& unit);
};
