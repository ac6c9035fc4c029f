#pragma once
// BattleSys_Unit: the battle system through which every unit is created and
// destroyed. It loads a unit's template on first use (a spawn of a template that
// is not loaded completes when it arrives; the caller learns of the unit only
// through the spawn's callback), gives enemies their lane of the road, keeps the
// live unit lists by side, and applies every unit's movement once per frame after
// all updates.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/UnitSpawnArgs.h"

class UnitActor;

class BattleSys_Unit : public GameModeMonoCmpt<BattleSys_Unit> {
public:
    BattleSys_Unit() = default;
    BattleSys_Unit(const BattleSys_Unit& other)
        : GameModeMonoCmpt<BattleSys_Unit>(other),
          shadowPrefab(other.shadowPrefab),
          parabolaScaleCurve(other.parabolaScaleCurve) {}

    // Set on the mode object: the template of unit shadows, and the scale over a jump.
    engine::Ref<engine::GameObject> shadowPrefab;
    engine::AnimationCurve parabolaScaleCurve;

    // Builds the unit now when its template is loaded, else after the load.
    void SpawnUnit(UnitSpawnArgs spawnArgs);
    // Destroys a unit (nothing for one that is gone): its before-destroy triggers
    // (unless removed by the level), the unit-dead event, the choose phase of a
    // rewarding unit, then out of the world and the lists.
    void DestroyUnit(UnitActor* actor);
    // The live units of a side (P1 or P2; empty for others). Do not modify.
    const UnitList& GetAllUnitsByPlayer(Korvo::E_Player player) const;
    const UnitList& AllUnits() const { return _allUnits; }
    // Loads the template of the unit row with this key (no callback).
    void Warmup(const std::string& key);
    // The unit row of id 0 (looked up once and cached).
    static std::shared_ptr<const cfg::UnitConfig> InvisibleConfig();
    static void ResetInvisibleConfig() { invisibleConfig_().reset(); }
    // Whether the template pool holds the template at the address.
    bool CheckPrefabLoad(const std::string& address) const;

    // Applies every unit's movement for a frame of `dt` world seconds at the
    // world's time scale (the engine's late update does this each frame).
    void ApplyUnitMovement(float dt, float timeScale);
    // A unit leaving the world drops out of the lists (called by the unit).
    void Forget(const UnitActor* unit);

protected:
    void OnInit() override;
    void OnRelease() override;
    void LateUpdate() override;

private:
    void BuildUnit(UnitSpawnArgs& args);
    void GiveRoad(UnitActor* unit);
    static std::shared_ptr<const cfg::UnitConfig>& invisibleConfig_() {
        static std::shared_ptr<const cfg::UnitConfig> config;
        return config;
    }

    UnitList _allUnits;
    UnitList _p0Units;  // side P1
    UnitList _p1Units;  // side P2
    std::vector<engine::Vector3> _path;
};
