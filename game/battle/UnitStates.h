#pragma once
// The states of a unit's state machine. States keep no owner: they reach the unit
// through the manager. Pooled states are taken with TakePooled and
// initialised; UnitDanceFSM, UnitNoneFSM and WoGuaChargeFSM are made new for
// each use (MakeNewFsm); WoGuaWatchFSM is one shared instance (SharedFsm).
//
// Times: "now" is engine time (attack cool-downs, the death countdown); the road
// move's half-second limit is the world's game time; distances moved come from
// the frame time the state is given (the world's scaled time), so a world time
// scale of 0 stops them.

#include <cmath>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/actor/ActorGuid.h"
#include "library/IOnRelease.h"

class UnitActor;
class MoveToPointOrder;

// A road walk's segment, worked out once: its ends, its 2D direction (zero for a
// segment of no length), its squared 2D length, and the game time the walk ends.
struct RoadWalkSegment {
    engine::Vector3 start;
    engine::Vector3 end;
    float dirX = 0.0F;
    float dirY = 0.0F;
    float segSq = 0.0F;
    float endTime = 0.0F;
};

// One step of `step` along a road walk from (x, y): arrived (the end lies within the
// step), past (the progress, the squared share of the segment covered, is at least
// 1), or the move (dx, dy) toward the end and the progress before it. One square root
// serves the arrival test and the direction. The walk state and the unit system's
// pass both step with it.
struct RoadWalkStep {
    bool arrived = false;
    bool past = false;
    float progress = 0.0F;
    float dx = 0.0F;
    float dy = 0.0F;
};
inline RoadWalkStep StepRoadWalk(const RoadWalkSegment& seg, float x, float y, float step) {
    RoadWalkStep out;
    const float toEndX = seg.end.x - x;
    const float toEndY = seg.end.y - y;
    const float distance = std::sqrt(toEndX * toEndX + toEndY * toEndY);
    if (distance <= step) {
        out.arrived = true;
        return out;
    }
    const float along = (x - seg.start.x) * seg.dirX + (y - seg.start.y) * seg.dirY;
    out.progress = seg.segSq > 0.0F ? (along * along) / seg.segSq : 1.0F;
    if (out.progress >= 1.0F) {
        out.past = true;
        return out;
    }
    const float k = distance > 0.00001F ? step / distance : 0.0F;
    out.dx = toEndX * k;
    out.dy = toEndY * k;
    return out;
}

// Base of the states that frozen and skill states may interrupt.
class UnitBattleFsm : public UnitFsm {
public:
    // Frozen: changes to a frozen state (priority Self); else a skill that starts
    // changes to the skill state (Self). True when the state changed.
    static bool CheckCommonState(UnitActor* owner);
};

// Walks toward a point of the road for at most half a second of game time.
//
// A unit of the battle unit system is stepped by that system's road walk pass
// (BattleSys_Unit) from the state's first update on: the state registers there,
// and its update, which then only checks for interruptions and refreshes the
// walk's speed and facing, puts the unit's state manager to sleep (unless the unit
// has skills, whose cast check needs every frame). The pass ends the state on
// arrival or at its end time. What wakes the manager: a state or order change
// (death included), a battle flag (frozen), a property change (the speed), and
// a new life. A turn by anything else is told to the pass by UnitActor::FaceTo.
// Without the system the state steps itself, as below.
//
// A walk of a road segment's order (MoveToPointOrder) that runs out of its half
// second short of the segment's end is not ended by the pass: its manager wakes, and
// at its next update the state asks the order, still at the head of the queue, what
// the order would do with the unit where it stands then. A new walk of the segment:
// the state itself walks it again, as a new state would (the end time from now, the
// walk animation started again, then the interruption check and a fresh read of the
// unit), in the same slot of the pass. Anything else: the state ends there and the
// manager runs its orders in that same update, as it would have done without a state.
class MoveToPointFSM final : public UnitBattleFsm {
public:
    MoveToPointFSM() = default;
    MoveToPointFSM(const MoveToPointFSM&) = delete;
    MoveToPointFSM& operator=(const MoveToPointFSM&) = delete;
    // A state destroyed while it walks (its unit destroyed outright) leaves the pass.
    ~MoveToPointFSM() override;

    void Init(const engine::Vector3& start, const engine::Vector3& end);
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
    void OnDestroy(UnitFsmMgr* mgr) override;
    // The segment order that started the state (it stays at the head of its unit's
    // queue while the state runs; compared, never read through: the state keeps its
    // own copy of the ends). Only such a walk goes on in place.
    void MadeBy(const MoveToPointOrder* order) { _order = order; }
    bool WalksAgainInPlace() const { return _order != nullptr; }

private:
    // Steps the walk itself (a unit outside the battle unit system).
    bool StepSelf(UnitActor* unit, float deltaTime);
    void LeavePass(UnitActor* unit);

    const MoveToPointOrder* _order = nullptr;
    int32_t _walk = -1;         // the slot in the unit system's pass, or -1
    bool _outsidePass = false;  // the system would not take the walk: it steps itself
    RoadWalkSegment _segment;  // constant for the state, so worked out once in Init
};

// One attack with weapon group 0 at the unit's attack target.
class UnitAttackFSM2 final : public UnitBattleFsm, public Korvo::IOnRelease {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
    void OnRelease() override { target = ActorGuid<UnitActor>(); }

    ActorGuid<UnitActor> target;
};

// Chases the attack target until it is in range and the attack is ready.
class UnitPursueFSM final : public UnitBattleFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// Walks straight ahead (up for P1, down otherwise) until an enemy is within 10.
class UnitMoveForwardFSM final : public UnitBattleFsm {
public:
    void Init() {}
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// Holds an attack on a target for a duration.
class UnitAttackFSM final : public UnitFsm, public Korvo::IOnRelease {
public:
    void Init(const ActorGuid<UnitActor>& attackTarget, float attackDuration);
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
    void OnRelease() override { target = ActorGuid<UnitActor>(); }

    ActorGuid<UnitActor> target;
    float time = 0.0F;
    float duration = 0.0F;
};

// The victory dance (never ends; made new).
class UnitDanceFSM final : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr*, float) override { return false; }
};

// Dying: after a short countdown the unit is destroyed by the unit system and its
// death effect shown. Nothing interrupts it.
class UnitDeathFSM final : public UnitFsm {
public:
    E_FsmInterruptPriority InterruptPriorityType() const override { return E_FsmInterruptPriority::Never; }
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// Frozen: the model stops until the Frozen flag drops.
class UnitFrozenFsm final : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
    void OnDestroy(UnitFsmMgr* mgr) override;
};

// Casting: lasts while the skill's script runs.
class UnitSkillFsm final : public UnitFsm {
public:
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// Does nothing, for ever (obstacles; made new).
class UnitNoneFSM final : public UnitFsm {
public:
    bool Update(UnitFsmMgr*, float) override { return false; }
};

// The leap of a unit from a gear into the battle area: invincible, without its
// movement collider, along an arc of the global jump height.
class UnitJumpToBattleFsm : public UnitFsm {
public:
    // A landing closer than 1 in x to the start is moved 1 aside.
    void Init(const engine::Vector3& start, const engine::Vector3& end);
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
    void OnDestroy(UnitFsmMgr* mgr) override;

    const engine::Vector3& TargetPos() const { return targetPos; }
    float JumpDuration() const { return _duration; }

protected:
    engine::Vector3 cachedTargetPos;
    engine::Vector3 targetPos;
    float _duration = 0.0F;
    float _progressTime = 0.0F;
    engine::Vector3 startPos;
};

// The frog's leap: once it lands it watches for prey.
class WoGuaStartFSM final : public UnitJumpToBattleFsm {
public:
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// The frog watching for a little enemy within its attack range (shared, stateless).
class WoGuaWatchFSM final : public UnitFsm {
public:
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;
};

// The frog's charge: it closes in, crushes its target 1.2 s into the attack and
// dies itself 1.433 s into it (made new).
class WoGuaChargeFSM final : public UnitFsm {
public:
    void Init(const ActorGuid<UnitActor>& target) { _target = target; }
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;

    float attackTime = 0.0F;

private:
    ActorGuid<UnitActor> _target;
    engine::Vector3 _lastTargetPos;
    bool _hasLastPos = false;
    float attackTimeKill = 1.2F;
    float attackTimeMax = 1.433F;
    float maxWaitTime = 0.5F;
    float _waitTime = 0.0F;
};

// Moves the local position in 2D to a point over a time.
class MoveToPointLocal2D final : public UnitFsm {
public:
    void Init(const engine::Vector2& endPoint, float time) {
        _endPoint = endPoint;
        _maxTime = time;
    }
    void Start(UnitFsmMgr* mgr) override;
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;

private:
    engine::Vector2 _startPoint;
    engine::Vector2 _endPoint;
    float _time = 0.0F;
    float _maxTime = 0.0F;
};
