// The lasting skill instructions: SkillJump, Dash, TimoShoot and FrozenGear
// (BattleInstructions.h).

#include <cmath>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/MotionBindings.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/UnitMovement.h"
#include "script/KorvoScript.h"
#include "game/script/BattleInstructionUtil.h"
#include "game/script/BattleInstructions.h"
#include "game/script/BattleScriptSeams.h"

namespace Korvo::Script {

using namespace BattleScript;

// ---- SkillJump ----

void SkillJump::Start(InstructionData<>& data) {
    UnitActor* unit = LiveUnit(data);
    if (!unit) return;  // the first update completes
    SkillData& jump = unit->skillData;
    const engine::Vector3 position = PositionOf(unit);
    jump.JumpVelocity = data.GetFloat(1);
    jump.JumpHeight = data.GetFloat(2);
    // Both start equal, so the first update moves the unit only by the first piece of the arc.
    jump.startPos = jump.lastPos = position;

    // The base direction is straight up, or down when an available target stands lower. The random
    // turn is then centred on it: a draw of 0.5 keeps it straight, a draw of 0 turns it by -90
    // degrees.
    engine::Vector2 direction(0.0F, 1.0F);
    if (const UnitActor* target = unit->attackTarget.Actor(); GameUtils::IsAvailable(target))
        direction = direction * (PositionOf(target).y >= position.y ? 1.0F : -1.0F);
    direction = GameUtils::Rotate(direction, -90.0F + 180.0F * BattleRandom::Inclusive());

    const float distance = data.GetFloat(0);
    engine::Vector3 targetPos(position.x + direction.x * distance, position.y + direction.y * distance,
                              position.z);
    const auto& global = cfg::Tables::Instance().TblGlobal();
    // The landing point is limited before the duration is computed, so a shortened jump also takes
    // less time. A width of 10 keeps x between -5 and 5; y has a lower limit only.
    if (targetPos.y < global.BattleAreaStartY()) targetPos.y = global.BattleAreaStartY();
    const float half = global.BattleAreaWidth() / 2.0F;
    targetPos.x = engine::Mathf::Clamp(targetPos.x, -half, half);
    jump.targetPos = targetPos;

    // A speed of 0 or less lands at the first update instead of never.
    const float plane = engine::Vector2::Distance(jump.startPos, jump.targetPos);
    // The height counts as extra way: 3 across the plane and 1 high at speed 4 takes 1 second.
    jump._duration = jump.JumpVelocity > 0.0F ? (plane + jump.JumpHeight) / jump.JumpVelocity : 0.0F;
    jump._progressTime = 0.0F;
}

void SkillJump::Update(InstructionData<>& data, float dt) {
    UnitActor* unit = LiveUnit(data);
    if (!unit) {
        data.SetEnd(true);
        return;
    }
    SkillData& jump = unit->skillData;
    jump._progressTime += dt;
    const float t =
        jump._duration > 0.0F ? engine::Mathf::Clamp01(jump._progressTime / jump._duration) : 1.0F;
    // The inner term rises from 0 to 1 at half time and falls back to 0, and the sine rounds it
    // off. At t 0.25 it is 0.5, which gives sin 45, about 0.71 of the height; at t 0.5 the full
    // height.
    const float arc = std::sin((1.0F - std::fabs(2.0F * t - 1.0F)) * 90.0F * engine::Mathf::Deg2Rad);
    engine::Vector3 point = jump.startPos + (jump.targetPos - jump.startPos) * t;
    point.y += jump.JumpHeight * arc;
    // By the step, so that other movement of the unit in the meantime is kept.
    engine::Transform* transform = unit->transform();
    transform->SetPosition(transform->position() + (point - jump.lastPos));
    jump.lastPos = point;
    // Ends on time, or early when the unit's real position, which other movement may have shifted,
    // is less than one step from the target. The unit is not snapped to the target.
    if (t >= 0.99F ||
        engine::Vector3::Distance(transform->position(), jump.targetPos) < jump.JumpVelocity * dt)
        data.SetEnd(true);
}

// ---- Dash ----

namespace {

// Storage of a dash.
enum DashSlot : std::size_t { kTimer, kSpeed, kDirX, kDirY, kDirZ, kHit, kHooked, kDashSlots };

// The callback that ends the dash of this instruction data once its unit did damage.
// Built the same way each time, so that the one added can be removed with a new one.
lang::Action<> DashHitCallback(InstructionData<>& data) {
    // Only marks the hit; the next Update ends the dash, so the instruction is not completed from
    // inside the unit's damage callback. The size test guards the slot access.
    return lang::Action<>(&data, [ticket = InstructionTicket(data)] {
        if (InstructionData<>* d = ticket.Get(); d && d->Storage().size() == kDashSlots)
            d->Storage()[kHit].SetB(true);
    });
}

}  // namespace

void Dash::Start(InstructionData<UnitActor>& data) {
    auto& s = data.Storage();
    // The full size also marks a started dash: Update, OnEnd and the callback test it before they
    // touch a slot.
    s.assign(kDashSlots, Korvo::BaseValueUnion::FromFloat(0.0F));
    // The lower bound keeps the division below valid: 3 units over 0.5 seconds give speed 6, and
    // over 0 seconds they give 30.
    const float timer = std::max(data.GetFloat(1), 0.1F);
    s[kTimer].SetF(timer);
    s[kSpeed].SetF(data.GetFloat(0) / timer);
    UnitActor* unit = AttackableUnit(data);
    // The timer is already set, so without an attackable unit the dash still runs out its time,
    // and kHooked stays unset so that OnEnd removes nothing.
    if (!unit) return;
    unit->causeDamageCb.Add(DashHitCallback(data));
    s[kHooked].SetB(true);
    engine::Vector3 direction;
    if (const UnitActor* target = unit->attackTarget.Actor()) {
        engine::Vector3 toTarget = PositionOf(target) - PositionOf(unit);
        toTarget.z = 0.0F;
        const float length = toTarget.magnitude();
        // Skips the division when unit and target share a spot.
        if (length > engine::Vector3::kEpsilon) direction = toTarget / length;
    } else {
        direction = unit->Player() == Korvo::E_Player::P1 ? engine::Vector3::up : engine::Vector3::down;
    }
    // The direction is fixed here; a target that moves later is not followed.
    s[kDirX].SetF(direction.x);
    s[kDirY].SetF(direction.y);
    s[kDirZ].SetF(direction.z);
}

void Dash::Update(InstructionData<UnitActor>& data, float dt) {
    auto& s = data.Storage();
    if (s.size() != kDashSlots) {
        data.SetEnd(true);
        return;
    }
    const float timer = s[kTimer].f() - dt;
    s[kTimer].SetF(timer);
    // Decided before the move but applied after it, so the ending step still moves the unit.
    const bool done = timer <= 0.0F || s[kHit].b();
    if (UnitActor* unit = AttackableUnit(data)) {
        if (UnitCmpt_Movement* movement = unit->movementCmpt()) {
            const engine::Vector3 direction(s[kDirX].f(), s[kDirY].f(), s[kDirZ].f());
            movement->Move(direction * (s[kSpeed].f() * dt), E_MovePriority::Skill, false);
        }
        if (done) unit->attackTime = engine::Time::time() + 0.2F;
    }
    if (done) data.SetEnd(true);
}

void Dash::OnEnd(InstructionData<UnitActor>& data) {
    auto& s = data.Storage();
    // Goes to the unit directly rather than through AttackableUnit, because a unit that died or
    // became Invincible during the dash must still lose the callback.
    if (s.size() == kDashSlots && s[kHooked].b()) data.Data().causeDamageCb.Remove(DashHitCallback(data));
}

// ---- TimoShoot ----

void TimoShoot::Start(InstructionData<UnitActor>& data) {
    // Set first, so that each early return below leaves the instruction completed.
    data.SetEnd(true);
    UnitActor* unit = ValidUnit(data);
    BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance();
    if (!unit || !bullets) return;
    const auto& startState = ScriptBulletStates::TimoStart();
    if (!startState) {
        engine::Debug::LogError("TimoShoot: no thrown-blade start state is installed; nothing is launched");
        return;
    }
    const ::EmitterConfig* emitter = ::EmitterConfig::Get("EC_Line_NoCollider");
    const engine::Vector3 position = PositionOf(unit);
    // Facing mirrors the sideways offset: with x 2 and Facing -1 the midpoint lies 2 to the left.
    const engine::Vector3 mid(position.x + data.GetFloat(0) * static_cast<float>(unit->Facing),
                              position.y + data.GetFloat(1), position.z);
    LaunchBulletArgs args;
    args.emitterConfig = emitter;
    args.bulletConfig = cfg::Tables::Instance().TblBullet().GetById(11);
    if (emitter) args.param = emitter->startParam;
    args.startPos = position;
    args.rotation = unit->transform()->rotation();
    args.owner = ActorGuid<UnitActor>(unit);
    args.player = unit->Player();
    args.propertySnapshot = SnapshotHandle(unit->propertyCmpt.Snapshot());
    args.startFSM = startState(position, mid);
    bullets->LaunchBullet(std::move(args));
}

// ---- FrozenGear ----

namespace {

// Everything a flight needs after Start has returned. It is passed on by value from Start through
// Launch to Arrive, because the handler is shared between units. The board is held by id, since it
// may vanish during the flight.
struct FrozenFlight {
    std::string address;
    engine::Vector3 from, to;
    float duration = 0.0F;
    uint64_t boardId = 0;
    int32_t layers = 0;
    InstructionTicket ticket;
};

// An empty ticket means the instruction was left meanwhile; then nothing is completed.
void CompleteTicket(const InstructionTicket& ticket) {
    if (InstructionData<>* d = ticket.Get()) d->SetEnd(true);
}

// The projectile has arrived: the board freezes (when it still exists and is not
// frozen by now), the projectile leaves the world, the instruction completes.
void Arrive(const FrozenFlight& flight, const engine::Ref<GameActor>& projectile, uint64_t guid) {
    // The map is looked up again, as it may have changed or gone during the flight.
    if (IScriptBonusMap* map = ScriptBonusMap()) map->Freeze(flight.boardId, flight.layers);
    GameActor* actor = projectile.Get();
    World* world = World::Current();
    // Pooled objects are reused, so the reference alone could name a later actor on the same
    // component; the id proves it is still this projectile.
    if (actor && actor->GUID() == guid && world) world->RemoveActor(actor);
    CompleteTicket(flight.ticket);
}

// The template is loaded: one projectile flies from the unit to the board.
void Launch(const FrozenFlight& flight) {
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    World* world = World::Current();
    engine::GameObject* object = pools && world ? pools->GetGameObj(flight.address, true) : nullptr;
    // Without a projectile no board freezes, but the script must not wait for an arrival that
    // cannot come.
    if (!object) {
        CompleteTicket(flight.ticket);
        return;
    }
    auto* actor = object->GetComponent<GameActor>();
    // A pooled object may still carry the component from an earlier flight.
    if (!actor) actor = object->AddComponent<GameActor>();
    world->AddActor(actor, true);
    object->SetActive(true);
    object->transform()->SetPosition(flight.from);
    const engine::Ref<GameActor> projectile(actor);
    const uint64_t guid = actor->GUID();
    auto motion = engine::Motion::Create(flight.from, flight.to, flight.duration);
    motion.WithScheduler(&World::MotionScheduler())
        .WithOnComplete(
            lang::Action<>::Lambda([flight, projectile, guid] { Arrive(flight, projectile, guid); }));
    actor->AddMotion(engine::BindToPosition(std::move(motion), object->transform()));
}

}  // namespace

void FrozenGear::Start(InstructionData<>& data) {
    boards_.clear();
    if (const IScriptBonusMap* map = ScriptBonusMap()) map->AllBoard(boards_);
    std::erase_if(boards_, [](const ScriptBoard& b) { return b.freeze != 0; });
    UnitActor* unit = LiveUnit(data);
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (boards_.empty() || !unit || !pools) {
        boards_.clear();
        data.SetEnd(true);
        return;
    }
    // A copy, because the candidate list is emptied right after. The pick relies on Range leaving
    // out its upper bound, here the list's size.
    const ScriptBoard board =
        boards_[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(boards_.size())))];
    boards_.clear();

    FrozenFlight flight;
    flight.address = data.GetString(0);
    // Taken now, so a unit that moves or dies while the template loads does not change the flight.
    flight.from = PositionOf(unit);
    flight.to = board.position;
    // A speed of 0 or less arrives at once instead of never.
    const float speed = data.GetFloat(1);
    // A way of 6 at speed 3 takes 2 seconds.
    flight.duration = speed > 0.0F ? engine::Vector3::Distance(flight.from, flight.to) / speed : 0.0F;
    flight.boardId = board.id;
    flight.layers = data.GetInt(2);
    flight.ticket = InstructionTicket(data);
    // Completion is left to Launch or Arrive through the ticket; Start itself does not end the
    // instruction on this path.
    pools->LoadPrefab(flight.address, lang::Action<>::Lambda([flight] { Launch(flight); }));
}

}  // namespace Korvo::Script
