/*
 * Builds and steps the flight states of curved and roaming bullets. Install gives BulletMovement a
 * factory, Make picks a pooled state by move kind and fills in its starting data, and the state's
 * Update then moves the bullet each frame until it returns true to end the flight. Because states
 * are reused, Init and Start together must reset whatever Update reads. Targets are kept as
 * ActorGuid handles and resolved again each frame, since a unit may vanish in mid-flight. Hits are
 * not dealt here: a state marks the unit with AddStayUnit or launches further bullets.
 */
#include "game/battle/CurvedBulletMovement.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/BulletActor.h"
#include "game/battle/GameUtils.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitFsmKinds.h"
#include "library/RandomSource.h"

namespace {

constexpr float kAnywhere = 9999.0F;

engine::Vector2 XY(const engine::Vector3& v) {
    return engine::Vector2(v.x, v.y);
}

float Planar(const engine::Vector3& a, const engine::Vector3& b) {
    return std::sqrt(GameUtils::GetDistance2DSquare(a, b));
}

Korvo::E_Player OtherSide(Korvo::E_Player side) {
    // XOR with 3 swaps the values 1 and 2 (1 ^ 3 = 2, 2 ^ 3 = 1), so applying it twice gives the
    // first side back.
    return static_cast<Korvo::E_Player>(static_cast<int32_t>(side) ^ 3);
}

const UnitList& SideUnits(Korvo::E_Player side) {
    // Static, so that the returned reference stays valid when there is no unit system.
    static const UnitList none;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    return units ? units->GetAllUnitsByPlayer(side) : none;
}

// A random attackable unit of the bullet's other side anywhere, leaving out one unit.
UnitActor* RandomOtherThan(const BulletActor* bullet, const ActorGuid<UnitActor>& previous) {
    // The one vector is shared by all calls, so this must not run on several threads at once.
    static UnitExclude excludes;  // scratch: empty between calls
    excludes.clear();
    if (previous.guid != 0) excludes.push_back(previous.guid);
    UnitActor* found = BattleUtil::FindRandomEnemy(bullet->transform()->position(), kAnywhere,
                                                   SideUnits(OtherSide(bullet->Player())), &excludes);
    excludes.clear();
    return found;
}

// Euler z of a facing (x, y) as the turned bullets set it: the signed angle from
// up, turned half-way round for a bullet mirrored along x.
void TurnAlong(BulletActor* bullet, float x, float y) {
    float z = CurvedBulletMovement::SignedAngleFromUp(x, y);
    if (bullet->transform()->localScale().x < 0.0F) z += 180.0F;
    bullet->angle = z;
    BulletMovement::ApplyAngle(bullet);
}

}  // namespace

// ---- the family ----

void CurvedBulletMovement::Install() {
    BulletMovement::SetCurvedFactory([](E_BulletMove move, BulletActor* bullet, bool& destroyAfter) {
        // Set before Make runs, so it is true even when Make returns null for a move outside this
        // family.
        destroyAfter = true;
        return Make(move, bullet);
    });
}

std::unique_ptr<BulletFsm> CurvedBulletMovement::Make(E_BulletMove move, BulletActor* bullet) {
    const engine::Vector3 at = bullet->transform()->position();
    const EmitterConfig& config = *bullet->EmitterConfig();
    switch (move) {
        case E_BulletMove::PointParabola: {
            const float h = bullet->Args().height;
            // The ground line starts half the launch height below the bullet because Update draws
            // it at ground plus half the height. With h 2 and the bullet at y 5, the ground starts
            // at 4, the lift is 1, and the first drawn point is 5 again.
            const engine::Vector2 start(at.x, at.y - 0.5F * h);
            const engine::Vector2 end = bullet->TargetPoint();
            // The peak is never below the launch height, so the curve never has to start above its
            // own top. Longer shots rise higher, by parabolicRadian per unit of ground length.
            const float peak = std::max(h, (end - start).magnitude() * config.parabolicRadian);
            auto state = TakePooled<BulletParabolaMovePointTargetFsm>();
            state->Init(start, h, end, 0.0F, peak);
            return state;
        }
        case E_BulletMove::PointEllipse: {
            const engine::Vector2 end = bullet->TargetPoint();
            auto state = TakePooled<BulletEllipseMovePointTargetFsm>();
            // The 0.5 matters only when ellipseShortHalf is 0: the short half axis is then half
            // the long one.
            state->Init(at, engine::Vector3(end.x, end.y, 0.0F), config.ellipseShortHalf, 0.5F,
                        bullet->Param().angular <= 0.0F);
            return state;
        }
        case E_BulletMove::UnitParabola: {
            auto state = TakePooled<BulletParabolaMoveUnitTargetFsm>();
            state->Init(at, bullet->TargetUnit());
            return state;
        }
        case E_BulletMove::ForwardBack:
            return TakePooled<BulletForwardBackMoveFsm>();
        case E_BulletMove::Sniper: {
            auto state = TakePooled<BulletMoveSniperFsm>();
            const UnitActor* owner = bullet->Owner();
            // This point is the centre of the sniper's target search, not where the bullet flies
            // from; without an owner the bullet's own place serves.
            state->Init(owner ? owner->transform()->position() : at);
            return state;
        }
        case E_BulletMove::SandSwarm:
            return TakePooled<BulletMoveSandSwarmFsm>();
        case E_BulletMove::VoidSword: {
            auto state = TakePooled<BulletMoveVoidSwordFsm>();
            const UnitActor* owner = bullet->Owner();
            // A null target is fine here: the first Update then looks for one.
            state->Init(owner ? owner->attackTarget.Actor() : nullptr);
            return state;
        }
        case E_BulletMove::ScreenBounce:
            return TakePooled<BulletScreenBounceFsm>();
        default:
            return nullptr;
    }
}

bool CurvedBulletMovement::Calc2D5(float x0, float y0, float x1, float y1, float peak, float& a, float& b) {
    a = 0.0F;
    b = 0.0F;
    const float L = x1 - x0;
    // Returning early keeps L out of the divisions below; a and b are already 0.
    if (L == 0.0F) return true;
    const float H = peak - y0;
    const float D = y1 - y0;
    // A start at the peak can only be matched by a level flight, because H also divides below.
    if (H == 0.0F) return D == 0.0F;
    // From b·L + a·L² = D and a top of H = −b²/(4a) follows b = (2H/L)·(1 ± √r). A negative r,
    // such as an end above the peak, has no real solution.
    const float r = 1.0F - D / H;
    if (r < 0.0F) return false;
    const float root = std::sqrt(L * L * r);
    // For a peak above the start the larger root is taken, which puts the top between start and
    // end. With y0 3, y1 0, L 3 and peak 4: H = 1, r = 4, root = 6, so b = 2 and a = −1. The
    // height 3 + 2s − s² is 4 at s = 1 and 0 at s = 3.
    const float k = H < 0.0F ? root : -root;
    b = 2.0F * H / L - k * 2.0F * H / (L * L);
    a = b * b / (-4.0F * H);
    return true;
}

float CurvedBulletMovement::SignedAngleFromUp(float x, float y) {
    // Up is (0, 1): the angle to (x, y) and its sign from up.x × y − up.y × x = −x.
    const float m = std::sqrt(x * x + y * y);
    // A zero vector has no direction, and dividing by its length would give NaN.
    if (m < 1e-15F) return 0.0F;
    // Rounding can push y / m slightly past 1, where acos returns NaN, hence the clamp.
    const float angle = std::acos(engine::Mathf::Clamp(y / m, -1.0F, 1.0F)) * engine::Mathf::Rad2Deg;
    // The point (1, 0) gives −90 and (−1, 0) gives 90; straight down gives +180, since x = 0
    // counts as the positive side.
    return -x >= 0.0F ? angle : -angle;
}

// ---- point parabola ----

void BulletParabolaMovePointTargetFsm::Init(const engine::Vector2& from, float fromZ,
                                            const engine::Vector2& to, float toZ, float peak) {
    start = from;
    sub = to - from;
    mag = sub.magnitude();
    x = 0.0F;
    startZ = fromZ;
    endZ = toZ;
    // On failure Calc2D5 leaves a and b at 0, so the fallback needs to set only a. With startZ 4,
    // endZ 0 and mag 2 it is −1: height 3 half-way and 0 at the end. The exact test peak == startZ
    // works because Make passes the larger of two values, which can be the launch height itself.
    if (CurvedBulletMovement::Calc2D5(0.0F, startZ, mag, endZ, peak, a, b)) return;
    // A launch already at its peak (high above a near point) has no rising arc: it
    // falls along the half arc whose top is the start, rather than keeping the
    // launch height all the way and ending above its point. Any other curve that
    // cannot be fitted keeps flat terms and follows the ground line.
    if (mag > 0.0F && peak == startZ && endZ < startZ) a = (endZ - startZ) / (mag * mag);
}

void BulletParabolaMovePointTargetFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    bullet->angle = CurvedBulletMovement::SignedAngleFromUp(sub.x, sub.y);
    BulletMovement::ApplyAngle(bullet);
}

bool BulletParabolaMovePointTargetFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    // The clamp makes the last step land on the end point however long the frame was.
    x = engine::Mathf::Clamp(x + bullet->linearVelocity * deltaTime, 0.0F, mag);
    // With no ground to cover the bullet is put on the end point, and the test at the bottom ends
    // the flight in the first Update.
    const float f = mag > 0.0F ? x / mag : 1.0F;
    const float lift = 0.5F * Height(x);
    const engine::Vector2 ground = start + sub * f;
    bullet->transform()->SetPosition(engine::Vector3(ground.x, ground.y + lift, 0.0F));
    // The direction runs from the ground start to the bullet's present place, not along its
    // momentary velocity.
    BulletMovement::FaceDirection(bullet, engine::Vector3(f * sub.x, f * sub.y + lift, 0.0F));
    return x >= mag;
}

// ---- ellipse ----

void BulletEllipseMovePointTargetFsm::Init(const engine::Vector3& s, const engine::Vector3& e,
                                           float shortHalf, float shortHalfRate, bool clockwise) {
    center = engine::Vector2((s.x + e.x) * 0.5F, (s.y + e.y) * 0.5F);
    const engine::Vector3 back = s - e;
    // Half the distance is the long half axis, so start and end are the two far tips of the
    // ellipse.
    a = back.magnitude() * 0.5F;
    b = shortHalf != 0.0F ? shortHalf : a * shortHalfRate;
    // An approximate perimeter. With a 4 and b 2 it is π·(9 − √8), about 19.4, and at speed 5 the
    // loop takes about 3.9 seconds.
    l = engine::Mathf::PI * (1.5F * (a + b) - std::sqrt(a * b));
    dir = clockwise ? 1.0F : -1.0F;
    x = 0.0F;
    // The turn about z that takes the x axis to the direction from the end to the start.
    tranforms =
        back.magnitude() <= 1e-5F
            ? engine::Quaternion::identity
            : engine::Quaternion::Euler(0.0F, 0.0F, std::atan2(back.y, back.x) * engine::Mathf::Rad2Deg);
}

engine::Vector3 BulletEllipseMovePointTargetFsm::PointAt(float travelled) const {
    // Travelled length maps linearly to angle: 0 gives the start tip, l / 2 the end tip, l the
    // start again. Since equal angles are not equal arc lengths, the visible speed varies a little
    // around the loop. A zero perimeter stays at angle 0.
    const float theta = l > 0.0F ? dir * (travelled / l) * 360.0F * engine::Mathf::Deg2Rad : 0.0F;
    const engine::Vector3 offset =
        tranforms * engine::Vector3(a * std::cos(theta), b * std::sin(theta), 0.0F);
    return engine::Vector3(center.x + offset.x, center.y + offset.y, 0.0F);
}

bool BulletEllipseMovePointTargetFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    x = engine::Mathf::Clamp(x + bullet->linearVelocity * deltaTime, 0.0F, l);
    const engine::Vector3 p = PointAt(x);
    bullet->transform()->SetPosition(p);
    // The bullet's right axis points away from the centre.
    const engine::Vector2 offset(p.x - center.x, p.y - center.y);
    // At the centre there is no outward direction, so the previous angle is kept.
    if (offset.sqrMagnitude() > 1e-12F) {
        bullet->angle = std::atan2(offset.y, offset.x) * engine::Mathf::Rad2Deg;
        BulletMovement::ApplyAngle(bullet);
    }
    return x >= l;
}

// ---- unit parabola ----

void BulletParabolaMoveUnitTargetFsm::Init(const engine::Vector3& from, UnitActor* unit) {
    startPos = from;
    target = unit ? ActorGuid<UnitActor>(unit) : ActorGuid<UnitActor>();
    // Without a unit the aim is the start itself until Start finds a better one.
    cachedTargetPos = unit ? unit->transform()->position() : from;
    BulletParabolaHeight = 0.0F;
    _duration = 0.0F;
    _progressTime = 0.0F;
    baseScale = 1.0F;
}

void BulletParabolaMoveUnitTargetFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    // A bullet without a target of its own lobs at its owner's attack target; the
    // arc is measured to the unit it will fly to (measured to a missing one, the
    // flight would take no time and strike at once).
    if (!target.IsValid())
        if (const UnitActor* owner = bullet->Owner())
            if (UnitActor* aim = owner->attackTarget.Actor()) target = ActorGuid<UnitActor>(aim);
    // Read again because the unit may have moved since Init, or may just have been taken from the
    // owner.
    if (UnitActor* unit = target.Actor()) cachedTargetPos = unit->transform()->position();
    const engine::Vector3 T = cachedTargetPos;
    // Only the horizontal gap counts, so a target straight above or below gets no arc.
    BulletParabolaHeight = 0.33F * std::fabs(startPos.x - T.x);
    // The arc height is added to the distance as a rough allowance for the longer path. From (0,
    // 0) to (10, 0) at speed 5 the height is 3.3 and the flight takes 13.3 / 5 = 2.66 seconds. A
    // speed of 0 gives no duration, and Update then arrives at once.
    _duration = bullet->linearVelocity > 0.0F
                    ? (Planar(startPos, T) + BulletParabolaHeight) / bullet->linearVelocity
                    : 0.0F;
    _progressTime = 0.0F;
    // Kept so that the curve multiplies the launch scale each frame rather than the already scaled
    // value.
    baseScale = bullet->Scale();
}

bool BulletParabolaMoveUnitTargetFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    UnitActor* unit = target.Actor();
    // The aim follows a living unit; once it is gone, the last known place stays the aim.
    if (unit) cachedTargetPos = unit->transform()->position();
    const engine::Vector3 T = cachedTargetPos;
    _progressTime += deltaTime;
    const float p = _duration > 0.0F ? engine::Mathf::Clamp01(_progressTime / _duration) : 1.0F;
    if (BattleSys_Unit* units = BattleSys_Unit::Instance(); units && units->parabolaScaleCurve.length() > 0)
        bullet->SetScale(units->parabolaScaleCurve.Evaluate(p) * baseScale);
    engine::Transform* t = bullet->transform();
    const engine::Vector3 before = t->position();
    // Interpolating from the fixed start to the current aim bends the whole path when the target
    // moves, yet p still ends on it.
    engine::Vector3 now = startPos + (T - startPos) * p;
    // The term 1 − |2p − 1| climbs from 0 to 1 and falls back, so the lift is full at p = 0.5,
    // about 0.71 of it at p = 0.25, and 0 at both ends.
    now.y +=
        std::sin((1.0F - std::fabs(2.0F * p - 1.0F)) * 90.0F * engine::Mathf::Deg2Rad) * BulletParabolaHeight;
    t->SetPosition(now);
    // This limit is in seconds of flight, not a share of it: a longer flight keeps its last angle
    // from then on. A step of almost no length has no usable direction and is skipped.
    if (_progressTime < 0.9F) {
        const engine::Vector3 step = now - before;
        if (step.x * step.x + step.y * step.y > 1e-12F) TurnAlong(bullet, step.x, step.y);
    }
    // The flight ends slightly early, at 95 percent or within 0.1 of the aim. If the unit is gone
    // it still ends, but marks nobody.
    if (p >= 0.95F || Planar(now, T) < 0.1F) {
        if (unit) bullet->AddStayUnit(unit->GUID());
        return true;
    }
    return false;
}

// ---- boomerang ----

void BulletForwardBackMoveFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    const EmitterConfig& config = *bullet->EmitterConfig();
    _startPos = bullet->transform()->position();
    _moveForward = true;
    _straight = false;
    const UnitActor* owner = bullet->Owner();
    const UnitActor* aim = owner ? owner->attackTarget.Actor() : nullptr;
    // Time for one leg: 6 units at speed 3 take 2 seconds, so a round trip is given 4. A speed of
    // 0 gives 0, which keeps the division valid.
    const float oneWay = bullet->linearVelocity > 0.0F ? config.hxbDist / bullet->linearVelocity : 0.0F;
    if (owner && aim) {
        engine::Vector3 d = aim->transform()->position() - owner->transform()->position();
        d.z = 0.0F;
        // The turn point lies hxbDist from the owner in the target's direction, however near or
        // far the target is, and does not move afterwards.
        _targetPos = owner->transform()->position() + d.normalized() * config.hxbDist;
        _totalTime = _timer = 2.0F * oneWay;
        return;
    }
    // Without an attack target there is no turn point to aim for: out along the
    // facing, once, and done.
    _straight = true;
    _targetPos = _startPos + bullet->transform()->up() * config.hxbDist;
    _totalTime = _timer = oneWay;
}

bool BulletForwardBackMoveFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    engine::Transform* t = bullet->transform();
    // A zero time means no speed or no distance, so the flight is over at once; otherwise
    // StraightChase's result decides.
    if (_straight) return _totalTime <= 0.0F || BulletMovement::StraightChase(bullet, _targetPos, deltaTime);
    const engine::Vector3 aim = _moveForward ? _targetPos : _startPos;
    _timer -= deltaTime;
    const float p = _totalTime > 0.0F ? engine::Mathf::Clamp01(1.0F - _timer / _totalTime) : 1.0F;
    const engine::AnimationCurve& curve = bullet->EmitterConfig()->hxbCurve;
    // The curve turns the elapsed share into a share of the round trip. Below 0.5 is the way out
    // (0.25 is half-way there), above it the way back (0.75 is half-way home). An empty curve
    // means an even pace.
    const float c = curve.length() > 0 ? curve.Evaluate(p) : p;
    if (c < 0.5F)
        t->SetPosition(engine::Vector3::Lerp(_startPos, _targetPos, engine::Mathf::Clamp01(2.0F * c)));
    else
        t->SetPosition(
            engine::Vector3::Lerp(_targetPos, _startPos, engine::Mathf::Clamp01(2.0F * (c - 0.5F))));
    // Positions are sampled once per frame and may never hit the point exactly, so two frames of
    // travel count as arrival: 0.4 at speed 10 and 0.02 seconds. The first arrival turns the blade
    // and changes its damage factor; the second ends the flight.
    if (Planar(t->position(), aim) <= 2.0F * bullet->linearVelocity * deltaTime) {
        if (!_moveForward) return true;
        _moveForward = false;
        bullet->DamageFactor = bullet->EmitterConfig()->hxbSecondDamageValue;
    }
    return false;
}

// ---- sniper ----

void BulletMoveSniperFsm::Init(const engine::Vector3& startPos) {
    _startPos = startPos;
    _target = ActorGuid<UnitActor>();
    _firing = false;
    _fireTimer = 0.5F;
}

bool BulletMoveSniperFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    bullet->angle = 0.0F;
    bullet->transform()->SetRotation(engine::Quaternion::identity);
    UnitActor* unit = _target.Actor();
    // Aims half a unit above the target's position; with no target the aim is the bullet's own
    // place, so a chase goes nowhere.
    const engine::Vector3 aim = unit ? unit->transform()->position() + engine::Vector3(0.0F, 0.5F, 0.0F)
                                     : bullet->transform()->position();
    // Once firing starts, the target is no longer changed: the bullet keeps following it until the
    // timer runs out. The flight ends then even if the unit has gone, only without a mark.
    if (_firing) {
        BulletMovement::StraightChase(bullet, aim, deltaTime);
        _fireTimer -= deltaTime;
        if (_fireTimer > 0.0F) return false;
        if (unit) bullet->AddStayUnit(unit->GUID());
        return true;
    }
    if (GameUtils::CanBeAttack(unit)) {
        BulletMovement::StraightChase(bullet, aim, deltaTime);
        if (Planar(bullet->transform()->position(), aim) <= 2.0F * bullet->linearVelocity * deltaTime) {
            // Setting the flag here also ensures that the animation trigger is set only once per
            // flight.
            _firing = true;
            const std::string& trigger = bullet->EmitterConfig()->sniperActiveAnim;
            if (!trigger.empty())
                if (auto* animator = bullet->gameObject()->GetComponentInChildren<engine::Animator>())
                    animator->SetTrigger(trigger);
        }
        return false;
    }
    // Reached only while not firing and without an attackable target. The search is centred on
    // _startPos, and the chase begins in the next Update.
    _target = ActorGuid<UnitActor>(
        BattleUtil::FindRandomEnemy(_startPos, kAnywhere, SideUnits(Korvo::E_Player::P2), nullptr));
    return false;
}

// ---- sand swarm ----

void BulletMoveSandSwarmFsm::Start(BulletMgr* mgr) {
    BulletActor* bullet = mgr->Owner();
    _restTime = bullet->EmitterConfig()->sandSwarmTimes;
    _prevTarget = ActorGuid<UnitActor>();
    _target = ActorGuid<UnitActor>();
    _waitTimer = 0.0F;
    _startPos = bullet->transform()->position();
}

void BulletMoveSandSwarmFsm::OnRelease() {
    _target = ActorGuid<UnitActor>();
    _prevTarget = ActorGuid<UnitActor>();
}

void BulletMoveSandSwarmFsm::Retarget(BulletActor* bullet) {
    UnitActor* found = RandomOtherThan(bullet, _prevTarget);
    // Finding nobody leaves both handles as they are, so the last struck enemy stays excluded and
    // the search repeats next frame.
    if (!found) return;
    _target = ActorGuid<UnitActor>(found);
    _prevTarget = _target;
    const engine::Vector3 d = found->transform()->position() - _startPos;
    TurnAlong(bullet, d.x, d.y);
}

bool BulletMoveSandSwarmFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    const int32_t times = bullet->EmitterConfig()->sandSwarmTimes;
    _waitTimer -= deltaTime;
    UnitActor* unit = _target.Actor();
    // Stays true unless the swarm is still on its way to an attackable target, so both a strike
    // and a lost target lead to a new search.
    bool retarget = true;
    if (unit && GameUtils::CanBeAttack(unit)) {
        BulletMovement::StraightChase(bullet, unit->transform()->position(), deltaTime);
        const float reach = 2.0F * bullet->linearVelocity * deltaTime;
        if ((unit->transform()->position() - bullet->transform()->position()).magnitude() < reach) {
            SpawnBullet(bullet, bullet->transform()->position());
            _waitTimer = bullet->EmitterConfig()->sandSwarmMoveCd;
            --_restTime;
            // Struck: the next target is another unit, or none until one comes.
            _target = ActorGuid<UnitActor>();
        } else {
            retarget = false;
        }
    }
    if (retarget && (times == -1 || _restTime > 0)) Retarget(bullet);
    // With sandSwarmTimes 3 the count goes 2, 1, 0 and the third strike ends the flight without
    // another search. At −1 the count still drops, but neither test looks at it.
    return times != -1 && _restTime <= 0;
}

void BulletMoveSandSwarmFsm::SpawnBullet(BulletActor* bullet, const engine::Vector3& position) {
    const EmitterConfig& config = *bullet->EmitterConfig();
    UnitActor* owner = bullet->Owner();
    BattleSys_BulletActor* system = BattleSys_BulletActor::Instance();
    // These cases end quietly because a volley is optional; an id that is set but leads to no
    // child configuration or row is logged below.
    if (config.sandSwarmBulletId.empty() || !owner || !system) return;
    const EmitterConfig* child = config.Child();
    const auto row = cfg::Tables::Instance().TblBullet().GetByKey(config.sandSwarmBulletId);
    if (!child || !row) {
        engine::Debug::LogError("Sand swarm of emitter configuration \"" + config.name() + "\": " +
                                (!child ? "no child configuration \"" + config.child + "\""
                                        : "no bullet row \"" + config.sandSwarmBulletId + "\""));
        return;
    }
    LaunchBulletArgs base;
    base.emitterConfig = child;
    base.bulletConfig = row;
    base.startPos = position;
    base.rotation = engine::Quaternion::identity;
    base.param = child->startParam;
    base.owner = ActorGuid<UnitActor>(owner);
    base.player = owner->Player();
    for (const EmitterParam& step : child->paramList) {
        for (int32_t k = 0; k < step.bulletAmount; ++k) {
            LaunchBulletArgs shot(base);
            // A snapshot is taken for each shot and goes with its arguments when they are moved
            // into the launch.
            shot.propertySnapshot = SnapshotHandle(owner->propertyCmpt.Snapshot());
            system->LaunchBullet(std::move(shot));
            // The step is added after the shot and carries over between steps. From a start s, two
            // shots of step A and two of step B are launched with s, s + A, s + 2A and s + 2A + B.
            base.param += step;
        }
    }
}

// ---- void sword ----

void BulletMoveVoidSwordFsm::Init(UnitActor* target) {
    _target = target ? ActorGuid<UnitActor>(target) : ActorGuid<UnitActor>();
    // Recorded as previous too, so that the first change of target picks a different unit.
    _prevTarget = _target;
}

void BulletMoveVoidSwordFsm::OnRelease() {
    _target = ActorGuid<UnitActor>();
    _prevTarget = ActorGuid<UnitActor>();
}

bool BulletMoveVoidSwordFsm::Retarget(BulletActor* bullet) {
    UnitActor* found = RandomOtherThan(bullet, _prevTarget);
    if (!found) return false;
    _target = ActorGuid<UnitActor>(found);
    _prevTarget = _target;
    return true;
}

bool BulletMoveVoidSwordFsm::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    UnitActor* unit = _target.Actor();
    // A frame spent looking for a new target does not move the sword; finding none ends the
    // flight.
    if (!unit || !GameUtils::CanBeAttack(unit)) return !Retarget(bullet);
    engine::Transform* t = bullet->transform();
    // The target stands still during the step: its place is read once; so is the
    // sword's heading before the turn.
    const engine::Vector3 aim = unit->transform()->position();
    const engine::Vector2 d = XY(aim - t->position()).normalized();
    const float desired = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    const float heading = t->eulerAngles().z;
    // Brings the difference into the range above −180 up to 180, so the sword turns the shorter
    // way. Desired 10 with heading 350 gives −340, then 20; desired −90 with heading 10 gives
    // −100, then 260, then −100.
    float diff = std::fmod(desired - heading, 360.0F);
    if (diff < 0.0F) diff += 360.0F;
    diff = engine::Mathf::Clamp(diff, 0.0F, 360.0F);
    if (diff > 180.0F) diff -= 360.0F;
    // Taking the smaller value stops the turn exactly on the wanted heading instead of swinging
    // past it.
    const float turn = std::min(std::fabs(diff), bullet->angularVelocity * deltaTime);
    bullet->angle = heading + (diff >= 0.0F ? turn : -turn);
    BulletMovement::ApplyAngle(bullet);
    // Moves after the turn has been applied, so that right() is already the new heading.
    t->SetPosition(t->position() + t->right() * (bullet->linearVelocity * deltaTime));
    if (Planar(t->position(), aim) <= 3.0F * bullet->linearVelocity * deltaTime) {
        bullet->AddStayUnit(unit->GUID());
        // Only the last target is excluded, so with two enemies left the sword goes back and forth
        // between them.
        return !Retarget(bullet);
    }
    return false;
}

// ---- screen bounce ----

void BulletScreenBounceFsm::Start(BulletMgr* mgr) {
    const float degrees = static_cast<float>(Korvo::detail::RandomSource::Range(-45, 45)) * engine::Mathf::Deg2Rad;
    // This is up turned by the angle, with length 1: 30 degrees gives about (−0.5, 0.87), leaning
    // left.
    curDir = engine::Vector3(-std::sin(degrees), std::cos(degrees), 0.0F);
    _restTime = mgr->Owner()->EmitterConfig()->bounceTimes;
}

bool BulletScreenBounceFsm::Update(BulletMgr* mgr, float) {
    BulletActor* bullet = mgr->Owner();
    const int32_t times = bullet->EmitterConfig()->bounceTimes;
    engine::Transform* t = bullet->transform();
    const engine::Vector3 p = t->position() + curDir * (bullet->linearVelocity * engine::Time::deltaTime());
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera there are no edges to test, so the ball just flies on.
    if (!camera) {
        t->SetPosition(p);
        return false;
    }
    engine::Vector3 v = camera->WorldToViewportPoint(p);
    bool flipped = false;
    // Coordinates inside the view run from 0 to 1. Besides reversing the direction, the ball is
    // put 2 percent inside the edge, so that it does not count as outside again in the next frame
    // and flip back.
    auto bounce = [&flipped](float& coord, float& dir) {
        if (coord < 0.0F) {
            dir = -dir;
            coord = 0.02F;
            flipped = true;
        } else if (coord > 1.0F) {
            dir = -dir;
            coord = 0.98F;
            flipped = true;
        }
    };
    bounce(v.x, curDir.x);
    bounce(v.y, curDir.y);
    // A corner hit reverses both axes but costs one bounce. With bounceTimes 3 the third contact
    // ends the flight, before the ball is moved to its new place.
    if (flipped && times != -1) {
        --_restTime;
        if (_restTime <= 0) return true;
    }
    engine::Vector3 back = camera->ViewportToWorldPoint(v);
    // Keeps the ball's own depth whatever the trip through viewport coordinates returns.
    back.z = p.z;
    t->SetPosition(back);
    return false;
}
