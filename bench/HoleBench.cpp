// One frame of the hole-digging shaft at its busiest: the shaft rising in the battle with a
// full column of enemy blocks and the boss following it through its move handlers
// (HoleBlock::MoveY, as the blocks register), and the bullets and effects of that moment
// following it as MoveWithMap components, against a plain loop that moves the same
// transforms by the same step (the background, then every follower). Prints both, their
// ratio, the heap allocations of 100 frames and those of 100 bullets joining and leaving the
// shaft once warm (neither makes any). Reports only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "bench/ShippedTables.h"
#include "config/gen/Tables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/runtime/World.h"
#include "game/modes/dragon/MapFollowers.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleEnemies.h"

namespace {

constexpr float kFrame = 0.02F;
// The column the shipped tables make (twelve blocks) and its boss; the bullets of the
// monsters and the boss in flight and the effects of the hits at that moment.
constexpr int kBlocks = 12;
constexpr int kBosses = 1;
constexpr int kBullets = 48;
constexpr int kEffects = 16;

struct Shaft {
    World* world = nullptr;
    HoleBackGround* back = nullptr;
    std::vector<HoleBlock*> column;
    std::vector<MoveWithMap*> flying;
    // The same transforms, for the plain loop: the background first.
    std::vector<engine::Transform*> transforms;
};

std::unique_ptr<Shaft> shaft;

engine::GameObject* At(const char* name, float x, float y) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(engine::Vector3(x, y, 0.0F));
    return object;
}

Shaft& Build() {
    if (shaft) return *shaft;
    engine::Engine::Reset();
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTables(korvo_bench::ShippedTableSet());
    auto s = std::make_unique<Shaft>();
    s->world = engine::GameObject::Create("World")->AddComponent<World>();
    auto* root = engine::GameObject::Create("HoleBack");
    auto* backObject = At("Back", 0.0F, 0.0F);
    backObject->transform()->SetParent(root->transform(), false);
    s->back = root->AddComponent<HoleBackGround>();
    s->back->backTrans = engine::Ref(backObject->transform());
    s->world->AddActor(s->back, true);
    s->back->OnPhaseChange(E_Phase::Main, E_Phase::Battle);
    s->transforms.push_back(backObject->transform());
    for (int i = 0; i < kBlocks + kBosses; ++i) {
        auto* block = At("Block", 0.0F, -1.2F * static_cast<float>(i + 1))->AddComponent<HoleBlock>();
        s->back->RegisterMapMove(HoleBackGround::MoveHandler(block, &HoleBlock::MoveY));
        s->column.push_back(block);
        s->transforms.push_back(block->transform());
    }
    for (int i = 0; i < kBullets + kEffects; ++i) {
        auto* follower = At(i < kBullets ? "Bullet" : "Effect", 0.1F * static_cast<float>(i), -3.0F)
                             ->AddComponent<MoveWithMap>();
        s->flying.push_back(follower);
        s->transforms.push_back(follower->transform());
    }
    shaft = std::move(s);
    return *shaft;
}

void HoleShaftFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Shaft& s = Build();
    for (auto _ : state)
        s.back->ActorUpdate(kFrame);
    state.counters["followers"] = static_cast<double>(s.transforms.size() - 1);
}
BENCHMARK(HoleShaftFrame)->Unit(benchmark::kMicrosecond);

// The same rise on the same transforms: the speed step, the background, every follower, the
// snap back.
void PlainShaftLoop(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const Shaft& s = Build();
    const float maxSpeed = s.back->maxSpeed;
    const float accel = s.back->accel;
    const float resetY = s.back->resetY;
    const engine::Vector3 start = s.back->ResetPosition();
    float speed = 0.0F;
    const std::size_t n = s.transforms.size();
    for (auto _ : state) {
        const engine::Vector3 step(0.0F, speed * kFrame, 0.0F);
        speed = speed < maxSpeed ? speed + accel * kFrame : maxSpeed;
        for (std::size_t i = 0; i < n; ++i) {
            engine::Transform* t = s.transforms[i];
            t->SetPosition(t->position() + step);
        }
        engine::Transform* back = s.transforms[0];
        if (std::fabs(back->position().y - start.y) >= resetY) back->SetPosition(start);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainShaftLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("HoleShaftFrame", "PlainShaftLoop",
                            "hole shaft frame, full column, boss, bullets and effects, against a plain loop",
                            "10");
        Shaft& s = Build();
        long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            s.back->ActorUpdate(kFrame);
        std::printf("heap allocations in 100 hole shaft frames (%zu followers): %lld\n", s.transforms.size() - 1,
                    korvo_bench::Allocations() - before);
        // A bullet leaving the shaft and the next one joining it, as the pooled bullets do.
        before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i) {
            MoveWithMap* bullet = s.flying[static_cast<std::size_t>(i % kBullets)];
            bullet->SetEnabled(false);
            bullet->SetEnabled(true);
        }
        std::printf("heap allocations in 100 bullets leaving and joining the shaft: %lld\n",
                    korvo_bench::Allocations() - before);
        shaft.reset();
        engine::Engine::Reset();
    });
}
