#include "game/battle/BattleSys_Unit.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitMovement.h"
#include "game/battle/UnitOrders.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/core/triggers/TriggerInfo.h"

namespace {

void RemoveFrom(UnitList& list, uint64_t guid) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].guid == guid) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace

void BattleSys_Unit::OnInit() {
    SizeBattleStatePools<MoveToPointFSM, UnitAttackFSM2, UnitPursueFSM, UnitMoveForwardFSM, UnitAttackFSM,
                         UnitDeathFSM, UnitFrozenFsm, UnitSkillFsm, UnitJumpToBattleFsm, WoGuaStartFSM,
                         MoveToPointLocal2D, SharedFsmHandle<WoGuaWatchFSM>, MoveToPointOrder,
                         UnitBattleOrder, UnitHold>();
    _allUnits.clear();
    _p0Units.clear();
    _p1Units.clear();
}

void BattleSys_Unit::OnRelease() {
    _allUnits.clear();
    _p0Units.clear();
    _p1Units.clear();
}

const UnitList& BattleSys_Unit::GetAllUnitsByPlayer(Korvo::E_Player player) const {
    static const UnitList empty;
    if (player == Korvo::E_Player::P1) return _p0Units;
    if (player == Korvo::E_Player::P2) return _p1Units;
    return empty;
}

std::shared_ptr<const cfg::UnitConfig> BattleSys_Unit::InvisibleConfig() {
    auto& cached = invisibleConfig_();
    if (!cached) cached = cfg::Tables::Instance().TblUnit().GetById(0);
    return cached;
}

bool BattleSys_Unit::CheckPrefabLoad(const std::string& address) const {
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    return pools && pools->Contains(address);
}

void BattleSys_Unit::Warmup(const std::string& key) {
    auto config = cfg::Tables::Instance().TblUnit().GetByKey(key);
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (config && pools) pools->LoadPrefab<UnitActor>(config->ResPath, lang::Action<>());
}

void BattleSys_Unit::SpawnUnit(UnitSpawnArgs spawnArgs) {
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (!spawnArgs.config || !pools) {
        engine::Debug::LogError(!pools ? "SpawnUnit: there is no prefab pool module"
                                       : "SpawnUnit: the spawn names no unit row");
        return;
    }
    const std::string address = spawnArgs.config->ResPath;
    if (pools->Contains(address)) {
        BuildUnit(spawnArgs);
        return;
    }
    // The record waits for the template; the system may be gone by then.
    auto pending = std::make_shared<UnitSpawnArgs>(std::move(spawnArgs));
    engine::Ref<BattleSys_Unit> self(this);
    pools->LoadPrefab<UnitActor>(address, lang::Action<>::Lambda([self, pending] {
                                     if (BattleSys_Unit* system = self.Get(); system && system->Inited())
                                         system->BuildUnit(*pending);
                                 }));
}

void BattleSys_Unit::BuildUnit(UnitSpawnArgs& args) {
    World* world = World::Current();
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (!world || !pools) return;
    Actor* parent = nullptr;
    if (args.notUseWorldParent) {
        parent = world->GetActor(args.parentGuid);
        if (!Actor::IsValid(parent)) return;
    }
    UnitActor* unit = pools->Get<UnitActor>(args.config->ResPath, true);
    if (!unit) {
        engine::Debug::LogError("SpawnUnit: the template at " + args.config->ResPath + " has no unit");
        return;
    }
    unit->InitBeforeAdd(args.player, args.config);
    unit->DragonCoin = args.gold;
    world->AddActor(unit, !args.notUseWorldParent);
    if (parent) unit->transform()->SetParent(parent->transform(), false);

    unit->transform()->SetLocalPosition(args.spawnPos);
    unit->transform()->SetLocalScale(engine::Vector3::one);
    unit->isFakeActor = false;
    unit->gameObject()->SetActive(!args.IsHide);
    unit->InitData();

    for (const auto& key : args.config->Buffs)
        unit->buffCmpt.AddBuff(key, 1);
    if (args.startFSM) unit->fsmMgr.ChangeFSM(std::move(args.startFSM), E_FsmInterruptPriority::Always);
    for (auto& order : args.startOrders)
        unit->fsmMgr.AddOrder(std::move(order));
    args.startOrders.clear();

    if (args.player == Korvo::E_Player::P2) GiveRoad(unit);

    const float levels = static_cast<float>(std::max(args.lv - 1, 0));
    for (const auto& step : args.config->UpgradeProperty)
        unit->propertyCmpt.ChangeBaseProperty(step.Id, step.FloatVal * levels, false);

    const ActorGuid<UnitActor> handle(unit);
    _allUnits.push_back(handle);
    if (args.player == Korvo::E_Player::P1) _p0Units.push_back(handle);
    if (args.player == Korvo::E_Player::P2) _p1Units.push_back(handle);

    if (args.callback) args.callback.Invoke(handle);
    if (args.config->ShowHpBar && handle.IsValid())
        if (BattleSys_GameView* view = BattleSys_GameView::Instance()) view->RegisterUnitHpBar(unit);
    if (args.hp > 0.0F && handle.IsValid()) unit->propertyCmpt.SetBaseProperty(0, args.hp, false);
    if (handle.IsValid()) TriggerInfo::EmitAfterUnitCreate(unit);
}

void BattleSys_Unit::GiveRoad(UnitActor* unit) {
    const float r = engine::Random::Range(0.0F, 1.0F);
    const float a = std::pow((r - 0.5F) * 2.0F, 3.0F);
    const float lane = a * 0.5F + 0.5F;
    _path.clear();
    if (BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance()) {
        _path.push_back(road->GetPos(0, 0.5F));
        for (int32_t i = 1; i <= road->PointCount() - 2; ++i) {
            _path.push_back(road->GetPos(i, lane));
            std::unique_ptr<MoveToPointOrder> order = TakePooled<MoveToPointOrder>();
            order->Init(_path[static_cast<std::size_t>(i - 1)], _path[static_cast<std::size_t>(i)]);
            unit->fsmMgr.AddOrder(std::move(order));
        }
    }
    unit->fsmMgr.AddOrder(TakePooled<UnitBattleOrder>());
}

void BattleSys_Unit::DestroyUnit(UnitActor* actor) {
    if (!Actor::IsValid(actor)) return;
    if (actor->deathReson != E_PropertyChangeReason::RemoveByLevel) TriggerInfo::EmitBeforeUnitDestroy(actor);
    if (!Actor::IsValid(actor)) return;  // a trigger's script removed it
    // Listeners still find the unit in the side lists.
    KorvoEventSystem::Emit(E_CustomEvent::UnitDead, actor);
    if (!Actor::IsValid(actor)) return;
    if (const auto& config = actor->Config(); config && config->RewardID != 0) {
        const auto award = cfg::Tables::Instance().TblAward().GetOrDefault(config->RewardID);
        if (award && award->GiveChoose)
            if (PhaseSystem* phases = PhaseSystem::Instance();
                phases && phases->GetPhaseFromPool(E_Phase::Choose))
                phases->ChangePhase(E_Phase::Choose);
    }
    if (World* world = actor->CurrentWorld()) world->RemoveActor(actor);
    Forget(actor);
}

void BattleSys_Unit::Forget(const UnitActor* unit) {
    if (!unit || unit->GUID() == 0) return;
    RemoveFrom(_allUnits, unit->GUID());
    RemoveFrom(_p0Units, unit->GUID());
    RemoveFrom(_p1Units, unit->GUID());
}

void BattleSys_Unit::ApplyUnitMovement(float dt, float timeScale) {
    if (timeScale == 0.0F) return;
    const std::optional<engine::Rect> area = BattleFightArea::Current();  // one read for the pass
    for (std::size_t i = 0; i < _allUnits.size(); ++i)
        if (UnitActor* unit = _allUnits[i].Actor())
            if (UnitCmpt_Movement* movement = unit->movementCmpt())
                movement->ApplyFrameMovement(dt, timeScale, area);
}

void BattleSys_Unit::LateUpdate() {
    World* world = World::Current();
    if (!world || world->IsPause() || !Inited()) return;
    ApplyUnitMovement(engine::Time::deltaTime() * world->TimeScale(), world->TimeScale());
}
