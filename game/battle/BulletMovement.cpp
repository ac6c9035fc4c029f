/*
 * Chooses how a launched bullet moves and carries that movement out. Choose maps an emitter row to
 * one movement, InitFSM turns it into states queued on the bullet's state machine, and each
 * state's Update places and turns the bullet until it returns true. A destroy order queued behind
 * a movement removes the bullet once that movement has ended; movements without one leave the
 * removal to hits or lifetime. Several states also put units on the bullet's contact list
 * themselves, which is how bullets that rely on no collider deal damage. The curved movements come
 * from a factory hook, Curved(), which has to be set before bullets that use them are launched.
 */
#include "game/battle/BulletMovement.h"

#include <array>
#include <cmath>

#include "engine/LogConsole.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/BulletActor.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/actor/ActorOrders.h"

namespace {

using Track = E_BulletTrackType;
using Target = E_BulletTargetType;
using Collider = E_BulletColliderType;

engine::Vector2 XY(const engine::Vector3& v) {
    return engine::Vector2(v.x, v.y);
}

// Length and result use x and y alone, so (3, 4, 7) gives (0.6, 0.8, 0). A vector no longer than
// 0.00001 gives zero instead of a division by almost nothing.
engine::Vector3 Normalized2D(const engine::Vector3& v) {
    const float m = std::sqrt(v.x * v.x + v.y * v.y);
    return m <= 0.00001F ? engine::Vector3::zero : engine::Vector3(v.x / m, v.y / m, 0.0F);
}

// Queues a state behind whatever runs; with nothing running or queued it becomes
// current at once (as its order would).
void Queue(BulletActor* bullet, std::unique_ptr<BulletFsm> state) {
    BulletFsmMgr& mgr = bullet->FsmMgr();
    // Both tests are needed: with no current state but orders still waiting, changing at once
    // would let this state overtake them.
    if (!mgr.FSM() && mgr.OrderCount() == 0) {
        mgr.ChangeFSM(std::move(state), E_FsmInterruptPriority::Always);
        return;
    }
    // The order takes ownership of the state and must hold it before it joins the queue.
    std::unique_ptr<ActorChangeFSMOrder<BulletActor>> order = TakePooled<ActorChangeFSMOrder<BulletActor>>();
    order->Init(std::move(state));
    mgr.AddOrder(std::move(order));
}

// Call it after the movement has been queued, since orders run in the order they were added. With
// no movement queued it removes the bullet by itself.
void QueueDestroy(BulletActor* bullet) {
    bullet->FsmMgr().AddOrder(TakePooled<BulletDestroyOrder>());
}

UnitActor* OwnerTarget(const BulletActor* bullet) {
    const UnitActor* owner = bullet->Owner();
    return owner ? owner->attackTarget.Actor() : nullptr;
}

// Puts the bullet on the owner's attack target and marks it; false without one.
bool StrikeOwnerTarget(BulletActor* bullet) {
    UnitActor* target = OwnerTarget(bullet);
    if (!target) return false;
    // The unit is marked directly, without waiting for a trigger contact. Striking the same unit
    // again on later frames is harmless because the contact list takes no duplicates.
    bullet->transform()->SetPosition(target->transform()->position());
    bullet->AddStayUnit(target->GUID());
    return true;
}

}  // namespace

// ---- the choice ----

E_BulletMove BulletMovement::Choose(const EmitterConfig& config) {
    // The order of the tests decides between rows that match several. The tracks tested without a
    // target type come first, so a Sniper row aimed at a unit with a Circle collider gives Sniper,
    // not UnitHoming.
    const Track t = config.trackType;
    const Target g = config.targetType;
    const Collider b = config.bulletType;
    if (t == Track::SandSwarm) return E_BulletMove::SandSwarm;
    if (t == Track::FollowLauncher) return E_BulletMove::FollowLauncher;
    if (g == Target::UnitTarget && t == Track::Melee) return E_BulletMove::Melee;
    if (t == Track::Danqiu) return E_BulletMove::ScreenBounce;
    if (t == Track::MoveForward) return E_BulletMove::RoadWalk;
    if (t == Track::Huixuanbiao) return E_BulletMove::ForwardBack;
    if (t == Track::Sniper) return E_BulletMove::Sniper;
    if (t == Track::VoidSword) return E_BulletMove::VoidSword;
    if (g == Target::UnitTarget && t == Track::Teleport) return E_BulletMove::Teleport;
    // For unit targets the collider mostly outranks the track: Parabola with Circle becomes
    // UnitHoming, but Parabola with NoCollider stays UnitParabola because the track is tested
    // before that collider.
    if (g == Target::UnitTarget) {
        if (b == Collider::Circle) return E_BulletMove::UnitHoming;
        if (b == Collider::Laser) return E_BulletMove::LaserUnit;
        if (b == Collider::LaserAOE) return E_BulletMove::LaserAOE;
        if (t == Track::Parabola) return E_BulletMove::UnitParabola;
        if (b == Collider::NoCollider) return E_BulletMove::UnitChase;
        return t == Track::Hold ? E_BulletMove::HoldFacing : E_BulletMove::None;
    }
    // Tested before the LaserAOE collider, so a direction-aimed row with that collider still flies
    // straight.
    if (g == Target::DirectionTarget) return E_BulletMove::Direction;
    if (b == Collider::LaserAOE) return E_BulletMove::LaserAOE;
    if (g == Target::PointTarget) {
        if (t == Track::Line) return E_BulletMove::PointLine;
        if (t == Track::Parabola) return E_BulletMove::PointParabola;
        if (t == Track::Ellipse) return E_BulletMove::PointEllipse;
    }
    return E_BulletMove::None;
}

// The listed movements are exactly those that InitFSM has no case for and hands to Curved(); they
// count as known only while that hook is set. A movement given its own case there must leave this
// list too.
bool BulletMovement::Known(E_BulletMove move) {
    switch (move) {
        case E_BulletMove::SandSwarm:
        case E_BulletMove::ScreenBounce:
        case E_BulletMove::ForwardBack:
        case E_BulletMove::Sniper:
        case E_BulletMove::VoidSword:
        case E_BulletMove::UnitParabola:
        case E_BulletMove::PointParabola:
        case E_BulletMove::PointEllipse:
            return static_cast<bool>(Curved());
        default:
            return true;
    }
}

const char* BulletMovement::ToString(E_BulletMove move) {
    // Indexed by the enum's numeric value, so the names must stand in the enum's order. A value
    // outside the table, a negative one included, yields "?".
    static constexpr std::array<const char*, 20> kNames = {
        "SandSwarm",   "FollowLauncher", "Melee",        "ScreenBounce",  "RoadWalk",
        "ForwardBack", "Sniper",         "VoidSword",    "Teleport",      "UnitHoming",
        "LaserUnit",   "LaserAOE",       "UnitParabola", "UnitChase",     "HoldFacing",
        "None",        "Direction",      "PointLine",    "PointParabola", "PointEllipse"};
    const auto i = static_cast<std::size_t>(move);
    return i < kNames.size() ? kNames[i] : "?";
}

void BulletMovement::InitFSM(BulletActor* bullet) {
    BulletFsmMgr& mgr = bullet->FsmMgr();
    // The record's start state runs first; the choice queues behind it.
    if (std::unique_ptr<BulletFsm> start = bullet->TakeStartFSM())
        mgr.ChangeFSM(std::move(start), E_FsmInterruptPriority::Always);
    // The launch record must carry an emitter configuration by now: it is dereferenced here, and
    // its name is read again for the error below.
    const EmitterConfig& config = *bullet->EmitterConfig();
    const E_BulletMove move = Choose(config);
    switch (move) {
        case E_BulletMove::FollowLauncher:
            Queue(bullet, TakePooled<BulletMoveFollowLauncherFsm>());
            QueueDestroy(bullet);
            return;
        case E_BulletMove::Melee:
            Queue(bullet, TakePooled<BulletMeleeMovePointTargetFsm>());
            QueueDestroy(bullet);
            return;
        case E_BulletMove::RoadWalk: {
            // Walks the road backwards, from its end to point 0. With 4 points the bullet is put
            // on the end and steps to points 2, 1 and 0 are queued. With fewer than 2 points, or
            // no road, no step is queued and the destroy order alone removes the bullet.
            BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance();
            const int32_t n = road ? road->PointCount() : 0;
            if (road) bullet->transform()->SetPosition(road->EndPos());
            for (int32_t i = n - 2; i >= 0 && n >= 2; --i) {
                // One state per point, since each keeps its own end point.
                std::unique_ptr<BulletMoveToPointFSM> step = TakePooled<BulletMoveToPointFSM>();
                step->Init(road->GetPos(i, 0.5F));
                Queue(bullet, std::move(step));
            }
            QueueDestroy(bullet);
            return;
        }
        case E_BulletMove::Teleport:
            Queue(bullet, TakePooled<BulletTeleportMovePointTargetFsm>());
            QueueDestroy(bullet);
            return;
        case E_BulletMove::UnitHoming:
            // States taken through SharedFsm read all they need from mgr->Owner() and keep nothing
            // between frames. A state that has to remember a target or an end point is taken with
            // TakePooled instead, as the chase below is.
            Queue(bullet, SharedFsm<BulletMoveUnitTargetFsm, BulletActor>());
            return;
        case E_BulletMove::LaserUnit:
            Queue(bullet, SharedFsm<BulletLaserUnitTargetFsm, BulletActor>());
            return;
        case E_BulletMove::LaserAOE:
            Queue(bullet, TakePooled<BulletLaserAOETargetFsm>());
            return;
        case E_BulletMove::UnitChase: {
            std::unique_ptr<BulletMoveUnitTargetFsm2> chase = TakePooled<BulletMoveUnitTargetFsm2>();
            // Init must come before Queue, which may make the state current at once.
            chase->Init(bullet->transform()->position(), bullet->TargetUnit());
            Queue(bullet, std::move(chase));
            QueueDestroy(bullet);
            return;
        }
        case E_BulletMove::HoldFacing:
            // Turns the bullet once, right now, even if a start state is still running. No state
            // or destroy order is queued, so the bullet stays until its hits or lifetime run out.
            if (UnitActor* target = OwnerTarget(bullet))
                FaceDirection(bullet, target->transform()->position() - bullet->transform()->position());
            return;
        case E_BulletMove::Direction:
            Queue(bullet, SharedFsm<BulletMoveDirectionTargetFsm, BulletActor>());
            return;
        case E_BulletMove::PointLine:
            Queue(bullet, SharedFsm<BulletMovePointTargetFsm, BulletActor>());
            QueueDestroy(bullet);
            return;
        case E_BulletMove::None:
            return;
        default:
            break;
    }
    // The curved and roaming family.
    bool destroyAfter = true;
    std::unique_ptr<BulletFsm> curved;
    // An unset hook and a hook that returns null end the same way, in the error branch below.
    if (Curved()) curved = Curved()(move, bullet, destroyAfter);
    if (curved) {
        Queue(bullet, std::move(curved));
    } else {
        engine::Debug::LogError(std::string("Bullet movement ") + ToString(move) +
                                " of emitter configuration \"" + config.name() +
                                "\" is not available; the bullet is removed");
        // Set again because the factory may have cleared it before returning null; the bullet
        // would otherwise stay without a movement.
        destroyAfter = true;
    }
    if (destroyAfter) QueueDestroy(bullet);
}

// ---- shared pieces ----

void BulletMovement::ApplyAngle(BulletActor* bullet) {
    // The rotation is rebuilt from bullet->angle alone, so code that turns a bullet changes the
    // angle first and then calls this.
    bullet->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 0.0F, bullet->angle));
}

// Only x and y count. A direction of almost no length keeps the present facing, where atan2(0, 0)
// would snap the bullet to angle 0. Direction (1, 0) gives atan2(-1, 0), or -90 degrees, whose up
// is (1, 0) again.
void BulletMovement::FaceDirection(BulletActor* bullet, const engine::Vector3& direction) {
    if (direction.x * direction.x + direction.y * direction.y <= 1e-12F) return;
    // The facing is local up: up = (-sin a, cos a).
    bullet->angle = std::atan2(-direction.x, direction.y) * engine::Mathf::Rad2Deg;
    ApplyAngle(bullet);
}

// Unsigned angle in degrees between the facing and the aim; HomingTurn adds the side. A bullet
// sitting on its aim gets 0, so the arrival tests of the homing states count it as facing the aim.
float BulletMovement::AngleTo(const BulletActor* bullet, const engine::Vector2& aim) {
    const engine::Vector3 position = bullet->transform()->position();
    const engine::Vector2 d = aim - XY(position);
    const engine::Vector2 up = XY(bullet->transform()->up());
    if (d.magnitude() * up.magnitude() < 1e-15F) return 0.0F;
    return engine::Vector2::Angle(d, up);
}

// Turns towards the aim within this frame's budget, then steps along the new facing. At 90 degrees
// per second and dt 0.1 the budget is 9 degrees, so an aim 30 degrees off is approached by 9. It
// does not stop at the aim; callers test for arrival first.
void BulletMovement::HomingTurn(BulletActor* bullet, const engine::Vector2& aim, float dt) {
    engine::Transform* t = bullet->transform();
    const engine::Vector3 position = t->position();
    const engine::Vector2 d = aim - XY(position);
    const engine::Vector2 up = XY(t->up());
    const float theta = AngleTo(bullet, aim);
    const float budget = std::fabs(bullet->angularVelocity) * dt;
    // The sign of the cross product of up and d picks the side: up (0, 1) with d (1, 0) gives -1,
    // a clockwise turn. An aim exactly behind gives 0 and turns counter-clockwise.
    const float signedTurn = d.y * up.x - d.x * up.y >= 0.0F ? theta : -theta;
    const float turn = engine::Mathf::MoveTowards(0.0F, signedTurn, budget);
    bullet->angle += turn;
    ApplyAngle(bullet);
    // Read again after ApplyAngle, so the step follows the turned facing.
    const engine::Vector3 facing = t->up();
    const float step = bullet->linearVelocity * dt;
    t->SetPosition(engine::Vector3(position.x + facing.x * step, position.y + facing.y * step, position.z));
}

bool BulletMovement::StraightChase(BulletActor* bullet, const engine::Vector3& aim, float dt) {
    engine::Transform* t = bullet->transform();
    const engine::Vector3 position = t->position();
    const float step = bullet->linearVelocity * dt;
    const engine::Vector3 rest = aim - position;
    const float distance = rest.magnitude();
    // A negative step lands on the aim at once, as distance <= step could not become true for it.
    // A zero distance also leaves here, before the division by it. Otherwise a step of 2 over a
    // distance of 10 covers a fifth of the way.
    if (step < 0.0F || distance <= step) {
        t->SetPosition(aim);
        return true;
    }
    t->SetPosition(position + rest * (step / distance));
    return false;
}

// ---- the members ----

void BulletMovement::FlyDirection(BulletActor* bullet, float dt) {
    if (bullet->angularVelocity != 0.0F) {  // without a turn the rotation stays as it is
        // The sign counts here, so a negative velocity turns clockwise, whereas homing uses only
        // its magnitude.
        bullet->angle += bullet->angularVelocity * dt;
        ApplyAngle(bullet);
    }
    engine::Transform* t = bullet->FrameTransform();
    // The position first: it makes the world values fresh, the rotation the up is read from
    // among them. Only x and y of the step count (z is set to 0).
    const engine::Vector3 at = t->position();
    float upX = 0.0F;
    float upY = 0.0F;
    bullet->FlightUp(*t, upX, upY);
    const float step = bullet->linearVelocity * dt;
    t->SetPosition(engine::Vector3(at.x + upX * step, at.y + upY * step, 0.0F));
}

void BulletMoveDirectionTargetFsm::Start(BulletMgr* mgr) {
    // The manager sleeps only with no order waiting, since a waiting order needs its updates.
    if (mgr->OrderCount() == 0) mgr->Sleep(true);
}

// Ignores the delta passed in, which is already multiplied by 1 + Flight_Speed. With a frame of
// 0.02 and Flight_Speed 0.5 the machine passes 0.03, but this flight uses 0.02.
bool BulletMoveDirectionTargetFsm::Update(BulletMgr* mgr, float) {
    BulletActor* bullet = mgr->Owner();
    BulletMovement::FlyDirection(bullet, bullet->RawFrameTime());
    // Reached through a change order, or woken with nothing behind it: the next
    // frames are flown by the bullet itself.
    if (mgr->OrderCount() == 0) mgr->Sleep(true);
    return false;
}

// Does not end by itself: it returns false even on the target, leaving removal to hits or
// lifetime. Once the target is gone the bullet flies on along its last facing.
bool BulletMoveUnitTargetFsm::Update(BulletMgr* mgr, float) {
    BulletActor* bullet = mgr->Owner();
    const float dt = bullet->RawFrameTime();
    engine::Transform* t = bullet->transform();
    UnitActor* target = bullet->TargetUnit();
    if (!target) {
        t->SetPosition(t->position() + t->up() * (bullet->linearVelocity * dt));
        return false;
    }
    const engine::Vector3 at = target->transform()->position();
    const float step = bullet->linearVelocity * dt;
    const float theta = BulletMovement::AngleTo(bullet, XY(at));
    // Snaps onto the target only when it is within one step and the rest of the turn fits this
    // frame. At speed 10, turn rate 180 and dt 0.02 that means within 0.2 units and 3.6 degrees;
    // otherwise it keeps turning.
    if ((at - t->position()).sqrMagnitude() <= step * step &&
        std::fabs(bullet->angularVelocity) * dt >= theta) {
        t->SetPosition(at);
        return false;
    }
    BulletMovement::HomingTurn(bullet, XY(at), dt);
    return false;
}

bool BulletMovePointTargetFsm::Update(BulletMgr* mgr, float) {
    BulletActor* bullet = mgr->Owner();
    const float dt = bullet->RawFrameTime();
    engine::Transform* t = bullet->transform();
    const engine::Vector2 aim = bullet->TargetPoint();
    const float step = bullet->linearVelocity * dt;
    const float theta = BulletMovement::AngleTo(bullet, aim);
    if ((aim - XY(t->position())).sqrMagnitude() <= step * step &&
        std::fabs(bullet->angularVelocity) * dt >= theta) {
        t->SetPosition(engine::Vector3(aim.x, aim.y, 0.0F));
        // Unlike homing on a unit, reaching the point ends the state, which lets the queued
        // destroy order run.
        return true;
    }
    BulletMovement::HomingTurn(bullet, aim, dt);
    return false;
}

void BulletMoveUnitTargetFsm2::Init(const engine::Vector3&, UnitActor* target) {
    // A pooled state can still hold the previous bullet's target and aim, so both are reset before
    // the new target is taken.
    target_ = ActorGuid<UnitActor>();
    aim_ = engine::Vector3::zero;
    if (target) target_ = ActorGuid<UnitActor>(target);
}

bool BulletMoveUnitTargetFsm2::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    // The aim follows the target while its reference holds; afterwards the chase goes on to the
    // last position seen.
    if (UnitActor* target = target_.Actor()) aim_ = target->transform()->position();
    BulletMovement::StraightChase(bullet, aim_, deltaTime);
    engine::Transform* t = bullet->transform();
    BulletMovement::FaceDirection(bullet, aim_ - t->position());
    // Ends within three steps of the aim, 0.6 units at speed 10 and a delta of 0.02. The target is
    // marked before returning true, because the destroy order comes next.
    if ((aim_ - t->position()).magnitude() < 3.0F * bullet->linearVelocity * deltaTime) {
        if (UnitActor* target = target_.Actor()) bullet->AddStayUnit(target->GUID());
        return true;
    }
    return false;
}

bool BulletMoveToPointFSM::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    // Faced before the move, since on arrival the bullet lies on end_ and no direction is left.
    // What remains of the step is not carried to the next point.
    BulletMovement::FaceDirection(bullet, end_ - bullet->transform()->position());
    return BulletMovement::StraightChase(bullet, end_, deltaTime);
}

// Puts the bullet midway between the two units and stretches the model along local y, which suits
// a model one unit long and centred on its origin. Ends at (0, 0) and (0, 6) give position (0, 3)
// and y scale 6. If either unit is gone, the beam stays as last laid.
void BulletLaserUnitTargetFsm::LayBeam(BulletActor* bullet) {
    UnitActor* start = bullet->LaserStart();
    UnitActor* target = bullet->TargetUnit();
    if (!start || !target) return;
    const engine::Vector3 a = start->transform()->position();
    const engine::Vector3 b = target->transform()->position();
    bullet->transform()->SetPosition(engine::Vector3((a.x + b.x) * 0.5F, (a.y + b.y) * 0.5F, 0.0F));
    BulletMovement::FaceDirection(bullet, b - a);
    if (engine::GameObject* model = bullet->Model())
        model->transform()->SetLocalScale(
            engine::Vector3(1.0F, std::sqrt(GameUtils::GetDistance2DSquare(a, b)), 1.0F));
}

void BulletLaserUnitTargetFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    if (UnitActor* target = bullet->TargetUnit()) bullet->AddStayUnit(target->GUID());
    LayBeam(bullet);
}

bool BulletLaserUnitTargetFsm::Update(BulletMgr* mgr, float) {
    LayBeam(mgr->Owner());
    return false;
}

// Fixes the beam's two ends and marks the units along it once; Update only lays the same beam
// again, so it does not follow a moving owner.
void BulletLaserAOETargetFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    UnitActor* owner = bullet->Owner();
    engine::Transform* slot = owner && owner->weapons ? owner->weapons->WeaponSlot(0) : nullptr;
    start_ = slot    ? slot->position()
             : owner ? owner->transform()->position()
                     : bullet->transform()->position();
    end_ = start_;
    if (!bullet->TargetUnit())
        if (UnitActor* target = OwnerTarget(bullet)) bullet->SetTargetUnit(target);
    if (UnitActor* target = bullet->TargetUnit()) {
        const engine::Vector3 dir = Normalized2D(target->transform()->position() - start_);
        const float length = bullet->EmitterConfig()->laserLength;
        // The beam runs its full length past the target: with laserLength 8 and a target 3 units
        // to the right, it ends 8 units to the right.
        end_ = start_ + dir * length;
        // Shared by all bullets, so the hits must be read before the next cast. At most 16 are
        // taken.
        static std::array<engine::RaycastHit2D, 16> hits;
        const int32_t n = engine::Physics2D::RaycastNonAlloc(
            XY(start_), XY(dir), hits, length,
            ColliderLayerDefine::UnitMask() | (1 << ColliderLayerDefine::Wall()));
        const auto& row = bullet->BulletConfig();
        for (int32_t i = 0; i < n; ++i) {
            engine::Collider2D* hit = hits[static_cast<std::size_t>(i)].collider;
            UnitActor* unit = hit ? hit->gameObject()->GetComponentInParent<UnitActor>() : nullptr;
            // Hits without a unit above them, such as walls, are passed over, and without a bullet
            // row no unit is marked.
            if (unit && row && BattleUtil::CheckPlayerAndTag(bullet, unit, row->AllowTargetTag, unit->Tags()))
                bullet->AddStayUnit(unit->GUID());
        }
    }
    Lay(bullet);
}

void BulletLaserAOETargetFsm::Lay(BulletActor* bullet) const {
    // The bullet sits at the beam's start, not its middle, and the model keeps scale one whatever
    // the length.
    bullet->transform()->SetPosition(engine::Vector3(start_.x, start_.y, 0.0F));
    BulletMovement::FaceDirection(bullet, end_ - start_);
    if (engine::GameObject* model = bullet->Model()) model->transform()->SetLocalScale(engine::Vector3::one);
}

bool BulletLaserAOETargetFsm::Update(BulletMgr* mgr, float) {
    Lay(mgr->Owner());
    return false;
}

// Strikes once and ends, with or without a target, so the queued destroy order follows.
bool BulletMeleeMovePointTargetFsm::Update(BulletMgr* mgr, float) {
    StrikeOwnerTarget(mgr->Owner());
    return true;
}

// Returns false, so the strike repeats each frame and the bullet keeps to the owner's current
// target.
bool BulletTeleportMovePointTargetFsm::Update(BulletMgr* mgr, float) {
    StrikeOwnerTarget(mgr->Owner());
    return false;
}

bool BulletMoveFollowLauncherFsm::Update(BulletMgr* mgr, float) {
    BulletActor* bullet = mgr->Owner();
    UnitActor* owner = bullet->Owner();
    // Also has to turn down a null owner, since the owner is dereferenced right below. Returning
    // true hands over to the destroy order, so the bullet goes when its launcher can no longer be
    // attacked.
    if (!GameUtils::CanBeAttack(owner)) return true;
    bullet->transform()->SetPositionAndRotation(owner->transform()->position(),
                                                owner->transform()->rotation());
    return false;
}
