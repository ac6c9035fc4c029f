#pragma once
// BattleUtil: the battle's target searches and side sweeps. Distances are 2D
// (x and y); candidates are taken in list order, so on an equal distance the
// earlier one stays; "attackable" is GameUtils::CanBeAttack. A unit's actor
// radius is 0, so "within reach" is squared distance <= radius².

#include <cstdint>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/math/Vector3.h"
#include "game/core/actor/ActorGuid.h"
#include "library/PlayerConfig.h"

class UnitActor;
using UnitList = std::vector<ActorGuid<UnitActor>>;

class BattleUtil {
public:
    BattleUtil() = delete;

    static bool InRange(const engine::Vector3& v1, const engine::Vector3& v2, float range);
    // Squared 2D distance from `pos` to the target <= (range + target radius)².
    static bool ActorInRange(const engine::Vector3& pos, const UnitActor* target, float range);

    // The nearest attackable unit of `units` within `radius` of `pos` whose whole
    // tag lies inside `allowTargetTag` (an untagged unit always passes), or null.
    static UnitActor* FindNearestEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                       cfg::E_TagType allowTargetTag = cfg::E_TagType::All);
    // The nearest attackable unit of the other side within 10 of `self`, or null
    // (the weights are not used).
    static UnitActor* FindAttackTargetByAxisWeight(const UnitActor* self);
    // The units a unit's own re-searches look at: always an empty list.
    static const UnitList& GetEnemyUnits(const UnitActor* unit);

    // Kills a whole side for a level change: P1 skips the wall and fake actors, P2
    // skips snake bodies; the others die with reason RemoveByLevel (through their
    // death state, without their before-destroy triggers). Other sides do nothing.
    static void RemoveActorByCamp(Korvo::E_Player camp);

    // Whether every bit of `tag` lies inside `allow`.
    static bool TagInside(cfg::E_TagType allow, cfg::E_TagType tag) {
        return (static_cast<int32_t>(tag) & ~static_cast<int32_t>(allow)) == 0;
    }
};
