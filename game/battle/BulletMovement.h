#pragma once
// Bullet movement: the choice of a bullet's movement at launch, and the members
// that fly straight, home in on a unit or a point, stretch a beam, sit on a unit
// or walk the enemy road. States without per-bullet fields are one shared
// instance each (entered through a pooled handle); the others are pooled.
//
// The facing of a bullet is its local up axis and `angle` its facing about z.
// Marking a unit (AddStayUnit) has the bullet's damage step hit it on the next
// frame. States get the frame time × (1 + Flight_Speed), except the direction,
// unit and point homing states, which read the bullet's raw frame time.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/ActorFSM.h"
#include "game/battle/EmitterConfig.h"
#include "game/core/actor/ActorGuid.h"
#include "library/IOnRelease.h"

class BulletActor;
class UnitActor;
template <class T>
class ActorFsmMgr_cmpt;
using BulletFsm = ActorFSM<BulletActor>;
using BulletMgr = ActorFsmMgr_cmpt<BulletActor>;

// The rows of the choice table, in the order they are tested.
enum class E_BulletMove : int32_t {
    SandSwarm,       // curved family
    FollowLauncher,  // BulletMoveFollowLauncherFsm + destroy
    Melee,           // BulletMeleeMovePointTargetFsm + destroy
    ScreenBounce,    // curved family (Danqiu)
    RoadWalk,        // BulletMoveToPointFSM per road point + destroy
    ForwardBack,     // curved family (Huixuanbiao)
    Sniper,          // curved family
    VoidSword,       // curved family
    Teleport,        // BulletTeleportMovePointTargetFsm + destroy
    UnitHoming,      // BulletMoveUnitTargetFsm
    LaserUnit,       // BulletLaserUnitTargetFsm
    LaserAOE,        // BulletLaserAOETargetFsm
    UnitParabola,    // curved family
    UnitChase,       // BulletMoveUnitTargetFsm2 + destroy
    HoldFacing,      // no state; faces the owner's attack target
    None,            // no state
    Direction,       // BulletMoveDirectionTargetFsm
    PointLine,       // BulletMovePointTargetFsm + destroy
    PointParabola,   // curved family
    PointEllipse,    // curved family
};

class BulletMovement {
public:
    BulletMovement() = delete;

    // The table row a configuration's track, target and collider kinds select.
    static E_BulletMove Choose(const EmitterConfig& config);
    // Whether this build flies that row (the curved and roaming family needs its
    // factory installed).
    static bool Known(E_BulletMove move);
    static const char* ToString(E_BulletMove move);
    // Sets the bullet's movement at launch: the record's start state (when given)
    // at once, then the chosen movement queued behind it.
    static void InitFSM(BulletActor* bullet);

    // The curved and roaming movements (parabolas, ellipses, returning, sniper,
    // sand swarm, void sword, screen bounce) come from this factory; it returns
    // the state and whether a destroy order follows it. Without it such a bullet
    // is removed on its first frame, with a logged error.
    using CurvedFactory =
        std::function<std::unique_ptr<BulletFsm>(E_BulletMove, BulletActor*, bool& destroyAfter)>;
    static void SetCurvedFactory(CurvedFactory factory) { Curved() = std::move(factory); }

    // The homing turn toward `aim` (x, y) over frame time `dt`, then the step
    // along the new facing (z unchanged).
    static void HomingTurn(BulletActor* bullet, const engine::Vector2& aim, float dt);
    // The unsigned angle in degrees between the bullet's facing and `aim`.
    static float AngleTo(const BulletActor* bullet, const engine::Vector2& aim);
    // Moves toward `aim` in 3D by at most linearVelocity × dt (landing exactly
    // when the rest is within the step or the step is negative); true on landing.
    static bool StraightChase(BulletActor* bullet, const engine::Vector3& aim, float dt);
    // Sets the bullet's rotation to `angle` about z (the angle is kept).
    static void ApplyAngle(BulletActor* bullet);
    // Faces a direction (x, y): sets `angle` and the rotation.
    static void FaceDirection(BulletActor* bullet, const engine::Vector3& direction);
    // One frame of the straight flight over frame time `dt`: the turn by the angular
    // velocity (none without one), then the step along the facing, in the plane.
    static void FlyDirection(BulletActor* bullet, float dt);

private:
    static CurvedFactory& Curved() {
        static CurvedFactory factory;
        return factory;
    }
};

// ---- the members ----

// Turns by its angular velocity and flies along its facing, in the plane. Shared.
// It never ends, so while no order waits behind it the state puts its manager to
// sleep and the bullet's own update flies it (BulletActor::OnUpdate, right where
// the manager's update would have): no state call per frame. Any change of the
// state or the orders wakes the manager (its contract), and the state flies as
// before from the manager's update until it can sleep again.
class BulletMoveDirectionTargetFsm final : public BulletFsm {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;
};

// Homes in on its target unit; flies straight once the target is gone. Shared.
class BulletMoveUnitTargetFsm final : public BulletFsm {
public:
    bool Update(BulletMgr* mgr, float deltaTime) override;
};

// Homes in on its target point and ends on landing there. Shared.
class BulletMovePointTargetFsm final : public BulletFsm {
public:
    bool Update(BulletMgr* mgr, float deltaTime) override;
};

// Chases its target unit's position (the last one seen once the target is gone)
// and ends close to it, marking the target while it still lives.
class BulletMoveUnitTargetFsm2 final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Init(const engine::Vector3& start, UnitActor* target);
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override { target_ = ActorGuid<UnitActor>(); }

private:
    ActorGuid<UnitActor> target_;
    engine::Vector3 aim_;
};

// Faces a point and flies straight to it.
class BulletMoveToPointFSM final : public BulletFsm {
public:
    void Init(const engine::Vector3& end) { end_ = end; }
    bool Update(BulletMgr* mgr, float deltaTime) override;
    const engine::Vector3& End() const { return end_; }

private:
    engine::Vector3 end_;
};

// A beam from its start unit to its target unit. Shared; never ends.
class BulletLaserUnitTargetFsm final : public BulletFsm {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;
    static void LayBeam(BulletActor* bullet);
};

// An area beam from the owner's first weapon slot toward a target: the units on
// its ray when it starts are marked. Never ends.
class BulletLaserAOETargetFsm final : public BulletFsm {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;

private:
    void Lay(BulletActor* bullet) const;
    engine::Vector3 start_;
    engine::Vector3 end_;
};

// Strikes the owner's attack target where it stands; ends at once.
class BulletMeleeMovePointTargetFsm final : public BulletFsm {
public:
    bool Update(BulletMgr* mgr, float deltaTime) override;
};

// Sits on the owner's current attack target, marking it every frame. Never ends.
class BulletTeleportMovePointTargetFsm final : public BulletFsm {
public:
    bool Update(BulletMgr* mgr, float deltaTime) override;
};

// Follows the owner while it can be attacked.
class BulletMoveFollowLauncherFsm final : public BulletFsm {
public:
    bool Update(BulletMgr* mgr, float deltaTime) override;
};
