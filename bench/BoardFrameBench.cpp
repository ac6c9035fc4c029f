// One frame of the board game in battle: the shipped 9 x 7 map with a board on every one of
// its 7 x 5 board cells (archer boards with their invisible units and charge boards, taking
// turns) and a chain of 30 balls running: every ball's step along its path, its cell
// entries, the boards it strikes and the boards it charges from the neighbouring cells. One
// engine frame is timed against a plain loop that moves 30 points along the same ring at
// the same speed and spacing. Prints both, their ratio, the frame time and the heap
// allocations of 100 steady-state frames (the board game's own code makes none; what is
// counted comes from the engine's per-frame lists). Reports only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BusyBoard.h"
#include "bench/RatioReporter.h"
#include "bench/ShippedTables.h"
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
#include "game/battle/EmitterConfig.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

constexpr float kFrame = 0.02F;
constexpr int kBalls = 30;

struct Board : korvo_bench::BusyBoard {
    float ringSpeed = 0.0F;  // cells a second at gear 0
    float spacing = 0.0F;    // seconds between balls
};

std::unique_ptr<Board> board;

void Teardown() {
    if (!board) return;
    korvo_bench::ReleaseBusyBoard(*board);
    board.reset();
}

Board& Build() {
    if (board) return *board;
    auto b = std::make_unique<Board>();
    korvo_bench::BuildBusyBoard(*b, kBalls, kFrame);
    const auto& speeds = cfg::Tables::Instance().TblGlobal().BonusBallSpeed();
    b->ringSpeed = speeds.empty() ? 6.0F : speeds.front();
    b->spacing = cfg::Tables::Instance().TblGlobal().BonusBallInterval();
    board = std::move(b);
    return *board;
}

void BoardFrame(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Board& b = Build();
    for (auto _ : state)
        engine::Engine::Step(kFrame);
    state.counters["balls"] = static_cast<double>(b.map->Balls().size());
}
BENCHMARK(BoardFrame)->Unit(benchmark::kMicrosecond);

// 30 points moving along the ring of the same map: the cell centres of the border,
// clockwise, at the chain's speed and spacing, each found from its distance along the ring.
void PlainRing(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const Board& b = Build();
    const int width = b.map->Width(), height = b.map->Height();
    std::vector<float> rx, ry;
    for (int y = 0; y < height; ++y)
        rx.push_back(0.0F), ry.push_back(static_cast<float>(y));
    for (int x = 1; x < width; ++x)
        rx.push_back(static_cast<float>(x)), ry.push_back(static_cast<float>(height - 1));
    for (int y = height - 2; y >= 0; --y)
        rx.push_back(static_cast<float>(width - 1)), ry.push_back(static_cast<float>(y));
    for (int x = width - 2; x > 0; --x)
        rx.push_back(static_cast<float>(x)), ry.push_back(0.0F);
    const auto cells = static_cast<float>(rx.size());
    const float speed = b.ringSpeed;
    const float spacing = b.spacing * speed;
    std::vector<float> along(kBalls), px(kBalls), py(kBalls);
    for (int i = 0; i < kBalls; ++i)
        along[static_cast<std::size_t>(i)] = cells - spacing * static_cast<float>(i);
    for (auto _ : state) {
        for (int i = 0; i < kBalls; ++i) {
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
BENCHMARK(PlainRing)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("BoardFrame", "PlainRing",
                            "board frame, 35 boards and 30 balls, against a plain ring loop", "-");
        const double frame = reporter.Time("BoardFrame");
        if (frame > 0) std::printf("board frame time: %.1f us\n", frame);
        Board& b = Build();
        const long long before = korvo_bench::Allocations();
        for (int i = 0; i < 100; ++i)
            engine::Engine::Step(kFrame);
        std::printf("heap allocations in 100 steady-state frames (%zu balls): %lld\n", b.map->Balls().size(),
                    korvo_bench::Allocations() - before);
        Teardown();
    });
}
