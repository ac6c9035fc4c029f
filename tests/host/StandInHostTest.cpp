// The stand-in host: handlers by class and method name, call records, scripted answers,
// messages on later frames, and the SDK it plays for the game.
#include "host/StandInHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/interop/HostException.h"
#include "engine/interop/HostInterop.h"
#include "engine/interop/MessageReceiver.h"
#include "engine/platform/Application.h"
#include "host/StandInSdk.h"
#include "lang/DateTime.h"
#include "tests/support/EngineTest.h"

using engine::interop::HostException;
using engine::interop::HostInterop;
using host::ScriptedAnswer;
using host::StandInHost;
using host::StandInSdk;

namespace {

// Records every message with the host frame it came in.
class Inbox : public engine::MonoBehaviour, public engine::interop::MessageReceiver {
public:
    // One unpacked message. The tick is the host's frame counter at delivery, which lets a test
    // check when a message came as well as that it came.
    struct Got {
        std::string method;
        std::string param;
        int64_t tick;
    };
    std::vector<Got> got;
    // Has to be set before the first "Entry" message arrives, because ReceiveMessage reads the
    // tick through it. The fixture holds the host; this is only a borrowed pointer.
    const StandInHost* host = nullptr;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        // Messages for any other method are reported as not handled and leave no record. The
        // envelope is a JSON object whose "method" and "param" are both strings, so a param that
        // is itself JSON stays as text for the test to parse again.
        if (method != "Entry") return false;
        auto envelope = nlohmann::json::parse(text);
        got.push_back({envelope["method"], envelope["param"], host->tick()});
        return true;
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Got& g : got)
            methods.push_back(g.method);
        return methods;
    }
};

class StandInHostTest : public EngineTest {
protected:
    // Each test gets a new host, so handlers, scripted answers, call records and the frame count
    // start from nothing. The reset comes first so that the new host replaces a cleared state.
    void SetUp() override {
        EngineTest::SetUp();
        HostInterop::ResetForTests();
        host = std::make_shared<StandInHost>();
        HostInterop::SetHost(host);
    }
    // Undoes the setup in reverse. Application is reset here as well because the SDK tests below
    // change its data path and network reachability, which are static and would otherwise reach
    // the next test.
    void TearDown() override {
        HostInterop::ResetForTests();
        engine::Application::ResetForTests();
        EngineTest::TearDown();
    }
    std::shared_ptr<StandInHost> host;
};

TEST_F(StandInHostTest, HandlersAnswerByClassAndMethodAndEveryCallIsRecorded) {
    host->Register("com.x.Sdk", "echo", [](const host::HostCall& call) { return call.args[0]; });
    EXPECT_EQ(HostInterop::CallStaticText("com.x.Sdk", "echo", {"hi"}), "hi");
    EXPECT_THROW(HostInterop::CallStatic("com.x.Sdk", "missing"), HostException);
    EXPECT_THROW(HostInterop::CallStatic("com.x.Other", "echo"), HostException);

    // Failed calls are recorded too, with the failure text in place of a result. The two texts
    // differ because "com.x.Sdk" became known when "echo" was registered on it, while nothing was
    // registered on "com.x.Other".
    ASSERT_EQ(host->Calls().size(), 3U);
    EXPECT_EQ(host->Calls()[0].result, host::HostValue("hi"));
    EXPECT_EQ(host->Calls()[1].failure, "host method not found: com.x.Sdk.missing");
    EXPECT_EQ(host->Calls()[2].failure, "host class not found: com.x.Other");
}

TEST_F(StandInHostTest, ScriptedAnswersComeFirstInOrderThenTheHandlerAgain) {
    host->Register(
        "com.x.Sdk", "a1", [](const host::HostCall&) { return host::HostValue(true); }, "hasAd");
    // Scripts are queued under the label "hasAd", given as the last argument of Register, and not
    // under the method name "a1". The first call takes false, the second takes the failure, and
    // the third finds the queue empty and reaches the handler, which returns true.
    host->Script("hasAd", ScriptedAnswer::Value(false));
    host->Script("hasAd", ScriptedAnswer::Fail("host exploded"));
    EXPECT_FALSE(HostInterop::CallStaticBool("com.x.Sdk", "a1"));
    // Caught by hand because both the reason and the text are checked. FAIL leaves the test at
    // once if nothing was thrown.
    try {
        HostInterop::CallStaticBool("com.x.Sdk", "a1");
        FAIL() << "the scripted failure was not raised";
    } catch (const HostException& e) {
        EXPECT_EQ(e.reason(), HostException::Reason::HostFailure);
        EXPECT_STREQ(e.what(), "host exploded");
    }
    EXPECT_TRUE(HostInterop::CallStaticBool("com.x.Sdk", "a1"));
    EXPECT_EQ(host->CallsTo("hasAd").size(), 3U);  // found by label, whatever the method's name
}

TEST_F(StandInHostTest, AHandlerThatThrowsIsAHostFailure) {
    host->Register("com.x.Sdk", "bad",
                   [](const host::HostCall&) -> host::HostValue { throw std::runtime_error("npe"); });
    // The handler's std::runtime_error must not come through as itself: the caller sees a
    // HostException, and the call record keeps the original text "npe".
    try {
        HostInterop::CallStatic("com.x.Sdk", "bad");
        FAIL();
    } catch (const HostException& e) {
        EXPECT_EQ(e.reason(), HostException::Reason::HostFailure);
    }
    EXPECT_EQ(host->Calls().back().failure, "npe");
}

TEST_F(StandInHostTest, SendLaterDeliversOnTheFrameItIsDue) {
    auto* inbox = engine::GameObject::Create("Recv")->AddComponent<Inbox>();
    inbox->host = host.get();
    // Queued out of order on purpose. The first Step delivers only the message with delay 1; the
    // second delivers both with delay 2, in the order they were queued, so "second" precedes
    // "third".
    host->SendLater(2, "Recv", "Entry", R"({"method":"second","param":""})");
    host->SendLater(1, "Recv", "Entry", R"({"method":"first","param":""})");
    host->SendLater(2, "Recv", "Entry", R"({"method":"third","param":""})");
    Step();
    EXPECT_EQ(inbox->Methods(), (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(inbox->Methods(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(host->PendingSends(), 0);
}

// ---- the SDK ----

class StandInSdkTest : public StandInHostTest {
protected:
    void SetUp() override {
        StandInHostTest::SetUp();
        // Tests run in parallel processes: the directory is this process's own.
        dataDir = std::filesystem::temp_directory_path() /
                  ("korvo-standin-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left behind by an earlier run with the same process id would add old lines
        // to the analytics file.
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        // Renamed methods: "<plain>_r" on class "com.x.R".
        host::SdkNames names{"com.x.R", [](std::string_view plain) { return std::string(plain) + "_r"; }};
        sdk = &StandInSdk::Install(*host, names, options);
        // The object name has to match the api_name sent by Init, and the method Inbox accepts has
        // to match its api_method; otherwise no callback would be recorded.
        inbox = engine::GameObject::Create("Recv")->AddComponent<Inbox>();
        inbox->host = host.get();
    }
    void TearDown() override {
        std::filesystem::remove_all(dataDir);
        StandInHostTest::TearDown();
    }
    // Tells the SDK where to send its callbacks. Tests that expect messages call it before showing
    // an ad; the analytics and info tests work without it.
    void Init() {
        HostInterop::CallStatic(
            "com.x.R", "init_r",
            {R"({"engine":"korvo","engine_ver":"1","api_name":"Recv","api_method":"Entry"})"});
    }
    // Passed to Install with its defaults. Tests that change a setting later do so through
    // sdk->options().
    host::SdkOptions options;
    StandInSdk* sdk = nullptr;
    Inbox* inbox = nullptr;
    std::filesystem::path dataDir;
};

TEST_F(StandInSdkTest, InitNamesTheReceiverAndNothingIsSentBefore) {
    EXPECT_FALSE(HostInterop::CallStaticBool("com.x.R", "showVideoAd_r", {"revive"}));
    EXPECT_THROW(HostInterop::CallStaticBool("com.x.R", "showVideoAd", {"revive"}),
                 HostException);  // plain name
    Init();
    EXPECT_TRUE(sdk->initialized());
    EXPECT_EQ(sdk->receiverObject(), "Recv");
    EXPECT_EQ(sdk->receiverMethod(), "Entry");
    EXPECT_THROW(HostInterop::CallStatic("com.x.R", "init_r", {"{}"}), HostException);
}

TEST_F(StandInSdkTest, ARewardedVideoPlaysForItsFramesAndCompletesBeforeClosing) {
    Init();
    ASSERT_TRUE(HostInterop::CallStaticBool("com.x.R", "hasVideoAd_r", {"revive"}));
    ASSERT_TRUE(HostInterop::CallStaticBool("com.x.R", "showVideoAd_r", {"revive"}));
    EXPECT_FALSE(HostInterop::CallStaticBool("com.x.R", "showVideoAd_r", {"revive"}));  // one at a time
    EXPECT_FALSE(HostInterop::CallStaticBool("com.x.R", "hasVideoAd_r", {"revive"}));
    // Must cover videoFrames + 1 frames, since the close comes one frame after the completion. A
    // longer default video would need more steps here.
    Step(5);
    ASSERT_EQ(inbox->Methods(),
              (std::vector<std::string>{"onVideoStart", "onVideoComplete", "onVideoClosed"}));
    EXPECT_EQ(inbox->got[0].tick, 1);
    EXPECT_EQ(inbox->got[1].tick, options.videoFrames);
    EXPECT_EQ(inbox->got[2].tick, options.videoFrames + 1);
    // Compared as parsed JSON, so key order and spacing in the text don't matter.
    EXPECT_EQ(nlohmann::json::parse(inbox->got[2].param),
              nlohmann::json::parse(R"({"entry":"revive","revenue":0.0})"));
    EXPECT_TRUE(HostInterop::CallStaticBool("com.x.R", "hasVideoAd_r", {"revive"}));
}

TEST_F(StandInSdkTest, ASkippedVideoClosesWithoutCompleting) {
    sdk->options().videoCompletes = false;
    Init();
    ASSERT_TRUE(HostInterop::CallStaticBool("com.x.R", "showVideoAd_r", {"x"}));
    Step(5);
    EXPECT_EQ(inbox->Methods(), (std::vector<std::string>{"onVideoStart", "onVideoClosed"}));
}

TEST_F(StandInSdkTest, InterstitialAndBannerSendTheirCallbacks) {
    Init();
    ASSERT_TRUE(HostInterop::CallStaticBool("com.x.R", "showInterstitialAd_r", {"game"}));
    HostInterop::CallStatic("com.x.R", "showBannerAd_r", {0, 10, 20});
    Step(3);
    // The exact list also checks the interleaving: the banner starts before the interstitial
    // closes, and sends nothing more within these three frames.
    EXPECT_EQ(inbox->Methods(),
              (std::vector<std::string>{"onInterstitialStart", "onBannerStart", "onInterstitialClosed"}));
}

TEST_F(StandInSdkTest, AnalyticsEventsGoToTheLogAndAJsonLinesFileInTheDataDirectory) {
    engine::LogCapture log;
    HostInterop::CallStatic("com.x.R", "logCommonEvent_r", {R"({"event_name": "ta_login"})"});
    // The three arguments end up in one object as "third_party", "event_name" and "properties".
    // nlohmann::json sorts keys and writes no spaces, hence the exact text expected below.
    HostInterop::CallStatic("com.x.R", "logThirdEvent_r", {2, "ad", R"({"k":1})"});
    EXPECT_THROW(HostInterop::CallStatic("com.x.R", "logCommonEvent_r", {"not json"}), HostException);

    EXPECT_TRUE(log.Contains(engine::LogType::Info, R"([analytics] {"event_name":"ta_login"})"));
    std::ifstream file(dataDir / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // Two lines for three calls: the text that failed to parse was rejected before anything was
    // written.
    EXPECT_EQ(lines,
              (std::vector<std::string>{R"({"event_name":"ta_login"})",
                                        R"({"event_name":"ad","properties":{"k":1},"third_party":2})"}));
}

// The analytics file is kept open between events; each line still reaches, at once, the file
// its path names when the event comes, whatever happened to the file or the path meanwhile.
TEST_F(StandInSdkTest, EachAnalyticsLineReachesTheFileItsPathNamesAtOnce) {
    // The name is pasted into the JSON unescaped, so use plain letters only.
    auto event = [](const std::string& name) {
        HostInterop::CallStatic("com.x.R", "logCommonEvent_r", {R"({"event_name":")" + name + R"("})"});
    };
    auto lines = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> read;
        // The prefix {"event_name":" is 15 characters and the ending "} is 2, so 17 are dropped.
        // For the event "a" the line has 18 characters and substr(15, 1) gives "a".
        for (std::string line; std::getline(in, line);)
            read.push_back(line.substr(15, line.size() - 17));  // the name in {"event_name":"..."}
        return read;
    };
    const std::filesystem::path file = dataDir / "analytics.jsonl";
    event("a");
    event("b");
    EXPECT_EQ(lines(file), (std::vector<std::string>{"a", "b"}));  // read while the file is open

    // On POSIX a deleted file stays writable through an open handle but no longer has a name.
    // Event "c" is found only if the SDK notices this and creates the directory and file again.
    std::filesystem::remove_all(dataDir);  // the data directory cleared under the open file
    event("c");
    EXPECT_EQ(lines(file), (std::vector<std::string>{"c"}));

    // Built by extending the string, not with "/", so it is a sibling of dataDir. TearDown doesn't
    // remove it, which is why this test clears it both before use and at its end.
    const std::filesystem::path other = dataDir.string() + "-other";
    std::filesystem::remove_all(other);
    engine::Application::SetPersistentDataPath(other);  // another data directory
    event("d");
    sdk->options().analyticsFile = "renamed.jsonl";
    event("e");
    engine::Application::SetPersistentDataPath(dataDir);
    sdk->options().analyticsFile = "analytics.jsonl";
    // Back on the first path, "f" must be appended after "c"; reopening must not truncate the
    // file.
    event("f");
    EXPECT_EQ(lines(other / "analytics.jsonl"), (std::vector<std::string>{"d"}));
    EXPECT_EQ(lines(other / "renamed.jsonl"), (std::vector<std::string>{"e"}));
    EXPECT_EQ(lines(file), (std::vector<std::string>{"c", "f"}));

    sdk->options().analyticsFile.clear();  // no file: the log only
    event("g");
    EXPECT_EQ(lines(file), (std::vector<std::string>{"c", "f"}));
    std::filesystem::remove_all(other);
}

TEST_F(StandInSdkTest, AnAnalyticsFileThatCannotBeWrittenWarnsOnceAndTheLogKeepsTheEvents) {
    // Opening a directory for writing fails, which forces the error path without depending on file
    // permissions.
    std::filesystem::create_directories(dataDir / "analytics.jsonl");  // a directory in the file's place
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        HostInterop::CallStatic("com.x.R", "logCommonEvent_r", {R"({"event_name":"x"})"});
    // Three events give one warning but three log entries: the failure is reported once and
    // doesn't stop the logging.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[host] analytics file not writable: " +
                                                           (dataDir / "analytics.jsonl").string()));
    EXPECT_EQ(log.Count(engine::LogType::Info), 3);
}

TEST_F(StandInSdkTest, InfoDataAnswersFromItsTable) {
    // Midnight UTC on 2024-05-01 is 1714521600 seconds after the Unix epoch, times 1000 for the
    // milliseconds expected below.
    lang::Clock::SetForTests(lang::DateTime(2024, 5, 1, 0, 0, 0, lang::DateTimeKind::Utc), lang::TimeSpan());
    auto info = [](const char* key) {
        return HostInterop::CallStaticText("com.x.R", "getInfoData_r", {key});
    };
    EXPECT_EQ(info("isNetworkAvailable"), "True");
    EXPECT_EQ(info("serverTimeMillis"), "1714521600000");
    EXPECT_EQ(info("IDFA"), "");
    sdk->options().infoData["countryCode"] = "DE";
    EXPECT_EQ(info("countryCode"), "DE");
    // The answer follows Application's state at the time of the query, so the same key now gives
    // "False".
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(info("isNetworkAvailable"), "False");
    // The test clock is static and the fixture's own teardown doesn't reset it. The checks above
    // are non-fatal, so a failed one still reaches this line.
    lang::Clock::Reset();
}

}  // namespace
