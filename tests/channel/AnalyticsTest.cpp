// Analytics: the events of AnalyticsHelper as the host's common-event call receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "engine/LogConsole.h"
#include "framework/runtime/E_UIPageType.h"
#include "lang/DateTime.h"
#include "tests/channel/ChannelTestSupport.h"

namespace {

using Korvo::Channel::Analytics::TessalyDataAdapter;
using Korvo::Channel::Analytics::ThinkingDataAdapter;

// Fixture whose tests begin with the host installed, the bridge started and the clock fixed.
// Starting up sends no events, so Sent() holds just what the test itself caused.
class AnalyticsTest : public channeltest::HostChannelTest {
protected:
    // The order matters: the base clears the old bridge and adapter state, then the host is
    // installed, and only then can Init start the bridge against it.
    void SetUp() override {
        HostChannelTest::SetUp();
        InstallHost();
        TessalyDataAdapter::Instance().Init();
        // 2024-03-05 10:20:30.045 UTC: 18:20:30.045 on the UTC+8 clock.
        lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 10, 20, 30, 45, lang::DateTimeKind::Utc),
                                 lang::TimeSpan::FromHours(1));
    }
    // The host's events, each as its compact JSON text.
    std::vector<std::string> Sent() const {
        // The events are kept as ordered JSON, so comparing texts also checks the order of the
        // properties and their kinds: 2 and "2" differ.
        std::vector<std::string> texts;
        for (const auto& event : HostEvents())
            texts.push_back(event.dump());
        return texts;
    }
};

TEST_F(AnalyticsTest, InitStartsTheBridgeOnceWhoeverComesFirst) {
    EXPECT_TRUE(TessalyDataAdapter::Instance().Started());
    EXPECT_TRUE(ControllerRegistry::Instance().started());
    TessalyDataAdapter::Instance().Init();
    // Init already ran in SetUp, so the second call above must find the bridge started and not
    // call the host's init again.
    EXPECT_EQ(setup.host->CallsTo("init").size(), 1U);
}

// Each operation's event and parameters, written with their kinds: numbers, texts,
// date-times in the one fixed form.
TEST_F(AnalyticsTest, EventsReachTheHostWithTypedValues) {
    AnalyticsHelper::SendRegister();
    // One login makes two events: the user property last_login_time first, then ta_login.
    AnalyticsHelper::SendLogin();
    AnalyticsHelper::SendStageStart("Level_1");
    AnalyticsHelper::SendStageStart("Level_2");  // the shared dictionary is emptied each time
    AnalyticsHelper::SendStageFinish("Level_2");
    AnalyticsHelper::SendStageFail("Level_3");
    AnalyticsHelper::SendShowView("Shop");
    // A page type is sent under its enumerator's name, so it gives the same form of event as the
    // text overload: Show_UI_Talent beside Show_Shop.
    AnalyticsHelper::SendShowView(E_UIPageType::UI_Talent);
    AnalyticsHelper::SendRatingsGuide(AnalyticsHelper::RatingsMode::show_ratingsguide_succ);
    // The plain number 2 is turned into the mode named close_scoreguide. The property key depends
    // on the mode too: this one goes under "action", the one above under "show_ratingsguide".
    AnalyticsHelper::SendRatingsGuide(2);
    AnalyticsHelper::SendRatingsGuide(7);  // no such mode: nothing
    AnalyticsHelper::SendLoadingStep(AnalyticsHelper::LoadingStep::see_gamescreen_succ);
    AnalyticsHelper::SendLoadingStep(5);  // nothing
    AnalyticsHelper::SendLevelCompleterate(3, 2, AnalyticsHelper::LevelWaveState::Fail);
    AnalyticsHelper::SendLevelADNumber(4, 2, 1);
    AnalyticsHelper::SendHomeLevelADNumber(5, 0, 3);
    // The step's number is the id less 10000, so 10001 is Step1 and 10014 is Step14. The two ids
    // after them lie just outside the named range on either side.
    AnalyticsHelper::SendNewbeeGuide(10001);
    AnalyticsHelper::SendNewbeeGuide(10014);
    AnalyticsHelper::SendNewbeeGuide(10015);  // nothing
    AnalyticsHelper::SendNewbeeGuide(10000);  // nothing
    // The 20 calls give 17 events: four of them send nothing and the login sends two. As the whole
    // list is compared, an extra event fails the test just as a missing one does.
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{
            R"({"event_name":"ta_register"})",
            R"({"event_name":"User","properties":{"last_login_time":"2024-03-05 18:20:30.045"}})",
            R"({"event_name":"ta_login"})",
            R"({"event_name":"ta_stage_start","properties":{"stage_id":"Level_1"}})",
            R"({"event_name":"ta_stage_start","properties":{"stage_id":"Level_2"}})",
            R"({"event_name":"ta_stage_finish","properties":{"stage_id":"Level_2"}})",
            R"({"event_name":"ta_stage_fail","properties":{"stage_id":"Level_3"}})",
            R"({"event_name":"Show_Shop"})",
            R"({"event_name":"Show_UI_Talent"})",
            R"({"event_name":"ratings_guide","properties":{"show_ratingsguide":"show_ratingsguide_succ"}})",
            R"({"event_name":"ratings_guide","properties":{"action":"close_scoreguide"}})",
            R"({"event_name":"loading_step","properties":{"step":"see_gamescreen_succ"}})",
            R"({"event_name":"levelcompleterate","properties":{"levelcompsteps":2,"levelcompchapter":3,"levelcompnm":2}})",
            R"({"event_name":"LevelADNumber","properties":{"level":4,"completedADNumber":2,"cancelADNumber":1}})",
            R"({"event_name":"HomeLevelADNumber","properties":{"level":5,"completedADNumber":0,"cancelADNumber":3}})",
            R"({"event_name":"newbee_guide","properties":{"step":"Step1"}})",
            R"({"event_name":"newbee_guide","properties":{"step":"Step14"}})",
        }));
}

TEST_F(AnalyticsTest, PropertiesTravelAsTheEventsSuperUserOnceAndUser) {
    AnalyticsHelper::SetPublicParam("channel", std::string("editor"));
    AnalyticsHelper::SetPublicParam("vip", true);
    // Too large for 32 bits, so it arrives intact only if the value stays 64 bits wide all the way
    // to the JSON.
    AnalyticsHelper::SetPublicParam("coins", int64_t{5000000000});
    AnalyticsHelper::SetPublicParam("rate", 0.5);
    // The four parameters set above are collected and leave together as one User event; setting
    // them sends nothing by itself.
    AnalyticsHelper::UploadPublicParam();
    AnalyticsHelper::SetUserProperty("level", 7);
    // This event carries level alone, so the public parameters uploaded before do not leak into
    // it.
    AnalyticsHelper::UploadUserProperty();
    HostEventParams params;
    // No kind is given, and the time is written exactly as it stands; a shift to the UTC+8 clock
    // would have moved it into 2024.
    params.Set("first", lang::DateTime(2023, 12, 31, 23, 59, 59, 999));
    // The same parameters go straight to the adapter twice, so the two events differ only in their
    // name, Super or UserOnce.
    TessalyDataAdapter::Instance().SetSuperProperties(params);
    TessalyDataAdapter::Instance().SetUserOnceProperties(params);
    EXPECT_EQ(
        Sent(),
        (std::vector<std::string>{
            R"({"event_name":"User","properties":{"channel":"editor","vip":true,"coins":5000000000,"rate":0.5}})",
            R"({"event_name":"User","properties":{"level":7}})",
            R"({"event_name":"Super","properties":{"first":"2023-12-31 23:59:59.999"}})",
            R"({"event_name":"UserOnce","properties":{"first":"2023-12-31 23:59:59.999"}})",
        }));
}

TEST_F(AnalyticsTest, TheThinkingDataAdapterOnlyForwardsEvents) {
    {
        // Constructing the adapter makes it the current instance and leaving this block removes
        // it, which the null check after the block confirms.
        ThinkingDataAdapter thinking;
        EXPECT_EQ(ThinkingDataAdapter::Instance(), &thinking);
        ThinkingDataAdapter::Init();
        thinking.Init("app", "https://example.invalid", true);
        HostEventParams params;
        params.Set("k", 1);
        thinking.SetUserProperties(params);  // nothing
        // This event reaches the host as JSON like the helper's own events, while the user
        // properties set just above leave no trace in the list.
        thinking.SendCustomEvent("forwarded", &params);
        AnalyticsHelper::SendRegister();  // the register time goes to it, which ignores it
    }
    EXPECT_EQ(ThinkingDataAdapter::Instance(), nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"event_name":"forwarded","properties":{"k":1}})",
                                                R"({"event_name":"ta_register"})"}));
    // Its receiver address is a setting that ships empty.
    EXPECT_EQ(Korvo::Channel::ChannelConfig::Instance().tkConfig.serverUrl, "");
}

TEST_F(AnalyticsTest, AFailingHostCallIsLoggedAndTheGameGoesOn) {
    // The scripted failure is used up by one call, so only the register event below meets it.
    setup.host->Script("logCommonEvent", host::ScriptedAnswer::Fail("service down"));
    engine::LogCapture log;
    AnalyticsHelper::SendRegister();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Analytics event 'ta_register' not sent"));
    AnalyticsHelper::SendLogin();  // the next calls go through
    // The host records a call even when it fails, so ta_register is still listed.
    EXPECT_EQ(HostEventNames(), (std::vector<std::string>{"ta_register", "User", "ta_login"}));
    EXPECT_EQ(setup.host->CallsTo("logCommonEvent")[0].failure, "service down");
    // Index 2 is ta_login, since the login's User event takes index 1; its empty failure text
    // shows that the host has recovered.
    EXPECT_TRUE(setup.host->CallsTo("logCommonEvent")[2].failure.empty());
}

}  // namespace
