// The channel start and the services of the platform facades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "channel/ChannelEvent.h"
#include "channel/ChannelUtil.h"
#include "channel/DebugAdAdapters.h"
#include "channel/DebugPlatform.h"
#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "framework/runtime/platform/SafeAreaSystem.h"
#include "channel/ShareAdapter.h"
#include "channel/ShortcutSystem.h"
#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "lang/Exceptions.h"
#include "tests/channel/ChannelTestSupport.h"

namespace {

using namespace Korvo::Channel;

class PlatformTest : public channeltest::ChannelTest {
protected:
    void SelectPlatform(int kind) {
        WriteAsset("Korvo/ChannelConfig/ChannelConfig", R"([{"platformType":)" + std::to_string(kind) + "}]");
    }
};

TEST_F(PlatformTest, EditorAndDebugChannelsStartTheDebugFacade) {
    for (int kind : {1, 2}) {
        ChannelUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        SelectPlatform(kind);
        int ready = 0;
        ChannelUtil::InitPlatform([&] { ++ready; });
        EXPECT_EQ(ready, 1);  // before InitPlatform returned
        Platform* platform = Platform::Instance();
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform, ChannelUtil::CurrentPlatform());
        EXPECT_EQ(platform->Type(), E_PlatformType::Debug);
        EXPECT_NE(dynamic_cast<DebugRewardAdAdapter*>(platform->RewardAd()), nullptr);
        EXPECT_NE(dynamic_cast<DebugInsertAdAdapter*>(platform->InsertAd()), nullptr);
        EXPECT_NE(dynamic_cast<EnginePlayerPrefs*>(platform->SaveSystem()), nullptr);
        EXPECT_NE(dynamic_cast<DebugShortcut*>(platform->Shortcut()), nullptr);
        EXPECT_NE(dynamic_cast<EngineSafeArea*>(platform->SafeArea()), nullptr);
        EXPECT_NE(platform->Vibration(), nullptr);
        EXPECT_EQ(RewardAdAdapter::Instance(), platform->RewardAd());
        EXPECT_EQ(&PlayerPrefsSystem::Current(), platform->SaveSystem());
        EXPECT_EQ(platform->version(), engine::Application::version());
    }
}

TEST_F(PlatformTest, AChannelWithoutAFacadeFailsTheStart) {
    struct Case {
        int kind;
        bool hostFactory;
    } cases[] = {{3, false}, {0, false}, {10, false}, {3, true}};
    for (const auto& c : cases) {
        ChannelUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        SelectPlatform(c.kind);
        if (c.hostFactory)
            ChannelUtil::SetHostPlatformFactory([] { return std::make_unique<DebugPlatform>(); });
        int ready = 0;
        try {
            ChannelUtil::InitPlatform([&] { ++ready; });
            ADD_FAILURE() << "kind " << c.kind;
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(
                e.what(),
                "Platform instance is null !!! init fail !!! please check ChannelUtil.InitPlatform!!!!");
        }
        EXPECT_EQ(ready, 0);
        EXPECT_EQ(Platform::Instance(), nullptr);
    }
}

TEST_F(PlatformTest, TheHostChannelStartsTheFacadeItsFactoryMakes) {
    SelectPlatform(10);
    ChannelUtil::SetHostPlatformFactory([] { return std::make_unique<DebugPlatform>(); });
    int ready = 0;
    ChannelUtil::InitPlatform([&] { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_NE(Platform::Instance(), nullptr);
}

TEST_F(PlatformTest, EngineStoredSettingsAnswerAtOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("korvo-platform-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::StoredSettings::ResetForTests();
    engine::Application::SetPersistentDataPath(dir);
    EnginePlayerPrefs prefs;
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_FALSE(prefs.HasKeyAsyns("k").GetResult());
    auto stored = prefs.SetStringAsyns("k", "v");
    EXPECT_TRUE(stored.IsCompletedSuccessfully());
    EXPECT_TRUE(prefs.HasKey("k"));
    EXPECT_EQ(prefs.GetStringAsyns("k").GetResult(), "v");
    engine::StoredSettings::ResetForTests();
    std::filesystem::remove_all(dir);
}

TEST_F(PlatformTest, SafeAreaIsAFractionOfTheScreen) {
    EngineSafeArea safeArea;
    engine::Screen::SetResolution(1000, 2000);
    engine::Screen::SetSafeArea(engine::Rect(0, 100, 1000, 1800));
    EXPECT_EQ(safeArea.GetSafeArea(), engine::Rect(0, 0.05F, 1, 0.9F));
    EXPECT_EQ(safeArea.GetMenuButtonBoundingClientRect(), engine::Rect(1, 1, 0, 0));
}

TEST_F(PlatformTest, ShortcutsAnswerAsTheirPlatformDoes) {
    std::vector<std::string> answers;
    auto record = [&](const char* what) {
        return lang::Action<bool>::Lambda([&answers, what](bool value) {
            answers.push_back(std::string(what) + (value ? " yes" : " no"));
        });
    };
    ShortcutSystem none;
    none.IsSupport(record("support"));
    none.ShortcutExist(record("exists"));
    none.CreateShortcut(record("create"));
    EXPECT_EQ(answers, (std::vector<std::string>{"support no", "exists yes", "create no"}));

    answers.clear();
    DebugShortcut debug;
    debug.IsSupport(record("support"));
    debug.ShortcutExist(record("exists"));
    debug.CreateShortcut(record("create"));
    EXPECT_EQ(answers, (std::vector<std::string>{"support yes"}));
    Step(9, 0.02F);  // 0.18 s
    EXPECT_EQ(answers.size(), 1U);
    Step(2, 0.02F);  // 0.22 s
    EXPECT_EQ(answers.back(), "exists no");
    Step(15, 0.02F);  // 0.52 s
    EXPECT_EQ(answers, (std::vector<std::string>{"support yes", "exists no", "create yes"}));
}

TEST_F(PlatformTest, LeavingTheGame) {
    engine::LogCapture log;
    DebugPlatform debug;
    debug.ExitGame();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    debug.Platform::ExitGame();  // the base cannot leave
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Platform not has exit game function. please overwrite"));
    debug.Vibration()->Vibrate(true);  // nothing to feel
}

class TestShare : public ShareTimeOut {
public:
    int shares = 0;

protected:
    void Share() override { ++shares; }
};

TEST_F(PlatformTest, ATimedShareCountsAfterMoreThanThreeSeconds) {
    for (const auto& [waited, expected] :
         std::vector<std::pair<int, std::string>>{{3000, "fail"}, {3100, "success"}}) {
        lang::Clock::SetForTests(lang::DateTime(2024, 1, 1), lang::TimeSpan::Zero);
        TestShare share;
        std::string result;
        share.ShareNoServer(lang::Action<>::Lambda([&] { result = "success"; }),
                            lang::Action<>::Lambda([&] { result = "fail"; }));
        EXPECT_EQ(share.shares, 1);
        lang::Clock::Advance(lang::TimeSpan::FromMilliseconds(waited));
        share.OnShow();
        EXPECT_EQ(result, expected) << waited;
        EXPECT_FALSE(share.onSuccess.IsEmpty());  // OnShow keeps the callbacks
        EXPECT_EQ(ShareAdapter::Instance(), &share);
    }
}

TEST_F(PlatformTest, DebugShareEndsThroughItsEventsAndDebugAdvertsWithoutAPageEndAtOnce) {
    DebugShareAdapter share;
    int shared = 0;
    share.ShareNoServer(lang::Action<>::Lambda([&] { ++shared; }), lang::Action<>::Lambda([] { FAIL(); }));
    EXPECT_EQ(share.RequestCount(), 1);
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);  // the callbacks are gone
    EXPECT_EQ(shared, 1);

    // Without a UI module the debug pages cannot open: the rewarded request ends as a load
    // failure at once (the game is not left waiting), and a late debug event grants nothing.
    engine::LogCapture log;
    DebugRewardAdAdapter reward;
    reward.InitRewardAd({});
    std::vector<std::string> calls;
    reward.onShowFinish.Add(lang::Action<>::Lambda([&] { calls.push_back("finish"); }));
    reward.onLoadFail.Add(lang::Action<>::Lambda([&] { calls.push_back("load fail"); }));
    reward.ShowRewardAd("ad", lang::Action<>::Lambda([&] { calls.push_back("reward"); }),
                        lang::Action<>::Lambda([&] { calls.push_back("fail"); }));
    EXPECT_EQ(reward.ShownAdIds(), (std::vector<std::string>{"ad"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "The debug rewarded-advert page could not be opened"));
    KorvoEventSystem::Emit(ChannelEvent::ShowDebugRewardAdSuccess);
    EXPECT_EQ(calls, (std::vector<std::string>{"load fail", "finish"}));

    // The debug interstitial whose page cannot open reports no opening and stays "opening"
    // until page 4010 closes; closing any other page, or 4010 when it was not opened by it,
    // does nothing.
    DebugInsertAdAdapter insert;
    int opened = 0;
    int closed = 0;
    insert.onOpen.Add(lang::Action<>::Lambda([&] { ++opened; }));
    insert.onClose.Add(lang::Action<>::Lambda([&] { ++closed; }));
    KorvoEventSystem::Emit(FrameEvent::ClosePage, E_UIPageType::UI_DebugInsertAdPage);  // not opened by it
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(insert.CheckInsertAd());
    insert.ShowInsertAd();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(insert.CheckInsertAd());
    KorvoEventSystem::Emit(FrameEvent::ClosePage, E_UIPageType::UI_DebugRewardAdPage);  // another page
    EXPECT_EQ(closed, 0);
    KorvoEventSystem::Emit(FrameEvent::ClosePage, E_UIPageType::UI_DebugInsertAdPage);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(insert.CheckInsertAd());
}

}  // namespace
