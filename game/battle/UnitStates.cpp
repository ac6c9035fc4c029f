/*
 * Runs a unit's states frame by frame: Start sets the scene, Update returns true when the state is
 * over, and OnDestroy undoes what must not outlast it. An Update also returns false after it has
 * changed the state itself. Walking, pursuing and firing states first ask CheckCommonState, which
 * may replace them with the frozen or skill state. The road walk is handed to the unit system's
 * pass and moves the unit itself only when the pass does not take it. States and orders work
 * together through the unit's attackTarget and attackTime.
 */
#include "game/battle/UnitStates.h"

#include <cmath>
#include <limits>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/runtime/World.h"
#include "framework/runtime/models/BaseModel.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitMovement.h"
#include "game/battle/UnitOrders.h"

namespace {

constexpr float kDeg2Rad = 3.14159265358979323846F / 180.0F;

float Now() {
    return engine::Time::time();
}

// Road walks are timed on this world clock, while attackTime is compared with Now(); a time taken
// from one must not be compared with the other.
float GameTime() {
    World* world = World::Current();
    return world ? world->GameTime() : 0.0F;
}

void Play(UnitActor* unit, const char* name, bool loop) {
    if (BaseAnimModel* model = unit->model()) model->PlayAnimation(name, loop);
}

float Distance2D(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt(GameUtils::GetDistance2DSquare(a, b));
}

// Drops z and gives zero for a vector too short to divide by: (3, 4, 7) becomes (0.6, 0.8, 0).
engine::Vector3 Normalized2D(const engine::Vector3& v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m <= 0.00001F ? engine::Vector3::zero : engine::Vector3(v.x / m, v.y / m, 0.0F);
}

void MoveBy(UnitActor* unit, const engine::Vector3& delta) {
    if (UnitCmpt_Movement* movement = unit->movementCmpt())
        movement->Move(delta, E_MovePriority::NormalMove, false);
}

}  // namespace

// ---- UnitBattleFsm ----

bool UnitBattleFsm::CheckCommonState(UnitActor* owner) {
    // Frozen is asked first, so a frozen unit does not start a skill. On true the calling state
    // has been replaced and must return at once.
    if (owner->propertyCmpt.HasBattleFlag(E_BattleFlagType::Frozen))
        return owner->fsmMgr.ChangeFSM(TakePooled<UnitFrozenFsm>(), E_FsmInterruptPriority::Self);
    // The skill's script has already started when TryCastSkill returns true; the skill state only
    // waits for its end.
    if (owner->spells && owner->spells->TryCastSkill())
        return owner->fsmMgr.ChangeFSM(TakePooled<UnitSkillFsm>(), E_FsmInterruptPriority::Self);
    return false;
}

// ---- MoveToPointFSM ----

void MoveToPointFSM::Init(const engine::Vector3& start, const engine::Vector3& end) {
    _segment.start = start;
    _segment.end = end;
    _segment.endTime = GameTime() + 0.5F;
    const engine::Vector3 seg = end - start;
    _segment.segSq = seg.x * seg.x + seg.y * seg.y;
    const engine::Vector3 dir = Normalized2D(seg);
    _segment.dirX = dir.x;
    _segment.dirY = dir.y;
    // A pooled state may still hold values of an earlier use, so the order, the walk number (-1
    // means none) and the refusal mark are all reset.
    _order = nullptr;
    _walk = -1;
    _outsidePass = false;
}

MoveToPointFSM::~MoveToPointFSM() {
    // Covers a state destroyed while it still holds a walk, so that the pass does not keep a
    // pointer to it. After LeavePass the number is -1 and nothing happens here.
    if (_walk >= 0)
        if (BattleSys_Unit* system = BattleSys_Unit::Instance()) system->EndWalk(_walk, this);
}

void MoveToPointFSM::Start(UnitFsmMgr* mgr) {
    Play(mgr->Owner(), "Move", true);
}

// The pass takes the walk at the state's first update, so that its first step
// falls in the same frame as the state's own first step would.
bool MoveToPointFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    BattleSys_Unit* units = _walk >= 0 ? BattleSys_Unit::Instance() : nullptr;
    const bool renew = units && units->RenewDue(_walk, this);
    // The state renews itself only while the order that made it is still current and would start
    // the same walk again. A walk without an order, such as the one UnitBattleOrder starts, ends
    // here.
    if (renew) {
        // The half second ran out short of the end: what the order does now.
        if (!_order || mgr->CurrentOrder() != _order ||
            !MoveToPointOrder::WalksAgainFrom(_segment.start, _segment.end, unit->transform()->position())) {
            // The state ends here and the orders run now, as they would without it.
            mgr->FinishFsm(this);
            // Lets the orders act in this same frame, so the unit loses no step between two
            // segments. FinishFsm has ended this state, so no member is used from here on.
            mgr->OnUpdate(deltaTime);
            return false;
        }
        // A new walk of the segment, in this state: its end time and its start.
        _segment.endTime = GameTime() + 0.5F;
        // Plays the move animation again, just as a newly started state would.
        Start(mgr);
    }
    if (CheckCommonState(unit)) return false;
    // Comes after the check above, so a unit that was just frozen or began a skill does not renew
    // its walk. When the renewal fails, -1 makes the next step ask for a new walk.
    if (renew && !units->RenewWalk(_walk, this, unit, _segment)) _walk = -1;
    if (_walk < 0 && !_outsidePass) {
        if (BattleSys_Unit* system = BattleSys_Unit::Instance())
            _walk = system->StartWalk(this, unit, _segment);
        // Remembers a refusal, so that later updates go straight to StepSelf and do not ask the
        // pass again.
        _outsidePass = _walk < 0;
    }
    BattleSys_Unit* system = _outsidePass ? nullptr : BattleSys_Unit::Instance();
    if (!system || !system->Walks(_walk, this)) {
        // Outside the pass, or the pass dropped the walk (its system went away).
        if (_walk >= 0) unit->walkSlot_ = -1;
        _walk = -1;
        _outsidePass = true;
        return StepSelf(unit, deltaTime);
    }
    // Woken (or a unit with skills): what the pass keeps of the unit is read again.
    system->SetWalkSpeed(_walk, unit->MoveSpeed());
    // A segment straight up or down has no x difference and faces 1.
    const int32_t face = _segment.end.x - _segment.start.x >= 0.0F ? 1 : -1;
    if (unit->Facing != face || unit->faceShown_ != face) system->FaceWalkAgain(_walk);
    // From here the pass moves the unit, so the state need not be updated each frame. A unit with
    // skills stays awake, because its casts are tried in CheckCommonState.
    if (!unit->spells) mgr->Sleep(true);
    return false;
}

void MoveToPointFSM::OnDestroy(UnitFsmMgr* mgr) {
    LeavePass(mgr->Owner());
}

void MoveToPointFSM::LeavePass(UnitActor* unit) {
    if (_walk < 0) return;
    if (BattleSys_Unit* system = BattleSys_Unit::Instance()) {
        // EndWalk returns the progress the walk had reached; a negative value means there is none
        // to write back, and the unit keeps its own.
        const float progress = system->EndWalk(_walk, this);
        if (unit && progress >= 0.0F) unit->SetMoveProgress(progress);
    }
    if (unit) unit->walkSlot_ = -1;
    // Makes a second call, and the destructor, do nothing.
    _walk = -1;
}

// The walk of a unit outside the unit system: it posts its move as a request.
bool MoveToPointFSM::StepSelf(UnitActor* unit, float deltaTime) {
    engine::Transform* t = unit->transform();
    const engine::Vector3 position = t->position();
    const RoadWalkStep step = StepRoadWalk(_segment, position.x, position.y, unit->MoveSpeed() * deltaTime);
    // Arriving puts the unit exactly on the end, while passing the end leaves it where it stands;
    // both finish the state without posting a move.
    if (step.arrived) {
        t->SetPosition(_segment.end);
        return true;
    }
    if (step.past) return true;
    unit->SetMoveProgress(step.progress);
    MoveBy(unit, engine::Vector3(step.dx, step.dy, 0.0F));
    unit->FaceTo(_segment.end - _segment.start);
    // Ends the walk after its half second even when short of the end, so that the orders decide
    // again: begun at 10.0, it ends at the first update from 10.5 on.
    return GameTime() >= _segment.endTime;
}

// ---- UnitAttackFSM2 ----

void UnitAttackFSM2::Start(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    Play(unit, "Attack", false);
    // The state keeps its own handle for the range checks, so clearing it at the end leaves the
    // unit's attackTarget as it was.
    target = unit->attackTarget;
    if (UnitActor* t = target.Actor())
        unit->FaceTo(t->transform()->position() - unit->transform()->position());
}

bool UnitAttackFSM2::Update(UnitFsmMgr* mgr, float) {
    UnitActor* unit = mgr->Owner();
    if (CheckCommonState(unit)) return false;
    UnitActor* t = target.Actor();
    if (t && BattleUtil::ActorInRange(unit->transform()->position(), t, unit->attackRange())) {
        // Until attackTime is past, the unit stays in this state and keeps turning towards the
        // target.
        if (Now() <= unit->attackTime) {
            unit->FaceTo(t->transform()->position() - unit->transform()->position());
            return false;
        }
        if (unit->weapons && unit->weapons->HasActiveEmitters(0)) {
            unit->weapons->Fire(0, unit->attackTarget.Actor());
            // Set only when a shot was fired: with ATK_CD 1.5, a shot at 20.0 allows the next one
            // after 21.5. Without active emitters the state ends and attackTime stays as it was.
            unit->attackTime = Now() + unit->Get(cfg::E_PropertyType::ATK_CD);
        }
        return true;
    }
    target = ActorGuid<UnitActor>();
    return true;
}

// ---- UnitPursueFSM ----

void UnitPursueFSM::Start(UnitFsmMgr* mgr) {
    Play(mgr->Owner(), "Move", true);
}

bool UnitPursueFSM::Update(UnitFsmMgr* mgr, float) {
    UnitActor* unit = mgr->Owner();
    if (CheckCommonState(unit)) return false;
    const engine::Vector3 position = unit->transform()->position();
    // Every 60th frame the target is chosen anew, and it changes only when the candidate is
    // strictly nearer than the current one.
    if (engine::Time::frameCount() % 60 == 0) {
        UnitActor* nearer = BattleUtil::FindAttackTargetByAxisWeight(unit);
        UnitActor* current = unit->attackTarget.Actor();
        if (nearer && current &&
            engine::Vector3::Distance(position, nearer->transform()->position()) <
                engine::Vector3::Distance(position, current->transform()->position()))
            unit->attackTarget = ActorGuid<UnitActor>(nearer);
    }
    UnitActor* t = unit->attackTarget.Actor();
    // Ending here hands the choice of a new target back to the unit's order.
    if (!GameUtils::CanBeAttack(t)) return true;
    const engine::Vector3 dir = Normalized2D(t->transform()->position() - position);
    MoveBy(unit, dir * (engine::Time::deltaTime() * unit->MoveSpeed()));
    unit->FaceTo(dir);
    // Measured from the position before this frame's move, so the range is noticed one update
    // after the step that reached it.
    if (Distance2D(position, t->transform()->position()) > unit->attackRange()) return false;
    // In range the unit keeps closing in until attackTime is past, so that the order can start the
    // attack at once.
    return Now() > unit->attackTime;
}

// ---- UnitMoveForwardFSM ----

void UnitMoveForwardFSM::Start(UnitFsmMgr* mgr) {
    Play(mgr->Owner(), "Move", true);
}

bool UnitMoveForwardFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    if (CheckCommonState(unit)) return false;
    // P1 marches up the y axis, any other player down it.
    const float side = unit->Player() == Korvo::E_Player::P1 ? 1.0F : -1.0F;
    MoveBy(unit, engine::Vector3::up * (side * deltaTime * unit->MoveSpeed()));
    // Ends as soon as a target exists; choosing between attack and pursuit is left to the order.
    return BattleUtil::FindAttackTargetByAxisWeight(unit) != nullptr;
}

// ---- UnitAttackFSM ----

void UnitAttackFSM::Init(const ActorGuid<UnitActor>& attackTarget, float attackDuration) {
    target = attackTarget;
    duration = attackDuration;
}

void UnitAttackFSM::Start(UnitFsmMgr* mgr) {
    time = Now() + duration;
    // The wait for the next attack begins with the state, not with a shot: this state fires
    // nothing itself.
    mgr->Owner()->attackTime = Now() + mgr->Owner()->Get(cfg::E_PropertyType::ATK_CD);
}

bool UnitAttackFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    UnitActor* t = target.Actor();
    if (t && BattleUtil::ActorInRange(unit->transform()->position(), t, unit->attackRange())) {
        if (time < Now()) {
            duration -= deltaTime;
            return false;
        }
        target = ActorGuid<UnitActor>();
        return true;
    }
    target = ActorGuid<UnitActor>();
    // With the target gone or out of range, the wait set in Start is dropped, so UnitHold is held
    // back only by its own search interval.
    unit->attackTime = 0.0F;
    return true;
}

// ---- UnitDanceFSM ----

void UnitDanceFSM::Start(UnitFsmMgr* mgr) {
    Play(mgr->Owner(), "Dance", true);
}

// ---- UnitDeathFSM ----

void UnitDeathFSM::Start(UnitFsmMgr* mgr) {
    // Leaves the removal to Update: with a frame of 0.016 s, the first update brings the timer to
    // -0.006 and removes the unit.
    mgr->Owner()->destroyTimer = 0.01F;
}

bool UnitDeathFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    unit->destroyTimer -= deltaTime;
    if (unit->destroyTimer > 0.0F) return false;
    const engine::Vector3 position = unit->transform()->position();
    const std::string deadFx = unit->Config() ? unit->Config()->DeadFx : std::string();
    if (BattleSys_Unit* system = BattleSys_Unit::Instance())
        system->DestroyUnit(unit);
    else if (World* world = unit->CurrentWorld())
        world->RemoveActor(unit);
    // The unit has left the world: only what was noted above is used from here on.
    IBattleEffects::SpawnRecycled(deadFx, position, deadFx == "VFX_Change" ? 0.65F : 3.0F);
    // This state never reports its end, so no order follows it.
    return false;
}

// ---- UnitFrozenFsm ----

void UnitFrozenFsm::Start(UnitFsmMgr* mgr) {
    // Speed 0 holds the model in its current pose.
    if (BaseAnimModel* model = mgr->Owner()->model()) model->SetAnimationSpeed(0.0F);
}

bool UnitFrozenFsm::Update(UnitFsmMgr* mgr, float) {
    return !mgr->Owner()->propertyCmpt.HasBattleFlag(E_BattleFlagType::Frozen);
}

void UnitFrozenFsm::OnDestroy(UnitFsmMgr* mgr) {
    // Runs however the state ends; without it the model would stay still after the thaw. The speed
    // becomes 1, whatever it was before.
    if (UnitActor* unit = mgr->Owner())
        if (BaseAnimModel* model = unit->model()) model->SetAnimationSpeed(1.0F);
}

// ---- UnitSkillFsm ----

bool UnitSkillFsm::Update(UnitFsmMgr* mgr, float) {
    const UnitActor* unit = mgr->Owner();
    // UnitSpellCmpt clears this pointer when it is released, so a missing one counts as ended;
    // otherwise the unit would wait here forever.
    return !unit->spells || unit->spells->ScriptEnded();
}

// ---- UnitJumpToBattleFsm ----

void UnitJumpToBattleFsm::Init(const engine::Vector3& start, const engine::Vector3& end) {
    startPos = start;
    targetPos = end;
    cachedTargetPos = end;
    const float dx = end.x - start.x;
    // Keeps the landing point at least 1 away in x: a jump from x 2 to 2.4 lands at 3.4, and one
    // from 2 to 1.7 lands at 0.7.
    if (std::fabs(dx) < 1.0F) targetPos.x = end.x + (dx >= 0.0F ? 1.0F : -1.0F);
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const float dy = end.y - start.y;
    // The height is added to the straight distance as extra path: 3 across and 4 up with height 1
    // and velocity 12 takes (5 + 1) / 12 = 0.5 s.
    _duration = (std::sqrt(dx * dx + dy * dy) + global.JumpHeight()) / global.JumpVelocity();
    _progressTime = 0.0F;
}

void UnitJumpToBattleFsm::Start(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    if (UnitCmpt_Model* model = unit->modelCmpt())
        if (engine::GameObject* trail = model->trailFx.Get()) trail->SetActive(true);
    if (unit->Config()) IBattleEffects::SpawnRecycled(unit->Config()->BirthFx, startPos, 3.0F);
    // In the air the unit is invincible and has no collider. OnDestroy takes both back, so an
    // interrupted jump does not leave them set.
    unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    if (UnitCmpt_Movement* movement = unit->movementCmpt()) movement->SetColliderEnable(false);
}

bool UnitJumpToBattleFsm::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    _progressTime += deltaTime;
    // A duration of 0 counts as a finished jump, which avoids the division.
    const float t = engine::Mathf::Clamp01(_duration > 0.0F ? _progressTime / _duration : 1.0F);
    if (BattleSys_Unit* system = BattleSys_Unit::Instance())
        unit->SetAnimScale(system->parabolaScaleCurve.Evaluate(t));
    const float height = cfg::Tables::Instance().TblGlobal().JumpHeight();
    engine::Vector3 position = engine::Vector3::Lerp(startPos, targetPos, t);
    // Adds the arc to the straight line: the sine's angle is 0 at t 0, 45 degrees at 0.25 (about
    // 0.71 of the height), 90 at 0.5 (full height) and 0 again at t 1.
    position.y += height * std::sin((1.0F - std::fabs(2.0F * t - 1.0F)) * 90.0F * kDeg2Rad);
    unit->transform()->SetPosition(position);
    const float velocity = cfg::Tables::Instance().TblGlobal().JumpVelocity();
    // Over when the rest is shorter than one frame's travel, or at 99 percent of the time,
    // whichever comes first.
    return engine::Vector3::Distance(position, targetPos) < velocity * deltaTime || t >= 0.99F;
}

void UnitJumpToBattleFsm::OnDestroy(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    if (!unit) return;
    unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, false);
    if (UnitCmpt_Movement* movement = unit->movementCmpt()) movement->SetColliderEnable(true);
    unit->SetAnimScale(1.0F);
    if (UnitCmpt_Model* model = unit->modelCmpt())
        if (engine::GameObject* trail = model->trailFx.Get()) trail->SetActive(false);
}

// ---- the frog ----

bool WoGuaStartFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    // The end of the jump becomes a change to the watch state. Returning false afterwards keeps
    // the manager from taking it as an end as well.
    if (UnitJumpToBattleFsm::Update(mgr, deltaTime))
        mgr->ChangeFSM(SharedFsm<WoGuaWatchFSM>(), E_FsmInterruptPriority::Always);
    return false;
}

void WoGuaWatchFSM::Start(UnitFsmMgr* mgr) {
    Play(mgr->Owner(), "Idle", true);
}

bool WoGuaWatchFSM::Update(UnitFsmMgr* mgr, float) {
    UnitActor* unit = mgr->Owner();
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    if (!system) return false;
    // Only units of P2 tagged Little are prey, and only within the attack range.
    UnitActor* prey = BattleUtil::FindNearestEnemy(unit->transform()->position(), unit->attackRange(),
                                                   system->GetAllUnitsByPlayer(Korvo::E_Player::P2),
                                                   cfg::E_TagType::Little);
    if (UnitActor::IsValid(prey)) {
        // The charge keeps its target and timers in members, so each one gets its own object,
        // unlike the watch state, which writes no member and is shared.
        std::unique_ptr<WoGuaChargeFSM> charge = MakeNewFsm<WoGuaChargeFSM>();
        charge->Init(ActorGuid<UnitActor>(prey));
        mgr->ChangeFSM(std::move(charge), E_FsmInterruptPriority::Always);
    }
    return false;
}

void WoGuaChargeFSM::Start(UnitFsmMgr* mgr) {
    UnitActor* unit = mgr->Owner();
    if (UnitActor* t = _target.Actor()) {
        _lastTargetPos = t->transform()->position();
        _hasLastPos = true;
        unit->FaceTo(_lastTargetPos - unit->transform()->position());
    }
    Play(unit, "Move", false);
}

bool WoGuaChargeFSM::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    _waitTime += deltaTime;
    // The unit stands still until maxWaitTime has passed; only then does it move or strike.
    if (_waitTime < maxWaitTime) return false;
    UnitActor* t = _target.Actor();
    if (t) {
        // Noted each frame while the target exists, so that a strike already begun can go on to
        // the last known place after the target is gone.
        _lastTargetPos = t->transform()->position();
        _hasLastPos = true;
    }
    const engine::Vector3 own = unit->transform()->position();
    const engine::Vector3 offset = _hasLastPos ? _lastTargetPos - own : engine::Vector3::zero;
    // attackTime doubles as the phase: exactly 0 means still approaching, anything above means the
    // strike has begun. A target lost while approaching sends the unit back to watching.
    if (attackTime == 0.0F) {
        if (!t) {
            mgr->ChangeFSM(SharedFsm<WoGuaWatchFSM>(), E_FsmInterruptPriority::Always);
            return false;
        }
        // The distance covered until the killing moment: at speed 4 and attackTimeKill 0.5, the
        // strike starts within 2.
        const float reach = unit->MoveSpeed() * attackTimeKill;
        if (offset.sqrMagnitude() <= reach * reach) {
            Play(unit, "Attack", false);
            // The smallest value above 0 marks the strike as begun while adding practically no
            // time.
            attackTime = std::numeric_limits<float>::denorm_min();
        }
    } else {
        const float old = attackTime;
        attackTime += deltaTime;
        // True only in the frame that crosses attackTimeKill, so the target is hit once: with 0.5
        // and frames of 0.1, the step from 0.45 to 0.55 hits and the next does not.
        if (old < attackTimeKill && attackTimeKill <= old + deltaTime && t) {
            // Set before the health falls, so that anything reacting to the new health already
            // finds the reason.
            t->deathReson = E_PropertyChangeReason::Crushed;
            // A boss loses a share of its maximum health, 300 of 1000 at a share of 0.3; any other
            // target dies.
            if (cfg::HasAny(t->Tags(), cfg::E_TagType::Boss))
                t->SetHealth(t->Health() -
                             cfg::Tables::Instance().TblGlobal().WoGuaDmgToBoss() * t->MaxHealth());
            else
                t->SetHealth(0.0F);
        }
        // Once attackTimeMax is exceeded the unit gives up its own life, whether or not the strike
        // hit.
        if (old >= attackTimeKill && old + deltaTime > attackTimeMax) {
            unit->SetHealth(0.0F);
            return false;
        }
    }
    unit->FaceTo(offset);
    const float m = offset.magnitude();
    // The clamp prevents overshooting: a step of 0.5 covers a quarter of an offset of 2, but just
    // the whole of an offset of 0.2. An offset of 0 is skipped, as it cannot be divided by.
    if (m > 0.0F) MoveBy(unit, offset * engine::Mathf::Clamp01(unit->MoveSpeed() * deltaTime / m));
    return false;
}

// ---- MoveToPointLocal2D ----

void MoveToPointLocal2D::Start(UnitFsmMgr* mgr) {
    const engine::Vector3 local = mgr->Owner()->transform()->localPosition();
    _startPoint = engine::Vector2(local.x, local.y);
    _time = 0.0F;
}

bool MoveToPointLocal2D::Update(UnitFsmMgr* mgr, float deltaTime) {
    _time += deltaTime;
    // Without a positive duration the unit reaches the end point in the first update.
    const float t = _maxTime > 0.0F ? _time / _maxTime : 1.0F;
    const engine::Vector2 p = engine::Vector2::Lerp(_startPoint, _endPoint, engine::Mathf::Clamp01(t));
    // Local z is set to 0, whatever it was at the start.
    mgr->Owner()->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, 0.0F));
    return t >= 1.0F;
}
