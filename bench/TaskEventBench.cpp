// The task system's event path: 10,000 level starts announced through the event system to a
// task system whose 100 daily tasks all count them (targets 100, 200, ..., 10,000, so the
// tasks reach their targets one after another over the run), in the game started headless to
// its main menu; against a plain loop that adds one to the same 100 counters per event,
// clamped to the same targets. Every repetition starts both from zero progress. Prints both,
// their ratio and the heap allocations of one run of events after the first. Reports only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "config/Json.h"
#include "config/gen/Tables.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "content/RuntimeContent.h"
#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "framework/runtime/DataStrategy.h"
#include "extensions/EngineUtils.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/World.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/tasks/GameSystem_TaskSystem.h"

namespace {

using Task = GameSystem_TaskSystem;

constexpr int kTasks = 100;
constexpr int kEvents = 10000;
constexpr float kFrame = 1.0F / 60.0F;

const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvo-bench-tasks";
    return dir;
}

int32_t Target(int i) { return (i + 1) * (kEvents / kTasks); }

// The game at its main menu, with the bench's task system in place of the game's own: the
// daily table holds the 100 counting rows, the other families none.
struct Game {
    std::unique_ptr<Task> tasks;
};
std::unique_ptr<Game> game;

void Teardown() {
    if (!game) return;
    game->tasks->ReleaseSystem();
    game.reset();
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    std::filesystem::remove_all(DataDir());
}

Game& Build() {
    if (game) return *game;
    engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Error);
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    std::filesystem::remove_all(DataDir());
    engine::Application::SetPersistentDataPath(DataDir());
    engine::Random::InitState(7);
    KorvoContent::RegisterRuntimeContent();
    KorvoContent::RegisterGameCoreContent();
    EngineExtensions::EngineUtils::Initialize();
    KorvoContent::StartGame();
    for (int i = 0; i < 300; ++i) {
        World* world = World::Current();
        if (world && world->CurGameMode() && world->CurGameMode()->GameModeType() == EGameModeType::MainMenu)
            break;
        engine::Engine::Step(kFrame);
    }
    engine::Engine::Step(kFrame);

    auto& tables = cfg::Tables::Instance();
    cfg::Json daily = cfg::Json::array();
    for (int i = 0; i < kTasks; ++i)
        daily.push_back({{"id", "BT_" + std::to_string(i)},
                         {"refreshDays", 1},
                         {"description", "Task_Battle_Des"},
                         {"completeConditions", static_cast<int32_t>(cfg::E_AllTaskType::EnterBattle)},
                         {"conditionValues", Target(i)},
                         {"rewardsList", cfg::Json::array()},
                         {"gotoId", 0},
                         {"adsFinish", false}});
    tables.InitTableJson("tbldailytaskconfig", daily);
    for (const char* table : {"tblactivitytaskconfig", "tbl_tblcarnivaldailytaskconfig",
                              "tbl_tblcarnivalactivitytaskconfig"})
        tables.InitTableJson(table, cfg::Json::array());
    if (Task* own = Task::Instance()) own->ReleaseSystem();  // the game's own stops listening
    auto g = std::make_unique<Game>();
    g->tasks = std::make_unique<Task>();
    g->tasks->InitSystem();
    g->tasks->GameDataLoaded();
    game = std::move(g);
    return *game;
}

// Every task back to zero progress, in the runtime tasks and their records (one device write).
void ResetProgress(Game& g) {
    DataStrategySaveBatch batch;
    for (const auto& task : g.tasks->DailyTasks()) {
        task->m_currentProgress = 0;
        task->Record();
    }
    g.tasks->Update_TaskRedpoint();
    engine::Engine::Step(kFrame);  // what was stored reaches the device
}

void Events() {
    for (int e = 0; e < kEvents; ++e)
        KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
}

void TaskEvents(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    for (auto _ : state) {
        state.PauseTiming();
        ResetProgress(g);
        state.ResumeTiming();
        Events();
    }
    state.counters["tasks"] = static_cast<double>(g.tasks->DailyTasks().size());
    state.counters["last"] = g.tasks->DailyTasks().back()->CurrentProgress();
}
BENCHMARK(TaskEvents)->Unit(benchmark::kMicrosecond);

// The same counting as plain code: 100 counters, one added to each per event, clamped.
void PlainCounters(benchmark::State& state) {
    korvo_bench::Stamp(state);
    std::array<int32_t, kTasks> progress{}, target{};
    for (int i = 0; i < kTasks; ++i)
        target[static_cast<std::size_t>(i)] = Target(i);
    for (auto _ : state) {
        progress.fill(0);
        for (int e = 0; e < kEvents; ++e) {
            for (std::size_t i = 0; i < progress.size(); ++i)
                progress[i] = std::min(progress[i] + 1, target[i]);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(progress.data());
    }
}
BENCHMARK(PlainCounters)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("TaskEvents", "PlainCounters",
                            "10,000 task events, 100 tasks, against plain counters", "3");
        Game& g = Build();
        ResetProgress(g);
        Events();  // the first run warms the pools and the records up
        ResetProgress(g);
        const long long before = korvo_bench::Allocations();
        Events();
        const long long made = korvo_bench::Allocations() - before;
        std::printf("heap allocations in %d events to %zu tasks: %lld (%.2f per event)\n", kEvents,
                    g.tasks->DailyTasks().size(), made, static_cast<double>(made) / kEvents);
        Teardown();
    });
}
