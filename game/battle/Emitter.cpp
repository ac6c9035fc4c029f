/*
 * Turns an emitter configuration into bullet launches, over time or as one instant volley. Fire
 * arms the clock and OnUpdate launches what is due, adding step records to the shared param;
 * FireOneShot walks the steps on local copies, so a timed run keeps its place. Both end in
 * LaunchBullet, where Emitter lets BuildArgs fill a launch record from its group and owning unit
 * and hands it to BattleSys_BulletActor. InitEmitter has to come first, and since a launch may
 * clear the emitter, both loops test config again after it.
 */
#include "game/battle/Emitter.h"

#include <cmath>
#include <limits>

#include "config/gen/Tables.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/EmitterGroup.h"
#include "game/battle/UnitActor.h"

namespace {

// The integer part of a property value; an infinite value counts as the smallest int.
int64_t IntegerPart(float value) {
    if (std::isinf(value)) return std::numeric_limits<int32_t>::min();
    if (std::isnan(value)) return 0;
    // The range tests come before the cast because converting a float beyond the target type is
    // undefined in C++. Truncation goes towards zero: -2.9 gives -2, while 3e9 is held at
    // 2147483647.
    const double t = std::trunc(static_cast<double>(value));
    if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int64_t>(t);
}

int32_t Clamp32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

float Slot(const std::vector<float>* values, cfg::E_PropertyType type) {
    const auto t = static_cast<std::size_t>(type);
    return values && t < values->size() ? (*values)[t] : 0.0F;
}

}  // namespace

// ---- EmitterBase ----

void EmitterBase::Fire() {
    // Cleared before ResetData, which raises loopTime to kMaxFloat when there are no steps. That
    // keeps OnUpdate from indexing an empty paramList although running ends up true.
    loopTime = 0.0F;
    loop = config ? config->loop : 0;
    ResetData();
    totalTime = 0.0F;
    running = true;
}

void EmitterBase::Fire(float startCD) {
    Fire();
    // Set after Fire, whose ResetData puts fireTime at 0. A repeated pass resets it again, so the
    // delay holds for the first pass only.
    fireTime = startCD;
}

void EmitterBase::Stop() {
    loopTime = kMaxFloat;
    running = false;
}

void EmitterBase::ResetData() {
    param = config ? config->startParam : EmitterParam{};
    if (!config || config->paramList.empty()) {
        loopTime = kMaxFloat;
        running = false;
    }
    // loop and totalTime are left alone, so the passes still to come survive the rewind; fireTime
    // 0 makes the first shot due as soon as OnUpdate gets past loopTime.
    index = 0;
    count = 0;
    fireTime = 0.0F;
}

void EmitterBase::OnUpdate(float deltaTime) {
    totalTime += deltaTime;
    if (!running || totalTime < loopTime || !config) return;
    if (totalTime >= fireTime) LookAtTarget();
    const std::vector<EmitterParam>& steps = config->paramList;
    while (totalTime >= fireTime) {
        const EmitterParam shot = param;
        LaunchBullet(shot);
        if (!running || !config) return;  // the launch stopped or cleared this emitter
        // A late frame does not catch up on shots: with interval 0.1 and a frame at 0.25, the next
        // one is due at 0.35.
        fireTime = totalTime + shot.interval;
        ++count;
        if (count >= steps[static_cast<std::size_t>(index)].bulletAmount) {
            ++index;
            count = 0;
            if (static_cast<std::size_t>(index) >= steps.size()) {
                // Seen as unsigned, a negative loop is a huge number and repeats, while 0 and 1
                // end here. A loop of 3 goes to 2, then 1, which makes three passes.
                if (static_cast<uint32_t>(loop) >= 2u) {
                    --loop;
                    loopTime = totalTime + config->loopInterval;
                    ResetData();
                } else {
                    loopTime = kMaxFloat;
                    loop = 0;
                    running = false;
                }
                return;
            }
        }
        // index may just have moved, so a new step's first shot already gets that step's
        // increment. With amounts 2 and 1, shot 2 is the start record plus step 0, and shot 3 adds
        // step 1.
        param += steps[static_cast<std::size_t>(index)];
    }
}

int32_t EmitterBase::ExtraTrajectories(const FireParam& fireParam) const {
    return Clamp32(IntegerPart(Slot(fireParam.exProperties.get(), cfg::E_PropertyType::Trajectory)));
}

void EmitterBase::FireOneShot(const FireParam& fireParam) {
    if (!config) return;
    LookAtTarget();
    EmitterParam work = config->startParam;
    int32_t passes = config->loop;
    PrepareVolley(fireParam);
    const int32_t extra = ExtraTrajectories(fireParam);
    const float spread = TrajectorySpread();
    if (passes < 1) return;
    const std::vector<EmitterParam>& steps = config->paramList;
    std::size_t step = 0;
    int32_t shots = 0;
    while (true) {
        const float noted = work.interval;
        // With extra 2 and spread 0.25, the first shot of a step moves by -0.5 in x, and each
        // following shot adds 0.25 to the step's own offset.
        if (shots == 0 && extra >= 1) work.offset.x -= static_cast<float>(extra) * spread;
        LaunchBullet(work, fireParam);
        ++shots;
        if (!config || steps.empty()) return;
        const std::size_t shotStep = step;
        bool restarted = false;
        if (static_cast<int64_t>(shots) < static_cast<int64_t>(steps[step].bulletAmount) + extra) {
            // More shots of this step.
        } else if (step + 1 < steps.size()) {
            ++step;
            shots = 0;
        } else {
            // An instant volley cannot wait between passes, so a loopInterval above 0 ends it
            // after the first pass.
            if (config->loopInterval > 0.0F || passes < 2) return;
            // A repeated pass starts again from the start record and the first step.
            --passes;
            shots = 0;
            step = 0;
            work = config->startParam;
            restarted = true;
        }
        if (!restarted) {
            const EmitterParam& add = steps[shotStep];
            const float x = work.offset.x + add.offset.x + (extra >= 1 ? spread : 0.0F);
            work += add;
            work.offset.x = x;
        }
        if (noted > 0.0F) return;
    }
}

// ---- Emitter ----

void Emitter::InitEmitter(EmitterGroup* owningGroup, const EmitterConfig* emitterConfig,
                          std::shared_ptr<const cfg::BulletConfig> bullet) {
    group = owningGroup;
    config = emitterConfig;
    bulletConfig = std::move(bullet);
    overrideBulletConfig.reset();
    running = false;
    loopTime = kMaxFloat;
}

void Emitter::Clear() {
    running = false;
    loopTime = kMaxFloat;
    config = nullptr;
    bulletConfig.reset();
    overrideBulletConfig.reset();
    group = nullptr;
}

int32_t Emitter::ExtraTrajectories(const FireParam& fireParam) const {
    const float own =
        bulletConfig
            ? bulletConfig->BulletProperties[static_cast<std::size_t>(cfg::E_PropertyType::Trajectory)]
            : 0.0F;
    // Each part is truncated before the sum: 1.9 from the bullet row and 1.9 from the volley give
    // 2, not 3.
    int64_t e = IntegerPart(own);
    if (fireParam.exProperties)
        e += IntegerPart(Slot(fireParam.exProperties.get(), cfg::E_PropertyType::Trajectory));
    return Clamp32(e);
}

void Emitter::PrepareVolley(const FireParam& fireParam) {
    // Dropped first, so a volley without a Bullet property also undoes an earlier choice. Only the
    // timed LaunchBullet uses this row; the volley's own shots keep bulletConfig.
    overrideBulletConfig.reset();
    const float bullet = Slot(fireParam.exProperties.get(), cfg::E_PropertyType::Bullet);
    if (bullet >= 1.0F)
        overrideBulletConfig = cfg::Tables::Instance().TblBullet().GetById(Clamp32(IntegerPart(bullet)));
}

bool Emitter::BuildArgs(const EmitterParam& shot, LaunchBulletArgs& args) const {
    UnitActor* unit = group ? group->Owner() : nullptr;
    if (!unit || !config || !bulletConfig) return false;
    args.propertySnapshot = SnapshotHandle(unit->propertyCmpt.Snapshot());
    args.emitterConfig = config;
    args.bulletConfig = bulletConfig;
    args.param = shot;
    args.parent = engine::Ref<engine::Transform>(transform());
    args.laserStart = ActorGuid<UnitActor>(unit);
    args.owner = args.laserStart;
    args.startPos = transform()->position();
    args.rotation = transform()->rotation();
    args.targetUnit = group->TargetRef();
    args.targetPoint = group->TargetPoint();
    args.player = unit->Player();
    args.height = 2.0F * group->transform()->position().y;
    if (config->trackType == E_BulletTrackType::Huixuanbiao) {
        const engine::Vector3 from = unit->transform()->position();
        // Stays zero without a target or when the unit stands on it, which leaves the target point
        // at the unit itself. From (0, 0) towards a target at (3, 4), hxbDist 10 gives (6, 8).
        engine::Vector3 dir = engine::Vector3::zero;
        if (UnitActor* target = unit->attackTarget.Actor()) {
            const engine::Vector3 d = target->transform()->position() - from;
            if (d.magnitude() > 0.00001F) dir = d.normalized();
        }
        const engine::Vector3 point = from + dir * config->hxbDist;
        args.targetPoint = engine::Vector2(point.x, point.y);
    }
    return true;
}

void Emitter::LaunchBullet(const EmitterParam& shot) {
    LaunchBulletArgs args;
    if (!BuildArgs(shot, args)) return;
    if (overrideBulletConfig) args.bulletConfig = overrideBulletConfig;
    if (BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance())
        bullets->LaunchBullet(std::move(args));
}

void Emitter::LaunchBullet(const EmitterParam& shot, const FireParam& fireParam) {
    LaunchBulletArgs args;
    if (!BuildArgs(shot, args)) return;
    if (const std::vector<float>* extra = fireParam.exProperties.get()) {
        std::vector<float>& snapshot = *args.propertySnapshot.get();
        // The lists may differ in length, so only the types present in both are changed. An Attack
        // of 100 with an extra 0.2 becomes 120.
        const std::size_t n = std::min(extra->size(), snapshot.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (i == static_cast<std::size_t>(cfg::E_PropertyType::Attack))
                snapshot[i] *= 1.0F + (*extra)[i];
            else
                snapshot[i] += (*extra)[i];
        }
    }
    args.hitBuffs = fireParam.hitBuffs;
    if (BattleSys_BulletActor* bullets = BattleSys_BulletActor::Instance())
        bullets->LaunchBullet(std::move(args));
}
