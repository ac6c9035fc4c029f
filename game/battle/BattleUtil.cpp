#include "game/battle/BattleUtil.h"

#include <limits>

#include "game/battle/BattleSys_Unit.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"

namespace {
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
}

bool BattleUtil::InRange(const engine::Vector3& v1, const engine::Vector3& v2, float range) {
    return GameUtils::GetDistance2DSquare(v1, v2) <= range * range;
}

bool BattleUtil::ActorInRange(const engine::Vector3& pos, const UnitActor* target, float range) {
    if (!target) return false;
    const float reach = range + target->Radius();
    return GameUtils::GetDistance2DSquare(pos, target->transform()->position()) <= reach * reach;
}

UnitActor* BattleUtil::FindNearestEnemy(const engine::Vector3& pos, float radius, const UnitList& units,
                                        cfg::E_TagType allowTargetTag) {
    UnitActor* best = nullptr;
    float bestDistance = radius * radius + kSmallestFloat;
    for (const auto& ref : units) {
        UnitActor* unit = ref.Actor();
        if (!GameUtils::CanBeAttack(unit) || !TagInside(allowTargetTag, unit->Tags())) continue;
        const float d = GameUtils::GetDistance2DSquare(pos, unit->transform()->position());
        const float reach = radius + unit->Radius();
        if (d < bestDistance && d <= reach * reach) {
            best = unit;
            bestDistance = d;
        }
    }
    return best;
}

UnitActor* BattleUtil::FindAttackTargetByAxisWeight(const UnitActor* self) {
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    if (!self || !system) return nullptr;
    const Korvo::E_Player other =
        self->Player() == Korvo::E_Player::P1 ? Korvo::E_Player::P2 : Korvo::E_Player::P1;
    return FindNearestEnemy(self->transform()->position(), 10.0F, system->GetAllUnitsByPlayer(other));
}

const UnitList& BattleUtil::GetEnemyUnits(const UnitActor*) {
    static const UnitList empty;
    return empty;
}

void BattleUtil::RemoveActorByCamp(Korvo::E_Player camp) {
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    if (!system || (camp != Korvo::E_Player::P1 && camp != Korvo::E_Player::P2)) return;
    // A copy: each death may change the live list.
    const UnitList units = system->GetAllUnitsByPlayer(camp);
    for (std::size_t i = units.size(); i-- > 0;) {
        UnitActor* unit = units[i].Actor();
        if (!unit) continue;
        if (camp == Korvo::E_Player::P1 && (unit->Tags() == cfg::E_TagType::Wall || unit->isFakeActor))
            continue;
        if (camp == Korvo::E_Player::P2 && unit->IsLongBody) continue;
        unit->deathReson = E_PropertyChangeReason::RemoveByLevel;
        unit->SetHealth(0.0F);
    }
}
