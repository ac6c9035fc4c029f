#pragma once
// BattleUtil: the battle's damage pipeline, its side sweeps and its target
// searches. Every hit of a bullet goes through BulletDamageUnit, and every
// damage number comes from the DamageOrHeal event it raises.
//
// Searches: distances are 2D (x and y); candidates are taken in list order, so on
// an equal distance the earlier one stays; "attackable" is GameUtils::CanBeAttack;
// a candidate's reach adds its actor radius (0 for units); a tag filter admits a
// candidate whose whole tag lies inside it (an untagged one always passes); an
// exclusion list removes its members. Damage, healing and life steal are whole
// numbers rounded to the nearest integer, halves to even.

#include <cstdint>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/math/Vector3.h"
#include "game/battle/DamageInfo.h"
#include "game/core/actor/ActorGuid.h"
#include "library/PlayerConfig.h"

class UnitActor;
class BulletActor;
enum class E_PropertyChangeReason : int32_t;
using UnitList = std::vector<ActorGuid<UnitActor>>;
// Units left out of a search, by guid.
using UnitExclude = std::vector<uint64_t>;

class BattleUtil {
public:
    BattleUtil() = delete;
    using DamageInfo = ::DamageInfo;

    // ---- the damage pipeline ----

    // One hit of `bullet` on `target` (see BattleUtil.cpp for its steps, in
    // order); returns the damage counted. Nothing happens to a dead target, a
    // dragon that ignores damage or for a bullet without a snapshot.
    static int32_t BulletDamageUnit(BulletActor* bullet, UnitActor* target);
    // Lowers the target's health by `damage` and raises DamageOrHeal; returns
    // min(health rounded up, damage), or 0 for an invincible target. `reason` has
    // no effect.
    static int32_t Damage(UnitActor* target, UnitActor* attacker, int32_t damage,
                          E_PropertyChangeReason reason, bool crit);
    // Heals an available target by `value` (clamped to what it misses, then
    // rounded). No event. Returns 0.
    static int32_t Recover(UnitActor* target, float value);
    // Stores the reason and sets health to 0.
    static void Kill(UnitActor* target, E_PropertyChangeReason deathReson);
    // Kills a whole side for a level change: P1 skips the wall and fake actors, P2
    // skips snake bodies; the others die with reason RemoveByLevel (through their
    // death state, without their before-destroy triggers). Other sides do nothing.
    static void RemoveActorByCamp(Korvo::E_Player camp);

    // ---- range and side tests ----

    static bool InRange(const engine::Vector3& v1, const engine::Vector3& v2, float range);
    // Squared 2D distance from `pos` to the target <= (range + target radius)².
    static bool ActorInRange(const engine::Vector3& pos, const UnitActor* target, float range);
    // False for the bullet's own side; else whether `defTag` lies inside `atkTag`.
    static bool CheckPlayerAndTag(const BulletActor* bullet, const UnitActor* target, cfg::E_TagType atkTag,
                                  cfg::E_TagType defTag);
    static bool CanAttack(const UnitActor*, const UnitActor*, cfg::E_TagType, cfg::E_TagType) {
        return false;
    }
    // Whether every bit of `tag` lies inside `allow`.
    static bool TagInside(cfg::E_TagType allow, cfg::E_TagType tag) {
        return (static_cast<int32_t>(tag) & ~static_cast<int32_t>(allow)) == 0;
    }

    // ---- target searches ----

    // The nearest attackable unit of `units` within `radius` of `pos` (tag filter,
    // exclusion when given), or null.
    static UnitActor* FindNearestEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                       cfg::E_TagType allowTargetTag = cfg::E_TagType::All,
                                       const UnitExclude* exclude = nullptr);
    static UnitActor* FindNearestEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                       const UnitExclude* exclude) {
        return FindNearestEnemy(pos, radius, units, cfg::E_TagType::All, exclude);
    }
    // The nearest attackable unit that is neither the wall nor a fake actor.
    static UnitActor* FindNearestFriend(const engine::Vector3& pos, float radius, const UnitList& units,
                                        cfg::E_TagType allowTargetTag);
    // A random attackable unit within reach (tag filter, exclusion), or null.
    static UnitActor* FindRandomEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                      cfg::E_TagType allowTargetTag, const UnitExclude* exclude);
    static UnitActor* FindRandomEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                      const UnitExclude* exclude) {
        return FindRandomEnemy(pos, radius, units, cfg::E_TagType::All, exclude);
    }
    static UnitActor* FindRandomUnit(const engine::Vector3& pos, float radius, const UnitList& units,
                                     cfg::E_TagType allowTargetTag) {
        return FindRandomEnemy(pos, radius, units, allowTargetTag, nullptr);
    }
    // The attackable unit furthest along the road (highest road segment, then
    // highest progress on it); distance from the wall's centre unit, within
    // `radius`, decides only between equal segment and progress. Null without a
    // centre unit.
    static UnitActor* FindNearestBaseEnemy(float radius, const UnitList& units,
                                           cfg::E_TagType allowTargetTag);
    // Every attackable unit of GetEnemyUnits closer than `radius`, into `out` (cleared).
    static void FindNearestEnemyListInRange(const UnitActor* self, const engine::Vector3& pos, float radius,
                                            const UnitExclude* exclude, std::vector<UnitActor*>& out);
    // The nearest unit of GetEnemyUnits within max(attack range, search range).
    static UnitActor* FindAttackTarget(const UnitActor* self);
    // The nearest attackable unit of the other side within 10 of `self`, or null
    // (the weights are not used).
    static UnitActor* FindAttackTargetByAxisWeight(const UnitActor* self);
    // The units a unit's own re-searches look at: always an empty list.
    static const UnitList& GetEnemyUnits(const UnitActor* unit);
};
