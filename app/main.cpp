// The korvo executable: starts the engine headless and the game through its start scene,
// steps the requested frames and exits with a one-line summary, after a line naming the game
// mode the run entered last and the frame on which it got there. These end the run at once
// with their error on stderr and exit status 1: a start scene that cannot be built, a loading
// that fails (a missing asset, a broken table, broken emitter or formation data), a game
// mode that cannot be entered, and a task failure nobody handled (a page whose template is
// missing). Progress that could not be saved at the end is said on stderr, exit status 1.
#include <chrono>
#include <cstdint>
#include <memory>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/QuitSignals.h"
#include "channel/bridge/StandInHostSetup.h"
#include "content/GameCoreContent.h"
#include "content/RuntimeContent.h"
#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"
#include "engine/core/Task.h"
#include "extensions/EngineUtils.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/GameModeBase.h"
#include "framework/runtime/World.h"
#include "game/core/GameInstance.h"
#include "game/core/GameMode_Loading.h"
#include "engine/platform/Screen.h"
#include "present/Presenter.h"
#include "present/Window.h"
#include "present/audio/AudioOutput.h"

int main(int argc, char** argv) {
    app::InstallQuitSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "korvo: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options->logFile.empty() && !engine::LogConsole::SetLogFile(options->logFile)) {
        std::fprintf(stderr, "korvo: cannot open log file '%s'\n", options->logFile.c_str());
        return 2;
    }
    if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
    if (!options->assetsDir.empty()) engine::Application::SetDataPath(options->assetsDir);
    uint32_t seed = options->seedGiven
                        ? options->seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(static_cast<int32_t>(seed));
    if (!options->logFile.empty()) engine::Debug::Log("korvo: started, seed " + std::to_string(seed));

    // The window, when a display is there (or --window insists); without one, or without
    // what drawing needs, the run is headless as it always was.
    std::unique_ptr<present::Window> window;
    std::unique_ptr<present::Presenter> presenter;
    if (!options->headless && (options->window || present::DisplayNamed())) {
        present::WindowOptions windowOptions;
        windowOptions.width = options->width;
        windowOptions.height = options->height;
        windowOptions.software = options->software;
        // The game's layout is made for the engine's screen height; the window shows it scaled.
        windowOptions.screenHeight = engine::Screen::height();
        std::string why;
        window = present::Window::Open(windowOptions, why);
        if (window) {
            presenter = present::Presenter::Create(window->renderer(), why);
            if (!presenter) window.reset();
        }
        if (!window) {
            if (options->window) {
                std::fprintf(stderr, "korvo: --window: %s\n", why.c_str());
                return 2;
            }
            std::fprintf(stderr, "korvo: %s; running headless\n", why.c_str());
        }
    }
    // Sound goes with the window: without an audio device it says so once and stays silent.
    std::unique_ptr<present::AudioOutput> audio;
    if (window) audio = std::make_unique<present::AudioOutput>();
    // A window runs until it is closed, unless a frame count was given.
    const int64_t frames = window && !options->framesGiven ? INT64_MAX : options->frames;

    // The phone host is the stand-in: adverts play for a few frames, analytics go to the log.
    InstallStandInHost();

    KorvoContent::RegisterRuntimeContent();
    KorvoContent::RegisterGameCoreContent();
    EngineExtensions::EngineUtils::Initialize();
    // The mode entered: the mode the world holds after the latest mode change, and the frame
    // it happened in.
    EGameModeType modeReached = EGameModeType::None;
    int32_t modeFrame = 0;
    // The first fault that ends the run (beside a failed loading, which the loading keeps).
    std::optional<std::string> runFailure;
    auto fail = [&runFailure](std::string what) {
        if (!runFailure) runFailure = std::move(what);
    };
    KorvoEventSystem::On(FrameEvent::ChangeGameMode,
                         lang::Action<EGameModeType, EGameModeType>::Lambda([&](EGameModeType, EGameModeType to) {
                             const World* world = World::Current();
                             const GameModeBase<>* mode = world ? world->CurGameMode() : nullptr;
                             modeReached = mode ? mode->GameModeType() : EGameModeType::None;
                             modeFrame = engine::Time::frameCount();
                             if (modeReached != to) fail("the game mode " + ToString(to) + " cannot be entered");
                         }));
    {
        // The scene manager only logs the failure of a scene's builder.
        engine::LogCapture startLog(true);
        KorvoContent::StartGame();  // the start scene makes the game instance
        for (const std::string& error : startLog.Messages(engine::LogType::Error))
            if (error.rfind("Building scene ", 0) == 0) fail("the start scene cannot be built: " + error);
    }
    // A task failure nobody observed (a page that cannot be opened) is logged as the game
    // instance logs it, and ends the run.
    engine::Tasks::SetUnobservedExceptionHandler([&fail](const std::exception& e) {
        GameInstance::LogUnobservedTaskException(e);
        fail(e.what());
    });

    int64_t stepped = 0;
    while (stepped < frames && !engine::Application::IsQuitRequested() && app::QuitSignal() == 0 &&
           !GameMode_Loading::LastFailure() && !runFailure) {
        // The window's events become the next frame's input; the simulated frame time stays
        // the option's, so that a seed plays the same in a window (vsync paces the loop).
        if (window) window->PumpEvents();
        if (engine::Application::IsQuitRequested()) break;
        engine::Engine::Step(options->frameTime);
        ++stepped;
        if (window) {
            presenter->DrawFrame();
            window->Present();
            audio->Update();
        }
    }
    audio.reset();
    presenter.reset();
    window.reset();

    engine::Engine::SendApplicationQuit();
    const bool saved = engine::StoredSettings::Save();
    engine::HttpClient::Shutdown();
    if (const auto& failure = GameMode_Loading::LastFailure()) fail(*failure);
    if (runFailure)
        std::fprintf(stderr, "korvo: %s\n", runFailure->c_str());
    else
        std::printf("korvo: mode %s reached at frame %d\n", ToString(modeReached).c_str(), modeFrame);
    if (!saved)
        std::fprintf(stderr, "korvo: the progress of this run was not saved to %s (the log says why)\n",
                     engine::StoredSettings::FilePath().string().c_str());
    std::printf("korvo: %lld frames stepped, %.3f s simulated, seed %u\n", static_cast<long long>(stepped),
                engine::Time::timeAsDouble(), seed);
    const int status = app::RunExitStatus();
    return status == 0 && (runFailure || !saved) ? 1 : status;
}
