// Saving the player's records: SaveAllData of a full set (a game record with 50 currencies
// and 200 cards, 100 tasks, the other records as a new game has them) against a peer that
// serialises the same records with the JSON library (nlohmann's serializer over the records
// as JSON values, built once from the saved texts) straight into one reused string and
// writes each text through the same store, both ending in one commit of the store, in the
// same run. The store commits into its write-ahead log without a disk sync (a killed process
// keeps the commit; the log is synced at checkpoints), so a second pair also syncs the log
// after each save, as a durable commit would. A third pair leaves the device write out (both
// keep their changes in the store's memory), so that the cost of making the texts shows by
// itself.
// The program also counts the allocations of one SaveAllData, which do not grow with the
// number of fields.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategy.h"
#include "game/core/SaveDataModule.h"

namespace {

const char* const kSavedKeys[] = {"GameData",  "TempData",       "ChannelData",        "SettingData",
                                  "TeachData", "SignInSaveData", "RewardWallSaveData", "TaskData",
                                  "shopData",  "LevelData"};

struct Fixture {
    std::filesystem::path dir;
    SaveDataModule* module = nullptr;
    std::vector<std::pair<std::string, std::string>> texts;

    Fixture() {
        engine::LogConsole::SetMinimumEchoLevel(engine::LogType::Warning);
        engine::Engine::Reset();
        dir = std::filesystem::temp_directory_path() / "korvo-bench-save";
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir);
        module = engine::GameObject::Create("SaveDataModule")->AddComponent<SaveDataModule>();
        module->InitGameModule();
        module->LoadAllData();
        GameSaveData& game = *SaveDataModule::GameSave();
        for (int32_t id = 0; id < 50; ++id)
            game.ModifyCurrency(1000 + id, 10 * id + 1);
        for (int32_t id = 0; id < 200; ++id)
            game._instance[0][id] = ResSave(cfg::E_ResType::Card, id, id % 7, id * 3, -1);
        TaskSaveData& tasks = *SaveDataModule::TaskSave();
        for (int32_t i = 0; i < 100; ++i) {
            const std::string id = "Task_Daily_" + std::to_string(i);
            tasks.taskRecordDataDic.Set(id, TaskRecordData{id, i % 5, i * 2, i % 3 == 0});
        }
        module->SaveAllData();
        for (const char* key : kSavedKeys)
            texts.emplace_back(key, engine::StoredSettings::GetString(key));
    }
    ~Fixture() {
        engine::StoredSettings::ResetForTests();
        engine::Engine::Reset();
        std::filesystem::remove_all(dir);
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void SaveAllData(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Fixture& f = TheFixture();
    for (auto _ : state)
        f.module->SaveAllData();
}

// The store's write-ahead log synced to the disk (made by the fixture's first save).
void SyncLog() {
    static const int fd = ::open((engine::StoredSettings::FilePath().string() + "-wal").c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) ::fdatasync(fd);
}

void SaveAllDataSynced(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Fixture& f = TheFixture();
    for (auto _ : state) {
        f.module->SaveAllData();
        SyncLog();
    }
}

// The records as the JSON library holds them, made once from the saved texts.
const std::vector<std::pair<std::string, nlohmann::ordered_json>>& Records() {
    static const auto records = [] {
        std::vector<std::pair<std::string, nlohmann::ordered_json>> out;
        for (const auto& [key, text] : TheFixture().texts)
            out.emplace_back(key, nlohmann::ordered_json::parse(text));
        return out;
    }();
    return records;
}

// Each record serialised by the JSON library into one reused string, then stored.
void SerialiseAndStore() {
    static std::string text;
    for (const auto& [key, record] : Records()) {
        text.clear();
        nlohmann::detail::serializer<nlohmann::ordered_json> out(
            nlohmann::detail::output_adapter<char, std::string>(text), ' ');
        out.dump(record, false, false, 0);
        engine::StoredSettings::SetString(key, text);
    }
}

void StraightWrite(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Records();
    for (auto _ : state) {
        SerialiseAndStore();
        engine::StoredSettings::Save();
    }
}

void StraightWriteSynced(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Records();
    for (auto _ : state) {
        SerialiseAndStore();
        engine::StoredSettings::Save();
        SyncLog();
    }
}

void SaveAllDataInMemory(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Fixture& f = TheFixture();
    DataStrategySaveBatch deferDeviceWrite;
    for (auto _ : state)
        f.module->SaveAllData();
}

void StraightWriteInMemory(benchmark::State& state) {
    korvo_bench::Stamp(state);
    Records();
    for (auto _ : state)
        SerialiseAndStore();
}

BENCHMARK(SaveAllData)->Unit(benchmark::kMicrosecond);
BENCHMARK(StraightWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAllDataSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(StraightWriteSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAllDataInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(StraightWriteInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return korvo_bench::RunBenchmarks(argc, argv, [](const korvo_bench::RatioReporter& reporter) {
        reporter.PrintRatio("SaveAllData", "StraightWrite",
                            "SaveAllData against the JSON library's serialiser and the same store, committed "
                            "to its log without a disk sync",
                            "at most 2");
        reporter.PrintRatio("SaveAllDataSynced", "StraightWriteSynced",
                            "SaveAllData against the same, each save's log synced to the disk", "-");
        reporter.PrintRatio("SaveAllDataInMemory", "StraightWriteInMemory",
                            "SaveAllData without the device write, against the same without the disk sync", "-");
        Fixture& f = TheFixture();
        std::size_t bytes = 0;
        for (const auto& [key, text] : f.texts)
            bytes += text.size();
        DataStrategySaveBatch deferDeviceWrite;
        f.module->SaveAllData();  // warm: each strategy's text buffer has its size
        const long long before = korvo_bench::Allocations();
        f.module->SaveAllData();
        std::printf(
            "allocations of one SaveAllData without the device write: %lld (ten records, %zu bytes of "
            "text)\n",
            korvo_bench::Allocations() - before, bytes);
    });
}
