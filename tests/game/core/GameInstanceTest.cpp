// The game's start-up: the steps of the game instance in order, the modules in order, the
// loading steps, the debug tool, and the start scene of the executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "channel/Platform.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/StandInHostSetup.h"
#include "content/GameCoreContent.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/interop/HostInterop.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/GamePlayModule.h"
#include "framework/runtime/World.h"
#include "game/core/AdsUtils.h"
#include "game/core/GMTool.h"
#include "game/core/GameInstance.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/SaveDataModule.h"
#include "game/script/Cmpt_ScriptInit.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/TestDataDir.h"

namespace {

using Korvo::Channel::Analytics::TessalyDataAdapter;

// Starts the whole game from cleared static state and checks what start-up leaves behind: engine
// settings, platform, modules, analytics events, log lines and host calls. SetUp clears the
// statics and registers the content. A test that needs its own channel record calls UseChannel
// before StartGame, because the platform is chosen while the game instance is created. What holds
// right after StartGame is the state before the first frame; Step then runs the frames on which
// the modules and the loading mode appear.
class GameInstanceTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // These statics outlive a test in the same process, so they are cleared before anything is
        // registered or started.
        Reset();
        KorvoContent::RegisterGameCoreContent();
        dir_ = testsupport::TestDataDir("startup");
        // Files left by an interrupted run would otherwise be read as this player's saved data.
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        // Each event is kept as its name, a space and its JSON. One that arrives before the
        // adapter has started gets a suffix, so comparing the exact text also proves that start-up
        // starts the adapter first.
        TessalyDataAdapter::SetSink([this](const std::string& name, const nlohmann::ordered_json& params) {
            analytics.push_back(name + " " + params.dump() +
                                (TessalyDataAdapter::Instance().Started() ? "" : " (adapter not started)"));
        });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Reset();
        // The sink captured this fixture, so it has to go before the fixture is destroyed.
        TessalyDataAdapter::SetSink(nullptr);
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
    }
    // Also called in the middle of a test that starts the game twice, so it must not depend on
    // SetUp having just run.
    static void Reset() {
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
        Korvo::Channel::ChannelUtil::ResetForTests();
        Korvo::Channel::ChannelConfig::ResetInstance();
        TessalyDataAdapter::ResetInstanceForTests();
        AdsUtils::ResetForTests();
        engine::Input::Reset();
        engine::StoredSettings::ResetForTests();
        SaveDataModule::dirty = false;
    }
    // This build's channel record, with the debug tool on or off.
    static void UseChannel(bool gm,
                           Korvo::Channel::E_PlatformType platform = Korvo::Channel::E_PlatformType::Debug,
                           std::function<void(Korvo::Channel::ChannelConfig&)> more = nullptr) {
        // The factory copies its arguments and may run after this function has returned. Whatever
        // the more callback captures by reference must therefore live until the game has started.
        engine::AssetDatabase::RegisterAsset<
            Korvo::Channel::ChannelConfigAssets<Korvo::Channel::ChannelConfig>>(
            Korvo::Channel::ChannelConfig::ResourcesPath(), [gm, platform, more] {
                auto assets =
                    std::make_shared<Korvo::Channel::ChannelConfigAssets<Korvo::Channel::ChannelConfig>>();
                auto config = std::make_shared<Korvo::Channel::ChannelConfig>();
                config->GM = gm;
                config->platformType = platform;
                // Runs last, so it can also override the GM flag and the platform set above; a
                // null callback is skipped.
                if (more) more(*config);
                assets->configs.push_back(config);
                return assets;
            });
    }
    // Null when there is no instance or it is of another type, hence the checks for null before
    // most uses.
    static GameInstance* Instance() { return dynamic_cast<GameInstance*>(BaseGameInstance::Instance()); }

    std::vector<std::string> analytics;
    std::filesystem::path dir_;
};

// No frame is stepped here: everything checked must already hold when StartGame returns.
TEST_F(GameInstanceTest, CreationRunsTheStartUpSteps) {
    engine::LogCapture log;
    KorvoContent::StartGame();
    GameInstance* instance = Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(instance->gameObject()->scene().name(), "DontDestroyOnLoad");
    ASSERT_NE(Korvo::Channel::Platform::Instance(), nullptr);
    EXPECT_EQ(Korvo::Channel::Platform::Instance()->Type(), Korvo::Channel::E_PlatformType::Debug);
    EXPECT_TRUE(TessalyDataAdapter::Instance().Started());
    // A single event without the suffix: the adapter was started before the first loading step was
    // reported. The second step belongs to the first frame.
    EXPECT_EQ(analytics, (std::vector<std::string>{R"(loading_step {"step":"loading_page_show"})"}));
    EXPECT_EQ(instance->baseGameModules(), nullptr);  // the modules come on the first frame

    // The handler of unobserved task failures only logs.
    engine::Tasks::ReportUnobserved(std::make_exception_ptr(std::runtime_error("boom")));
    // The Chinese prefix means "uncaught exception" and is followed by the exception's own text.
    // The report returns normally, so a failed background task does not end the game.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "未捕获异常: boom"));
}

// The start scene names the game's script modules: they are set, in the game's order, before
// the game instance starts the loading, and the component that set them is gone.
TEST_F(GameInstanceTest, TheStartSceneSetsTheGamesScriptModules) {
    // Cleared first, so that the modules found below can only have been set by StartGame.
    Korvo::Script::ScriptModules::ResetForTests();
    KorvoContent::StartGame();
    ASSERT_TRUE(Korvo::Script::ScriptModules::IsSet());
    std::vector<std::string> set;
    for (const auto& module : Korvo::Script::ScriptModules::Modules())
        set.push_back(module->Name());
    std::vector<std::string> game;
    for (const auto& module : Korvo::Script::GameScriptModules())
        game.push_back(module->Name());
    // Comparing the name lists catches a missing, extra or swapped module.
    EXPECT_EQ(set, game);
    Step();
    engine::GameObject* host = engine::GameObject::Find("ScriptInit");
    ASSERT_NE(host, nullptr);
    // Checked after one frame: the host object stays in the scene and only the component is gone.
    EXPECT_EQ(host->GetComponent<Korvo::Script::Cmpt_ScriptInit>(), nullptr);
}

// The start scene carries the UI module (with its settings) and the gameplay module as
// children, so those two are found; the other four are created.
TEST_F(GameInstanceTest, TheFirstFrameAddsTheSixModulesInOrder) {
    KorvoContent::StartGame();
    // Remembered before the first frame, to be compared below with the module the instance really
    // uses.
    engine::GameObject* sceneGamePlay = engine::GameObject::Find("GameInstance/GamePlayModule");
    ASSERT_NE(sceneGamePlay, nullptr);
    Step();
    GameInstance* instance = Instance();
    ASSERT_NE(instance->baseGameModules(), nullptr);
    std::vector<std::string> names;
    for (const auto& module : *instance->baseGameModules())
        names.push_back(module.Get()->gameObject()->name());
    // The names show where a module came from: those with the suffix _DynamicInstance were
    // created, the two without it were found in the scene.
    EXPECT_EQ(names,
              (std::vector<std::string>{"GameSystemModule_DynamicInstance", "SoundModule_DynamicInstance",
                                        "UIModule", "SaveDataModule_DynamicInstance",
                                        "PrefabPoolModule_DynamicInstance", "GamePlayModule"}));
    // The module the scene put under the instance is the one used, not a second one.
    EXPECT_EQ(instance->gameObject()->GetComponentsInChildren<GamePlayModule>().size(), 1U);
    // Index 5 is the last of the six, the gameplay module; it must be the very component seen
    // before the frame.
    EXPECT_EQ((*instance->baseGameModules())[5].Get(), sceneGamePlay->GetComponent<GamePlayModule>());
    // The save module started its loads when it was added; the game record waits for loading.
    EXPECT_NE(SaveDataModule::SettingSave(), nullptr);
    EXPECT_EQ(SaveDataModule::GameSave(), nullptr);
    EXPECT_EQ(analytics, (std::vector<std::string>{R"(loading_step {"step":"loading_page_show"})",
                                                   R"(loading_step {"step":"see_gamescreen_succ"})"}));

    // The first mode asked for is the loading mode.
    Step(3);
    ASSERT_NE(World::Current(), nullptr);
    EXPECT_NE(World::Current()->GetGameMode<GameMode_Loading>(), nullptr);
}

TEST_F(GameInstanceTest, TheDebugToolComesOnceAndOnlyWhenTheChannelAsks) {
    for (bool gm : {false, true}) {
        // Both settings run in one test, so each turn repeats the work of SetUp. The reset drops
        // the registered content, which is why it is registered again before UseChannel and
        // StartGame.
        engine::Engine::Reset();
        runtimetest::ResetRuntime();
        Reset();
        KorvoContent::RegisterRuntimeContent();
        KorvoContent::RegisterGameCoreContent();
        UseChannel(gm);
        KorvoContent::StartGame();
        // Two frames, so a tool added anew on each of them would be counted twice.
        Step(2);
        GameInstance* instance = Instance();
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->transform()->GetComponentsInChildren<GMTool>().size(), gm ? 1U : 0U) << gm;
    }
}

// No platform exists here for this channel type. Start-up logs the error and stops before the
// first loading step, which a normal start has already sent by the time StartGame returns.
TEST_F(GameInstanceTest, AChannelWithoutAPlatformStopsTheStartUp) {
    UseChannel(false, Korvo::Channel::E_PlatformType::Google);
    engine::LogCapture log;
    KorvoContent::StartGame();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Platform instance is null !!! init fail !!!"));
    EXPECT_TRUE(analytics.empty());
}

// On the host facade the loading steps reach the host's common-event call in order; the
// channel's keys and secrets appear in no log line and no host call.
TEST_F(GameInstanceTest, TheLoadingStepsReachTheHostInOrderAndNoSecretLeaves) {
    host::SdkOptions options;
    options.analyticsFile.clear();
    // Installed before StartGame, so that the calls made during start-up are recorded too.
    StandInHostSetup setup = InstallStandInHost(options);
    // Distinctive texts, so that finding one in a log line or an argument cannot be chance.
    const std::vector<std::string> secrets{"app-secret-5Qx", "lunvik-key-8Zr", "tk-app-3Wm"};
    UseChannel(true, Korvo::Channel::E_PlatformType::Tessaly, [&](Korvo::Channel::ChannelConfig& config) {
        config.appSecret = secrets[0];
        config.lunvikKey = secrets[1];
        config.tkConfig.appId = secrets[2];
    });
    // The capture opens before the start, so the lines written while the platform is set up are
    // searched as well.
    engine::LogCapture log;
    KorvoContent::StartGame();
    Step(3);
    ASSERT_NE(Korvo::Channel::Platform::Instance(), nullptr);
    EXPECT_EQ(Korvo::Channel::Platform::Instance()->Type(), Korvo::Channel::E_PlatformType::Tessaly);
    std::vector<std::string> sent;
    for (const auto& call : setup.host->CallsTo("logCommonEvent"))
        sent.push_back(call.args.at(0).AsText());
    // The same two steps as in the other tests, here wrapped in one JSON text with the name and
    // the properties.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"event_name":"loading_step","properties":{"step":"loading_page_show"}})",
                        R"({"event_name":"loading_step","properties":{"step":"see_gamescreen_succ"}})"}));
    // Also shows that the capture holds the analytics lines, so the search below does not pass
    // merely because the log is empty.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "[analytics] {\"event_name\":\"loading_step\""));
    for (const std::string& secret : secrets) {
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
        // Looks at every recorded call, not just the analytics ones, since a key could also leave
        // through a set-up call.
        for (const auto& call : setup.host->Calls())
            for (const auto& arg : call.args)
                EXPECT_EQ(arg.ToString().find(secret), std::string::npos) << call.label;
    }
}

}  // namespace
