#pragma once
// GameUtils: the unit availability tests and the small geometry of the battle.
// Distances are measured in x and y only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace cfg {
class UnitConfig;
}
namespace engine {
class Camera;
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
    // True when an event system runs and the pointer `fingerId` (-1: the mouse) is over an
    // object of the user interface.
    static bool ClickUI(int32_t fingerId);
    // The pointer's screen position as a world point at the camera's near plane, z = 0; the
    // screen position itself (z = 0) without a camera.
    static engine::Vector3 GetMouseGroundPos2D(const engine::Camera* camera);
    // The same for any screen point.
    static engine::Vector3 GetGroundPos2D(const engine::Camera* camera, const engine::Vector2& screenPoint);
    // The user-interface variant of a unit's template ("X.prefab" -> "X_ForUI.prefab"),
    // with the review placeholder for units the review mode hides.
    static std::string GetUnitUIPrefab(const cfg::UnitConfig& unit);
};
