// One engine frame over 10,000 active objects, each with one behaviour whose
// Update does a trivial amount of work, against a plain loop of virtual calls
// over the same behaviours. Prints both and their ratio (the engine's dispatch
// should stay within 3 times the plain loop). Reports only; never fails.

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace {

constexpr int kObjects = 10000;

class Spinner : public engine::MonoBehaviour {
public:
    long long counter = 0;
    void Update() override { counter += 1; }
};

std::vector<engine::MonoBehaviour*>& Behaviours() {
    static std::vector<engine::MonoBehaviour*> behaviours = [] {
        engine::Engine::Reset();
        std::vector<engine::MonoBehaviour*> list;
        list.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i)
            list.push_back(engine::GameObject::Create("spinner")->AddComponent<Spinner>());
        engine::Engine::Step(1.0F / 60.0F);  // Start runs
        return list;
    }();
    return behaviours;
}

void EngineFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Behaviours();
    for (auto _ : state)
        engine::Engine::Step(1.0F / 60.0F);
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void PlainVirtualLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    auto& behaviours = Behaviours();
    for (auto _ : state) {
        for (engine::MonoBehaviour* b : behaviours)
            b->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("EngineFrame", "PlainVirtualLoop", "engine frame vs plain virtual loop", "3");
        Behaviours();
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            engine::Engine::Step(1.0F / 60.0F);
        std::printf("heap allocations in 100 steady-state frames: %lld\n",
                    korvo_bench::Allocations() - before);
        engine::Engine::Reset();
    });
}
