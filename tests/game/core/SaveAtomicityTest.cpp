// A save of all records is atomic: a child process saves in a loop and is killed with
// SIGKILL at varying moments; after each kill the store holds every record of one
// generation, readable, and never older than a save the child had finished.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "channel/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategyText.h"
#include "game/core/SaveDataModule.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPlatform.h"

extern char** environ;

namespace {

constexpr const char* kDirVariable = "KORVO_SAVE_KILL_DIR";
constexpr const char* kPipeVariable = "KORVO_SAVE_KILL_FD";

// Every record of the save of all records carries the generation in one field.
void StampGeneration(int32_t gen) {
    GameSaveData& game = *SaveDataModule::GameSave();
    game.playerUnlockedLv = gen;
    game.levelStars.assign(200, gen);
    SaveDataModule::TempSave()->level = gen;
    SaveDataModule::ChannelSave()->userGroup = gen;
    SaveDataModule::SettingSave()->selectedLanguage = gen;
    SaveDataModule::TeachSave()->GetReward = gen;
    SaveDataModule::SignInSave()->signInDays = gen;
    SaveDataModule::RewardWallSave()->NextRefreshTime = gen;
    SaveDataModule::TaskSave()->KillMonster = gen;
    SaveDataModule::ShopSave()->totalShopBoxExp = gen;
    SaveDataModule::LevelSave()->lvRewardDatas = {LvRewardData{gen, E_LvRewardType::CanReward}};
}

template <class T, class F>
void ReadGeneration(engine::SettingsStore& store, const std::string& key, F field,
                    std::vector<int64_t>& gens) {
    if (!store.HasKey(key)) return;
    T record;
    DataStrategyText::Read(store.GetString(key), record);  // throws when torn
    gens.push_back(field(record));
}

// The generations of the records in the store (empty before the first save).
std::vector<int64_t> StoredGenerations(const std::filesystem::path& file) {
    engine::SettingsStore store(file);
    EXPECT_TRUE(store.MovedAsideTo().empty()) << "the store was unreadable";
    std::vector<int64_t> gens;
    ReadGeneration<GameSaveData>(
        store, "GameData", [](auto& r) { return r.playerUnlockedLv; }, gens);
    ReadGeneration<TempSaveData>(
        store, "TempData", [](auto& r) { return r.level; }, gens);
    ReadGeneration<ChannelSaveData>(
        store, "ChannelData", [](auto& r) { return r.userGroup; }, gens);
    ReadGeneration<SettingSaveData>(
        store, "SettingData", [](auto& r) { return r.selectedLanguage; }, gens);
    ReadGeneration<TeachSaveData>(
        store, "TeachData", [](auto& r) { return r.GetReward; }, gens);
    ReadGeneration<SignInSaveData>(
        store, "SignInSaveData", [](auto& r) { return r.signInDays; }, gens);
    ReadGeneration<RewardWallSaveData>(
        store, "RewardWallSaveData", [](auto& r) { return r.NextRefreshTime; }, gens);
    ReadGeneration<TaskSaveData>(
        store, "TaskData", [](auto& r) { return r.KillMonster; }, gens);
    ReadGeneration<ShopSaveData>(
        store, "shopData", [](auto& r) { return r.totalShopBoxExp; }, gens);
    ReadGeneration<LevelSaveData>(
        store, "LevelData", [](auto& r) { return int64_t{r.lvRewardDatas.at(0).RewardId}; }, gens);
    return gens;
}

// The child's stored settings tell the parent of every record handed to the store (-1), so
// that the parent can kill the child in the middle of a save of all records.
class ReportingPrefs : public Korvo::Channel::EnginePlayerPrefs {
public:
    explicit ReportingPrefs(int fd) : fd_(fd) {}
    engine::Task<void> SetStringAsyns(const std::string& key, const std::string& str) override {
        const int32_t message = -1;
        if (write(fd_, &message, sizeof message) != static_cast<ssize_t>(sizeof message)) _exit(3);
        return EnginePlayerPrefs::SetStringAsyns(key, str);
    }

private:
    int fd_;
};

// The child: loads what the last run left, then saves a new generation again and again,
// telling the parent of each finished save (its generation). Run only by the test below.
class SaveKillChild : public EngineTest {};

TEST_F(SaveKillChild, DISABLED_SavesUntilKilled) {
    const char* dir = std::getenv(kDirVariable);
    const char* pipe = std::getenv(kPipeVariable);
    ASSERT_TRUE(dir && pipe);
    const int fd = std::atoi(pipe);
    engine::Application::SetPersistentDataPath(dir);
    ReportingPrefs prefs(fd);
    testsupport::TestPlatform platform(&prefs);
    auto* module = engine::GameObject::Create("SaveDataModule")->AddComponent<SaveDataModule>();
    module->InitGameModule();
    module->LoadAllData();
    int32_t gen = SaveDataModule::GameSave()->playerUnlockedLv;
    // A first run has no records yet: its first loads count as generation 1.
    for (;;) {
        ++gen;
        StampGeneration(gen);
        module->SaveAllData();
        if (write(fd, &gen, sizeof gen) != static_cast<ssize_t>(sizeof gen)) _exit(3);
    }
}

TEST(SaveAtomicityTest, AKilledSaveLeavesOneWholeGeneration) {
    const auto dir = std::filesystem::temp_directory_path() / ("korvo-save-kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();

    uint32_t random = 0x2545F491u;  // fixed seed: how many saves to wait for before each kill
    int64_t acknowledged = 0;
    int rounds = 0;
    const auto start = std::chrono::steady_clock::now();
    while (rounds < 48 && std::chrono::steady_clock::now() - start < std::chrono::seconds(40)) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(std::string(kDirVariable) + "=" + dir.string());
        env.push_back(std::string(kPipeVariable) + "=" + std::to_string(fds[1]));
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=SaveKillChild.DISABLED_SavesUntilKilled";
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::vector<char*> argv = {const_cast<char*>(exe.c_str()), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);

        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        // Messages to wait for: records handed to the store (-1) and finished saves (their
        // generation); 0 kills the child while it loads or makes its records.
        const int wait = static_cast<int>(random % 40);
        for (int i = 0; i < wait; ++i) {
            int32_t message = 0;
            if (read(fds[0], &message, sizeof message) != static_cast<ssize_t>(sizeof message)) break;
            acknowledged = std::max<int64_t>(acknowledged, message);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself: " << status;

        std::vector<int64_t> gens;
        try {
            gens = StoredGenerations(dir / "settings.db");
        } catch (const std::exception& e) {
            FAIL() << "round " << rounds << ": a record does not read: " << e.what();
        }
        if (acknowledged > 0) {
            ASSERT_EQ(gens.size(), 10U) << "round " << rounds;
        }
        for (int64_t gen : gens) {
            ASSERT_EQ(gen, gens.front()) << "round " << rounds << ": records of two generations";
            ASSERT_GE(gen, acknowledged) << "round " << rounds << ": a finished save was lost";
        }
        ++rounds;
    }
    EXPECT_GE(rounds, 24);
    EXPECT_GT(acknowledged, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
