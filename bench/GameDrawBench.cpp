// The whole game's frame with drawing against the same frame headless: the game started on
// a fresh data folder and loaded into its main menu, the engine's screen as the app gives it
// for a 1280 x 720 window (1920 high, its width from the window's aspect), one engine step
// then the presenter drawing the frame into a 1280 x 720 software target, against the engine
// step alone. Both step the same running game, taking turns. Prints both, their ratio
// (target 3) and the heap allocations of 100 warm frames drawn.
//
// The software target is an SDL surface: no display is needed.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "content/RuntimeContent.h"
#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/World.h"
#include "present/Presenter.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr int kWidth = 1280, kHeight = 720;

struct Game {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<present::Presenter> presenter;
};
std::unique_ptr<Game> game;

const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvo-bench-game-draw";
    return dir;
}

Game& Build() {
    if (game) return *game;
    engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Error);
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    std::filesystem::remove_all(DataDir());
    engine::Application::SetPersistentDataPath(DataDir());
    engine::Random::InitState(7);
    const int32_t screenHeight = engine::Screen::height();
    engine::Screen::SetResolution(
        static_cast<int32_t>(std::lround(static_cast<double>(kWidth) * screenHeight / kHeight)), screenHeight);
    KorvoContent::RegisterRuntimeContent();
    KorvoContent::RegisterGameCoreContent();
    EngineExtensions::EngineUtils::Initialize();
    KorvoContent::StartGame();
    for (int i = 0; i < 600; ++i) {
        World* world = World::Current();
        if (world && world->CurGameMode() && world->CurGameMode()->GameModeType() == EGameModeType::MainMenu)
            break;
        engine::Engine::Step(kFrame);
    }
    auto g = std::make_unique<Game>();
    g->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    g->renderer = SDL_CreateSoftwareRenderer(g->surface);
    SDL_SetRenderDrawBlendMode(g->renderer, SDL_BLENDMODE_BLEND);
    std::string error;
    g->presenter = present::Presenter::Create(g->renderer, error);
    if (!g->presenter) {
        std::fprintf(stderr, "GameDrawBench: %s\n", error.c_str());
        std::exit(1);
    }
    for (int i = 0; i < 60; ++i) {  // the menu settles; its pictures and glyphs arrive
        engine::Engine::Step(kFrame);
        g->presenter->DrawFrame();
    }
    game = std::move(g);
    return *game;
}

void Teardown() {
    if (!game) return;
    game->presenter.reset();
    SDL_DestroyRenderer(game->renderer);
    SDL_FreeSurface(game->surface);
    game.reset();
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    std::filesystem::remove_all(DataDir());
}

void GameFrameDrawn(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        g.presenter->DrawFrame();
    }
    state.counters["triangles"] = static_cast<double>(g.presenter->lastFrameTriangles());
}
BENCHMARK(GameFrameDrawn)->Unit(benchmark::kMicrosecond);

void GameFrameHeadless(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Build();
    for (auto _ : state)
        engine::Engine::Step(kFrame);
}
BENCHMARK(GameFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("GameFrameDrawn", "GameFrameHeadless",
                            "the main menu's frame drawn at 1280 x 720 (software) against it headless", "3");
        Game& g = Build();
        long long drawing = 0;
        for (int i = 0; i < 100; ++i) {
            engine::Engine::Step(kFrame);
            const long long before = korvo_bench::Allocations();
            g.presenter->DrawFrame();
            drawing += korvo_bench::Allocations() - before;
        }
        std::printf("heap allocations of drawing in 100 warm frames: %lld\n", drawing);
        Teardown();
    });
}
