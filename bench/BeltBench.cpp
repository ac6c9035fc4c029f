// One frame of the gear mode's conveyor belt, full: the shipped 22-cell belt with a cargo on
// every container, more waiting in the landing queues (40 cargo in all, topped up as the
// exports take them), three exports picking and clawing, the landing check handing cargo
// over. The gear loop's units are not spawned (the unit system is the fight's business). One
// engine frame is timed against a plain loop that moves the same 40 positions along the same
// ring at the belt's speed. Prints both, their ratio (target at most 10), and the heap
// allocations of 100 steady-state frames. Reports only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BusyBoard.h"
#include "bench/RatioReporter.h"
#include "bench/ShippedTables.h"
#include "config/gen/Tables.h"
#include "content/BattleContent.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSys_GearSpawnUnit.h"
#include "game/battle/EmitterConfig.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/CargoContainerMover.h"
#include "game/core/E_CustomEvent.h"

namespace {

constexpr float kFrame = 0.02F;
constexpr int kCargo = 40;

// Keeps 40 cargo on the belt: a gear above the bottom row fires whenever fewer are out.
class Feeder : public engine::MonoBehaviour {
public:
    void Update() override {
        BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance();
        if (!system || Out() >= kCargo) return;
        KorvoEventSystem::Emit(E_CustomEvent::GearSpawnEvent, event);
    }
    static int Out() {
        int riding = CargoPhysics::CurrentCount;  // falling or queued
        for (const auto& m : BattleSys_ConveyBelt::Instance()->GetBelt()->Movers())
            if (m->HasCargo()) ++riding;
        return riding;
    }
    GearCargoSpawnEvent event;
};

bool built = false;

void Build() {
    if (built) return;
    built = true;
    korvo_bench::StartGamePlayWorld(kFrame);
    BattleSys_GearSpawnUnit::Instance()->stopSpawn = true;
    auto* belt = BattleSys_ConveyBelt::Instance()->GetBelt();
    // Every export works (the cover is lifted).
    for (const auto& port : belt->Exports())
        if (auto* cover = port->adsExport.Get()) cover->SetActive(false);
    auto* feeder = engine::GameObject::Create("Feeder")->AddComponent<Feeder>();
    feeder->event.pos = engine::Vector3(0.3F, -1.3F, 0.0F);
    feeder->event.unitConfig = cfg::Tables::Instance().TblUnit().GetByKey("U_Archer");
    engine::Object::DontDestroyOnLoad(feeder->gameObject());
    // Into the steady state: the ring full, the exports at work.
    for (int i = 0; i < 1500; ++i)
        engine::Engine::Step(kFrame);
}

void BeltFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    for (auto _ : state)
        engine::Engine::Step(kFrame);
    state.counters["cargo"] = static_cast<double>(Feeder::Out());
}
BENCHMARK(BeltFrame)->Unit(benchmark::kMicrosecond);

// The belt's own work of a frame, without the rest of the engine frame (physics, the other
// systems): the containers' motions, the exports, the hand-over, the lockstep and the motion
// of every cargo on the belt or in a claw. An empty container is loaded again at once, as the
// hand-over would (so the ring stays full: 22 cargo riding, the rest of the 40 waiting is the
// full frame's business).
void BeltWork(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    auto* system = BattleSys_ConveyBelt::Instance();
    auto* belt = system->GetBelt();
    GearCargoSpawnEvent event;
    event.unitConfig = cfg::Tables::Instance().TblUnit().GetByKey("U_Archer");
    int riding = 0;
    for (auto _ : state) {
        belt->UpdateImportAndExport(kFrame);
        belt->LateUpdate();
        riding = 0;
        for (const auto& ref : belt->Movers()) {
            TransmissionBelt::CargoContainerMover* m = ref.Get();
            TransmissionBelt::Cargo* c = m->CurrentCargo();
            if (!c) {
                c = system->GetCargo();
                c->Init(event, system->beltSpeed, false);
                m->SetCurrentCargo(c);
                c->MoveToAndChase(m->transform()->position(), m->transform());
            }
            c->ActorUpdate(kFrame);
            ++riding;
        }
        for (const auto& port : belt->Exports())
            if (auto* held = port->currentCargo.Get()) held->ActorUpdate(kFrame);
        benchmark::ClobberMemory();
    }
    state.counters["cargo"] = static_cast<double>(riding);
}
BENCHMARK(BeltWork)->Unit(benchmark::kMicrosecond);

// 40 points moving along the same ring of cells at the belt's speed.
void PlainBelt(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    std::vector<float> rx, ry;
    for (const auto& cell : BattleSys_ConveyBelt::Instance()->GetBelt()->Grids()) {
        const engine::Vector3 p = cell->transform()->position();
        rx.push_back(p.x);
        ry.push_back(p.y);
    }
    const auto cells = static_cast<float>(rx.size());
    const float speed = BattleSys_ConveyBelt::Instance()->beltSpeed / 1.3F;  // cells a second
    std::vector<float> along(kCargo), px(kCargo), py(kCargo);
    for (int i = 0; i < kCargo; ++i)
        along[static_cast<std::size_t>(i)] = std::fmod(0.55F * static_cast<float>(i), cells);
    for (auto _ : state) {
        for (int i = 0; i < kCargo; ++i) {
            float& s = along[static_cast<std::size_t>(i)];
            s = std::fmod(s + speed * kFrame, cells);
            const auto cell = static_cast<std::size_t>(s);
            const std::size_t next = (cell + 1) % rx.size();
            const float t = s - static_cast<float>(cell);
            px[static_cast<std::size_t>(i)] = rx[cell] + (rx[next] - rx[cell]) * t;
            py[static_cast<std::size_t>(i)] = ry[cell] + (ry[next] - ry[cell]) * t;
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(py.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainBelt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio(
            "BeltWork", "PlainBelt",
            "belt's work, a full ring of 22 cargo and 3 exports, against a plain loop of 40 points", "10");
        reporter.PrintRatio("BeltFrame", "PlainBelt",
                            "whole engine frame of the gear mode with the belt, against the same loop", "-");
        Build();
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            engine::Engine::Step(kFrame);
        std::printf("heap allocations in 100 steady-state frames (%d cargo): %lld\n", Feeder::Out(),
                    korvo_bench::Allocations() - before);
        built = false;
        engine::Engine::Reset();
    });
}
