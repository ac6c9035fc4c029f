#include "game/battle/BattleSys_SpawnEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "lang/Exceptions.h"

engine::Vector3 BattleSys_SpawnEnemy::GetPos(int32_t index, float t) const {
    RoadLine* low = minLine.Get();
    RoadLine* high = maxLine.Get();
    if (!low || !high || index < 0 || index >= low->Count() || index >= high->Count())
        return engine::Vector3::zero;
    return engine::Vector3::Lerp(low->Position(index), high->Position(index), engine::Mathf::Clamp01(t));
}

int32_t BattleSys_SpawnEnemy::PointCount() const {
    RoadLine* low = minLine.Get();
    return low ? low->Count() : 0;
}

void BattleSys_SpawnEnemy::OnInit() {
    _startTime = engine::Time::time();
    RoadLine* low = minLine.Get();
    RoadLine* high = maxLine.Get();
    if (!low || !high || low->Count() != high->Count() || low->Count() < 3)
        throw lang::InvalidOperationException(
            "minLine is null or maxLine is null or minLine.Count != maxLine.Count or minLine.Count < 3");
    low->gameObject()->SetActive(false);
    high->gameObject()->SetActive(false);
    KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                         lang::Action<E_Phase, E_Phase>(this, &BattleSys_SpawnEnemy::OnPhaseChange));
}

void BattleSys_SpawnEnemy::OnRelease() {
    KorvoEventSystem::Off(E_CustomEvent::PhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &BattleSys_SpawnEnemy::OnPhaseChange));
}

void BattleSys_SpawnEnemy::OnPhaseChange(E_Phase previous, E_Phase current) {
    if (previous == E_Phase::CreateApple && current == E_Phase::Battle) {
        StartSpawnWave();
    } else if (current == E_Phase::Victory) {
        Dance();
    } else if (current == E_Phase::TurnEnd) {
        BattleUtil::RemoveActorByCamp(Korvo::E_Player::P2);
        BattleUtil::RemoveActorByCamp(Korvo::E_Player::P1);
        _curBatchIdx = 0;
    }
}

void BattleSys_SpawnEnemy::Dance() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (!units) return;
    const UnitList players = units->GetAllUnitsByPlayer(Korvo::E_Player::P1);
    for (std::size_t i = players.size(); i-- > 0;) {
        UnitActor* unit = players[i].Actor();
        if (!unit || unit->Tags() == cfg::E_TagType::Wall || unit->isFakeActor) continue;
        unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitDanceFSM>(), E_FsmInterruptPriority::Always);
    }
}
