// A whole level simulated headless: level 1 of the shipped content, all of its waves, played
// by the scripted player of the level tests from the start of the gameplay mode to the
// settlement, at a fixed 60 engine steps per simulated second with nothing rendered. The
// game is started and loaded into the main menu before the clock runs; each iteration plays
// the level once more from the main menu.
//
// Prints the median over the levels played of each level's simulated seconds per wall-clock
// second (the goal: at least 1,000 times real time) with their range and the count, also as a ratio line of a second of real time against the wall time of a simulated
// second, and the process's peak memory (getrusage).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "content/RuntimeContent.h"
#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/World.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/GameMode_BonusGame.h"
#include "tests/game/modes/LevelPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = leveltest::LevelPlayer::kStep;
constexpr int32_t kLevel = 1;
constexpr float kMaxLevelSeconds = 1800.0F;
// Every iteration plays the same level: the same draws, picks and hits. With the shipped start
// gold the scripted player (no cleverer than its few rules) wins level 1 for a few seeds only
// (of 1 to 13, only 10 with the shipped tables as they stand); this is one of them.
constexpr uint32_t kSeed = 10;

// Every level played: its simulated seconds and its wall-clock seconds.
std::vector<std::pair<double, double>> g_levels;

const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvo-bench-level";
    return dir;
}

EGameModeType CurrentMode() {
    World* world = World::Current();
    GameModeBase<>* mode = world ? world->CurGameMode() : nullptr;
    return mode ? mode->GameModeType() : EGameModeType::None;
}

// Steps until `done` answers true, at most `frames` steps; the steps taken, or -1.
template <class Done>
int32_t StepUntil(Done done, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        if (done()) return i;
        engine::Engine::Step(kStep);
    }
    return done() ? frames : -1;
}

// The game started as the executable starts it, on a fresh data directory, into the main
// menu; every advert watched.
bool StartGame() {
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
    if (StepUntil([] { return CurrentMode() == EGameModeType::MainMenu; }, 600) < 0) return false;
    BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
        [](const std::string&, const std::string&, const lang::Action<bool>& closed) { closed(true); }));
    return true;
}

void StopGame() {
    BonusAdvert::SetRequester({});
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(DataDir());
}

// One level from the main menu to its settlement and back to the menu; the simulated seconds
// of the level, or a negative value when it did not end in a win.
double PlayLevel(double& wallSeconds) {
    SaveDataModule::GameSave()->playerSelectedLv = kLevel;
    engine::Random::InitState(kSeed);
    const Clock::time_point start = Clock::now();
    World::Current()->ChangeGameMode(EGameModeType::GamePlay, false);
    const int32_t entering =
        StepUntil([] { return GameMode_BonusGame::Instance() && !World::Current()->IsPause(); }, 60);
    leveltest::LevelPlayer player;
    const bool ended = entering >= 0 && player.PlayLevel(kMaxLevelSeconds);
    wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const bool won = ended && GameSys_GearMainLoop::Instance() &&
                     GameSys_GearMainLoop::Instance()->GameResult() == E_GameResult::Win;
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
    World::Current()->ChangeGameMode(EGameModeType::MainMenu, false);
    StepUntil([] { return CurrentMode() == EGameModeType::MainMenu && !World::Current()->IsPause(); }, 120);
    if (!won) return -1.0;
    return static_cast<double>(entering + player.steps) * kStep;
}

void WholeLevel(benchmark::State& state) {
    korvo_bench::Stamp(state);
    if (!StartGame()) {
        state.SkipWithError("the game did not load into the main menu");
        StopGame();
        return;
    }
    for (auto _ : state) {
        double wall = 0.0;
        const double simulated = PlayLevel(wall);
        if (simulated < 0.0) {
            state.SkipWithError("the scripted player did not win the level");
            break;
        }
        state.SetIterationTime(wall);
        g_levels.emplace_back(simulated, wall);
    }
    std::vector<double> simulated, speed;
    for (const auto& [sim, wall] : g_levels) {
        simulated.push_back(sim);
        speed.push_back(sim / wall);
    }
    state.counters["simulated_s"] = simulated.empty() ? 0.0 : korvo_bench::Median(simulated);
    state.counters["x_real_time"] = speed.empty() ? 0.0 : korvo_bench::Median(speed);
    StopGame();
}
BENCHMARK(WholeLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter&) {
        if (!g_levels.empty()) {
            // Medians over the levels played, each level's own speed (no cumulative mean).
            std::vector<double> simulated, wall, speed, wallPerSimulated;
            for (const auto& [sim, w] : g_levels) {
                simulated.push_back(sim);
                wall.push_back(w);
                speed.push_back(sim / w);
                wallPerSimulated.push_back(w / sim);
            }
            const std::size_t n = g_levels.size();
            const double medianSimulated = korvo_bench::Median(simulated), medianWall = korvo_bench::Median(wall);
            const double medianWallPerSimulated = korvo_bench::Median(wallPerSimulated);
            const double medianSpeed = korvo_bench::Median(speed);
            std::printf(
                "level %d, all waves, played %zu times: %.1f simulated s in %.3f wall s (medians); %.0f "
                "simulated s per wall s (median, range %.0f-%.0f; goal: at least 1,000)\n",
                kLevel, n, medianSimulated, medianWall, medianSpeed, speed.front(), speed.back());
            korvo_bench::RatioReporter::PrintLine(
                "level simulated headless: a second of real time against the wall "
                "time of a simulated second",
                1e9, medianWallPerSimulated * 1e9, speed, "at least 1000");
        }
        rusage usage{};
        if (getrusage(RUSAGE_SELF, &usage) == 0)
            std::printf("peak memory (max resident set): %.1f MB\n",
                        static_cast<double>(usage.ru_maxrss) / 1024.0);
    });
}
