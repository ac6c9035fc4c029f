// One frame of a fight: 200 standing enemies against 20 player units among
// them whose weapons spray bullets without pause, each shot at another angle,
// flying straight out through the enemy field and beyond, hitting every enemy
// it touches once per half second, until its lifetime ends. The lifetime sets
// how many bullets live in the steady state (the launch rate is 500 a second):
// 500, 2,000 (the measured case) and 8,000. One engine frame (one physics step,
// its trigger contacts, the world's update with every bullet's damage step and
// movement) is timed against a plain loop over the same number of bullets that
// respawn from the same shooters at the same rate and angles, move the same way and
// make the same distance test and cool-down against the enemies a uniform grid puts
// near them (the broad phase plain code would use).
// Prints both, their ratio at each size (target at 2,000: at most 10), the frame time
// and its growth with the bullet count, and the heap allocations of three windows of
// 100 frames after the warm-up.
//
// The snake variant (FightFrameSnakes/2000) adds, away from the spray, 20
// snakes of 12 segments crawling along their spline paths (turning back at the
// end, sprinting now and then) and 100 live curved bullets (50 bouncing off the
// screen's edges, 50 void swords homing from enemy to enemy, each hitting the enemy
// it reaches and then picking another at random). The segments are enemies with
// their monster HUDs and colliders; their health is the goblins', so no hit kills
// one and every repetition measures the same 240 segments (the counters give them
// at the repetition's start and end). Its peer (PlainLoopSnakes/2000) adds the same
// curve (the same Catmull-Rom with its arc-length table), the same part placement
// and tilt, the segments' HUDs placed through the canvas's affine map, the segments
// binned every frame into a grid the bullets test, and the same bounce and homing
// steps with the swords' hits. Same target. Reports only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "bench/ShippedTables.h"
#include "config/Json.h"
#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/BattleViewContent.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Random.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/EmitterGroup.h"
#include "game/battle/SnakeUnit.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"

namespace {

constexpr int kEnemies = 200;
constexpr int kShooters = 20;
constexpr float kShotInterval = 0.039F;  // one shot every other frame: 25 a second per shooter, 500 in all
constexpr float kLaunchRate = kShooters / (2.0F * 0.02F);
constexpr float kFrame = 0.02F;  // one physics step per frame
constexpr float kBulletRadius = 0.15F;
constexpr float kUnitRadius = 0.3F;
constexpr float kSpeed = 2.0F;
constexpr float kTurn = 0.0F;  // degrees a second: straight shots
constexpr float kHitCooldown = 0.5F;
// The snake variant.
constexpr int kSnakes = 20;
constexpr int kSegments = 12;
constexpr int kCurved = 100;
constexpr float kSnakeSpeed = 0.05F;  // of the path a second
constexpr float kSpacing = 1.5F;
constexpr float kCurvedSpeed = 3.0F;
constexpr float kSwordTurn = 360.0F;
// The void swords come from one launcher, one every kSwordInterval seconds (every fifth
// frame), and live kSwordLife seconds: 50 live at a time. A sword keeps hitting every unit
// it has reached (it has no collider, so nothing ends its marks) for as long as it lives,
// so with a lifetime the marks stay as many in every repetition.
constexpr float kSwordInterval = 0.099F;
constexpr float kSwordLife = 5.0F;
constexpr int kSwords = 50;

// The battle phase the snakes move in, and the main loop that holds it.
class BenchBattlePhase final : public Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::Battle; }
};

class BenchLoop final : public IBattleMainLoop {
public:
    BenchLoop() {
        phases.AddPhase(std::make_unique<BenchBattlePhase>());
        phases.ChangePhase(E_Phase::Battle);
    }
    std::shared_ptr<const cfg::GameLevelConfig1> LevelConfig() const override { return nullptr; }
    int32_t CurWaveIdx() const override { return 0; }
    int32_t CurLevel() const override { return 1; }
    E_GameResult GameResult() const override { return E_GameResult::Gaming; }
    PhaseSystem* Phases() const override { return const_cast<PhaseSystem*>(&phases); }
    PhaseSystem phases;
};

// Snake k's path: a zig-zag far to the right of the fight, about 35 units long.
std::vector<engine::Vector3> SnakeKnots(int k) {
    const float x = 30.0F + 3.0F * static_cast<float>(k);
    std::vector<engine::Vector3> knots;
    for (int i = 0; i <= 6; ++i)
        knots.emplace_back(x + (i % 2 == 0 ? 0.0F : 2.0F), 30.0F - 5.5F * static_cast<float>(i), 0.0F);
    return knots;
}

class WorldDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (World* world = World::Current()) world->OnUpdate(engine::Time::deltaTime());
    }
};

std::vector<std::pair<std::string, std::string>> TableSet() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (auto& [name, text] : korvo_bench::ShippedTableSet()) {
        cfg::Json rows = cfg::Json::parse(text);
        // The bench's own rows: a bullet that never runs out of hits, its group,
        // and a shooter that carries it.
        if (name == "tblbullet") {
            cfg::Json bullet = rows[0];
            bullet["id"] = 9001;
            bullet["key"] = "BL_Bench";
            bullet["hitTimes"] = 0;
            bullet["damageCD"] = kHitCooldown;
            bullet["HitVFX"] = "";
            bullet["FireSound"] = "";
            bullet["HitSound"] = "";
            bullet["hitBacks"] = cfg::Json::array();
            rows.push_back(bullet);
        } else if (name == "tblemittergroup") {
            cfg::Json group = rows[0];
            group["id"] = 9001;
            group["key"] = "EG_Bench";
            group["emitters"] = cfg::Json::array(
                {cfg::Json{{"emitterId", "BenchSpray"}, {"bullet", "BL_Bench"}, {"slotIndex", 0}}});
            rows.push_back(group);
            group["id"] = 9002;
            group["key"] = "EG_BenchSword";
            group["emitters"] = cfg::Json::array(
                {cfg::Json{{"emitterId", "BenchSword"}, {"bullet", "BL_Bench"}, {"slotIndex", 0}}});
            rows.push_back(group);
        } else if (name == "tblgamelevelwave2") {
            cfg::Json snake = rows[0];
            snake["id"] = "WG_BenchSnake";
            snake["IsLong"] = true;
            snake["Wave"] = 0;
            snake["WaveMaxDis"] = 1;
            snake["unitList"] = cfg::Json::array(
                {cfg::Json{{"key", "E_BenchSnake"}, {"intVal1", kSegments}, {"intVal2", 0}, {"floatVal3", 0}}});
            rows.push_back(snake);
        } else if (name == "tblunit") {
            // The snakes' segments as the shipped row makes them, but with the enemies'
            // health, so that the void swords' hits never kill one: every repetition
            // measures the same 240 segments.
            for (const cfg::Json& row : rows)
                if (row["key"] == "E_Snake") {
                    cfg::Json segment = row;
                    segment["id"] = 9002;
                    segment["key"] = "E_BenchSnake";
                    segment["defaultProperty"][0]["floatVal"] = 1.0e9;
                    rows.push_back(segment);
                    break;
                }
            cfg::Json unit = rows[0];
            unit["id"] = 9001;
            unit["key"] = "U_Bench";
            unit["emitters"] = cfg::Json::array({"EG_Bench"});
            unit["atkDelay"] = 0;
            unit["birthFx"] = "";
            rows.push_back(unit);
            unit["id"] = 9003;
            unit["key"] = "U_BenchSword";
            unit["emitters"] = cfg::Json::array({"EG_BenchSword"});
            rows.push_back(unit);
        }
        pairs.emplace_back(name, rows.dump());
    }
    return pairs;
}

// The bench's volley: one bullet every kShotInterval seconds, for ever, fanning out.
void RegisterSpray(float lifeCycle) {
    auto spray = std::make_shared<EmitterConfig>("BenchSpray");
    spray->lifeCycle = lifeCycle;
    spray->bulletType = E_BulletColliderType::Circle;
    spray->circleColliderSize = kBulletRadius;
    spray->targetType = E_BulletTargetType::DirectionTarget;
    spray->trackType = E_BulletTrackType::Line;
    spray->startParam.linearVelocity = kSpeed;
    spray->startParam.angularVelocity = kTurn;
    spray->startParam.interval = kShotInterval;
    EmitterParam step;
    step.bulletAmount = 1000000000;
    step.angular = 37.0F;  // each shot leaves at another angle
    spray->paramList.push_back(step);
    EmitterConfig::Register(spray);
}

// The curved bullets without colliders: screen bounces, launched once and bouncing for
// ever, and void swords, fired without pause by a launcher and living kSwordLife seconds.
void RegisterCurved() {
    auto curved = [](const char* name, E_BulletTargetType target, E_BulletTrackType track) {
        auto c = std::make_shared<EmitterConfig>(name);
        c->lifeCycle = 1.0e9F;
        c->bulletType = E_BulletColliderType::NoCollider;
        c->targetType = target;
        c->trackType = track;
        c->bounceTimes = -1;
        c->startParam.linearVelocity = kCurvedSpeed;
        c->startParam.angularVelocity = kSwordTurn;
        c->paramList.push_back(EmitterParam{1, {}, 0.0F, 0.0F, 0.0F, 0.0F});
        return c;
    };
    EmitterConfig::Register(curved("BenchBounce", E_BulletTargetType::DirectionTarget, E_BulletTrackType::Danqiu));
    auto sword = curved("BenchSword", E_BulletTargetType::UnitTarget, E_BulletTrackType::VoidSword);
    sword->lifeCycle = kSwordLife;
    sword->startParam.interval = kSwordInterval;
    sword->paramList.front().bulletAmount = 1000000000;
    EmitterConfig::Register(sword);
}

struct Fight {
    int bullets = 0;
    bool snakes = false;
    World* world = nullptr;
    std::vector<UnitActor*> enemies;
    std::unique_ptr<BenchLoop> loop;
};

ActorGuid<UnitActor> SpawnNow(const std::string& key, Korvo::E_Player player, const engine::Vector3& at) {
    auto made = std::make_shared<ActorGuid<UnitActor>>();
    UnitSpawnArgs args;
    args.config = cfg::Tables::Instance().TblUnit().GetByKey(key);
    args.player = player;
    args.spawnPos = at;
    args.hp = 1.0e9F;
    args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
        [made](const ActorGuid<UnitActor>& u) { *made = u; });
    BattleSys_Unit::Instance()->SpawnUnit(std::move(args));
    for (int i = 0; i < 3 && !made->IsValid(); ++i)
        engine::Engine::Step(kFrame);
    return *made;
}

int LiveBullets(World* world) {
    int n = 0;
    for (Actor* a : world->AllActors())
        if (dynamic_cast<BulletActor*>(a)) ++n;
    return n;
}

std::unique_ptr<Fight> fight;

// The snakes and the curved bullets of the variant, then their warm-up until every
// snake has all its segments.
void AddSnakesAndCurved(Fight& f, UnitActor* owner) {
    f.loop = std::make_unique<BenchLoop>();
    IBattleMainLoop::SetCurrent(f.loop.get());
    auto* snakeTemplate =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kSnakeAddress);
    std::vector<SnakeUnit*> snakes;
    for (int k = 0; k < kSnakes; ++k) {
        auto* snake = engine::Object::Instantiate(snakeTemplate)->GetComponent<SnakeUnit>();
        snake->Speed = kSnakeSpeed;
        snake->sprintSpeed = 2.0F * kSnakeSpeed;
        snake->distanceInterval = kSpacing;
        snake->Init("WG_BenchSnake", 1, std::make_shared<engine::Spline>(SnakeKnots(k)));
        snakes.push_back(snake);
    }
    RegisterCurved();
    const auto row = cfg::Tables::Instance().TblBullet().GetByKey("BL_Bench");
    for (int i = 0; i < kCurved; i += 2) {
        LaunchBulletArgs args;
        args.emitterConfig = EmitterConfig::Get("BenchBounce");
        args.bulletConfig = row;
        args.param = args.emitterConfig->startParam;
        args.owner = ActorGuid<UnitActor>(owner);
        args.player = owner->Player();
        args.startPos = engine::Vector3(-4.0F + 0.08F * static_cast<float>(i), 1.0F, 0.0F);
        args.rotation = engine::Quaternion::Euler(0.0F, 0.0F, 3.6F * static_cast<float>(i));
        args.targetUnit = ActorGuid<UnitActor>(f.enemies[static_cast<std::size_t>(i) % f.enemies.size()]);
        args.propertySnapshot = SnapshotHandle(owner->propertyCmpt.Snapshot());
        BattleSys_BulletActor::Instance()->LaunchBullet(std::move(args));
    }
    UnitActor* launcher = SpawnNow("U_BenchSword", Korvo::E_Player::P1, engine::Vector3(0.0F, 1.0F, 0.0F)).Actor();
    launcher->fsmMgr.Clear();
    launcher->emitterCmpt()->GetEmitterGroup(0)->Fire(nullptr);
    auto grown = [&snakes] {
        for (SnakeUnit* s : snakes)
            if (static_cast<int>(s->headAndBodys.size()) < kSegments + 1) return false;
        return true;
    };
    for (int i = 0; i < 2000 && !grown(); ++i)
        engine::Engine::Step(kFrame);
}

Fight& Build(int bullets, bool snakes = false) {
    if (fight && fight->bullets == bullets && fight->snakes == snakes) return *fight;
    if (fight) IBattleMainLoop::SetCurrent(nullptr);
    fight.reset();
    engine::Engine::Reset();
    engine::Random::InitState(11);
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTables(TableSet());
    KorvoContent::RegisterRuntimeContent();
    EmitterConfig::Clear();
    EmitterConfig::LoadNow(EmitterConfig::kAddress);
    RegisterSpray(static_cast<float>(bullets) / kLaunchRate);
    auto* host = engine::GameObject::Create("GameInstance");
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<PrefabPoolModule>();
    auto* worldObject = engine::GameObject::Create("World");
    engine::Object::DontDestroyOnLoad(worldObject);
    auto f = std::make_unique<Fight>();
    f->bullets = bullets;
    f->snakes = snakes;
    f->world = worldObject->AddComponent<World>();
    worldObject->AddComponent<WorldDriver>();
    auto* modeTemplate =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGamePlayModeAddress);
    f->world->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>());
    // The enemies stand on a grid of 20 x 10; the shooters among them.
    for (int i = 0; i < kEnemies; ++i) {
        const engine::Vector3 at(-6.0F + 0.65F * static_cast<float>(i % 20),
                                 3.0F + 0.65F * static_cast<float>(i / 20), 0.0F);
        UnitActor* enemy = SpawnNow("E_Goblin", Korvo::E_Player::P2, at).Actor();
        enemy->fsmMgr.Clear();
        f->enemies.push_back(enemy);
    }
    UnitActor* firstShooter = nullptr;
    for (int i = 0; i < kShooters; ++i) {
        const engine::Vector3 at(-5.7F + 0.65F * static_cast<float>((i * 7) % 20),
                                 3.3F + 0.65F * static_cast<float>(i % 10), 0.0F);
        UnitActor* shooter = SpawnNow("U_Bench", Korvo::E_Player::P1, at).Actor();
        shooter->fsmMgr.Clear();
        shooter->emitterCmpt()->GetEmitterGroup(0)->Fire(nullptr);
        if (!firstShooter) firstShooter = shooter;
    }
    if (snakes) AddSnakesAndCurved(*f, firstShooter);
    // Into the steady state: a whole lifetime and a little more.
    const int warm = static_cast<int>(static_cast<float>(bullets) / kLaunchRate / kFrame) + 50;
    for (int i = 0; i < warm; ++i)
        engine::Engine::Step(kFrame);
    fight = std::move(f);
    return *fight;
}

void FightFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Fight& f = Build(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine::Engine::Step(kFrame);
    state.counters["live_bullets"] = LiveBullets(f.world);
}
BENCHMARK(FightFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The units the curved bullets (those without a collider) have marked and go on hitting.
int CurvedMarks(World* world) {
    int n = 0;
    for (Actor* a : world->AllActors())
        if (auto* bullet = dynamic_cast<BulletActor*>(a);
            bullet && bullet->EmitterConfig() && bullet->EmitterConfig()->bulletType == E_BulletColliderType::NoCollider)
            n += static_cast<int>(bullet->StayUnits().size());
    return n;
}

int LiveSegments(World* world) {
    int n = 0;
    for (Actor* a : world->AllActors())
        if (auto* snake = dynamic_cast<SnakeUnit*>(a)) n += static_cast<int>(snake->headAndBodys.size()) - 1;
    return n;
}

void FightFrameSnakes(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Fight& f = Build(static_cast<int>(state.range(0)), true);
    const int before = LiveSegments(f.world);
    const int marks = CurvedMarks(f.world);
    for (auto _ : state)
        engine::Engine::Step(kFrame);
    state.counters["live_bullets"] = LiveBullets(f.world);
    // At the repetition's start and end: the same work in every repetition keeps both at 240.
    state.counters["segments_from"] = before;
    state.counters["segments"] = LiveSegments(f.world);
    state.counters["marks_from"] = marks;
    state.counters["marks"] = CurvedMarks(f.world);
}
BENCHMARK(FightFrameSnakes)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same bullets as plain records, in a ring the shooters fire into (the oldest bullet
// gives its place to the newest, as a bullet's life ends when the next volleys have
// left): the same movement, and the same hit test with its cool-down, but against the
// enemies of the nearby cells of a uniform grid only, and each bullet remembering the few
// enemies it hit lately.
struct PlainBullet {
    float x, y, angle, life;
    static constexpr int kRecent = 8;
    int hitEnemy[kRecent];
    float hitUntil[kRecent];
    int hits;
};

// The standing enemies in a uniform grid of cells one enemy spacing wide.
struct EnemyGrid {
    static constexpr float kCell = 0.65F;
    float x0 = 0.0F, y0 = 0.0F;
    int columns = 0, rows = 0;
    std::vector<int> start;    // per cell: where its enemies begin in `members`
    std::vector<int> members;  // enemy indexes, cell by cell

    void Build(const std::vector<float>& ex, const std::vector<float>& ey) {
        float x1 = ex[0], y1 = ey[0];
        x0 = ex[0];
        y0 = ey[0];
        for (std::size_t i = 0; i < ex.size(); ++i) {
            x0 = std::fmin(x0, ex[i]);
            y0 = std::fmin(y0, ey[i]);
            x1 = std::fmax(x1, ex[i]);
            y1 = std::fmax(y1, ey[i]);
        }
        x0 -= kCell / 2;
        y0 -= kCell / 2;
        columns = static_cast<int>((x1 - x0) / kCell) + 1;
        rows = static_cast<int>((y1 - y0) / kCell) + 1;
        std::vector<int> count(static_cast<std::size_t>(columns * rows) + 1, 0);
        for (std::size_t i = 0; i < ex.size(); ++i)
            ++count[static_cast<std::size_t>(CellOf(ex[i], ey[i]))];
        start.assign(count.size() + 1, 0);
        for (std::size_t c = 0; c < count.size(); ++c)
            start[c + 1] = start[c] + count[c];
        members.assign(ex.size(), 0);
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < ex.size(); ++i)
            members[static_cast<std::size_t>(fill[static_cast<std::size_t>(CellOf(ex[i], ey[i]))]++)] =
                static_cast<int>(i);
    }
    int CellOf(float x, float y) const {
        return static_cast<int>((y - y0) / kCell) * columns + static_cast<int>((x - x0) / kCell);
    }
};

// The plain snakes. Each path is the engine spline's curve done as plain code would do
// it: the same uniform Catmull-Rom through the knots (the end segments mirrored), each
// segment's cubic kept as its four coefficients, and the same table of 16 chords per
// segment for the arc length, searched by bisection. A snake is a head progress and 13
// parts one spacing apart behind it; each part is placed at its fraction of the length,
// tilts toward 15 degrees while it moves off the axes (an angle eased by the same 0.05 a
// frame), and the HUD of each segment (a segment is an enemy) is put over it through the
// canvas's affine map: the HUD, its number and its bar, three points.
struct PlainPath {
    static constexpr int kSamples = 16;
    struct Cubic {
        float ax, bx, cx, dx, ay, by, cy, dy;
    };
    std::vector<Cubic> cubics;  // per segment: a + b u + c u^2 + d u^3
    std::vector<float> run;     // running chord length at every sample, the first 0
    float length = 0.0F;

    explicit PlainPath(const std::vector<engine::Vector3>& k) {
        const std::size_t n = k.size();
        for (std::size_t s = 0; s + 1 < n; ++s) {
            const engine::Vector3 p1 = k[s], p2 = k[s + 1];
            const engine::Vector3 p0 = s > 0 ? k[s - 1] : p1 * 2.0F - p2;
            const engine::Vector3 p3 = s + 2 < n ? k[s + 2] : p2 * 2.0F - p1;
            cubics.push_back(Cubic{p1.x, 0.5F * (p2.x - p0.x), 0.5F * (2.0F * p0.x - 5.0F * p1.x + 4.0F * p2.x - p3.x),
                                   0.5F * (3.0F * p1.x - p0.x - 3.0F * p2.x + p3.x), p1.y, 0.5F * (p2.y - p0.y),
                                   0.5F * (2.0F * p0.y - 5.0F * p1.y + 4.0F * p2.y - p3.y),
                                   0.5F * (3.0F * p1.y - p0.y - 3.0F * p2.y + p3.y)});
        }
        run.push_back(0.0F);
        float px = k[0].x, py = k[0].y;
        for (std::size_t s = 0; s < cubics.size(); ++s)
            for (int i = 1; i <= kSamples; ++i) {
                float x, y;
                At(s, static_cast<float>(i) / kSamples, x, y);
                length += std::hypot(x - px, y - py);
                run.push_back(length);
                px = x;
                py = y;
            }
    }
    void At(std::size_t s, float u, float& x, float& y) const {
        const Cubic& c = cubics[s];
        x = c.ax + u * (c.bx + u * (c.cx + u * c.dx));
        y = c.ay + u * (c.by + u * (c.cy + u * c.dy));
    }
    // The point at fraction t of the arc length (clamped).
    void Evaluate(float t, float& x, float& y) const {
        const float target = std::fmin(std::fmax(t, 0.0F), 1.0F) * length;
        const std::size_t i = static_cast<std::size_t>(std::lower_bound(run.begin(), run.end(), target) - run.begin());
        if (i == 0) return At(0, 0.0F, x, y);
        const std::size_t hi = std::min(i, run.size() - 1);
        const float a = run[hi - 1], b = run[hi];
        const float sample = static_cast<float>(hi - 1) + (b > a ? (target - a) / (b - a) : 0.0F);
        const std::size_t s = std::min((hi - 1) / kSamples, cubics.size() - 1);
        At(s, (sample - static_cast<float>(s * kSamples)) / kSamples, x, y);
    }
};

// The canvas's map of a world point, as the game view builds it for the frame.
struct PlainAffine {
    float ox = 0.0F, oy = 0.0F, xx = 100.0F, xy = 0.0F, yx = 0.0F, yy = 100.0F;
    void Apply(float x, float y, float& cx, float& cy) const {
        cx = ox + xx * x + yx * y;
        cy = oy + xy * x + yy * y;
    }
};

struct PlainSnake {
    PlainPath path;
    float progress = 0.0F;
    bool retreat = false;
    bool sprint = false;
    float sprintClock = 0.0F;
    float partX[kSegments + 1] = {}, partY[kSegments + 1] = {}, tilt[kSegments + 1] = {};
};

// The enemies: the standing goblins first, then the snakes' segments (which move).
struct PlainEnemies {
    std::vector<float> x, y, health;
    std::vector<int> shown;  // the health number each HUD shows
    std::vector<char> label;  // its text, 16 characters an enemy
    std::vector<float> hudX, hudY, txtX, txtY, barX, barY;
    void Resize(std::size_t n) {
        x.resize(n);
        y.resize(n);
        health.assign(n, 1.0e9F);
        shown.assign(n, -1);
        label.assign(16 * n, '\0');
        for (auto* v : {&hudX, &hudY, &txtX, &txtY, &barX, &barY})
            v->assign(n, 0.0F);
    }
    // The number and the three places of enemy i's HUD.
    void PlaceHud(std::size_t i, const PlainAffine& map, float height) {
        const int hp = static_cast<int>(std::ceil(health[i]));
        if (hp != shown[i]) {
            std::snprintf(&label[16 * i], 16, "%d", hp);
            shown[i] = hp;
        }
        map.Apply(x[i], y[i], hudX[i], hudY[i]);
        map.Apply(x[i], y[i] + height, txtX[i], txtY[i]);
        map.Apply(x[i], y[i] + height, barX[i], barY[i]);
    }
};

void PlainSnakesStep(std::vector<PlainSnake>& snakes, PlainEnemies& enemies, const PlainAffine& map) {
    constexpr float kTiltLimit = 0.267949192F;  // tan(15 degrees)
    for (std::size_t k = 0; k < snakes.size(); ++k) {
        PlainSnake& s = snakes[k];
        const float length = s.path.length;
        // A sprint of a second every ten inside the middle of the path, as ours.
        if (s.progress >= 0.2F && s.progress <= 0.8F) {
            s.sprintClock += kFrame;
            if (!s.sprint && s.sprintClock > 10.0F) s.sprint = true, s.sprintClock = 0.0F;
            else if (s.sprint && s.sprintClock > 1.0F) s.sprint = false, s.sprintClock = 0.0F;
        }
        if (s.retreat && s.progress <= 0.3F) s.retreat = false;
        const float speed = s.retreat ? -1.0F : (s.sprint ? 2.0F * kSnakeSpeed : kSnakeSpeed);
        s.progress += speed * kFrame;
        for (int i = 0; i <= kSegments; ++i) {
            const float t = s.progress - kSpacing / length * static_cast<float>(i);
            float x, y;
            s.path.Evaluate(t, x, y);
            float mx = x - s.partX[i], my = y - s.partY[i];
            s.partX[i] = x;
            s.partY[i] = y;
            if (t >= 1.0F) s.retreat = true;
            if (mx * mx + my * my < 1e-10F) continue;
            if (s.retreat) mx = -mx, my = -my;
            const float ax = std::fabs(mx), ay = std::fabs(my);
            const float goal = mx == 0.0F || std::fmin(ax, ay) < kTiltLimit * std::fmax(ax, ay)
                                   ? 0.0F
                                   : (mx > 0.0F ? 15.0F : -15.0F);
            s.tilt[i] += (goal - s.tilt[i]) * 0.05F;
            if (i == 0) continue;  // the head is no enemy
            const std::size_t e = static_cast<std::size_t>(kEnemies) + k * kSegments + static_cast<std::size_t>(i - 1);
            enemies.x[e] = x;
            enemies.y[e] = y;
            enemies.PlaceHud(e, map, 1.2F);
        }
    }
}

// The plain curved bullets: 50 bounce inside a rectangle for ever; 50 swords in a ring
// the launcher fills one every fifth frame (the oldest gives its place), each turning
// toward its enemy by a bounded angle and flying on; on arrival it marks the enemy and
// picks another at random among all of them (goblins and segments), and it hits each
// enemy it has marked every cool-down for as long as it lives.
struct PlainBounce {
    float x, y, dx, dy;
};

struct PlainSword {
    float x = 0.0F, y = 0.0F, angle = 0.0F, life = 0.0F;
    int target = 0;
    std::vector<int> marked;
    std::vector<float> nextHit;
};

struct PlainCurved {
    std::vector<PlainBounce> bounces;
    std::vector<PlainSword> swords = std::vector<PlainSword>(kSwords);
    std::size_t next = 0;
    long long frame = 0;
    uint32_t seed = 11;
    float now = 0.0F;

    int RandomOther(int previous, int count) {
        seed = seed * 1664525U + 1013904223U;
        int pick = static_cast<int>((seed >> 8) % static_cast<uint32_t>(count - 1));
        return pick >= previous ? pick + 1 : pick;
    }
};

void PlainCurvedStep(PlainCurved& c, PlainEnemies& enemies) {
    constexpr float kDeg = 3.14159265F / 180.0F;
    const int count = static_cast<int>(enemies.x.size());
    c.now += kFrame;
    for (PlainBounce& b : c.bounces) {
        b.x += b.dx * kCurvedSpeed * kFrame;
        b.y += b.dy * kCurvedSpeed * kFrame;
        if (b.x < -6.0F || b.x > 6.0F) b.dx = -b.dx;
        if (b.y < -1.0F || b.y > 11.0F) b.dy = -b.dy;
    }
    if (c.frame++ % 5 == 0) {
        PlainSword& s = c.swords[c.next];
        c.next = (c.next + 1) % c.swords.size();
        s.x = 0.0F;
        s.y = 1.0F;
        s.angle = 90.0F;
        s.life = kSwordLife;
        s.target = c.RandomOther(-1, count + 1) % count;
        s.marked.clear();
        s.nextHit.clear();
    }
    for (PlainSword& s : c.swords) {
        if (s.life <= 0.0F) continue;
        for (std::size_t m = 0; m < s.marked.size(); ++m)
            if (s.nextHit[m] <= c.now) {
                enemies.health[static_cast<std::size_t>(s.marked[m])] -= 1.0F;
                s.nextHit[m] = c.now + kHitCooldown;
            }
        const std::size_t t = static_cast<std::size_t>(s.target);
        const float tx = enemies.x[t] - s.x, ty = enemies.y[t] - s.y;
        float diff = std::fmod(std::atan2(ty, tx) / kDeg - s.angle, 360.0F);
        if (diff < 0.0F) diff += 360.0F;
        if (diff > 180.0F) diff -= 360.0F;
        const float turn = std::fmin(std::fabs(diff), kSwordTurn * kFrame);
        s.angle += diff >= 0.0F ? turn : -turn;
        s.x += std::cos(s.angle * kDeg) * kCurvedSpeed * kFrame;
        s.y += std::sin(s.angle * kDeg) * kCurvedSpeed * kFrame;
        const float nx = enemies.x[t] - s.x, ny = enemies.y[t] - s.y;
        if (nx * nx + ny * ny <= 9.0F * kCurvedSpeed * kCurvedSpeed * kFrame * kFrame) {
            if (std::find(s.marked.begin(), s.marked.end(), s.target) == s.marked.end()) {
                s.marked.push_back(s.target);
                s.nextHit.push_back(c.now + kFrame);  // hit in the next frame's damage step
            }
            s.target = c.RandomOther(s.target, count);
        }
        s.life -= kFrame;
    }
}

// The segments as they move, binned anew every frame into a grid of their own over the
// box they fill (the standing goblins keep theirs), so that a bullet tests them as it
// tests the goblins.
struct MovingGrid {
    static constexpr float kCell = 0.65F;
    float x0 = 0.0F, y0 = 0.0F, x1 = -1.0F, y1 = -1.0F;  // the box; empty while x1 < x0
    int columns = 0, rows = 0;
    std::vector<int> start, members, cellOf, fill;
    void Build(const PlainEnemies& e, std::size_t first) {
        const std::size_t n = e.x.size() - first;
        if (n == 0) return;
        x0 = x1 = e.x[first];
        y0 = y1 = e.y[first];
        for (std::size_t i = first; i < e.x.size(); ++i) {
            x0 = std::fmin(x0, e.x[i]);
            x1 = std::fmax(x1, e.x[i]);
            y0 = std::fmin(y0, e.y[i]);
            y1 = std::fmax(y1, e.y[i]);
        }
        columns = static_cast<int>((x1 - x0) / kCell) + 1;
        rows = static_cast<int>((y1 - y0) / kCell) + 1;
        start.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
        cellOf.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            cellOf[i] = static_cast<int>((e.y[first + i] - y0) / kCell) * columns +
                        static_cast<int>((e.x[first + i] - x0) / kCell);
            ++start[static_cast<std::size_t>(cellOf[i]) + 1];
        }
        for (std::size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        members.resize(n);
        fill.assign(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            members[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[i])]++)] =
                static_cast<int>(first + i);
    }
};

void PlainLoopWith(benchmark::State& state, bool extras) {
    const int n = static_cast<int>(state.range(0));
    std::vector<PlainSnake> snakes;
    PlainCurved curved;
    PlainEnemies enemies;
    enemies.Resize(static_cast<std::size_t>(kEnemies + (extras ? kSnakes * kSegments : 0)));
    std::vector<float> ex(kEnemies), ey(kEnemies);
    for (int i = 0; i < kEnemies; ++i) {
        ex[static_cast<std::size_t>(i)] = enemies.x[static_cast<std::size_t>(i)] =
            -6.0F + 0.65F * static_cast<float>(i % 20);
        ey[static_cast<std::size_t>(i)] = enemies.y[static_cast<std::size_t>(i)] =
            3.0F + 0.65F * static_cast<float>(i / 20);
    }
    const PlainAffine canvas;
    if (extras) {
        for (int k = 0; k < kSnakes; ++k) {
            PlainSnake s{PlainPath(SnakeKnots(k))};
            s.progress = 0.05F * static_cast<float>(k);
            snakes.push_back(std::move(s));
        }
        for (int i = 0; i < kCurved; i += 2)
            curved.bounces.push_back(PlainBounce{-4.0F + 0.08F * static_cast<float>(i), 1.0F,
                                                 std::sin(0.1F * static_cast<float>(i)),
                                                 std::cos(0.1F * static_cast<float>(i))});
        PlainSnakesStep(snakes, enemies, canvas);
    }
    std::vector<PlainBullet> bullets(static_cast<std::size_t>(n));
    EnemyGrid grid;
    grid.Build(ex, ey);
    MovingGrid moving;
    float sx[kShooters], sy[kShooters];
    int shots[kShooters] = {};
    for (int i = 0; i < kShooters; ++i) {
        sx[i] = -5.7F + 0.65F * static_cast<float>((i * 7) % 20);
        sy[i] = 3.3F + 0.65F * static_cast<float>(i % 10);
    }
    for (PlainBullet& b : bullets)
        b.life = 0.0F;
    const float lifetime = static_cast<float>(n) / kLaunchRate;
    const float reach = (kBulletRadius + kUnitRadius) * (kBulletRadius + kUnitRadius);
    constexpr float kDeg = 3.14159265F / 180.0F;
    float now = 0.0F;
    std::size_t next = 0;  // the ring's oldest place
    long long frame = 0;
    // Bullet b against enemy e: the distance test, then the hit with its cool-down.
    auto test = [&](PlainBullet& b, int e) {
        const float dx = b.x - enemies.x[static_cast<std::size_t>(e)], dy = b.y - enemies.y[static_cast<std::size_t>(e)];
        if (dx * dx + dy * dy > reach) return;
        int k = 0;
        while (k < b.hits && b.hitEnemy[k] != e)
            ++k;
        if (k < b.hits && b.hitUntil[k] > now) return;
        if (k == b.hits) {
            if (b.hits == PlainBullet::kRecent) k = 0;  // the oldest gives way
            else ++b.hits;
        }
        enemies.health[static_cast<std::size_t>(e)] -= 1.0F;
        b.hitEnemy[k] = e;
        b.hitUntil[k] = now + kHitCooldown;
    };
    auto step = [&] {
        now += kFrame;
        // Every other frame each shooter fires once, each shot at another angle.
        if (frame++ % 2 == 0)
            for (int s = 0; s < kShooters; ++s) {
                PlainBullet& b = bullets[next];
                next = (next + 1) % bullets.size();
                b.x = sx[s];
                b.y = sy[s];
                b.angle = 37.0F * static_cast<float>(shots[s]++);
                b.life = lifetime;
                b.hits = 0;
            }
        const bool movers = moving.x1 >= moving.x0;
        for (PlainBullet& b : bullets) {
            if (b.life <= 0.0F) continue;
            const int cx = static_cast<int>(std::floor((b.x - grid.x0) / EnemyGrid::kCell));
            const int cy = static_cast<int>(std::floor((b.y - grid.y0) / EnemyGrid::kCell));
            for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, grid.rows - 1); ++y)
                for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, grid.columns - 1); ++x) {
                    const std::size_t cell = static_cast<std::size_t>(y * grid.columns + x);
                    for (int m = grid.start[cell]; m < grid.start[cell + 1]; ++m)
                        test(b, grid.members[static_cast<std::size_t>(m)]);
                }
            if (movers && b.x >= moving.x0 - MovingGrid::kCell && b.x <= moving.x1 + MovingGrid::kCell &&
                b.y >= moving.y0 - MovingGrid::kCell && b.y <= moving.y1 + MovingGrid::kCell) {
                const int mx = static_cast<int>(std::floor((b.x - moving.x0) / MovingGrid::kCell));
                const int my = static_cast<int>(std::floor((b.y - moving.y0) / MovingGrid::kCell));
                for (int y = std::max(my - 1, 0); y <= std::min(my + 1, moving.rows - 1); ++y)
                    for (int x = std::max(mx - 1, 0); x <= std::min(mx + 1, moving.columns - 1); ++x) {
                        const std::size_t cell = static_cast<std::size_t>(y * moving.columns + x);
                        for (int m = moving.start[cell]; m < moving.start[cell + 1]; ++m)
                            test(b, moving.members[static_cast<std::size_t>(m)]);
                    }
            }
            b.life -= kFrame;
            b.angle += kTurn * kFrame;
            b.x += -std::sin(b.angle * kDeg) * kSpeed * kFrame;
            b.y += std::cos(b.angle * kDeg) * kSpeed * kFrame;
        }
        if (extras) {
            PlainSnakesStep(snakes, enemies, canvas);
            PlainCurvedStep(curved, enemies);
            moving.Build(enemies, static_cast<std::size_t>(kEnemies));
        }
    };
    // Into the steady state, as ours is: a whole lifetime and a little more.
    for (int i = 0; i < static_cast<int>(lifetime / kFrame) + 50; ++i)
        step();
    for (auto _ : state) {
        step();
        benchmark::DoNotOptimize(enemies.health.data());
        if (extras) {
            benchmark::DoNotOptimize(snakes.data());
            benchmark::DoNotOptimize(curved.swords.data());
            benchmark::DoNotOptimize(enemies.hudX.data());
            benchmark::DoNotOptimize(enemies.label.data());
        }
        benchmark::ClobberMemory();
    }
}

void PlainLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    PlainLoopWith(state, false);
}
BENCHMARK(PlainLoop)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void PlainLoopSnakes(benchmark::State& state) {
    korvo_bench::Stamp(state);
    PlainLoopWith(state, true);
}
BENCHMARK(PlainLoopSnakes)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
    reporter.PrintRatio("FightFrame/2000", "PlainLoop/2000",
                        "fight frame, 2,000 bullets, against a plain bullet loop with a uniform grid", "at most 10");
    reporter.PrintRatio("FightFrame/500", "PlainLoop/500",
                        "fight frame, 500 bullets, against a plain bullet loop with a uniform grid", "-");
    reporter.PrintRatio("FightFrame/8000", "PlainLoop/8000",
                        "fight frame, 8,000 bullets, against a plain bullet loop with a uniform grid", "-");
    reporter.PrintRatio(
        "FightFrameSnakes/2000", "PlainLoopSnakes/2000",
        "fight frame, 2,000 bullets, 20 snakes of 12 segments and 100 curved bullets, against "
        "the plain loop with the same",
        "at most 10");
    const double t500 = reporter.Time("FightFrame/500"), t2000 = reporter.Time("FightFrame/2000"),
                 t8000 = reporter.Time("FightFrame/8000");
    if (t500 > 0 && t2000 > 0 && t8000 > 0)
        std::printf("frame time: 500 bullets %.0f us, 2,000 %.0f us (x%.2f), 8,000 %.0f us (x%.2f)\n", t500,
                    t2000, t2000 / t500, t8000, t8000 / t2000);
    // Allocations of the 2,000-bullet fight in three windows of 100 frames after its
    // warm-up: pooled objects (bullets, their lists, pool queues) that are on their
    // first few lives may still grow in the first ones.
    Fight& f = Build(2000);
    for (int window = 1; window <= 3; ++window) {
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            engine::Engine::Step(kFrame);
        std::printf("heap allocations in frames %d to %d after the warm-up (2,000 bullets, %d live): %lld\n",
                    window * 100 - 99, window * 100, LiveBullets(f.world),
                    korvo_bench::Allocations() - before);
    }
    IBattleMainLoop::SetCurrent(nullptr);
    fight.reset();
    });
}
