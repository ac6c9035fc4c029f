/*
 * Covers the small services of the runtime one by one: enum comparers, device rating, frame
 * counting, logging, random picks, timers, unit tags and the file tool. Most tests set up their
 * input, call the service and compare exact results; the frame counter and the timers are also
 * driven by Step() with a chosen frame length. The file tests share a fixture that points the
 * persistent data path at a fresh temporary directory, since the tool resolves its paths against
 * that setting. Faked device values and paths are global state and are reset after use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IOException.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "framework/runtime/ArrayHelper.h"
#include "framework/runtime/EngineLogSystem.h"
#include "framework/runtime/EnumComparers.h"
#include "framework/runtime/FPSAnalytics.h"
#include "framework/runtime/GameContracts.h"
#include "framework/runtime/GameSettingModule.h"
#include "framework/runtime/IOFileTool.h"
#include "framework/runtime/TimerModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/FileSizeLimit.h"

namespace {

class RuntimeServicesTest : public runtimetest::RuntimeTest {};

}  // namespace

TEST_F(RuntimeServicesTest, EnumComparersUseTheIntegerValue) {
    const UIPageTypeComparer pages;
    // The hash is the signed value of the enum itself, so a negative member gives a negative hash.
    EXPECT_EQ(pages.GetHashCode(E_UIPageType::Void), -1);
    EXPECT_EQ(pages.GetHashCode(E_UIPageType::UI_GamePlay), 20000);
    EXPECT_TRUE(pages.Equals(static_cast<E_UIPageType>(102), E_UIPageType::UI_CommonConfirmPage));
    EXPECT_FALSE(pages.Equals(E_UIPageType::None, E_UIPageType::Void));
    // The comparer is given twice because it serves both as the hash and as the equality of the
    // map.
    lang::Dictionary<EGameModeType, int, GameModeTypeComparer, GameModeTypeComparer> map;
    map.Add(EGameModeType::HoleDigging, 6);
    EXPECT_EQ(map[static_cast<EGameModeType>(6)], 6);
    EXPECT_EQ(WeaponStarTypeComparer().GetHashCode(EStarColor::Orange), 4);
}

TEST_F(RuntimeServicesTest, DevicePerformanceTiers) {
    struct Case {
        int32_t cores, mhz, memory, graphics;
        E_DevicePerformance expected;
    };
    // The limits are inclusive, and all four must hold. The first row sits exactly on them; the
    // others each miss one by a single unit, such as 2047 against 2048, while the rest are met.
    const Case cases[] = {
        {8, 2800, 6144, 2048, E_DevicePerformance::High}, {8, 2800, 6144, 2047, E_DevicePerformance::Low},
        {7, 3500, 8192, 4096, E_DevicePerformance::Low},  {8, 2799, 8192, 4096, E_DevicePerformance::Low},
        {8, 2800, 6143, 4096, E_DevicePerformance::Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameSettingModule::Rate(c.cores, c.mhz, c.memory, c.graphics), c.expected)
            << c.cores << " " << c.mhz << " " << c.memory << " " << c.graphics;
}

TEST_F(RuntimeServicesTest, DeviceSettingLogsTheDeviceThenRatesIt) {
    auto values = engine::SystemInfo::GetValues();
    values.processorCount = 8;
    values.processorFrequency = 3000;
    values.processorType = "Test CPU";
    values.systemMemorySize = 8192;
    values.graphicsMemorySize = 4096;
    values.graphicsDeviceName = "Test GPU";
    values.graphicsDeviceType = engine::GraphicsDeviceType::Vulkan;
    engine::SystemInfo::SetValues(values);
    auto* module = engine::GameObject::Create("Settings")->AddComponent<GameSettingModule>();
    EXPECT_EQ(module->devicePerformance, E_DevicePerformance::Low);  // unmeasured
    engine::LogCapture log;
    // 8 cores, 3000, 8192 and 4096 meet all four limits, so the rating rises from its initial Low
    // to High.
    module->InitGameModule();
    // The values are global, so they are put back before the checks. The module has stored its
    // rating and the log its lines, so nothing below reads them again.
    engine::SystemInfo::ResetForTests();
    EXPECT_EQ(module->devicePerformance, E_DevicePerformance::High);
    EXPECT_EQ(log.Messages(engine::LogType::Info),
              (std::vector<std::string>{
                  "SystemInfo.processorFrequency:3000", "SystemInfo.processorCount:8",
                  "SystemInfo.processorType:Test CPU", "SystemInfo.systemMemorySize:8192",
                  "SystemInfo.graphicsMemorySize:4096", "SystemInfo.graphicsDeviceName:Test GPU",
                  "SystemInfo.graphicsDeviceType:Vulkan"}));
}

TEST_F(RuntimeServicesTest, FrameCounterCountsLagAboveOneThirtiethAndResetsWhenEnabled) {
    auto* counter = engine::GameObject::Create("Fps")->AddComponent<FPSAnalytics>();
    // The float closest to one thirtieth. It is counted as a frame but not as lag, because the
    // comparison is strict; 0.034 is just above.
    counter->Count(0.033333335F);
    counter->Count(0.034F);
    EXPECT_EQ(counter->totalFrame, 2);
    EXPECT_EQ(counter->lagFrame, 1);
    counter->SetEnabled(false);
    EXPECT_EQ(counter->totalFrame, 2);  // disabling keeps the counts
    counter->SetEnabled(true);
    EXPECT_EQ(counter->totalFrame, 0);
    // Three frames of 0.05 are all above the limit. A total of 0.15 also shows that the time was
    // reset, as the two earlier counts would have added about 0.067.
    Step(3, 0.05F);
    EXPECT_EQ(counter->lagFrame, 3);
    EXPECT_FLOAT_EQ(counter->totalTime, 0.15F);
}

TEST_F(RuntimeServicesTest, EngineLogSystemWritesTaggedLinesAtTheirLevel) {
    engine::LogCapture log;
    EngineLogSystem logger;
    logger.Warn("Net", "slow");
    // Without a tag the message is written alone, with no empty brackets in front.
    logger.Error("bad");
    logger.Info("T", "x");
    EXPECT_EQ(log.Messages(engine::LogType::Warning), (std::vector<std::string>{"[Net] slow"}));
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"bad"}));
    EXPECT_EQ(log.Messages(engine::LogType::Info), (std::vector<std::string>{"[T] x"}));
}

TEST_F(RuntimeServicesTest, ArrayHelperRandomPicksWithTheEngineGeneratorAndFailsOnEmpty) {
    const std::vector<int> list = {10, 20, 30};
    engine::Random::InitState(5);
    const int first = ArrayHelper::Random(list);
    engine::Random::InitState(5);
    EXPECT_EQ(ArrayHelper::Random(list), first);
    // The expected index is drawn by hand from the same seed: one Range(0, 3) call for three
    // elements. An extra draw inside the helper, or another range, could change the pick.
    EXPECT_EQ(first, list[static_cast<std::size_t>([] {
                  engine::Random::InitState(5);
                  return engine::Random::Range(0, 3);
              }())]);
    EXPECT_THROW(ArrayHelper::Random(std::vector<int>{}), lang::IndexOutOfRangeException);
}

TEST_F(RuntimeServicesTest, TimerModuleRunsOnUnscaledTime) {
    auto* timers = engine::GameObject::Create("Timers")->AddComponent<TimerModule>();
    int fired = 0;
    const auto tick = lang::Action<>(timers, [&fired] { ++fired; });
    EXPECT_TRUE(timers->AddTimer(tick, 0.1F, 2));
    EXPECT_FALSE(timers->AddTimer(tick, 0.1F, 2));  // the callback is the key
    // At scale 0 the scaled time stands still, so the timer can fire only if it counts unscaled
    // time.
    engine::Time::SetTimeScale(0.0F);
    Step(10, 0.05F);
    // Ten frames of 0.05 make 0.5 seconds, enough for more than two intervals of 0.1, so the
    // repeat count is what stops it at 2.
    EXPECT_EQ(fired, 2);
}

namespace {

// The least a unit needs to be asked for its relation to another: a fixed tag and a side. The
// remaining members are fixed answers or do nothing.
class Unit : public Korvo::Game::IUnit {
public:
    explicit Unit(Korvo::E_Player side) : side_(side) {}
    // This bit lies apart from the relation bits 1, 2 and 4, so both parts stay visible: for an
    // ally the result is 0x102.
    int64_t Tag() const override { return 0x100; }
    Korvo::E_Player Player() const override { return side_; }
    void SetPlayer(Korvo::E_Player value) override { side_ = value; }
    std::string Id() const override { return "u"; }
    int32_t Uuid() const override { return 1; }
    bool Enable() const override { return true; }
    void SetEnable(bool) override {}
    engine::Vector3 Position() const override { return {}; }
    void SetPosition(const engine::Vector3&) override {}
    void Move() override {}
    void MoveTo(const engine::Vector3&) override {}
    engine::Vector3 Forward() const override { return {}; }
    void SetForward(const engine::Vector3&) override {}
    bool Alive() const override { return true; }

private:
    Korvo::E_Player side_;
};

}  // namespace

TEST_F(RuntimeServicesTest, UnitTagsCombineTheRelation) {
    Unit mine(Korvo::E_Player::P1), ally(Korvo::E_Player::P1), enemy(Korvo::E_Player::P2);
    // A unit asked about itself gets 1 alone, without its tag; the identity test has to come
    // before the comparison of sides, which would also match.
    EXPECT_EQ(mine.GetTagByActor(&mine), 1);
    EXPECT_EQ(mine.GetTagByActor(&ally), 0x100 | 2);
    EXPECT_EQ(mine.GetTagByActor(&enemy), 0x100 | 4);
    // With no actor the side passed in decides, here P2 against P1, so an enemy. The plain call
    // has no side to fall back on and throws.
    EXPECT_EQ(mine.GetTagByNullableActor(nullptr, Korvo::E_Player::P2), 0x100 | 4);
    EXPECT_THROW(mine.GetTagByActor(nullptr), lang::NullReferenceException);
}

namespace {

class FileToolTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-files-XXXXXX").string();
        // mkdtemp rewrites the X characters in place and creates the directory, so it needs a
        // writable buffer, and `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        engine::Application::SetPersistentDataPath(dir_);
    }
    void TearDown() override {
        engine::Application::ResetForTests();
        std::error_code ec;
        // The error_code overload reports trouble without throwing, so the base TearDown below
        // still runs.
        std::filesystem::remove_all(dir_, ec);
        RuntimeTest::TearDown();
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(FileToolTest, CreateFileMakesTheDirectoriesAndWriteRefreshWritesTheFile) {
    using Korvo::Game::IOFileTool;
    IOFileTool::CreateFile("a/b/c.txt");
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "a" / "b"));
    // CreateFile stops at the directories; the file appears with the first write, and reading it
    // before then gives an empty string.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a" / "b" / "c.txt"));
    EXPECT_EQ(IOFileTool::ReadFile("a/b/c.txt"), "");
    IOFileTool::CreateFileAndWriteRefresh("a/b/c.txt", "one");
    IOFileTool::CreateFileAndWriteRefresh("a/b/c.txt", "two");
    // The second write replaces the content and does not append to it.
    EXPECT_EQ(IOFileTool::ReadFile("a/b/c.txt"), "two");
}

TEST_F(FileToolTest, PathsOutsideTheDataDirectoryAreRefused) {
    using Korvo::Game::IOFileTool;
    const std::string outside = (dir_.parent_path() / "korvo-escape.txt").string();
    // An absolute path, a direct step up, and one hidden behind a directory: a/../../x.txt enters
    // `a`, returns, then climbs one level above the data directory.
    for (const std::string& path :
         {outside, std::string("../korvo-escape.txt"), std::string("a/../../x.txt"), std::string("")}) {
        EXPECT_THROW(IOFileTool::CreateFileAndWriteRefresh(path, "x"), lang::ArgumentException) << path;
        EXPECT_THROW(IOFileTool::ReadFile(path), lang::ArgumentException) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "x.txt"));
}

TEST_F(FileToolTest, LinksLeadingOutOfTheDataDirectoryAreRefused) {
    using Korvo::Game::IOFileTool;
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "korvo-outside-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path outside = pattern;
    engine::FileSystem::WriteAllText(outside / "secret.txt", "keep");
    fs::create_directory_symlink(outside, dir_ / "out");
    fs::create_symlink(outside / "secret.txt", dir_ / "secret");
    // The target does not exist, so a check that looks only at existing files would miss this link
    // and the write would create new.txt outside.
    fs::create_symlink(outside / "new.txt", dir_ / "dangling");
    fs::create_directories(dir_ / "a");
    // A relative target is resolved from the directory holding the link, so a/chain leads to out
    // and from there outside.
    fs::create_directory_symlink("../out", dir_ / "a" / "chain");  // a link to a link
    for (const char* path :
         {"out/secret.txt", "secret", "dangling", "out/new.txt", "out/sub/new.txt", "a/chain/secret.txt"}) {
        EXPECT_THROW(IOFileTool::ReadFile(path), lang::ArgumentException) << path;
        EXPECT_THROW(IOFileTool::CreateFile(path), lang::ArgumentException) << path;
        EXPECT_THROW(IOFileTool::CreateFileAndWriteRefresh(path, "x"), lang::ArgumentException) << path;
    }
    EXPECT_EQ(engine::FileSystem::ReadAllText(outside / "secret.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    // Refusal has to come before directories are made, or CreateFile would already have left `sub`
    // behind the link.
    EXPECT_FALSE(fs::exists(outside / "sub"));

    // A link that stays inside is followed.
    fs::create_directory_symlink(dir_ / "a", dir_ / "alias");
    IOFileTool::CreateFileAndWriteRefresh("alias/f.txt", "inside");
    EXPECT_EQ(IOFileTool::ReadFile("a/f.txt"), "inside");
    std::error_code ec;
    // This directory is not below dir_, so TearDown would not remove it.
    fs::remove_all(outside, ec);
}

TEST_F(FileToolTest, AFailedWriteKeepsTheOldFile) {
    using Korvo::Game::IOFileTool;
    IOFileTool::CreateFileAndWriteRefresh("save/data.json", "old contents");
    {
        // The limit lasts for this block only. 8192 characters cannot fit, so the write fails
        // partway, and the checks below run with the limit lifted.
        testsupport::ScopedFileSizeLimit full(4);
        EXPECT_THROW(IOFileTool::CreateFileAndWriteRefresh("save/data.json", std::string(8192, 'n')),
                     engine::IOException);
    }
    EXPECT_EQ(IOFileTool::ReadFile("save/data.json"), "old contents");
    // The failed attempt must leave no partial file beside the old one either.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "save" / "data.json.tmp"));
}
