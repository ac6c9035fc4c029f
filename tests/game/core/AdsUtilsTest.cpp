// The advert helpers on the host facade: the rewarded flow end to end through the stand-in
// host, the requests that cannot start, the free-advert switch, the interstitial cool-down.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "channel/TessalyAdAdapters.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/sound/SoundSettings.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/core/HostGameTestSupport.h"

namespace {

using engine::LogCapture;
using engine::LogType;
using host::ScriptedAnswer;
using Korvo::Channel::InsertAdAdapter;
using Korvo::Channel::RewardAdAdapter;

// Drives the advert helpers in a started game and checks what the caller hears and what state the
// game is left in. A test calls StartGame, requests an advert through Open or ShowInsertAD, then
// steps frames so that the host's callbacks can arrive. The fixture gathers grants, completion
// calls, tips and shown events in its own fields, while the host records the calls and reports
// made to it. The advert helpers keep static state, so tests that need another configuration reset
// it and initialise it again.
class AdsUtilsTest : public gamecoretest::HostGameTest {
protected:
    void SetUp() override {
        HostGameTest::SetUp();
        KorvoEventSystem::On(FrameEvent::ShowTips,
                             lang::Action<std::string, float>::Lambda(
                                 [this](const std::string& text, float) { tips.push_back(text); }));
        KorvoEventSystem::On(E_CustomEvent::OnAdShowSuccess,
                             lang::Action<bool>::Lambda([this](bool ok) { adShown.push_back(ok); }));
    }
    // The answers are captured by reference, so the vector must outlive the advert. The extra
    // action runs after the answer is stored; if it throws, the answer is still on record.
    void Open(std::vector<bool>& answers, const lang::Action<bool>& extra = nullptr) {
        AdsUtils::OpenAds("ReviveAd", "", lang::Action<bool>::Lambda([&answers, extra](bool granted) {
                              answers.push_back(granted);
                              if (!extra.IsEmpty()) extra.Invoke(granted);
                          }),
                          "value", lang::Action<>::Lambda([this] { ++completes; }));
    }
    // Nothing the rewarded advert turned on is left on.
    void ExpectGameBack() const {
        // A rewarded advert holds three things: the showing flag, the world pause and the click
        // block. They are checked together because any one left on would block later play or later
        // adverts.
        EXPECT_FALSE(AdsUtils::RewardAdShowing());
        EXPECT_FALSE(world->IsPause());
        EXPECT_FALSE(LoadingBlock::IsBlock());
    }
    std::vector<nlohmann::ordered_json> AdsPv() const {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& event : HostEvents())
            if (event["event_name"] == "show_ads_pv") found.push_back(event["properties"]);
        return found;
    }

    std::vector<bool> closes;
    int completes = 0;
    std::vector<std::string> tips;
    std::vector<bool> adShown;
};

// Watched, closed early, refused: the caller hears true once, false once, or nothing; the
// pause, the music and the click block last exactly as long as the advert.
TEST_F(AdsUtilsTest, TheRewardedFlowThroughTheHost) {
    StartGame();
    struct Case {
        const char* name;
        bool completes;
        bool refused;
        std::vector<bool> closes;
        int tips;
        int reported;  // show_ads_pv events
    } cases[] = {
        {"watched to the end", true, false, {true}, 0, 1},
        {"closed before the end", false, false, {false}, 1, 1},
        {"refused by the host", true, true, {}, 1, 0},
    };
    int ipu = 0;
    // The cases share one running game. Fields reset at the top count per case, while the save's
    // total and adShown build up over the whole loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closes.clear();
        tips.clear();
        completes = 0;
        // Clears the host's record, so the advert calls and reports counted below belong to this
        // case alone.
        setup.host->ClearCalls();
        setup.sdk->options().videoCompletes = c.completes;
        if (c.refused) setup.host->Script("showVideoAd", ScriptedAnswer::Value(false));
        // Music must be audible before the request, otherwise the silence checked during the
        // advert would prove nothing.
        EXPECT_NEAR(MusicVolume(), sound->bgmVolume, 1e-6);

        Open(closes);
        const auto shows = setup.host->CallsTo("showVideoAd");
        ASSERT_EQ(shows.size(), 1U);
        EXPECT_EQ(shows[0].args.at(0).AsText(), "reward-id");  // the first configured id
        if (!c.refused) {
            EXPECT_TRUE(AdsUtils::RewardAdShowing());
            EXPECT_TRUE(world->IsPause());
            EXPECT_TRUE(LoadingBlock::IsBlock());
            EXPECT_EQ(MusicVolume(), 0.F);
            std::vector<bool> second;
            Open(second);  // a second tap while it shows
            // The second request is answered false at once, before any frame is stepped, and does
            // not reach the host.
            EXPECT_EQ(second, std::vector<bool>{false});
            EXPECT_EQ(setup.host->CallsTo("showVideoAd").size(), 1U);
        }
        Step(6);
        EXPECT_EQ(closes, c.closes);
        // Both requests share this counter, so 1 means that the completion action ran once for the
        // advert and not again for the second tap. It also runs when the host refuses, although
        // the grant callback then stays silent.
        EXPECT_EQ(completes, 1);
        // The player gets one tip when the advert is closed early and one when it is refused, but
        // none after a full view.
        EXPECT_EQ(static_cast<int>(tips.size()), c.tips);
        ExpectGameBack();
        EXPECT_NEAR(MusicVolume(), sound->bgmVolume, 1e-6);

        const auto reports = AdsPv();
        ASSERT_EQ(static_cast<int>(reports.size()), c.reported);
        if (c.reported == 1) {
            EXPECT_EQ(reports[0]["ad_event"], "ReviveAd");
            EXPECT_EQ(reports[0]["is_complete"], c.completes);
            EXPECT_EQ(reports[0]["login_day"], 1);  // the common parameters of the game record
            EXPECT_EQ(reports[0]["player_unlock_lv"], 1);
            ipu += 1;
        }
        // The saved total counts reported adverts, including one closed early: it reads 1, 2 and
        // then still 2 over the three cases.
        EXPECT_EQ(SaveDataModule::GameSave()->totalIPU, ipu);

        // The host repeats itself: nothing is granted twice, nothing is undone again.
        world->Pause(std::string("other"));
        setup.sdk->SendCallback("onVideoComplete", setup.sdk->AdPayload("reward-id"));
        setup.sdk->SendCallback("onVideoClosed", setup.sdk->AdPayload("reward-id"), 2);
        Step(3);
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(completes, 1);
        EXPECT_TRUE(world->IsPause());
        world->Resume(std::string("other"));
    }
    // The three cases together raise two shown events, true before false.
    EXPECT_EQ(adShown, (std::vector<bool>{true, false}));
    // The refused advert's name is still unreported.
    EXPECT_EQ(AdsUtils::AdsName(), "ReviveAd");
}

TEST_F(AdsUtilsTest, MusicThatWasOffStaysOff) {
    StartGame();
    // Each round turns off one of the two music switches and leaves the other on, so either one
    // alone must keep the music silent after the advert.
    for (bool byRecord : {true, false}) {
        SCOPED_TRACE(byRecord ? "switched off in the setting record" : "switched off in the stored switch");
        if (byRecord)
            SaveDataModule::SettingSave()->enableMusic = false;
        else
            SoundSettings::SetMusicEnabled(false);
        closes.clear();
        Open(closes);
        Step(6);
        EXPECT_EQ(closes, std::vector<bool>{true});
        EXPECT_EQ(MusicVolume(), 0.F);
        // Both switches go back on, so the second round tests its own switch and not the first
        // round's leftover.
        SaveDataModule::SettingSave()->enableMusic = true;
        SoundSettings::SetMusicEnabled(true);
    }
}

TEST_F(AdsUtilsTest, ACallerWhoseCallbackThrowsStillGetsTheGameBack) {
    StartGame();
    LogCapture log;
    Open(closes, lang::Action<bool>::Lambda([](bool) { throw std::runtime_error("button gone"); }));
    Step(6);
    EXPECT_EQ(closes, std::vector<bool>{true});
    // The exception is caught and logged inside the flow, so the completion action and the
    // clean-up still run after it.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "button gone"));
    ExpectGameBack();
}

// These used to leave RewardAdShowing on for good, without a word to the caller.
TEST_F(AdsUtilsTest, ARequestThatCannotStartIsAnsweredFalseAndLeavesNothingOn) {
    StartGame();
    struct Case {
        const char* name;
        // The cases run in table order on the same static state, so each one must set up what it
        // needs and not rely on the one before.
        std::function<void()> breakIt;
        const char* logged;
    } cases[] = {
        {"no advert configuration", [] { AdsUtils::ResetForTests(); }, "广告配置不存在"},
        {"no rewarded id",
         [] {
             AdsUtils::ResetForTests();
             Korvo::Channel::ChannelConfig::Instance().adConfig.reward = {""};
             AdsUtils::InitAdsUtil();
         },
         "激励视频广告ID为空"},
        {"no rewarded adapter",
         [] {
             // The previous case replaced the rewarded id. It is put back so that the missing
             // adapter is the only thing wrong here.
             Korvo::Channel::ChannelConfig::Instance().adConfig.reward = {"reward-id"};
             AdsUtils::InitAdsUtil();
             RewardAdAdapter::ResetInstance();
         },
         "激励视频广告模块不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        // Capturing starts after the break, so the expected error must come from the request and
        // not from the initialisation.
        LogCapture log;
        closes.clear();
        Open(closes);
        Open(closes);  // not refused as "showing": nothing was left on
        // Both answers are there without a frame being stepped: a request that cannot start is
        // answered within the call.
        EXPECT_EQ(closes, (std::vector<bool>{false, false}));
        EXPECT_TRUE(log.Contains(LogType::Error, c.logged));
        EXPECT_EQ(completes, 0);
        ExpectGameBack();
        EXPECT_NEAR(MusicVolume(), sound->bgmVolume, 1e-6);
    }
    EXPECT_TRUE(setup.host->CallsTo("showVideoAd").empty());
}

TEST_F(AdsUtilsTest, FreeAdvertsAreGrantedAtOnceWithoutAnything) {
    StartGame({}, R"(,"FreeAd":true)");
    // Stops here if the switch was not read from the configuration; otherwise the test would go on
    // to exercise the ordinary advert path.
    ASSERT_TRUE(AdsUtils::FreeAd());
    Open(closes);
    EXPECT_EQ(closes, std::vector<bool>{true});
    // No advert ran, so the completion action is not called, unlike in the host flow.
    EXPECT_EQ(completes, 0);
    ExpectGameBack();
    Step(6);
    EXPECT_TRUE(setup.host->CallsTo("showVideoAd").empty());
    EXPECT_TRUE(AdsPv().empty());
}

TEST_F(AdsUtilsTest, InterstitialsWaitMoreThanThirtySecondsAfterTheLastAdvertEvent) {
    StartGame();  // the set-up at game time 0 counts as an advert event
    LogCapture log;
    // 120 × 0.25 adds up to exactly 30 in binary floating point, which allows the equality check.
    // At exactly 30 seconds the cool-down still holds; the extra 0.1 ends it.
    Step(120, 0.25F);
    ASSERT_EQ(engine::Time::timeAsDouble(), 30.0);
    AdsUtils::ShowInsertAD();
    EXPECT_TRUE(setup.host->CallsTo("showInterstitialAd").empty());
    EXPECT_TRUE(log.Contains(LogType::Info, "插屏广告处于冷却中"));
    Step(1, 0.1F);
    AdsUtils::ShowInsertAD();
    const auto shows = setup.host->CallsTo("showInterstitialAd");
    ASSERT_EQ(shows.size(), 1U);
    EXPECT_EQ(shows[0].args.at(0).AsText(), "game");
    AdsUtils::ShowInsertAD();  // the attempt counts too
    EXPECT_EQ(setup.host->CallsTo("showInterstitialAd").size(), 1U);

    // A rewarded advert's end starts the wait again.
    Step(124, 0.25F);
    Open(closes);
    Step(6);
    AdsUtils::ShowInsertAD();
    EXPECT_EQ(setup.host->CallsTo("showInterstitialAd").size(), 1U);
}

TEST_F(AdsUtilsTest, WithoutTheInterstitialSetUpTheFirstComesAfterFiftyFiveSeconds) {
    StartGame();
    // The order matters: the set-up made by StartGame is dropped, then the adapter, and only then
    // is the helper initialised, so that it finds no adapter.
    AdsUtils::ResetForTests();
    InsertAdAdapter::ResetInstance();
    AdsUtils::InitAdsUtil();  // no interstitial adapter yet: its set-up is skipped
    // Constructing the adapter makes it available to ShowInsertAD. It comes after the
    // initialisation and lives to the end of the test.
    Korvo::Channel::TessalyInsertAdAdapter late;
    // 220 × 0.25 is exactly 55 seconds, which is still too early; the limit must be exceeded, not
    // just reached.
    Step(220, 0.25F);
    AdsUtils::ShowInsertAD();
    EXPECT_TRUE(setup.host->CallsTo("showInterstitialAd").empty());
    Step(1, 0.1F);
    AdsUtils::ShowInsertAD();
    EXPECT_EQ(setup.host->CallsTo("showInterstitialAd").size(), 1U);
}

}  // namespace
