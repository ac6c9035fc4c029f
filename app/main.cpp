// The korvo executable: starts the engine headless and the game through its start scene,
// steps the requested frames and exits with a one-line summary, after a line naming the game
// mode the run reached and the frame on which it got there. A loading that fails (a missing
// asset, a broken table) ends the run at once with its error and exit status 1.
#include <chrono>
#include <cstdio>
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
#include "extensions/EngineUtils.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "game/core/GameMode_Loading.h"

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

    // The phone host is the stand-in: adverts play for a few frames, analytics go to the log.
    InstallStandInHost();

    KorvoContent::RegisterRuntimeContent();
    KorvoContent::RegisterGameCoreContent();
    EngineExtensions::EngineUtils::Initialize();
    // The mode reached: the target of the latest mode change, and the frame it happened in.
    EGameModeType modeReached = EGameModeType::None;
    int32_t modeFrame = 0;
    KorvoEventSystem::On(FrameEvent::ChangeGameMode, lang::Action<EGameModeType, EGameModeType>::Lambda(
                                                         [&](EGameModeType, EGameModeType to) {
                                                             modeReached = to;
                                                             modeFrame = engine::Time::frameCount();
                                                         }));
    KorvoContent::StartGame();  // the start scene makes the game instance

    int64_t stepped = 0;
    while (stepped < options->frames && !engine::Application::IsQuitRequested() && app::QuitSignal() == 0 &&
           !GameMode_Loading::LastFailure()) {
        engine::Engine::Step(options->frameTime);
        ++stepped;
    }

    engine::Engine::SendApplicationQuit();
    engine::StoredSettings::Save();
    engine::HttpClient::Shutdown();
    if (const auto& failure = GameMode_Loading::LastFailure())
        std::fprintf(stderr, "korvo: %s\n", failure->c_str());
    else
        std::printf("korvo: mode %s reached at frame %d\n", ToString(modeReached).c_str(), modeFrame);
    std::printf("korvo: %lld frames stepped, %.3f s simulated, seed %u\n", static_cast<long long>(stepped),
                engine::Time::timeAsDouble(), seed);
    const int status = app::RunExitStatus();
    return status == 0 && GameMode_Loading::LastFailure() ? 1 : status;
}
