// One frame of the dragon fight's movement at its busiest: the head and every body of the
// shipped dragon table alive (three segments each) on the fight's path, moved by the battle
// phase's step (DragonChain::Step: the head, each segment forward or back by its gap, the
// whole-unit movers, the facing) against a plain loop that applies the same rule to the same
// number of lengths in an array and writes their path points into another. The head is sent
// back to the start before it reaches the end, in both. Prints both, their ratio and the heap
// allocations of 100 frames (the step makes none). Reports only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "bench/ShippedTables.h"
#include "config/gen/Tables.h"
#include "content/FightDragonContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/EnemyFormation.h"
#include "game/modes/dragon/DragonMove.h"

namespace {

constexpr float kFrame = 0.02F;
constexpr int kSegments = 3;
constexpr float kSpeed = 80.0F;
constexpr float kBackSpeed = 20.0F;
constexpr float kRestart = 0.9F;

template <class T>
T* Mover(engine::GameObject* object) {
    auto* move = object->AddComponent<T>();
    move->enemyParam.trackConfig = KorvoContent::FightDragonPath();
    move->editorModel = engine::Ref(object->transform());
    move->speed = kSpeed;
    move->backSpeed = kBackSpeed;
    return move;
}

struct Dragon {
    DragonHeadMove* head = nullptr;
    std::vector<DragonChain::Body> bodies;
    bool forward = true;
    int32_t rows = 0;
};

std::unique_ptr<Dragon> dragon;

// The chain laid out behind the head as it stands once closed up.
void Lay(Dragon& d) {
    d.head->Length = 0.3F;
    float at = d.head->Length;
    for (DragonChain::Body& body : d.bodies)
        for (DragonMove* segment : body.segments)
            segment->Length = std::max(at -= DragonChain::kInterval, 0.0F);
    d.forward = true;
}

Dragon& Build() {
    if (dragon) return *dragon;
    engine::Engine::Reset();
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTables(korvo_bench::ShippedTableSet());
    auto d = std::make_unique<Dragon>();
    d->rows = static_cast<int32_t>(cfg::Tables::Instance().TblFightDragonConfig().DataList().size());
    d->head = Mover<DragonHeadMove>(engine::GameObject::Create("Head"));
    for (int32_t r = 0; r < d->rows; ++r) {
        auto* root = engine::GameObject::Create("Body");
        DragonChain::Body body;
        body.all = root->AddComponent<DragonAllMove>();
        body.all->enemyParam.trackConfig = KorvoContent::FightDragonPath();
        body.all->editorModel = engine::Ref(root->transform());
        for (int s = 0; s < kSegments; ++s) {
            auto* segment = engine::GameObject::Create("Segment");
            segment->transform()->SetParent(root->transform(), false);
            body.segments.push_back(Mover<DragonMove>(segment));
        }
        d->bodies.push_back(std::move(body));
    }
    Lay(*d);
    dragon = std::move(d);
    return *dragon;
}

void DragonStep(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Dragon& d = Build();
    Lay(d);
    for (auto _ : state) {
        DragonChain::Step(*d.head, d.bodies, d.forward, kFrame);
        if (d.head->Length > kRestart) Lay(d);
    }
    state.counters["segments"] = static_cast<double>(d.rows * kSegments);
}
BENCHMARK(DragonStep)->Unit(benchmark::kMicrosecond);

// The same rule on plain lengths: the head, then each segment by its gap, the unit's point at
// its third segment, every segment's point written out.
void PlainChain(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const Dragon& d = Build();
    const EnemyTrackConfig& path = *KorvoContent::FightDragonPath();
    const auto n = static_cast<std::size_t>(d.rows * kSegments);
    std::vector<float> length(n);
    std::vector<engine::Vector2> point(n), unit(static_cast<std::size_t>(d.rows));
    float head = 0.0F;
    bool forward = true;
    auto lay = [&] {
        head = 0.3F;
        float at = head;
        for (float& l : length)
            l = std::max(at -= DragonChain::kInterval, 0.0F);
        forward = true;
    };
    lay();
    for (auto _ : state) {
        head = forward ? head + kFrame / kSpeed : std::max(head - kFrame / kBackSpeed, 0.0F);
        engine::Vector2 headPoint = path.Lerp(head);
        benchmark::DoNotOptimize(headPoint);
        float pre = head;
        bool close = true;
        const float first = length[0];
        for (std::size_t i = 0; i < n; ++i) {
            if (i % kSegments == 0) unit[i / kSegments] = path.Lerp(length[i + 2]);
            const float l = length[i];
            length[i] = std::max(0.0F, pre - l > DragonChain::kInterval ? l + kFrame / kSpeed : l - kFrame / kBackSpeed);
            point[i] = path.Lerp(length[i]);
            close = close && pre - l <= DragonChain::kBackInterval;
            pre = l;
        }
        if (close) forward = true;
        if (head - first > DragonChain::kBackInterval) forward = false;
        if (head > kRestart) lay();
        benchmark::DoNotOptimize(point.data());
        benchmark::DoNotOptimize(unit.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainChain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("DragonStep", "PlainChain",
                            "dragon movement frame, every body alive, against a plain loop", "10");
        Dragon& d = Build();
        Lay(d);
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            DragonChain::Step(*d.head, d.bodies, d.forward, kFrame);
        std::printf("heap allocations in 100 dragon frames (%d bodies): %lld\n", d.rows, korvo_bench::Allocations() - before);
        dragon.reset();
        engine::Engine::Reset();
    });
}
