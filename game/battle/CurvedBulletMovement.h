#pragma once
// The curved and roaming members of the bullet movement family: arcs to a point
// or a unit, an ellipse loop out and back, a returning blade, a sniper shot, a
// sand swarm that roams from enemy to enemy, a void sword that homes through
// enemies one after another, and a ball that bounces off the screen's edges.
// CurvedBulletMovement::Install hands their factory to BulletMovement; every one
// of them is followed by a destroy order. All are pooled.
//
// Time: each takes the frame time the bullet's state machine passes (frame time
// × (1 + Flight_Speed)), except the screen bounce, which uses the engine's.

#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/battle/BulletMovement.h"
#include "game/core/actor/ActorGuid.h"
#include "library/IOnRelease.h"

class BulletActor;
class UnitActor;

class CurvedBulletMovement {
public:
    CurvedBulletMovement() = delete;

    // Installs the factory of the family (BulletMovement::SetCurvedFactory).
    static void Install();
    // The state of one curved row for a bullet being launched, set up as the
    // choice at launch says (start points, aims, targets); null for other rows.
    static std::unique_ptr<BulletFsm> Make(E_BulletMove move, BulletActor* bullet);

    // The terms (a, b) of a height curve y0 + b·s + a·s² over ground length s,
    // from (x0, y0) to (x1, y1), whose top is `peak`. False (a and b 0) when no
    // such curve exists (a start above 0 already at the peak, or a peak below the
    // end); a zero ground length or a level flight at the peak give (0, 0).
    static bool Calc2D5(float x0, float y0, float x1, float y1, float peak, float& a, float& b);
    // The signed angle in degrees from the up axis to (x, y), positive counter-clockwise.
    static float SignedAngleFromUp(float x, float y);
};

// An arc over the ground line from a start to an end point whose height follows
// the fitted curve; the bullet is raised by half the height.
class BulletParabolaMovePointTargetFsm final : public BulletFsm {
public:
    // Start height `startZ` at `start`, `endZ` at `end`, top at `peak` (a start
    // already at the peak falls from it to the end).
    void Init(const engine::Vector2& start, float startZ, const engine::Vector2& end, float endZ, float peak);
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;

    float a = 0.0F;
    float b = 0.0F;
    float startZ = 0.0F;
    float endZ = 0.0F;
    engine::Vector2 start;
    engine::Vector2 sub;
    float mag = 0.0F;
    float x = 0.0F;
    // The height of the curve at ground length s.
    float Height(float s) const { return startZ + b * s + a * s * s; }
};

// A loop around the midpoint of a start and an end point: it leaves the start,
// passes the end half-way and comes back.
class BulletEllipseMovePointTargetFsm final : public BulletFsm {
public:
    void Init(const engine::Vector3& start, const engine::Vector3& end, float shortHalf, float shortHalfRate,
              bool clockwise);
    bool Update(BulletMgr* mgr, float deltaTime) override;
    // The point of the loop at travelled length `travelled` (z 0).
    engine::Vector3 PointAt(float travelled) const;

    engine::Vector2 center;
    float a = 0.0F;
    float b = 0.0F;
    float x = 0.0F;
    float l = 0.0F;
    float dir = 1.0F;
    engine::Quaternion tranforms = engine::Quaternion::identity;
};

// An arc from a start to a unit (its last place once it is gone) whose height
// grows with the horizontal distance; the bullet's scale follows the unit
// system's jump curve. Marks the target on arrival.
class BulletParabolaMoveUnitTargetFsm final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Init(const engine::Vector3& startPos, UnitActor* target);
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override { target = ActorGuid<UnitActor>(); }

    float BulletParabolaHeight = 0.0F;
    float _duration = 0.0F;
    float _progressTime = 0.0F;
    engine::Vector3 startPos;
    ActorGuid<UnitActor> target;
    float baseScale = 1.0F;
    engine::Vector3 cachedTargetPos;
};

// The returning blade: out to a point beyond the owner's attack target and back
// to its start, switching its damage factor once at the turn. Without an attack
// target it flies straight out along its facing and finishes there.
class BulletForwardBackMoveFsm final : public BulletFsm {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;

    engine::Vector3 _startPos;
    engine::Vector3 _targetPos;
    bool _moveForward = true;
    float _totalTime = 0.0F;
    float _timer = 0.0F;
    // No attack target at the start: a one-way flight.
    bool _straight = false;
};

// Flies to a random enemy, waits half a second aiming (its animation trigger
// set), then strikes it.
class BulletMoveSniperFsm final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Init(const engine::Vector3& startPos);
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override { _target = ActorGuid<UnitActor>(); }

    engine::Vector3 _startPos;
    ActorGuid<UnitActor> _target;
    bool _firing = false;
    float _fireTimer = 0.5F;
};

// Roams from enemy to enemy, launching its swarm volley on each, never at the
// same enemy twice in a row, `sandSwarmTimes` times (−1: until its lifetime ends).
class BulletMoveSandSwarmFsm final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override;
    // The swarm volley at a position: the child configuration's shots of the
    // `sandSwarmBulletId` row, owned by the bullet's owner.
    static void SpawnBullet(BulletActor* bullet, const engine::Vector3& position);

    ActorGuid<UnitActor> _target;
    float _waitTimer = 0.0F;
    engine::Vector3 _startPos;
    int32_t _restTime = 0;
    ActorGuid<UnitActor> _prevTarget;

private:
    void Retarget(BulletActor* bullet);
};

// Turns toward its target by its angular velocity while flying along its local
// right axis; marks each target it reaches and picks another, until none is left.
class BulletMoveVoidSwordFsm final : public BulletFsm, public Korvo::IOnRelease {
public:
    void Init(UnitActor* target);
    bool Update(BulletMgr* mgr, float deltaTime) override;
    void OnRelease() override;

    ActorGuid<UnitActor> _target;
    ActorGuid<UnitActor> _prevTarget;

private:
    // False when no other attackable enemy is left.
    bool Retarget(BulletActor* bullet);
};

// Flies straight and bounces off the main camera's view edges, `bounceTimes`
// times (−1: until its lifetime ends).
class BulletScreenBounceFsm final : public BulletFsm {
public:
    void Start(BulletMgr* mgr) override;
    bool Update(BulletMgr* mgr, float deltaTime) override;

    engine::Vector3 curDir;
    int32_t _restTime = 0;
};
