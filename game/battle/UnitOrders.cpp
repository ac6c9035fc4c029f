/*
 * Picks a unit's next state from where it stands, what is in range and when it may strike again,
 * and hands that state to the manager with Always priority. An Update that returns false keeps the
 * order; MoveToPointOrder returns true once its segment is done. The orders share attackTime and
 * the attack targets with the states; the states set attackTime, and the orders only compare
 * against it.
 */
#include "game/battle/UnitOrders.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"

namespace {

bool NearEnd(const engine::Vector3& position, const engine::Vector3& end) {
    return GameUtils::GetDistance2DSquare(position, end) <= 0.05F * 0.05F;
}

}  // namespace

bool MoveToPointOrder::WalksAgainFrom(const engine::Vector3& start, const engine::Vector3& end,
                                      const engine::Vector3& position) {
    if (NearEnd(position, end)) return false;
    const engine::Vector3 seg = end - start;
    const float segSq = seg.x * seg.x + seg.y * seg.y;
    const float m = std::sqrt(segSq);
    // A segment of almost no length keeps progress 1 and so counts as done, which also avoids a
    // division by zero.
    float progress = 1.0F;
    if (m > 0.00001F) {
        const engine::Vector3 rel = position - start;
        const float along = (rel.x * seg.x + rel.y * seg.y) / m;
        // The squared share of the segment covered: from (0,0) to (4,0), a unit at (2,1) has along
        // 2 and progress 4 / 16 = 0.25, so it walks again.
        progress = along * along / segSq;
    }
    return progress < 1.0F;
}

bool MoveToPointOrder::Update(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    const engine::Vector3 position = unit->transform()->position();
    if (WalksAgainFrom(_start, _end, position)) {
        std::unique_ptr<MoveToPointFSM> move = TakePooled<MoveToPointFSM>();
        move->Init(_start, _end);
        // Must follow Init, which clears the remembered order; without one the walk cannot renew
        // itself and ends after its half second.
        move->MadeBy(this);
        mgr->ChangeFSM(std::move(move), E_FsmInterruptPriority::Always);
        return false;
    }
    if (NearEnd(position, _end)) unit->transform()->SetPosition(_end);
    unit->SetMoveProgress(0.0F);
    unit->SetMoveLine(unit->MoveLine() + 1);
    return true;
}

bool UnitBattleOrder::Update(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    if (unit->Tags() == cfg::E_TagType::Wall || unit->isFakeActor) return false;
    const float now = engine::Time::time();
    UnitActor* enemy = BattleUtil::FindAttackTargetByAxisWeight(unit);
    const engine::Vector3 position = unit->transform()->position();
    if (enemy) {
        const bool inRange = GameUtils::GetDistance2DSquare(position, enemy->transform()->position()) <=
                             unit->attackRange() * unit->attackRange();
        if (inRange) {
            // While attackTime is not yet past, a unit in range gets no new state and stands.
            if (now > unit->attackTime) {
                unit->attackTarget = ActorGuid<UnitActor>(enemy);
                mgr->ChangeFSM(TakePooled<UnitAttackFSM2>(), E_FsmInterruptPriority::Always);
            }
        } else if (unit->MoveSpeed() > 0.0F && now > unit->attackTime) {
            unit->attackTarget = ActorGuid<UnitActor>(enemy);
            mgr->ChangeFSM(TakePooled<UnitPursueFSM>(), E_FsmInterruptPriority::Always);
        }
        return false;
    }
    if (unit->MoveSpeed() > 0.0F) {
        if (BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance()) {
            std::unique_ptr<MoveToPointFSM> move = TakePooled<MoveToPointFSM>();
            // MadeBy is left out here, so the walk ends after its half second and this order looks
            // for enemies again.
            move->Init(position, road->EndPos());
            mgr->ChangeFSM(std::move(move), E_FsmInterruptPriority::Always);
        }
    }
    return false;
}

bool UnitHold::Update(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    const float now = engine::Time::time();
    if (now < unit->attackTime || now < searchTime) return false;
    searchTime = now + searchCD;
    UnitActor* bound = unit->attackTargetUnit.Actor();
    // A bound target is kept while in range. When the search finds none, the old handle stays and
    // UnitAttackFSM ends on its own range check.
    if (!bound || !BattleUtil::ActorInRange(unit->transform()->position(), bound, unit->attackRange())) {
        UnitActor* found = BattleUtil::FindNearestEnemy(unit->transform()->position(), unit->attackRange(),
                                                        BattleUtil::GetEnemyUnits(unit));
        if (found) unit->attackTargetUnit = ActorGuid<UnitActor>(found);
    }
    std::unique_ptr<UnitAttackFSM> attack = TakePooled<UnitAttackFSM>();
    attack->Init(unit->attackTargetUnit, 0.0F);
    mgr->ChangeFSM(std::move(attack), E_FsmInterruptPriority::Always);
    return false;
}
