// One frame of a fight: 200 standing enemies against 20 player units among
// them whose weapons spray bullets without pause, each shot at another angle,
// flying straight out through the enemy field and beyond, hitting every enemy
// it touches once per half second, until its lifetime ends. The lifetime sets
// how many bullets live in the steady state (the launch rate is 500 a second):
// 500, 2,000 (the measured case) and 8,000. One engine frame (one physics step,
// its trigger contacts, the world's update with every bullet's damage step and
// movement) is timed against a plain loop over the same number of bullets that
// moves them the same way and makes the same distance test against every enemy.
// Prints both, their ratio (target: at most 10), the frame time and its growth
// with the bullet count, and the heap allocations of three windows of 100 frames
// after the warm-up.
// Reports only.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "config/Json.h"
#include "config/gen/Tables.h"
#include "content/BattleContent.h"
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
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/EmitterGroup.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"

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

class WorldDriver : public engine::MonoBehaviour {
public:
    void Update() override {
        if (World* world = World::Current()) world->OnUpdate(engine::Time::deltaTime());
    }
};

std::vector<std::pair<std::string, std::string>> TableSet() {
    const auto root = engine::Application::dataPath();
    const cfg::Json listing =
        cfg::Json::parse(engine::FileSystem::ReadAllText(root / "Config/Tables/01.json"));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& entry : listing) {
        const std::string address = entry.get<std::string>();
        std::string text = engine::FileSystem::ReadAllText(root / (address + ".json"));
        const std::string name = address.substr(address.rfind('/') + 1);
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
        } else if (name == "tblunit") {
            cfg::Json unit = rows[0];
            unit["id"] = 9001;
            unit["key"] = "U_Bench";
            unit["emitters"] = cfg::Json::array({"EG_Bench"});
            unit["atkDelay"] = 0;
            unit["birthFx"] = "";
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

struct Fight {
    int bullets = 0;
    World* world = nullptr;
    std::vector<UnitActor*> enemies;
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

Fight& Build(int bullets) {
    if (fight && fight->bullets == bullets) return *fight;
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
    for (int i = 0; i < kShooters; ++i) {
        const engine::Vector3 at(-5.7F + 0.65F * static_cast<float>((i * 7) % 20),
                                 3.3F + 0.65F * static_cast<float>(i % 10), 0.0F);
        UnitActor* shooter = SpawnNow("U_Bench", Korvo::E_Player::P1, at).Actor();
        shooter->fsmMgr.Clear();
        shooter->emitterCmpt()->GetEmitterGroup(0)->Fire(nullptr);
    }
    // Into the steady state: a whole lifetime and a little more.
    const int warm = static_cast<int>(static_cast<float>(bullets) / kLaunchRate / kFrame) + 50;
    for (int i = 0; i < warm; ++i)
        engine::Engine::Step(kFrame);
    fight = std::move(f);
    return *fight;
}

void FightFrame(benchmark::State& state) {
    Fight& f = Build(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine::Engine::Step(kFrame);
    state.counters["live_bullets"] = LiveBullets(f.world);
}
BENCHMARK(FightFrame)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// The same bullets as plain records: the same movement and, against every
// enemy, the same distance test and cool-down bookkeeping.
struct PlainBullet {
    float x, y, angle, life;
    float until[kEnemies];
};

void PlainLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<PlainBullet> bullets(static_cast<std::size_t>(n));
    std::vector<float> ex(kEnemies), ey(kEnemies), health(kEnemies, 1.0e9F);
    for (int i = 0; i < kEnemies; ++i) {
        ex[static_cast<std::size_t>(i)] = -6.0F + 0.65F * static_cast<float>(i % 20);
        ey[static_cast<std::size_t>(i)] = 3.0F + 0.65F * static_cast<float>(i / 20);
    }
    for (int i = 0; i < n; ++i) {
        PlainBullet& b = bullets[static_cast<std::size_t>(i)];
        b.x = ex[static_cast<std::size_t>(i % kEnemies)];
        b.y = ey[static_cast<std::size_t>(i % kEnemies)];
        b.angle = 37.0F * static_cast<float>(i);
        b.life = 1.0e9F;
        for (float& u : b.until)
            u = -1.0F;
    }
    const float reach = (kBulletRadius + kUnitRadius) * (kBulletRadius + kUnitRadius);
    constexpr float kDeg = 3.14159265F / 180.0F;
    float now = 0.0F;
    for (auto _ : state) {
        now += kFrame;
        for (PlainBullet& b : bullets) {
            for (int e = 0; e < kEnemies; ++e) {
                const float dx = b.x - ex[static_cast<std::size_t>(e)],
                            dy = b.y - ey[static_cast<std::size_t>(e)];
                if (dx * dx + dy * dy <= reach && b.until[e] <= now) {
                    health[static_cast<std::size_t>(e)] -= 1.0F;
                    b.until[e] = now + kHitCooldown;
                }
            }
            b.life -= kFrame;
            b.angle += kTurn * kFrame;
            b.x += -std::sin(b.angle * kDeg) * kSpeed * kFrame;
            b.y += std::cos(b.angle * kDeg) * kSpeed * kFrame;
        }
        benchmark::DoNotOptimize(health.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainLoop)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    korvo_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("FightFrame/2000", "PlainLoop/2000",
                        "fight frame, 2,000 bullets, against a plain bullet loop", "at most 10");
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
    fight.reset();
    benchmark::Shutdown();
    return 0;
}
