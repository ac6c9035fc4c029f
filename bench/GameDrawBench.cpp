// The whole game's frame with drawing against the same frame headless, at 1280 x 720 on the
// software renderer: the game started on a fresh data folder, the engine's screen as the app
// gives it for a 1280 x 720 window (1920 high, its width from the window's aspect), one
// engine step then the presenter drawing the frame into a 1280 x 720 software target, against
// the engine step alone. Two frames a player spends time in, each a pair:
//
// - the level in battle: level 1 started as the play tests start it, by touches (the main
//   menu's start button, the shop turn of the level tests' scripted player, the shop page's
//   start-battle button), then kBattleFrames frames into its first battle. Every repetition
//   of either side starts the level anew from the main menu with the same seed and measures
//   the same kMeasuredFrames frames of that battle (the seed plays the same level the same
//   way), so the two sides step and draw the same frames. This is the frame the target
//   applies to.
// - the main menu, idle (its step is tiny, so its ratio says mostly what drawing costs).
//
// Prints both ratios (the battle's target 3), what the battle shows when its measured frames
// start and the heap allocations of drawing in 100 warm frames of each (and of drawing each of
// those frames again: what is left once its glyphs and pictures were seen).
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
#include "config/gen/Tables.h"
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
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/core/E_Phase.h"
#include "game/core/SaveDataModule.h"
#include "game/core/TeachSaveData.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/GameMode_BonusGame.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "present/Presenter.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/support/WidgetTaps.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr int kWidth = 1280, kHeight = 720;
// Into the battle before the measured frames, and the frames measured in each repetition.
constexpr int kBattleFrames = 200;
constexpr int kMeasuredFrames = 120;
// A seed with which the scripted player's level 1 runs its first battle past the frames
// measured.
constexpr uint32_t kSeed = 10;

enum class Scene { None, Menu, Battle };

struct Game {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<present::Presenter> presenter;
    Scene scene = Scene::None;
    // What the battle showed when its measured frames started.
    E_Phase phase = E_Phase::None;
    int enemies = 0;
};
std::unique_ptr<Game> game;

const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "korvo-bench-game-draw";
    return dir;
}

EGameModeType CurrentMode() {
    World* world = World::Current();
    GameModeBase<>* mode = world ? world->CurGameMode() : nullptr;
    return mode ? mode->GameModeType() : EGameModeType::None;
}

template <class Done>
bool StepUntil(Done done, int frames) {
    for (int i = 0; i < frames && !done(); ++i)
        engine::Engine::Step(kFrame);
    return done();
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "GameDrawBench: %s\n", what);
    std::exit(1);
}

// The main menu, settled, its pictures and glyphs drawn once.
void EnterMenu(Game& g) {
    if (CurrentMode() != EGameModeType::MainMenu) {
        UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
        UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
        World::Current()->ChangeGameMode(EGameModeType::MainMenu, false);
    }
    if (!StepUntil([] { return CurrentMode() == EGameModeType::MainMenu && !World::Current()->IsPause(); }, 600))
        Fail("the game did not come to the main menu");
    for (int i = 0; i < 60; ++i) {
        engine::Engine::Step(kFrame);
        g.presenter->DrawFrame();
    }
    g.scene = Scene::Menu;
}

// Level 1 from the main menu, by touches, kBattleFrames frames into its first battle.
void EnterBattle(Game& g) {
    if (CurrentMode() != EGameModeType::MainMenu) EnterMenu(g);
    engine::Random::InitState(kSeed);
    StepUntil([] { return UIModule::Instance()->GetPage<UIStartPage>() != nullptr; }, 60);
    // The power a start costs, refilled as a player's wait would (the repetitions start many levels).
    const auto& currencies = cfg::Tables::Instance().TblCurrency();
    const auto power = currencies.Inited() ? currencies.GetByType(cfg::E_Currency::Power) : nullptr;
    if (power) SaveDataModule::GameSave()->ModifyCurrency(power->Id, UIStartPage::kPowerCost);
    SaveDataModule::GameSave()->playerSelectedLv = 1;
    auto* start = UIModule::Instance()->GetPage<UIStartPage>();
    if (start == nullptr || start->btnStart.Get() == nullptr) Fail("the main menu shows no start button");
    pointer::Tap(pointer::CentreOf(start->btnStart.Get()), 0, kFrame);
    if (!StepUntil([] { return GameMode_BonusGame::Instance() && !World::Current()->IsPause(); }, 60))
        Fail("the start button did not start the level");
    leveltest::LevelPlayer player;
    if (!StepUntil(
            [] {
                return GameSys_GearMainLoop::CurPhase() == E_Phase::Main &&
                       UIModule::Instance()->GetPage<UI_BonusGameShopPage>() != nullptr &&
                       leveltest::LevelPlayer::IsOpen(E_UIPageType::UI_BonusGameShop);
            },
            300))
        Fail("the level's shop did not open");
    player.ShopTurn();
    // The start-battle button answers once the page has settled after the shop turn.
    for (int tries = 0; tries < 20 && GameSys_GearMainLoop::CurPhase() == E_Phase::Main; ++tries) {
        pointer::Tap(pointer::CentreOf(UIModule::Instance()->GetPage<UI_BonusGameShopPage>()->btnStartBattle.Get()),
                     0, kFrame);
        StepUntil([] { return GameSys_GearMainLoop::CurPhase() != E_Phase::Main; }, 10);
    }
    // The apples grow on the map one by one before the battle.
    if (!StepUntil([] { return GameSys_GearMainLoop::CurPhase() == E_Phase::Battle; }, 1200))
        Fail("the shop's start-battle button did not start the battle");
    for (int i = 0; i < kBattleFrames; ++i) {
        engine::Engine::Step(kFrame);
        if (i + 3 >= kBattleFrames) g.presenter->DrawFrame();  // what is new in sight arrives
    }
    g.phase = GameSys_GearMainLoop::CurPhase();
    g.enemies = static_cast<int>(BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P2).size());
    g.scene = Scene::Battle;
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
    if (!StepUntil([] { return CurrentMode() == EGameModeType::MainMenu; }, 600))
        Fail("the game did not load into the main menu");
    // A player who played the first tutorial, and whose adverts play to their end.
    SaveDataModule::TeachSave()->SetState(1, TeachSaveData::CompleteState);
    BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
        [](const std::string&, const std::string&, const lang::Action<bool>& closed) { closed(true); }));
    auto g = std::make_unique<Game>();
    g->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    g->renderer = SDL_CreateSoftwareRenderer(g->surface);
    SDL_SetRenderDrawBlendMode(g->renderer, SDL_BLENDMODE_BLEND);
    std::string error;
    g->presenter = present::Presenter::Create(g->renderer, error);
    if (!g->presenter) Fail(error.c_str());
    game = std::move(g);
    return *game;
}

void Teardown() {
    if (!game) return;
    game->presenter.reset();
    SDL_DestroyRenderer(game->renderer);
    SDL_FreeSurface(game->surface);
    game.reset();
    BonusAdvert::SetRequester({});
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(DataDir());
}

void BattleFrameDrawn(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    EnterBattle(g);
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        g.presenter->DrawFrame();
    }
    state.counters["triangles"] = static_cast<double>(g.presenter->lastFrameTriangles());
    state.counters["calls"] = static_cast<double>(g.presenter->lastFrameBatches());
}
BENCHMARK(BattleFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

void BattleFrameHeadless(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    EnterBattle(g);
    for (auto _ : state)
        engine::Engine::Step(kFrame);
}
BENCHMARK(BattleFrameHeadless)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

void MenuFrameDrawn(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    if (g.scene != Scene::Menu) EnterMenu(g);
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        g.presenter->DrawFrame();
    }
    state.counters["triangles"] = static_cast<double>(g.presenter->lastFrameTriangles());
    state.counters["calls"] = static_cast<double>(g.presenter->lastFrameBatches());
}
BENCHMARK(MenuFrameDrawn)->Unit(benchmark::kMicrosecond);

void MenuFrameHeadless(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Game& g = Build();
    if (g.scene != Scene::Menu) EnterMenu(g);
    for (auto _ : state)
        engine::Engine::Step(kFrame);
}
BENCHMARK(MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

// Heap allocations of drawing in 100 warm frames of the running scene, and of drawing each
// of those frames a second time (what is left once every glyph and picture was seen).
struct Allocations {
    long long drawing = 0;
    long long again = 0;
};
Allocations DrawingAllocations(Game& g) {
    Allocations a;
    for (int i = 0; i < 100; ++i) {
        engine::Engine::Step(kFrame);
        long long before = korvo_bench::Allocations();
        g.presenter->DrawFrame();
        a.drawing += korvo_bench::Allocations() - before;
        before = korvo_bench::Allocations();
        g.presenter->DrawFrame();
        a.again += korvo_bench::Allocations() - before;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("BattleFrameDrawn/iterations:" + std::to_string(kMeasuredFrames),
                            "BattleFrameHeadless/iterations:" + std::to_string(kMeasuredFrames),
                            "level 1 in battle, its frame drawn at 1280 x 720 (software) against it headless", "3");
        reporter.PrintRatio("MenuFrameDrawn", "MenuFrameHeadless",
                            "the main menu's frame drawn at 1280 x 720 (software) against it headless", "-");
        Game& g = Build();
        EnterBattle(g);
        std::printf("the battle's measured frames start in phase %d with %d enemies\n", static_cast<int>(g.phase),
                    g.enemies);
        const Allocations battle = DrawingAllocations(g);
        EnterMenu(g);
        const Allocations menu = DrawingAllocations(g);
        std::printf("heap allocations of drawing in 100 warm frames: battle %lld (each frame drawn again: %lld), "
                    "main menu %lld (again: %lld)\n",
                    battle.drawing, battle.again, menu.drawing, menu.again);
        Teardown();
    });
}
