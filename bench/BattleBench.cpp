// The battle's frame: 100, 500 and 2,000 enemies walking their lanes of the road
// with their states, orders, movement requests and property reads, one world frame
// plus the movement pass, against a plain loop that moves as many points along the
// same lanes in the same run. Every repetition of ours builds the battle anew and
// warms it (outside the timing), and every repetition of the peer starts its points
// from the same places, so each repetition measures the same walking frames; the
// distance walked in a repetition is reported (counter "walked") beside it. Prints
// both, their ratio (target: at most 10) and the time of one frame, and counts heap
// allocations in the timed frames (steady state: none). Reports only; never fails.
//
// The hurt variant (BattleFrameHurt/2000): every enemy loses half its health before the
// warm-up, so every health bar shows (its tweens settle in the warm-up) and the game view
// places all 2,000 bars over their walking units every frame. Its peer
// (PlainWalkBarsLoop/2000) walks the same points and writes a bar point over each through
// one affine map from the world to the canvas, as a plain loop would. Same target.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/UnitActor.h"

namespace {

constexpr int kUnits = 500;
constexpr float kFrame = 1.0F / 60.0F;
// Frames a repetition steps: the pools' warm-up and the timed run.
constexpr int kWarmFrames = 120, kRunFrames = 1000;
// Set from the road: every enemy walks the road's segments all through a repetition
// and none reaches their end, where the enemies leave the road to chase the wall. A step
// shorter than 0.001 is below the movement pass's dead zone: a speed under 0.06 a
// second would leave them standing.
float speed = 0.0F;

std::string ReadAsset(const std::string& address) {
    std::ifstream in(std::string(KORVO_SOURCE_DIR) + "/assets/" + address + ".json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadTables() {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& address : cfg::Json::parse(ReadAsset("Config/Tables/01"))) {
        const std::string a = address.get<std::string>();
        pairs.emplace_back(a.substr(a.rfind('/') + 1), ReadAsset(a));
    }
    cfg::Tables::Instance().InitTables(pairs);
}

World* world = nullptr;
BattleSys_Unit* units = nullptr;

// The peer: a point per enemy walking the same lane from the same place.
struct Walker {
    float x, y;
    std::vector<engine::Vector3> lane;  // the lane's points after the start
    std::size_t next = 0;
};
std::vector<Walker> walkers, startWalkers;
int builtFor = 0;  // the enemy count of the world and the walkers

// A fresh battle of `count` walking enemies, warmed: the world and the units are made anew
// (the same seed, so the same lanes), and so are the peer's walkers.
void Build(int count, bool hurt = false) {
    static const bool tables = [] {
        LoadTables();
        return true;
    }();
    (void)tables;
    engine::Engine::Reset();
    engine::Random::InitState(11);
    KorvoContent::RegisterRuntimeContent();
    EmitterConfig::Clear();
    EmitterConfig::LoadNow(EmitterConfig::kAddress);  // the goblins' claws
    auto* host = engine::GameObject::Create("GameInstance");
    host->AddComponent<PrefabPoolModule>();
    world = engine::GameObject::Create("World")->AddComponent<World>();
    auto* modeTemplate =
        engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGamePlayModeAddress);
    world->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>());
    units = BattleSys_Unit::Instance();
    BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance();
    const auto row = cfg::Tables::Instance().TblUnit().GetByKey("E_Goblin");
    units->Warmup("E_Goblin");
    engine::Engine::Step(kFrame);  // the template arrives
    for (int i = 0; i < count; ++i) {
        UnitSpawnArgs args;
        args.config = row;
        args.player = Korvo::E_Player::P2;
        args.spawnPos = road->StartPos();
        units->SpawnUnit(std::move(args));
    }
    float length = 0.0F;
    for (int p = 1; p < road->PointCount() - 1; ++p)
        length += engine::Vector3::Distance(road->GetPos(p - 1, 0.5F), road->GetPos(p, 0.5F));
    speed = 0.75F * length / (static_cast<float>(kWarmFrames + kRunFrames) * kFrame);
    walkers.clear();
    for (const auto& ref : units->AllUnits()) {
        UnitActor* unit = ref.Actor();
        unit->propertyCmpt.SetBaseProperty(3, speed, true);
        Walker w{road->StartPos().x, road->StartPos().y, {}, 0};
        // The same road: its inner points on a lane, then the end.
        const float lane = engine::Random::Range(0.0F, 1.0F);
        for (int p = 1; p < road->PointCount() - 1; ++p)
            w.lane.push_back(road->GetPos(p, lane));
        w.lane.push_back(road->EndPos());
        walkers.push_back(std::move(w));
    }
    startWalkers = walkers;
    builtFor = count;
    if (hurt)
        for (const auto& ref : units->AllUnits())
            ref.Actor()->SetHealth(0.5F * ref.Actor()->MaxHealth());
    for (int i = 0; i < kWarmFrames; ++i) {  // warm the pools
        world->OnUpdate(kFrame);
        units->ApplyUnitMovement(kFrame, 1.0F);
    }
}

void PlainStep(Walker& w, float step) {
    if (w.next >= w.lane.size()) return;
    const engine::Vector3& target = w.lane[w.next];
    const float dx = target.x - w.x, dy = target.y - w.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d <= step) {
        w.x = target.x;
        w.y = target.y;
        ++w.next;
    } else {
        w.x += dx / d * step;
        w.y += dy / d * step;
    }
}

// Every repetition measures the same frames: a fresh battle, its warm-up outside the
// timing, then kRunFrames frames in which every enemy keeps walking.
void BattleFrameWith(benchmark::State& state, bool hurt) {
    Build(static_cast<int>(state.range(0)), hurt);
    std::vector<engine::Vector3> from;
    for (const auto& ref : units->AllUnits())
        from.push_back(ref.Actor()->transform()->position());
    const long long before = korvo_bench::Allocations();
    for (auto _ : state) {
        world->OnUpdate(kFrame);
        units->ApplyUnitMovement(kFrame, 1.0F);
    }
    const long long made = korvo_bench::Allocations() - before;
    // How far the enemies walked in the timed frames, on average (a standing crowd
    // would measure a different frame).
    float walked = 0.0F;
    std::size_t i = 0;
    for (const auto& ref : units->AllUnits())
        if (i < from.size())
            walked += engine::Vector3::Distance(from[i++], ref.Actor()->transform()->position());
    state.counters["walked"] =
        from.empty() ? 0.0 : static_cast<double>(walked) / static_cast<double>(from.size());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["units"] = static_cast<double>(units->AllUnits().size());
    if (hurt) {
        int shown = 0;
        for (const auto& ref : units->AllUnits())
            if (ref.Actor()->Health() < ref.Actor()->MaxHealth()) ++shown;
        state.counters["hurt"] = shown;
    }
}

void BattleFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    BattleFrameWith(state, false);
}

void BattleFrameHurt(benchmark::State& state) {
    korvo_bench::Stamp(state);
    BattleFrameWith(state, true);
}

// The peer's repetitions start where ours do: from the warmed places along the same lanes.
void PlainWalkLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const int count = static_cast<int>(state.range(0));
    if (builtFor != count) Build(count);
    walkers = startWalkers;
    const float step = speed * kFrame;
    for (int i = 0; i < kWarmFrames; ++i)
        for (Walker& w : walkers)
            PlainStep(w, step);
    std::vector<Walker> from = walkers;
    for (auto _ : state) {
        for (Walker& w : walkers)
            PlainStep(w, step);
        benchmark::ClobberMemory();
    }
    double walked = 0.0;
    for (std::size_t i = 0; i < walkers.size(); ++i)
        walked += std::hypot(walkers[i].x - from[i].x, walkers[i].y - from[i].y);
    state.counters["walked"] = walkers.empty() ? 0.0 : walked / static_cast<double>(walkers.size());
}

// The peer with bars: the same walk, and a bar point over each walker through one affine
// map from the world to the canvas (a scale and an offset, as the game view's map is).
void PlainWalkBarsLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const int count = static_cast<int>(state.range(0));
    if (builtFor != count) Build(count);
    walkers = startWalkers;
    const float step = speed * kFrame;
    const float height = 1.2F;
    const float map[6] = {108.0F, 0.0F, 0.0F, 108.0F, 540.0F, 960.0F};
    std::vector<engine::Vector3> bars(walkers.size());
    for (int i = 0; i < kWarmFrames; ++i)
        for (Walker& w : walkers)
            PlainStep(w, step);
    for (auto _ : state) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            Walker& w = walkers[i];
            PlainStep(w, step);
            const float y = w.y + height;
            bars[i] = engine::Vector3(map[0] * w.x + map[2] * y + map[4], map[1] * w.x + map[3] * y + map[5], 0.0F);
        }
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
    }
}

constexpr int kSizes[] = {100, 500, 2000};

}  // namespace

int main(int argc, char** argv) {
    for (int n : kSizes) {
        benchmark::RegisterBenchmark("BattleFrame", BattleFrame)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kRunFrames);
        benchmark::RegisterBenchmark("PlainWalkLoop", PlainWalkLoop)
            ->Arg(n)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kRunFrames);
    }
    benchmark::RegisterBenchmark("BattleFrameHurt", BattleFrameHurt)
        ->Arg(2000)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kRunFrames);
    benchmark::RegisterBenchmark("PlainWalkBarsLoop", PlainWalkBarsLoop)
        ->Arg(2000)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kRunFrames);
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        const std::string hurt = "/2000/iterations:" + std::to_string(kRunFrames);
        reporter.PrintRatio("BattleFrameHurt" + hurt, "PlainWalkBarsLoop" + hurt,
                            "battle frame (2000 walking enemies, every one hurt: every bar shows) against a "
                            "plain walk loop placing a bar over each",
                            "at most 10");
        for (int n : kSizes) {
            const std::string arg = "/" + std::to_string(n) + "/iterations:" + std::to_string(kRunFrames);
            reporter.PrintRatio("BattleFrame" + arg, "PlainWalkLoop" + arg,
                                "battle frame (" + std::to_string(n) + " walking enemies) against a plain walk loop",
                                "at most 10");
            const double frame = reporter.Time("BattleFrame" + arg);
            if (frame >= 0) std::printf("one battle frame of %d units: %.1f us\n", n, frame);
        }
    });
}
