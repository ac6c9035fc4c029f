/*
 * Works out what hits do to units and searches for targets. BulletDamageUnit takes a bullet's hit
 * through a fixed order of steps and, for targets that are not walls, leaves the health loss to
 * Damage, whose counted result then drives life steal; Recover, Kill and RemoveActorByCamp change
 * health by other routes. The searches filter a unit list by attackability, tag or exclusion and
 * compare squared 2D distances. They share no state beyond the scratch vector of FindRandomEnemy,
 * and those that are handed a list leave the choice of side to the caller.
 */
#include "game/battle/BattleUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/gen/Tables.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BulletActor.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitMovement.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/triggers/TriggerInfo.h"

namespace {

// Matters only when the radius is about zero: 0 plus this still lets in a unit at distance 0,
// while 25 plus this rounds back to 25.
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
constexpr cfg::E_TagType kWallDragon = cfg::E_TagType::Wall | cfg::E_TagType::Dragon;

// A null list excludes nobody; units are matched by GUID, not by address.
bool Excluded(const UnitExclude* exclude, const UnitActor* unit) {
    return exclude && std::find(exclude->begin(), exclude->end(), unit->GUID()) != exclude->end();
}

// A dragon whose damage switch is off ignores every hit.
bool IgnoresDamage(const UnitActor* target) {
    // Tags are compared for equality, so a unit that carries the dragon tag together with another
    // is not covered by this switch.
    return !target->isDamge && target->Tags() == cfg::E_TagType::Dragon;
}

// The z axis is ignored. From (0, 0) to (3, 4) gives (0.6, 0.8, 0); points that nearly coincide
// give zero instead of a division by almost nothing.
engine::Vector3 Direction2D(const engine::Vector3& from, const engine::Vector3& to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float m = std::sqrt(dx * dx + dy * dy);
    return m <= 0.00001F ? engine::Vector3::zero : engine::Vector3(dx / m, dy / m, 0.0F);
}

// The nearest attackable unit that `admit` lets in: the best squared distance
// starts at radius² plus the smallest float, and only a strictly nearer
// candidate within its reach replaces it, so the earlier of equals stays.
template <class Admit>
UnitActor* Nearest(const engine::Vector3& pos, float radius, const UnitList& units, Admit admit) {
    UnitActor* best = nullptr;
    float bestDistance = radius * radius + kSmallestFloat;
    for (const auto& ref : units) {
        UnitActor* unit = ref.Actor();
        if (!GameUtils::CanBeAttack(unit) || !admit(unit)) continue;
        const float d = GameUtils::GetDistance2DSquare(pos, unit->transform()->position());
        const float reach = radius + unit->Radius();
        // For a radius of 5 the first test starts at 25, so a unit's own radius does not widen the
        // search: a centre 5.5 away fails even for a unit of radius 1.
        if (d < bestDistance && d <= reach * reach) {
            best = unit;
            bestDistance = d;
        }
    }
    return best;
}

// The scratch list of the random searches (empty between calls; not re-entrant).
std::vector<UnitActor*>& TempActors() {
    static std::vector<UnitActor*> temp;
    return temp;
}

}  // namespace

// ---- the damage pipeline ----

int32_t BattleUtil::BulletDamageUnit(BulletActor* bullet, UnitActor* target) {
    // 1. Only a living target that takes damage.
    if (!bullet || !UnitActor::IsAlive(target) || IgnoresDamage(target)) return 0;
    // 2. The owner's properties frozen at launch.
    const SnapshotHandle& snapshot = bullet->PropertySnapshot();
    if (!snapshot) return 0;
    const cfg::E_TagType tag = target->Tags();
    // 3. A dragon wall takes nothing and counts 1.
    if (tag == kWallDragon) return 1;
    // 4. The player wall's centre unit: the wall takes it.
    if (tag == cfg::E_TagType::Wall) {
        // The wall system receives the unrounded value, and the hit ends here: no dodge or
        // critical roll, hit buff, life steal or after-damage trigger follows.
        const float v = snapshot[cfg::E_PropertyType::Attack] * bullet->DamageFactor;
        if (BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance()) wall->OnWallBeDamage(v);
        return engine::Mathf::RoundToInt(v);
    }
    // 5. The attacker, while its reference holds.
    UnitActor* attacker = bullet->Owner();
    const auto& row = bullet->BulletConfig();
    // 6. Dodge.
    if (target->Get(cfg::E_PropertyType::MissingRate) >= BattleRandom::Inclusive()) return 0;
    // 7. Critical hit.
    float raw = snapshot[cfg::E_PropertyType::Attack] * bullet->DamageFactor;
    // The dodge roll comes first, so a dodged hit draws one random number and the others draw two.
    // Attack 100 with factor 1.5 and critical damage 2 gives 150, then 300.
    const bool crit = snapshot[cfg::E_PropertyType::CRIT] >= BattleRandom::Inclusive();
    if (crit) raw *= snapshot[cfg::E_PropertyType::CRIT_DMG];
    // 8. Whole damage; none on an invincible target.
    int32_t d = engine::Mathf::RoundToInt(raw);
    // A zero hit still runs on: Damage reports it, hit buffs are added and the target can be
    // knocked back.
    if (target->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible)) d = 0;
    // 9. The hit.
    const float before = target->Health();
    const int32_t result = Damage(target, attacker, d, E_PropertyChangeReason::None, crit);
    // 10. Hit buffs, only on a target that survives.
    if (before > static_cast<float>(d))
        if (const std::vector<int32_t>* buffs = bullet->HitBuff())
            for (const int32_t id : *buffs)
                if (auto buff = cfg::Tables::Instance().TblBuff().GetById(id))
                    target->buffCmpt.AddBuff(buff, 1);
    // 11. Life steal.
    if (UnitActor::IsAlive(attacker)) {
        // The result is capped by the health the target had, so overkill heals nothing extra. A
        // steal rate of 0.1 on 30 gives 3; on 4 it rounds to 0 and is skipped.
        const int32_t steal = engine::Mathf::RoundToInt(attacker->Get(cfg::E_PropertyType::HealthSteal) *
                                                        static_cast<float>(result));
        if (steal >= 1) Recover(attacker, static_cast<float>(steal));
    }
    // 12. The hurt tween of a living target of the other side.
    if (UnitActor::IsAlive(target) && target->Player() != bullet->Player())
        if (UnitCmpt_Model* model = target->modelCmpt()) model->PlayHurtAnimation();
    // 13. and 14. Knock-back and hit-fly, away from the bullet.
    if (row && tag != cfg::E_TagType::Dragon) {
        // The second entry divides the distance below, so zero there switches the knock-back off.
        // Entries 2 and 0.5 with a Repel of 1 give a distance of 3 and a move vector of length 6.
        const bool back = row->HitBacks.size() == 2 && row->HitBacks[1] != 0.0F;
        const bool fly = row->HitFly.size() == 3;
        if (back || fly) {
            const engine::Vector3 dir =
                Direction2D(bullet->transform()->position(), target->transform()->position());
            if (UnitCmpt_Movement* movement = target->movementCmpt()) {
                if (back) {
                    const float distance = row->HitBacks[0] + bullet->GetProperty(cfg::E_PropertyType::Repel);
                    movement->DurationMove(dir * (distance / row->HitBacks[1]), distance,
                                           E_MovePriority::BeHitMove, true);
                }
                if (fly) movement->HitFly(dir, row->HitFly[0], row->HitFly[1], row->HitFly[2]);
            }
        }
    }
    // 15. A pumpkin's kill crushes.
    if (target->Health() <= 0.0F && bullet->EmitterConfig() &&
        bullet->EmitterConfig()->trackType == E_BulletTrackType::Pumpkin)
        target->deathReson = E_PropertyChangeReason::Crushed;
    // 16. The attacker hears that it did damage.
    if (attacker && attacker->causeDamageCb) attacker->causeDamageCb.Invoke();
    // 17. The after-damage triggers.
    TriggerInfo::EmitAfterBulletDamage(bullet, target);
    return result;
}

int32_t BattleUtil::Damage(UnitActor* target, UnitActor* attacker, int32_t damage, E_PropertyChangeReason,
                           bool crit) {
    if (!UnitActor::IsAlive(target) || IgnoresDamage(target)) return 0;
    // Taken before the reduction. At 12.3 health a damage of 50 counts as 13, while ReduceHealth
    // and the event get the full 50.
    const int32_t counted = std::min(engine::Mathf::CeilToInt(target->Health()), damage);
    target->ReduceHealth(static_cast<float>(damage));
    KorvoEventSystem::Emit(E_CustomEvent::DamageOrHeal,
                           DamageInfo{target, attacker, static_cast<float>(damage), crit});
    return target->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible) ? 0 : counted;
}

int32_t BattleUtil::Recover(UnitActor* target, float value) {
    if (!GameUtils::IsAvailable(target)) return 0;
    const float missing = target->MaxHealth() - target->Health();
    // The upper bound is held at 0 or more because std::clamp needs ordered bounds, which health
    // above the maximum would break. A negative value heals nothing.
    const float amount = std::clamp(value, 0.0F, std::max(missing, 0.0F));
    target->SetHealth(target->Health() + engine::Mathf::Round(amount));
    return 0;
}

void BattleUtil::Kill(UnitActor* target, E_PropertyChangeReason deathReson) {
    if (!target) return;
    // The reason goes in first, so that whatever reacts to the health reaching zero can read it.
    // Damage is bypassed, so a dragon with its damage switch off is not spared and no DamageOrHeal
    // event is emitted from here.
    target->deathReson = deathReson;
    target->SetHealth(0.0F);
}

void BattleUtil::RemoveActorByCamp(Korvo::E_Player camp) {
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    if (!system || (camp != Korvo::E_Player::P1 && camp != Korvo::E_Player::P2)) return;
    // A copy: each death may change the live list.
    const UnitList units = system->GetAllUnitsByPlayer(camp);
    for (std::size_t i = units.size(); i-- > 0;) {
        UnitActor* unit = units[i].Actor();
        // An earlier death in this loop may have ended the reference.
        if (!unit) continue;
        if (camp == Korvo::E_Player::P1 && (unit->Tags() == cfg::E_TagType::Wall || unit->isFakeActor))
            continue;
        if (camp == Korvo::E_Player::P2 && unit->IsLongBody) continue;
        Kill(unit, E_PropertyChangeReason::RemoveByLevel);
    }
}

// ---- range and side tests ----

bool BattleUtil::InRange(const engine::Vector3& v1, const engine::Vector3& v2, float range) {
    // Comparing squares spares a root. The edge counts: 5 away with a range of 5 is inside.
    return GameUtils::GetDistance2DSquare(v1, v2) <= range * range;
}

bool BattleUtil::ActorInRange(const engine::Vector3& pos, const UnitActor* target, float range) {
    if (!target) return false;
    // The target's radius is added, so range 5 against radius 0.5 reaches centres up to 5.5 away.
    const float reach = range + target->Radius();
    return GameUtils::GetDistance2DSquare(pos, target->transform()->position()) <= reach * reach;
}

bool BattleUtil::CheckPlayerAndTag(const BulletActor* bullet, const UnitActor* target, cfg::E_TagType atkTag,
                                   cfg::E_TagType defTag) {
    if (!bullet || !target || bullet->Player() == target->Player()) return false;
    return TagInside(atkTag, defTag);
}

// ---- target searches ----

UnitActor* BattleUtil::FindNearestEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                        cfg::E_TagType allowTargetTag, const UnitExclude* exclude) {
    // No side is tested here, so the caller must pass a list that holds only enemies.
    return Nearest(pos, radius, units, [&](const UnitActor* unit) {
        return TagInside(allowTargetTag, unit->Tags()) && !Excluded(exclude, unit);
    });
}

UnitActor* BattleUtil::FindNearestFriend(const engine::Vector3& pos, float radius, const UnitList& units,
                                         cfg::E_TagType allowTargetTag) {
    // The searching unit is not filtered out: if the list holds it, it can come back as its own
    // nearest friend.
    return Nearest(pos, radius, units, [&](const UnitActor* unit) {
        return TagInside(allowTargetTag, unit->Tags()) && unit->Tags() != cfg::E_TagType::Wall &&
               !unit->isFakeActor;
    });
}

UnitActor* BattleUtil::FindRandomEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                       cfg::E_TagType allowTargetTag, const UnitExclude* exclude) {
    std::vector<UnitActor*>& temp = TempActors();
    temp.clear();
    for (const auto& ref : units) {
        UnitActor* unit = ref.Actor();
        if (!GameUtils::CanBeAttack(unit) || !TagInside(allowTargetTag, unit->Tags()) ||
            Excluded(exclude, unit))
            continue;
        // Unlike Nearest, this lets the unit's radius widen the search: with a radius of 5, a unit
        // of radius 1 is in at 5.5, since 30.25 is at most 36.
        const float reach = radius + unit->Radius();
        if (GameUtils::GetDistance2DSquare(pos, unit->transform()->position()) <= reach * reach)
            temp.push_back(unit);
    }
    if (temp.empty()) return nullptr;
    // The bound passed is the size itself, one past the last index, so the pick relies on Range
    // leaving it out.
    UnitActor* picked =
        temp[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(temp.size())))];
    temp.clear();
    return picked;
}

UnitActor* BattleUtil::FindNearestBaseEnemy(float radius, const UnitList& units,
                                            cfg::E_TagType allowTargetTag) {
    BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance();
    UnitActor* center = wall ? wall->CenterWall() : nullptr;
    if (!center) return nullptr;
    const engine::Vector3 from = center->transform()->position();
    int32_t bestLine = 0;
    float bestProgress = 0.0F;
    float bestDistance = radius * radius + kSmallestFloat;
    UnitActor* best = nullptr;
    for (const auto& ref : units) {
        UnitActor* unit = ref.Actor();
        if (!GameUtils::CanBeAttack(unit) || !TagInside(allowTargetTag, unit->Tags())) continue;
        const int32_t line = unit->MoveLine();
        const float progress = unit->MoveProgress();
        const float d = GameUtils::GetDistance2DSquare(from, unit->transform()->position());
        if (line < bestLine) continue;
        if (line == bestLine) {
            if (progress < bestProgress) continue;
            if (progress == bestProgress) {
                const float reach = radius + unit->Radius();
                if (!(d < bestDistance && d <= reach * reach)) continue;
            }
        }
        best = unit;
        bestLine = line;
        bestProgress = progress;
        // This may be larger than before, as it has to belong to the unit now leading.
        bestDistance = d;
    }
    return best;
}

void BattleUtil::FindNearestEnemyListInRange(const UnitActor* self, const engine::Vector3& pos, float radius,
                                             const UnitExclude* exclude, std::vector<UnitActor*>& out) {
    // A reused vector keeps nothing from an earlier search.
    out.clear();
    for (const auto& ref : GetEnemyUnits(self)) {
        UnitActor* unit = ref.Actor();
        if (!GameUtils::CanBeAttack(unit) || Excluded(exclude, unit)) continue;
        if (GameUtils::GetDistance2DSquare(pos, unit->transform()->position()) < radius * radius)
            out.push_back(unit);
    }
}

UnitActor* BattleUtil::FindAttackTarget(const UnitActor* self) {
    if (!self) return nullptr;
    return FindNearestEnemy(self->transform()->position(), std::max(self->attackRange(), self->searchRange()),
                            GetEnemyUnits(self));
}

UnitActor* BattleUtil::FindAttackTargetByAxisWeight(const UnitActor* self) {
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    if (!self || !system) return nullptr;
    // A side other than P1 gets P1 as its opponent.
    const Korvo::E_Player other =
        self->Player() == Korvo::E_Player::P1 ? Korvo::E_Player::P2 : Korvo::E_Player::P1;
    // Only distance decides, within a fixed 10: a unit whose centre is exactly 10 away is out, as
    // 100 is not below 100.
    return FindNearestEnemy(self->transform()->position(), 10.0F, system->GetAllUnitsByPlayer(other));
}

// Hands out one shared empty list whichever unit is asked about, so a search over it finds
// nothing. The list is static because the returned reference must outlive the call.
const UnitList& BattleUtil::GetEnemyUnits(const UnitActor*) {
    static const UnitList empty;
    return empty;
}
