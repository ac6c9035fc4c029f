#include "game/battle/GameUtils.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/math/Quaternion.h"
#include "game/battle/GameConstants.h"
#include "game/battle/UnitActor.h"

bool GameUtils::IsAvailable(const UnitActor* unit) {
    return UnitActor::IsAlive(unit);
}

bool GameUtils::CanBeAttack(const UnitActor* unit) {
    return IsAvailable(unit) && !unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible);
}

engine::Vector2 GameUtils::Rotate(const engine::Vector2& v, float angle) {
    const double r = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return engine::Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

void GameUtils::LookAtEulerY(engine::Transform* transform, const engine::Vector3& point) {
    if (!transform) return;
    transform->LookAt(point);
    const engine::Vector3 euler = transform->eulerAngles();
    transform->SetEulerAngles(engine::Vector3(0.0F, euler.y, 0.0F));
}

std::string GameUtils::GetUnitUIPrefab(const cfg::UnitConfig& unit) {
    std::string path = unit.ResPath;
    if (RemoteConfig::ReviewMode) {
        for (const auto& hidden : cfg::Tables::Instance().TblGlobal().ReviewModeHideUnits()) {
            if (!hidden.empty() && path.find(hidden) != std::string::npos) {
                path = GameConstants::k_ReviewModeUnitPlaceHolder;
                break;
            }
        }
    }
    const std::string suffix = ".prefab";
    const std::string ui = "_ForUI.prefab";
    for (auto at = path.find(suffix); at != std::string::npos; at = path.find(suffix, at + ui.size()))
        path.replace(at, suffix.size(), ui);
    return path;
}
