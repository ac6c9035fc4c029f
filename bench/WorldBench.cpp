// The world's frame: N actors with three components each, one world update,
// against a plain loop of the same Enabled and OnUpdate calls over the same 3N
// components that prefetches ahead as the world's walk does, for N = 1,000,
// 10,000 and 100,000 (the actor count is the benchmark's argument; the pair of
// each size shares one world, built again when the interleaved order moves to
// another size).
// Targets: at most 2 times the plain loop at 10,000 actors and 2.5 times at
// 100,000, growing about linearly with N. Then a game-mode change that empties
// 1,000 actors and spawns the next mode, which must be done within one frame of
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

constexpr int kSizes[] = {1000, 10000, 100000};

// One world at a time: the pair of benchmarks of a size share it, and the next
// size replaces it.
World* frameWorld = nullptr;
int frameWorldSize = 0;
std::vector<IUpdate*> plainParts;

void BuildFrameWorld(int actors) {
    if (frameWorld && frameWorldSize == actors) return;
    plainParts.clear();
    engine::Engine::Reset();
    frameWorld = engine::GameObject::Create("World")->AddComponent<World>();
    frameWorldSize = actors;
    plainParts.reserve(static_cast<std::size_t>(actors) * kComponentsPerActor);
    for (int i = 0; i < actors; ++i) {
        auto* actor = engine::GameObject::Create("actor")->AddComponent<BenchActor>();
        frameWorld->AddActor(actor, true);
        for (auto& p : actor->parts)
            plainParts.push_back(&p);
    }
}

void WorldFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const int actors = static_cast<int>(state.range(0));
    BuildFrameWorld(actors);
    for (auto _ : state)
        frameWorld->OnUpdate(1.0F / 60.0F);
    state.SetItemsProcessed(state.iterations() * actors * kComponentsPerActor);
}

void PlainComponentLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const int actors = static_cast<int>(state.range(0));
    BuildFrameWorld(actors);
    // The world's walk asks for an actor 8 entries ahead and its components 4 ahead; the
    // plain loop asks for the component as many actors ahead (3 to an actor) and for the
    // one beyond it a little ahead, as well.
    constexpr std::size_t kFar = 8 * kComponentsPerActor, kNear = 4 * kComponentsPerActor;
    const std::size_t n = plainParts.size();
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kFar < n) __builtin_prefetch(plainParts[i + kFar]);
            if (i + kNear < n) __builtin_prefetch(reinterpret_cast<const char*>(plainParts[i + kNear]) + 64);
            IUpdate* part = plainParts[i];
            if (part->Enabled()) part->OnUpdate(1.0F / 60.0F);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * actors * kComponentsPerActor);
}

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
    korvo_bench::Stamp(state);
    int64_t doneInOneFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frameWorld = nullptr;
        frameWorldSize = 0;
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

}  // namespace

int main(int argc, char** argv) {
    for (int actors : kSizes) {
        benchmark::RegisterBenchmark("WorldFrame", WorldFrame)->Arg(actors)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("PlainComponentLoop", PlainComponentLoop)
            ->Arg(actors)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("GameModeChange", GameModeChange)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(50);

    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        const char* targets[] = {"-", "2", "2.5"};
        double perActor[3] = {-1, -1, -1};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(kSizes[i]);
            reporter.PrintRatio("WorldFrame/" + n, "PlainComponentLoop/" + n, "world frame, " + n + " actors",
                                targets[i]);
            const double t = reporter.Nanoseconds("WorldFrame/" + n);
            if (t > 0) perActor[i] = t / kSizes[i];
        }
        if (perActor[0] > 0 && perActor[2] > 0)
            std::printf(
                "world frame per actor: %.1f ns at 1,000, %.1f ns at 10,000, %.1f ns at 100,000 "
                "(growth 1k -> 100k: %.2f)\n",
                perActor[0], perActor[1], perActor[2], perActor[2] / perActor[0]);
        const double change = reporter.Time("GameModeChange/iterations:50");
        if (change >= 0)
            std::printf(
                "game-mode change over %d actors: %.1f us, done within one frame (see done_in_one_frame)\n",
                kClearedActors, change);
    });
}
