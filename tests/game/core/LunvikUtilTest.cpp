// Publisher platform data against a loopback server: the user group from "data", the paths
// that make no request, three failed attempts, answers without an integer "data", the
// encoding of the address and the endpoint rule.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "channel/ChannelConfig.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Random.h"
#include "game/core/LunvikUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using Korvo::Channel::ChannelConfig;
using Korvo::Channel::E_PlatformType;
using Server = testsupport::LoopbackHttpServer;

// The answer a route or the server's default gives, so a test states only the HTTP status and the
// body text.
Server::Response Reply(int status, std::string body) {
    Server::Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Each test runs against its own loopback server. LunvikUtil and ChannelConfig keep static state,
// so it is reset before and after each test, and nothing learned in one test answers for the next.
class LunvikUtilTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LunvikUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        // A fixed seed makes draws from engine::Random repeat from run to run, which matters for
        // the answer that allows several groups.
        engine::Random::InitState(99);
    }
    void TearDown() override {
        // The client goes first, while the server member still exists (it is destroyed after
        // TearDown) and before the statics its answers feed are reset.
        engine::HttpClient::Shutdown();
        LunvikUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        EngineTest::TearDown();
    }
    // The channel record: a platform and, unless null, the publisher's ids.
    static void UseChannel(E_PlatformType platform, std::shared_ptr<LunvikData> data) {
        // The factory may run after this function has returned, so it captures the platform and
        // the ids by value. Callers register before RunBoth, and the looping tests reset the
        // ChannelConfig instance first so that the new record is the one read.
        engine::AssetDatabase::RegisterAsset<Korvo::Channel::ChannelConfigAssets<ChannelConfig>>(
            ChannelConfig::ResourcesPath(), [platform, data] {
                auto assets = std::make_shared<Korvo::Channel::ChannelConfigAssets<ChannelConfig>>();
                auto config = std::make_shared<ChannelConfig>();
                config->platformType = platform;
                config->version = 10203;
                // With null data extraData stays empty, which is how a build without publisher ids
                // is set up.
                if (data) config->extraData.push_back(data);
                assets->configs.push_back(config);
                return assets;
            });
    }
    // The three ids differ, so a request's appId shows which one was picked: test-app for the test
    // check, then group-app for a normal build or test-group-app for a test build.
    static std::shared_ptr<LunvikData> Ids(std::string isTest = "test-app", std::string group = "group-app") {
        auto data = std::make_shared<LunvikData>();
        data->IsTestAppId = std::move(isTest);
        data->TestUserGroupAppId = "test-group-app";
        data->UserGroupAppId = std::move(group);
        return data;
    }
    // Steps 0.1 s frames until `done` holds (the HTTP worker answers in real time).
    static bool StepUntil(const std::function<bool()>& done) {
        // The limit is wall-clock time because the answers come from another thread. Each pass
        // advances the game by 0.1 s but sleeps only 1 ms, so game time runs far ahead of real
        // time. A condition that already holds costs no frame, and a timeout returns false.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.1F);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs both requests, one after the other as a build would, to their end.
    static bool RunBoth() {
        LunvikUtil::InitIsTest();
        LunvikUtil::RequestLunvikUserGroupConfig().Forget();
        return StepUntil([] { return LunvikUtil::TestInited() && LunvikUtil::UserGroup() != -1; });
    }

    Server server;
};

TEST_F(LunvikUtilTest, TheAnswerChoosesTheUserGroup) {
    struct Case {
        int data;
        // The accepted results: one group where the answer fixes it (4 gives 3), several where it
        // is drawn (1 gives 0, 1 or 3).
        std::set<int32_t> groups;
    };
    for (const Case& c : {Case{4, {3}}, Case{0, {2}}, Case{9, {2}}, Case{2, {0}}, Case{1, {0, 1, 3}}}) {
        SCOPED_TRACE(c.data);
        LunvikUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        UseChannel(E_PlatformType::WeChat, Ids());
        LunvikUtil::SetEndpoint(server.Url("/"));
        server.Route("/getPlatformInfo", Reply(200, R"({"data": 0})"));  // not a test build
        server.Route("/getPlatformInfo2",
                     Reply(200, R"({"code": 0, "data": )" + std::to_string(c.data) + "}"));
        std::set<int32_t> seen;
        for (int draw = 0; draw < 6; ++draw) {
            // Back to unsettled, or the group of the previous draw would satisfy RunBoth's wait at
            // once.
            LunvikUtil::SetUserGroup(-1);
            ASSERT_TRUE(RunBoth());
            seen.insert(LunvikUtil::UserGroup());
        }
        EXPECT_FALSE(LunvikUtil::IsTest());
        // A fixed answer must give exactly its group in all six draws. For a drawn one it is
        // enough that nothing outside the set appears, so {0, 3} passes for data 1. std::includes
        // needs sorted ranges, which std::set provides.
        if (c.groups.size() == 1)
            EXPECT_EQ(seen, c.groups);
        else
            EXPECT_TRUE(std::includes(c.groups.begin(), c.groups.end(), seen.begin(), seen.end()));
    }
    // Both requests name the publisher's ids and this platform, percent-encoded.
    const auto requests = server.Requests();
    // The server has collected the requests of all the cases, and the first two belong to the
    // first draw. Only the test check carries the version.
    ASSERT_GE(requests.size(), 2U);
    EXPECT_EQ(requests[0].target, "/getPlatformInfo?appId=test-app&platform=h5_wechat&version=10203");
    EXPECT_EQ(requests[1].target, "/getPlatformInfo2?appId=group-app&platform=h5_wechat");
}

TEST_F(LunvikUtilTest, ATestBuildAsksWithItsTestIdsAndEveryIdIsEncoded) {
    // Left as they are, these characters would split or cut off the query: & becomes %26, =
    // becomes %3D, the space %20 and # %23. The id "unused" must not show up, since a test build
    // takes its group id from TestUserGroupAppId.
    UseChannel(E_PlatformType::KuaiShou, Ids("a&b=c d#", "unused"));
    // This base has no trailing slash while the other tests pass one, and both must join to the
    // path with a single slash.
    LunvikUtil::SetEndpoint(server.Url("/api"));
    server.Route("/api/getPlatformInfo", Reply(200, R"({"data": 1})"));
    server.Route("/api/getPlatformInfo2", Reply(200, R"({"data": 3})"));
    ASSERT_TRUE(RunBoth());
    EXPECT_TRUE(LunvikUtil::IsTest());
    EXPECT_EQ(LunvikUtil::UserGroup(), 1);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].target,
              "/api/getPlatformInfo?appId=a%26b%3Dc%20d%23&platform=h5_kuaikan&version=10203");
    EXPECT_EQ(requests[1].target, "/api/getPlatformInfo2?appId=test-group-app&platform=h5_kuaikan");
}

// In each case the group must settle at 0 instead of staying at -1, and the test check must count
// as finished, or the wait in RunBoth would time out.
TEST_F(LunvikUtilTest, NoIdsNoKeyOrNoAllowedEndpointGiveGroupZeroWithoutAGroupRequest) {
    struct Case {
        const char* name;
        E_PlatformType platform;
        bool ids;
        bool endpoint;  // the loopback server, else an endpoint that is not https
    };
    for (const Case& c : {Case{"no publisher data", E_PlatformType::WeChat, false, true},
                          Case{"a platform without a key", E_PlatformType::Google, true, true},
                          Case{"plain http to another host", E_PlatformType::WeChat, true, false}}) {
        SCOPED_TRACE(c.name);
        LunvikUtil::ResetForTests();
        ChannelConfig::ResetInstance();
        UseChannel(c.platform, c.ids ? Ids() : nullptr);
        LunvikUtil::SetEndpoint(c.endpoint ? server.Url("/") : "http://platform.example.com/");
        ASSERT_TRUE(RunBoth());
        EXPECT_EQ(LunvikUtil::UserGroup(), 0);
        EXPECT_FALSE(LunvikUtil::IsTest());
        EXPECT_TRUE(LunvikUtil::TestInited());
    }
    // The test request goes out whatever the ids (empty ones as empty texts); the user-group
    // request never does.
    for (const auto& r : server.Requests())
        EXPECT_EQ(r.path, "/getPlatformInfo");
}

TEST_F(LunvikUtilTest, ThreeFailedAttemptsOrAnAnswerWithoutAnIntegerTakeTheFailurePath) {
    UseChannel(E_PlatformType::Byte, Ids());
    LunvikUtil::SetEndpoint(server.Url("/"));
    server.SetDefault(Reply(500, "down"));
    ASSERT_TRUE(RunBoth());
    EXPECT_TRUE(LunvikUtil::TestInited());
    EXPECT_FALSE(LunvikUtil::IsTest());
    EXPECT_EQ(LunvikUtil::UserGroup(), 0);
    // The 500 is the default for both paths, so two requests with three attempts each make 6.
    EXPECT_EQ(server.RequestCount(), 6);  // three attempts each

    // Read loosely, "4" or 4.5 would become 4 and give group 3, so group 0 shows that neither is
    // converted. The others have no "data" field, are not JSON, or are not an object.
    for (const char* body : {R"({"data": "4"})", R"({"data": 4.5})", R"({"code": 1})", "not json", "[4]"}) {
        SCOPED_TRACE(body);
        LunvikUtil::ResetForTests();
        LunvikUtil::SetEndpoint(server.Url("/"));
        server.SetDefault(Reply(200, body));
        // A new capture for each body, so an error logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        ASSERT_TRUE(RunBoth());
        EXPECT_TRUE(LunvikUtil::TestInited());
        EXPECT_FALSE(LunvikUtil::IsTest());
        EXPECT_EQ(LunvikUtil::UserGroup(), 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "LunvikUtil:"));
    }
}

TEST(LunvikUtilRulesTest, EndpointsPlatformKeysAndTheRecordsText) {
    struct Case {
        const char* endpoint;
        bool allowed;
    };
    // Plain http is accepted for loopback hosts only, and the whole host counts:
    // 127.0.0.1.example.com merely begins like one, and in localhost@ the name is user info with
    // the real host after it. An https address still needs a host.
    for (const Case& c :
         {Case{"https://platform.example.com", true}, Case{"https://h:8443/base/", true},
          Case{"http://127.0.0.1:8080", true}, Case{"http://localhost/", true},
          Case{"http://[::1]:99/", true}, Case{"http://platform.example.com", false},
          Case{"http://127.0.0.1.example.com/", false}, Case{"http://localhost@evil.example/", false},
          Case{"ftp://platform.example.com", false}, Case{"https://", false}, Case{"", false}})
        EXPECT_EQ(LunvikUtil::IsAllowedEndpoint(c.endpoint), c.allowed) << c.endpoint;

    EXPECT_EQ(LunvikUtil::PlatformKeyOf(E_PlatformType::Editor), "h5_bytedance");
    EXPECT_EQ(LunvikUtil::PlatformKeyOf(E_PlatformType::Byte), "h5_bytedance");
    EXPECT_EQ(LunvikUtil::PlatformKeyOf(E_PlatformType::WeChat), "h5_wechat");
    EXPECT_EQ(LunvikUtil::PlatformKeyOf(E_PlatformType::KuaiShou), "h5_kuaikan");
    // The empty key marks a platform the publisher does not serve, and for it the group request is
    // skipped.
    EXPECT_EQ(LunvikUtil::PlatformKeyOf(E_PlatformType::Google), "");

    LunvikData a;
    a.IsTestAppId = "1";
    a.TestUserGroupAppId = "2";
    a.UserGroupAppId = "3";
    a.AnalyticsAppId = "4";
    EXPECT_EQ(
        a.ToString(),
        "LunvikData { IsTestAppId = 1, TestUserGroupAppId = 2, UserGroupAppId = 3, AnalyticsAppId = 4 }");
    LunvikData b = a;
    EXPECT_EQ(a, b);
    b.AnalyticsAppId = "5";
    EXPECT_NE(a, b);
    // Read returns a base pointer, so the cast also checks that the record has the right type. A
    // key absent from the JSON leaves its field empty.
    const auto read = std::dynamic_pointer_cast<LunvikData>(
        LunvikData::Read(nlohmann::ordered_json::parse(R"({"IsTestAppId": "1", "UserGroupAppId": "3"})")));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->IsTestAppId, "1");
    EXPECT_EQ(read->TestUserGroupAppId, "");
}

}  // namespace
