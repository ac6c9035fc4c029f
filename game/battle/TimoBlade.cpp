/*
 * Flies a thrown blade to a mid point, gives it an enemy and turns it towards that enemy before
 * handing over to the dash. Throw prepares the first state and launches the bullet with it; from
 * then on each state's Update advances the blade and replaces itself through ChangeFSM. Blades in
 * the first state share a static count and a static set of claimed enemy ids, which spreads their
 * targets. Start and OnDestroy keep that count in step, and the set empties when it reaches zero.
 */
#include "game/battle/TimoBlade.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/BulletActor.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitFsmKinds.h"

// ---- TimoStart ----

void TimoStart::SetActiveCount(int32_t value) {
    _activeCount = value;
    if (_activeCount == 0) _targets.Clear();
}

void TimoStart::Init(const engine::Vector3& start, const engine::Vector3& mid) {
    _tween = KorvoCommon::SimpleTween<engine::Vector3>(
        start, mid, (start - mid).magnitude() * 0.5F,
        [](engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::Lerp(a, b, t); });
    // States come from a pool, so a flag left over from earlier use would let OnDestroy lower the
    // count without a matching Start.
    started_ = false;
}

void TimoStart::Start(BulletMgr* mgr) {
    started_ = true;
    SetActiveCount(_activeCount + 1);
    BulletMovement::FaceDirection(mgr->Owner(), _tween.end - _tween.start);
}

void TimoStart::OnDestroy(BulletMgr*) {
    // A state destroyed before its Start never raised the count, so it must not lower it.
    if (!started_) return;
    started_ = false;
    SetActiveCount(_activeCount > 0 ? _activeCount - 1 : 0);
}

UnitActor* TimoStart::PickTarget(const BulletActor* bullet) {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (!units) return nullptr;
    // Xor with 3 swaps sides 1 and 2: 1 ^ 3 = 2 and 2 ^ 3 = 1.
    const auto other = static_cast<Korvo::E_Player>(static_cast<int32_t>(bullet->Player()) ^ 3);
    const UnitList& list = units->GetAllUnitsByPlayer(other);
    const engine::Vector3 at = bullet->transform()->position();
    static UnitExclude claimed;  // scratch: empty between calls
    claimed.clear();
    for (const uint64_t id : _targets)
        claimed.push_back(id);
    UnitActor* found = BattleUtil::FindRandomEnemy(at, kSearchRadius, list, &claimed);
    claimed.clear();
    // With more blades than enemies in reach, the first search finds none unclaimed; this one
    // ignores claims, so blades may share an enemy.
    if (!UnitActor::IsAlive(found)) found = BattleUtil::FindRandomEnemy(at, kSearchRadius, list, nullptr);
    return UnitActor::IsAlive(found) ? found : nullptr;
}

bool TimoStart::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    // This branch returns even on the tween's last step, so the target search waits for a later
    // update.
    if (_tween.Running()) {
        _tween.Update(deltaTime);
        bullet->transform()->SetPosition(_tween.Value());
        return false;
    }
    UnitActor* target = PickTarget(bullet);
    if (!target) return false;  // hovers at the mid point until an enemy comes
    if (UnitActor* thrower = bullet->Owner()) thrower->attackTarget = ActorGuid<UnitActor>(target);
    bullet->SetTargetUnit(target);
    _targets.Add(target->GUID());
    auto hold = TakePooled<TimoHold>();
    hold->Init(target, 0.02F);
    mgr->ChangeFSM(std::move(hold), E_FsmInterruptPriority::Always);
    return false;
}

// A null thrower or absent bullet system fails silently, while missing configuration is logged.
bool TimoStart::Throw(UnitActor* thrower, float arg0, float arg1) {
    BattleSys_BulletActor* system = BattleSys_BulletActor::Instance();
    if (!thrower || !system) return false;
    const EmitterConfig* config = EmitterConfig::Get(kEmitter);
    const auto row = cfg::Tables::Instance().TblBullet().GetById(kBulletId);
    if (!config || !row) {
        engine::Debug::LogError(std::string("A blade throw needs the emitter configuration \"") + kEmitter +
                                "\" and bullet row " + std::to_string(kBulletId));
        return false;
    }
    const engine::Vector3 from = thrower->transform()->position();
    const float facing = thrower->ScaleTransform()->localScale().x;
    auto start = TakePooled<TimoStart>();
    // The facing scale mirrors only the x offset: from x = 5 with arg0 = 2 and facing -1, the mid
    // point is at x = 3.
    start->Init(from, from + engine::Vector3(arg0 * facing, arg1, 0.0F));
    LaunchBulletArgs args;
    args.emitterConfig = config;
    args.bulletConfig = row;
    args.param = config->startParam;
    args.startPos = from;
    args.rotation = thrower->transform()->rotation();
    args.owner = ActorGuid<UnitActor>(thrower);
    args.player = thrower->Player();
    args.propertySnapshot = SnapshotHandle(thrower->propertyCmpt.Snapshot());
    args.startFSM = std::move(start);
    system->LaunchBullet(std::move(args));
    return true;
}

// ---- TimoHold ----

void TimoHold::Init(UnitActor* actor, float duration) {
    _target = actor ? ActorGuid<UnitActor>(actor) : ActorGuid<UnitActor>();
    _time = 0.0F;
    _duration = duration;
}

bool TimoHold::Update(BulletMgr* mgr, float deltaTime) {
    BulletActor* bullet = mgr->Owner();
    UnitActor* target = _target.Actor();
    // Once the target no longer resolves, the last target point and facing stay, and the dash is
    // given null.
    if (target) {
        const engine::Vector3 at = target->transform()->position();
        bullet->SetTargetPoint(engine::Vector2(at.x, at.y));
        BulletMovement::FaceDirection(bullet, at - bullet->transform()->position());
    }
    _time += deltaTime;
    // At 60 updates a second, 0.02 s ends on the second update (0.033 s); a first step of 0.02 s
    // or more ends it at once, after aiming.
    if (_time < _duration) return false;
    auto dash = TakePooled<BulletMoveUnitTargetFsm2>();
    dash->Init(bullet->transform()->position(), target);
    mgr->ChangeFSM(std::move(dash), E_FsmInterruptPriority::Always);
    return false;
}
