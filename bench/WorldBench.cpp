// The world's frame: 10,000 actors with three components each, one world
// update, against a plain loop of the same Enabled and OnUpdate calls over the
// same 30,000 components. Prints both and their ratio (the world should stay
// within 3 times the plain loop). Then a game-mode change that empties 1,000
// actors and spawns the next mode, which must be done within one frame of
// simulated time (its template arrives with the next frame). Reports only.

#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/GameModeConfig.h"
#include "framework/runtime/World.h"

namespace {

constexpr int kActors = 10000;
constexpr int kComponentsPerActor = 3;
constexpr int kClearedActors = 1000;

class Part : public ActorCmpt<Actor>, public IUpdate {
public:
    long long counter = 0;
    bool Enabled() const override { return ActorCmpt<Actor>::Enabled(); }
    void OnUpdate(float) override { counter += 1; }
};

class BenchActor : public Actor {
public:
    BenchActor() = default;
    BenchActor(const BenchActor& other) : Actor(other) {}
    Part parts[kComponentsPerActor];

protected:
    void OnInit() override {
        for (auto& p : parts)
            _components.push_back(&p);
    }
};

class BenchMode : public GameModeBase<BenchMode> {
public:
    BenchMode() = default;
    BenchMode(const BenchMode& other) : GameModeBase<BenchMode>(other), type(other.type) {}
    EGameModeType type = EGameModeType::None;
    EGameModeType GameModeType() const override { return type; }
    E_UIPageType PageType() const override { return E_UIPageType::None; }
};

World* frameWorld = nullptr;
std::vector<IUpdate*> plainParts;

void BuildFrameWorld() {
    if (frameWorld) return;
    engine::Engine::Reset();
    frameWorld = engine::GameObject::Create("World")->AddComponent<World>();
    for (int i = 0; i < kActors; ++i) {
        auto* actor = engine::GameObject::Create("actor")->AddComponent<BenchActor>();
        frameWorld->AddActor(actor, true);
        for (auto& p : actor->parts)
            plainParts.push_back(&p);
    }
}

void WorldFrame(benchmark::State& state) {
    BuildFrameWorld();
    for (auto _ : state)
        frameWorld->OnUpdate(1.0F / 60.0F);
    state.SetItemsProcessed(state.iterations() * kActors * kComponentsPerActor);
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);

void PlainComponentLoop(benchmark::State& state) {
    BuildFrameWorld();
    for (auto _ : state) {
        for (IUpdate* part : plainParts)
            if (part->Enabled()) part->OnUpdate(1.0F / 60.0F);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kActors * kComponentsPerActor);
}
BENCHMARK(PlainComponentLoop)->Unit(benchmark::kMicrosecond);

void RegisterModes() {
    for (auto [type, address] : {std::pair(EGameModeType::Loading, "Bench_Loading"),
                                 std::pair(EGameModeType::MainMenu, "Bench_MainMenu")}) {
        engine::AssetDatabase::RegisterTemplate(address, [type = type, address = address] {
            auto* go = engine::GameObject::CreateTemplate(address);
            go->AddComponent<BenchMode>()->type = type;
            return go;
        });
    }
}

// One change from a world of 1,000 actors to the next mode, timed from the
// request to the end of the frame in which the template arrives.
void GameModeChange(benchmark::State& state) {
    int64_t doneInOneFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frameWorld = nullptr;
        plainParts.clear();
        engine::Engine::Reset();
        RegisterModes();
        auto config = std::make_shared<GameModeConfig>();
        config->Add(EGameModeType::Loading, "Bench_Loading");
        config->Add(EGameModeType::MainMenu, "Bench_MainMenu");
        config->Init();
        World* world = engine::GameObject::Create("World")->AddComponent<World>();
        world->ChangeGameMode(EGameModeType::Loading, false);
        engine::Engine::Step(1.0F / 60.0F);
        for (int i = 0; i < kClearedActors; ++i)
            world->AddActor(engine::GameObject::Create("actor")->AddComponent<BenchActor>(), true);
        state.ResumeTiming();

        engine::Task<void> change = world->ChangeGameModeAsync(EGameModeType::MainMenu, false);
        engine::Engine::Step(1.0F / 60.0F);
        if (change.IsCompleted() && world->CurGameMode() &&
            world->CurGameMode()->GameModeType() == EGameModeType::MainMenu && world->UpdaterCount() == 1)
            ++doneInOneFrame;
        benchmark::DoNotOptimize(world);
    }
    state.counters["done_in_one_frame"] =
        benchmark::Counter(static_cast<double>(doneInOneFrame) / static_cast<double>(state.iterations()));
}
BENCHMARK(GameModeChange)->Unit(benchmark::kMicrosecond)->Iterations(50);


}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    korvo_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("WorldFrame", "PlainComponentLoop", "world frame", "plain component loop", "at most 3");
    const double change = reporter.Time("GameModeChange/iterations:50");
    if (change >= 0)
        std::printf(
            "game-mode change over %d actors: %.1f us, done within one frame (see done_in_one_frame)\n",
            kClearedActors, change);
    benchmark::Shutdown();
    return 0;
}
