#include "game/battle/BattleSys_Unit.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitMovement.h"
#include "game/battle/UnitOrders.h"
#include "game/battle/UnitSpellCmpt.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/core/triggers/TriggerInfo.h"
#include "library/RandomSource.h"

namespace {

// The index of the unit of this id in the list, or -1.
std::ptrdiff_t IndexIn(const UnitList& list, uint64_t guid) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].guid == guid) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void RemoveFrom(UnitList& list, uint64_t guid) {
    if (const std::ptrdiff_t i = IndexIn(list, guid); i >= 0) list.erase(list.begin() + i);
}

}  // namespace

void BattleSys_Unit::OnInit() {
    SizeBattleStatePools<MoveToPointFSM, UnitAttackFSM2, UnitPursueFSM, UnitMoveForwardFSM, UnitAttackFSM,
                         UnitDeathFSM, UnitFrozenFsm, UnitSkillFsm, UnitJumpToBattleFsm, WoGuaStartFSM,
                         MoveToPointLocal2D, SharedFsmHandle<WoGuaWatchFSM>, MoveToPointOrder,
                         UnitBattleOrder, UnitHold, UnitSpellCmpt>();
    ClearLists();
    _walks.reserve(64);
    _walkOwners.reserve(64);
    _finishedWalks.reserve(64);
}

void BattleSys_Unit::OnRelease() {
    ClearLists();
}

// Units still alive forget that they are listed here (a later system counts afresh).
void BattleSys_Unit::ClearLists() {
    for (const auto& ref : _allUnits) {
        if (UnitActor* unit = ref.Target()) {
            unit->listedByUnits_ = false;
            unit->countedByLine_ = false;
        }
    }
    for (const WalkOwner& owner : _walkOwners)
        if (UnitActor* unit = owner.unit.Target(); unit && owner.fsm) unit->walkSlot_ = -1;
    _allUnits.clear();
    _allSlots.clear();
    _p0Units.clear();
    _p1Units.clear();
    _walks.clear();
    _walkOwners.clear();
    _freeWalks.clear();
    _finishedWalks.clear();
    std::fill(_walkingBySlot.begin(), _walkingBySlot.end(), uint8_t{0});
    _walkerCount = 0;
    _enemiesByLine.clear();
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
    _allSlots.push_back(unit->SlotIndex());
    unit->listedByUnits_ = true;
    if (args.player == Korvo::E_Player::P1) _p0Units.push_back(handle);
    if (args.player == Korvo::E_Player::P2) {
        _p1Units.push_back(handle);
        unit->countedByLine_ = true;
        AddToLine(unit->MoveLine(), 1);
    }

    if (args.callback) args.callback.Invoke(handle);
    if (args.config->ShowHpBar && handle.IsValid())
        if (BattleSys_GameView* view = BattleSys_GameView::Instance()) view->RegisterUnitHpBar(unit);
    if (args.hp > 0.0F && handle.IsValid()) unit->propertyCmpt.SetBaseProperty(0, args.hp, false);
    if (handle.IsValid()) TriggerInfo::EmitAfterUnitCreate(unit);
}

void BattleSys_Unit::GiveRoad(UnitActor* unit) {
    const float r = Korvo::detail::RandomSource::Range(0.0F, 1.0F);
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

void BattleSys_Unit::Forget(UnitActor* unit) {
    if (!unit || unit->GUID() == 0) return;
    if (unit->countedByLine_) {
        AddToLine(unit->MoveLine(), -1);
        unit->countedByLine_ = false;
    }
    unit->listedByUnits_ = false;
    if (const std::ptrdiff_t i = IndexIn(_allUnits, unit->GUID()); i >= 0) {
        _allUnits.erase(_allUnits.begin() + i);
        _allSlots.erase(_allSlots.begin() + i);
    }
    RemoveFrom(_p0Units, unit->GUID());
    RemoveFrom(_p1Units, unit->GUID());
}

// ---- enemies by line ----

void BattleSys_Unit::AddToLine(int32_t line, int32_t count) {
    const auto index = static_cast<std::size_t>(std::max(line, 0));
    if (index >= _enemiesByLine.size()) _enemiesByLine.resize(index + 1, 0);
    _enemiesByLine[index] += count;
}

void BattleSys_Unit::EnemyLineChanged(int32_t from, int32_t to) {
    if (from == to) return;
    AddToLine(from, -1);
    AddToLine(to, 1);
}

int32_t BattleSys_Unit::EnemiesFromLine(int32_t line) const {
    int32_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(std::max(line, 0)); i < _enemiesByLine.size(); ++i)
        count += _enemiesByLine[i];
    return count;
}

// ---- the road walk pass ----

int32_t BattleSys_Unit::StartWalk(const MoveToPointFSM* fsm, UnitActor* unit, const WalkSegment& segment) {
    if (!fsm || !unit || !unit->listedByUnits_) return -1;
    int32_t slot;
    if (!_freeWalks.empty()) {
        slot = _freeWalks.back();
        _freeWalks.pop_back();
    } else {
        slot = static_cast<int32_t>(_walks.size());
        _walks.emplace_back();
        _walkOwners.emplace_back();
    }
    FillWalk(_walks[static_cast<std::size_t>(slot)], unit, segment);
    WalkOwner& owner = _walkOwners[static_cast<std::size_t>(slot)];
    owner.fsm = fsm;
    owner.unit = ActorGuid<UnitActor>(unit);
    owner.actorSlot = unit->SlotIndex();
    if (owner.actorSlot >= _walkingBySlot.size()) _walkingBySlot.resize(owner.actorSlot + 1, 0);
    _walkingBySlot[owner.actorSlot] = 1;
    unit->walkSlot_ = slot;
    ++_walkerCount;
    return slot;
}

void BattleSys_Unit::FillWalk(Walk& w, UnitActor* unit, const WalkSegment& segment) {
    w.transform = unit->transform();
    w.parentStamp = kReadAgain;
    w.seg = segment;
    w.speed = unit->MoveSpeed();
    w.progress = unit->_moveProgress;
    const UnitCmpt_Movement* movement = unit->movementCmpt();
    w.flags = kLive;
    if (movement && movement->Collider()) w.flags |= kCollider;
    if (!unit->isFakeActor) w.flags |= kClamps;
    if (movement && (movement->RequestCount() > 0 || movement->HitFlying())) w.flags |= kGeneral;
    // The walk turns the unit at every step it moves; the turn matters only when it
    // faces (or shows) the other way now, and anything that turns it later asks again.
    const int32_t face = segment.end.x - segment.start.x >= 0.0F ? 1 : -1;
    if (unit->Facing != face || unit->faceShown_ != face) w.flags |= kFaceDue;
}

bool BattleSys_Unit::RenewWalk(int32_t slot, const MoveToPointFSM* fsm, UnitActor* unit,
                               const WalkSegment& segment) {
    if (!RenewDue(slot, fsm) || !unit) return false;
    const auto i = static_cast<std::size_t>(slot);
    if (!unit->listedByUnits_) {  // as StartWalk would refuse it
        unit->SetMoveProgress(EndWalk(slot, fsm));
        unit->walkSlot_ = -1;
        return false;
    }
    // As the state's end and a new walk's start: the progress goes to the unit and back.
    unit->SetMoveProgress(_walks[i].progress);
    FillWalk(_walks[i], unit, segment);
    _walkingBySlot[_walkOwners[i].actorSlot] = 1;
    return true;
}

float BattleSys_Unit::EndWalk(int32_t slot, const MoveToPointFSM* fsm) {
    if (slot < 0 || slot >= WalkSlots()) return -1.0F;
    Walk& w = _walks[static_cast<std::size_t>(slot)];
    WalkOwner& owner = _walkOwners[static_cast<std::size_t>(slot)];
    if (!(w.flags & kLive) || owner.fsm != fsm) return -1.0F;
    const float progress = w.progress;
    _walkingBySlot[owner.actorSlot] = 0;
    w = Walk{};
    owner = WalkOwner{};
    _freeWalks.push_back(slot);
    --_walkerCount;
    return progress;
}

// The walk of MoveToPointFSM and the movement component's frame move in one, for a
// walk with nothing else on it: read the position (the one written last frame while
// the transform's local position and its parent's stamp say nothing moved it since),
// step toward the segment's end
// with the state's arrival and progress tests, add the move unless it lies inside
// the movement's dead zone, clamp into the fight area, and write the transform once.
// Only the walk's record and its transform are touched; everything that would need
// the unit (a turn, another move request, the state's end) leaves the tight loop.
void BattleSys_Unit::StepWalks(float dt, float timeScale, const std::optional<engine::Rect>& area,
                               float now) {
    const bool areaSet = area.has_value();
    const float xMin = areaSet ? area->xMin() : 0.0F, xMax = areaSet ? area->xMax() : 0.0F;
    const float yMin = areaSet ? area->yMin() : 0.0F, yMax = areaSet ? area->yMax() : 0.0F;
    // No fetching ahead: the walkers' transforms lie in the order they were made, on huge
    // pages, and a step costs about as much with a walk of a few hundred walkers, whose
    // lines stay in the cache, as with 2,000: the step's arithmetic (a square root and two
    // divisions), not memory, bounds it, and the look-ahead's loads and branches only
    // added to it.
    const std::size_t count = _walks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Walk& w = _walks[i];
        if ((w.flags & (kLive | kRenewDue)) != kLive) continue;
        if (w.flags & (kGeneral | kFaceDue)) {
            StepWalkGeneral(i, dt, timeScale, area, now);
            continue;
        }
        engine::Transform* t = w.transform;
        const engine::Transform* above = t->parent();
        const bool trusted =
            w.parentStamp == (above ? above->worldStamp() : 0) && t->localPosition().Equals(w.local);
        const engine::Vector3 from = trusted ? w.last : t->position();
        const RoadWalkStep step = StepRoadWalk(w.seg, from.x, from.y, w.speed * dt);
        engine::Vector3 p = from;
        bool write = false;
        bool finished = step.arrived || step.past;
        if (step.arrived) {
            p = w.seg.end;
            write = true;
        } else if (!step.past) {
            w.progress = step.progress;
            if (step.dx * step.dx + step.dy * step.dy > 0.000001F && (w.flags & kCollider)) {
                p.x += step.dx;
                p.y += step.dy;
                write = true;
            }
            finished = now >= w.seg.endTime;
        }
        if (areaSet && (w.flags & kClamps)) {
            p.x = engine::Mathf::Clamp(p.x, xMin, xMax);
            p.y = engine::Mathf::Clamp(p.y, yMin, yMax);
            write = write || p.x != from.x || p.y != from.y;
        }
        if (write) {  // SetPosition, with the parent already at hand
            const engine::Vector3 local = above ? above->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
            t->SetLocalPosition(local);
            w.last = p;
            w.local = local;
        }
        if (!trusted) {  // the parent is fresh now (the write or the read made it so)
            if (!write) {
                w.last = from;
                w.local = t->localPosition();
            }
            w.parentStamp = above ? above->worldStamp() : 0;
        }
        if (finished) MarkFinished(i, !step.arrived && !step.past);
    }
}

// The same step the state itself takes, through the unit's movement component (the
// walk's move joins the other requests, or waits behind a hit-fly as it always did).
void BattleSys_Unit::StepWalkGeneral(std::size_t i, float dt, float timeScale,
                                     const std::optional<engine::Rect>& area, float now) {
    Walk& w = _walks[i];
    UnitActor* unit = _walkOwners[i].unit.Actor();
    if (!unit) return;
    UnitCmpt_Movement* movement = unit->movementCmpt();
    engine::Transform* t = w.transform;
    const engine::Vector3 position = t->position();
    const RoadWalkStep step = StepRoadWalk(w.seg, position.x, position.y, w.speed * dt);
    bool finished = step.arrived || step.past;
    if (step.arrived) {
        t->SetPosition(w.seg.end);
    } else if (!step.past) {
        w.progress = step.progress;
        if (movement)
            movement->Move(engine::Vector3(step.dx, step.dy, 0.0F), E_MovePriority::NormalMove, false);
        unit->FaceTo(w.seg.end - w.seg.start);
        w.flags &= static_cast<uint8_t>(~kFaceDue);
        finished = now >= w.seg.endTime;
    }
    if (movement) movement->ApplyFrameMovement(dt, timeScale, area);
    if (!movement || (movement->RequestCount() == 0 && !movement->HitFlying()))
        w.flags &= static_cast<uint8_t>(~kGeneral);
    w.parentStamp = kReadAgain;  // read the position again next frame
    if (finished) MarkFinished(i, !step.arrived && !step.past);
}

void BattleSys_Unit::MarkFinished(std::size_t i, bool timedOut) {
    _walks[i].flags |= kFinished;
    if (timedOut) _walks[i].flags |= kTimedOut;
    _finishedWalks.push_back(static_cast<int32_t>(i));
}

// After the pass: the states that arrived or ran out end, as when their update
// reports them finished (their manager wakes and runs the next order next frame).
// A walk of a segment's order that only ran out of time rests instead: its unit
// stands for the unit system (moved by its movement component, as without a state)
// and its manager wakes, so that at its next update the state does what the order
// would do then (see MoveToPointFSM::Update).
void BattleSys_Unit::EndFinishedWalks() {
    for (const int32_t slot : _finishedWalks) {
        const auto i = static_cast<std::size_t>(slot);
        if (i >= _walks.size() || !(_walks[i].flags & kFinished)) continue;
        const bool timedOut = _walks[i].flags & kTimedOut;
        _walks[i].flags &= static_cast<uint8_t>(~(kFinished | kTimedOut));
        const MoveToPointFSM* fsm = _walkOwners[i].fsm;
        UnitActor* unit = _walkOwners[i].unit.Actor();
        if (unit && timedOut && unit->fsmMgr.FSM() == fsm && fsm->WalksAgainInPlace()) {
            _walks[i].flags |= kRenewDue;
            _walkingBySlot[_walkOwners[i].actorSlot] = 0;
            unit->fsmMgr.Wake();
            continue;
        }
        if (!unit || !unit->fsmMgr.FinishFsm(fsm)) EndWalk(slot, fsm);
    }
    _finishedWalks.clear();
}

void BattleSys_Unit::ApplyUnitMovement(float dt, float timeScale) {
    if (timeScale == 0.0F) return;
    const std::optional<engine::Rect> area = BattleFightArea::Current();  // one read for the pass
    const World* world = World::Current();
    if (_walkerCount > 0) StepWalks(dt, timeScale, area, world ? world->GameTime() : 0.0F);
    // Every other unit through its movement component; the walkers are told apart by
    // their identity slot, without reading the unit.
    for (std::size_t i = 0; i < _allUnits.size(); ++i) {
        const uint32_t slot = _allSlots[i];
        if (slot < _walkingBySlot.size() && _walkingBySlot[slot]) continue;
        if (UnitActor* unit = _allUnits[i].Actor())
            if (UnitCmpt_Movement* movement = unit->movementCmpt())
                movement->ApplyFrameMovement(dt, timeScale, area);
    }
    if (!_finishedWalks.empty()) EndFinishedWalks();
}

void BattleSys_Unit::LateUpdate() {
    World* world = World::Current();
    if (!world || world->IsPause() || !Inited()) return;
    ApplyUnitMovement(engine::Time::deltaTime() * world->TimeScale(), world->TimeScale());
}
