// The korvo executable: starts the engine headless and the game through its start scene,
// steps the requested frames and exits with a one-line summary.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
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

int main(int argc, char** argv) {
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
    uint32_t seed = options->seedGiven
                        ? options->seed
                        : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(static_cast<int32_t>(seed));

    KorvoContent::RegisterRuntimeContent();
    KorvoContent::RegisterGameCoreContent();
    EngineExtensions::EngineUtils::Initialize();
    KorvoContent::StartGame();  // the start scene makes the game instance

    int64_t stepped = 0;
    while (stepped < options->frames && !engine::Application::IsQuitRequested()) {
        engine::Engine::Step(options->frameTime);
        ++stepped;
    }

    engine::Engine::SendApplicationQuit();
    engine::StoredSettings::Save();
    engine::HttpClient::Shutdown();
    std::printf("korvo: %lld frames stepped, %.3f s simulated, seed %u\n", static_cast<long long>(stepped),
                engine::Time::timeAsDouble(), seed);
    return 0;
}
