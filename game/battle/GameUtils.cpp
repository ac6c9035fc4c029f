/*
 * Answers whether a unit may be used or attacked, converts screen points to world points, turns
 * vectors and transforms, and picks the prefab path for showing a unit in the user interface. The
 * functions keep no state of their own; they read the current event system, the input, the
 * configuration tables and the review switch when called.
 */
#include "game/battle/GameUtils.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/input/BaseInputModule.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/battle/GameConstants.h"
#include "game/battle/UnitActor.h"

bool GameUtils::IsAvailable(const UnitActor* unit) {
    return UnitActor::IsAlive(unit);
}

bool GameUtils::CanBeAttack(const UnitActor* unit) {
    // The order matters: propertyCmpt is read only after IsAvailable has accepted the unit.
    return IsAvailable(unit) && !unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible);
}

engine::Vector2 GameUtils::Rotate(const engine::Vector2& v, float angle) {
    // Degrees become radians in double precision, and only the sine and cosine are narrowed to
    // float. For example, (1, 0) turned by 90 gives about (0, 1).
    const double r = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return engine::Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

bool GameUtils::ClickUI(int32_t fingerId) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPointerOverGameObject(fingerId);
}

engine::Vector3 GameUtils::GetMouseGroundPos2D(const engine::Camera* camera) {
    return GetGroundPos2D(camera, engine::Input::mousePosition());
}

engine::Vector3 GameUtils::GetGroundPos2D(const engine::Camera* camera, const engine::Vector2& screenPoint) {
    if (camera == nullptr) return engine::Vector3(screenPoint.x, screenPoint.y, 0.0F);
    engine::Vector3 world =
        camera->ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, camera->nearClipPlane()));
    world.z = 0.0F;
    return world;
}

void GameUtils::LookAtEulerY(engine::Transform* transform, const engine::Vector3& point) {
    if (!transform) return;
    transform->LookAt(point);
    // LookAt sets a full rotation first; its y angle is read back and the x and z angles are
    // cleared, so the transform turns without tilting.
    const engine::Vector3 euler = transform->eulerAngles();
    transform->SetEulerAngles(engine::Vector3(0.0F, euler.y, 0.0F));
}

std::string GameUtils::GetUnitUIPrefab(const cfg::UnitConfig& unit) {
    std::string path = unit.ResPath;
    if (RemoteConfig::ReviewMode) {
        for (const auto& hidden : cfg::Tables::Instance().TblGlobal().ReviewModeHideUnits()) {
            // An empty entry must be skipped, since find reports an empty string in every path and
            // would turn all units into the placeholder. A hidden name matches anywhere in the
            // path, and the first match ends the search.
            if (!hidden.empty() && path.find(hidden) != std::string::npos) {
                path = GameConstants::k_ReviewModeUnitPlaceHolder;
                break;
            }
        }
    }
    const std::string suffix = ".prefab";
    const std::string ui = "_ForUI.prefab";
    // The search resumes behind the inserted text. That text itself ends in ".prefab", so starting
    // again at the same place would find it forever. A path without the suffix is returned
    // unchanged.
    for (auto at = path.find(suffix); at != std::string::npos; at = path.find(suffix, at + ui.size()))
        path.replace(at, suffix.size(), ui);
    return path;
}
