// Start-up: the whole loading sequence on the shipped content, headless, from the game
// instance's creation (the start scene, after the content is registered) to the first frame
// of the first mode, on a fresh data directory, against loading the same table texts alone (read from their
// files and handed to the tables) in the same run. The parts are measured by themselves: the tables (that
// peer), the records (the save module's loads of a first start and the channel record's save), the scripts
// (parsing the shipped scripts); the rest is what remains of the whole (canvas, language, red points, pages,
// scene, mode changes and frames).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/StandInHostSetup.h"
#include "config/Json.h"
#include "config/gen/Tables.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "content/RuntimeContent.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"
#include "extensions/EngineUtils.h"
#include "framework/runtime/World.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/SaveDataModule.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptUtil.h"

namespace {

using Clock = std::chrono::steady_clock;

// One per process: two runs side by side (a shared machine) must not clear each other's.
const std::filesystem::path& DataDir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("korvo-bench-startup-" + std::to_string(getpid()));
    return dir;
}

// Everything the process keeps between starts, back to nothing (the host bridge too: a new
// process starts it anew), and a fresh data directory.
void ResetProcess() {
    engine::Engine::Reset();
    KorvoContent::ResetGameStateForTests();
    ControllerRegistry::ResetForTests();
    std::filesystem::remove_all(DataDir());
    engine::Application::SetPersistentDataPath(DataDir());
    engine::Random::InitState(7);
}

EGameModeType CurrentMode() {
    World* world = World::Current();
    GameModeBase<>* mode = world ? world->CurGameMode() : nullptr;
    return mode ? mode->GameModeType() : EGameModeType::None;
}

void Startup(benchmark::State& state) {
    korvo_bench::Stamp(state);
    engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Error);
    int frames = 0;
    for (auto _ : state) {
        ResetProcess();
        // As the executable does before the game instance exists: the stand-in phone host,
        // which the game instance's bridge starts against.
        const StandInHostSetup host = InstallStandInHost();
        KorvoContent::RegisterRuntimeContent();
        KorvoContent::RegisterGameCoreContent();
        EngineExtensions::EngineUtils::Initialize();
        const Clock::time_point start = Clock::now();
        KorvoContent::StartGame();  // the start scene makes the game instance
        frames = 0;
        while (CurrentMode() != EGameModeType::MainMenu && frames < 100) {
            engine::Engine::Step(1.0F / 60.0F);
            ++frames;
        }
        engine::Engine::Step(1.0F / 60.0F);  // the first mode's first frame
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (CurrentMode() != EGameModeType::MainMenu || GameMode_Loading::LastFailure()) {
            state.SkipWithError("the loading did not reach the main menu");
            break;
        }
    }
    state.counters["frames"] = frames + 1;
    ResetProcess();
}

// The whole file in one read into a string of its size, as plain code reads a file it knows.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// The shipped table set's texts, read from their files and handed to the tables.
void TablesAlone(benchmark::State& state) {
    korvo_bench::Stamp(state);
    const std::filesystem::path root = std::filesystem::path(KORVO_SOURCE_DIR) / "assets";
    for (auto _ : state) {
        cfg::Tables::Instance().Reset();
        const Clock::time_point start = Clock::now();
        const cfg::Json listing = cfg::Json::parse(ReadFile(root / "Config/Tables/01.json"));
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& address : listing) {
            const std::string a = address.get<std::string>();
            pairs.emplace_back(a.substr(a.rfind('/') + 1), ReadFile(root / (a + ".json")));
        }
        cfg::Tables::Instance().InitTables(pairs);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    cfg::Tables::Instance().Reset();
}

// The save module of a first start: every record made fresh, the channel record saved.
void Records(benchmark::State& state) {
    korvo_bench::Stamp(state);
    engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Error);
    const std::filesystem::path root = std::filesystem::path(KORVO_SOURCE_DIR) / "assets";
    for (auto _ : state) {
        ResetProcess();
        // The game record's first start reads the global table.
        std::vector<std::pair<std::string, std::string>> pairs{
            {"tblglobal", ReadFile(root / "Config/Tables/01/tblglobal.json")},
            {"tblcurrency", ReadFile(root / "Config/Tables/01/tblcurrency.json")},
            {"tblplayerlevel", ReadFile(root / "Config/Tables/01/tblplayerlevel.json")}};
        cfg::Tables::Instance().InitTables(pairs);
        const Clock::time_point start = Clock::now();
        auto* module = engine::GameObject::Create("SaveDataModule")->AddComponent<SaveDataModule>();
        module->InitGameModule();
        module->LoadAllData();
        SaveDataModule::ChannelSave()->userGroup = 0;
        module->channelStrategy.SaveData();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ResetProcess();
}

// The shipped scripts parsed into the store.
void Scripts(benchmark::State& state) {
    korvo_bench::Stamp(state);
    engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Error);
    for (auto _ : state) {
        ResetProcess();
        Korvo::Script::ScriptUtil::InitScriptAssemblies(Korvo::Script::GameScriptModules());
        // The asset loader's first use after a reset reads the catalogue; in the start-up the
        // content's registration has done that before the game instance exists.
        engine::AssetDatabase::IsRegistered(Korvo::Script::ScriptUtil::ScriptsAddress);
        const Clock::time_point start = Clock::now();
        auto* list = engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(
            std::string(Korvo::Script::ScriptUtil::ScriptsAddress));
        Korvo::Script::ScriptUtil::Prewarm(*list);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    ResetProcess();
}

}  // namespace

BENCHMARK(Startup)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TablesAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Records)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Scripts)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("Startup/manual_time", "TablesAlone/manual_time",
                            "start-up to the first mode against loading the tables alone", "< 1.5");
        const double whole = reporter.Nanoseconds("Startup/manual_time");
        const double tables = reporter.Nanoseconds("TablesAlone/manual_time");
        const double records = reporter.Nanoseconds("Records/manual_time");
        const double scripts = reporter.Nanoseconds("Scripts/manual_time");
        if (whole > 0 && tables > 0 && records > 0 && scripts > 0) {
            using korvo_bench::RatioReporter;
            std::printf("start-up %s: tables %s, records %s, scripts %s, the rest %s\n",
                        RatioReporter::Readable(whole).c_str(), RatioReporter::Readable(tables).c_str(),
                        RatioReporter::Readable(records).c_str(), RatioReporter::Readable(scripts).c_str(),
                        RatioReporter::Readable(whole - tables - records - scripts).c_str());
        }
    });
}
