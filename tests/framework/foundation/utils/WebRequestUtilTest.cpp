/*
 * Drives WebRequestUtil against a loopback HTTP server and checks its retries, callbacks and query
 * encoding. The fixture's two callbacks write to shared counters and to the stored body, so a test
 * starts a request, steps frames until a counter or a log line shows progress, and then compares
 * the totals with what the server recorded. Time matters on two clocks: the retry interval is
 * checked against engine time, which moves with the stepped frames, while a wall-clock deadline
 * keeps a stuck request from hanging the run.
 */
#include "framework/foundation/utils/WebRequestUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"
#include "lang/Dictionary.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

using Korvo::Engine::WebRequestUtil;

namespace {

testsupport::LoopbackHttpServer::Response Reply(int status, std::string body = {}) {
    testsupport::LoopbackHttpServer::Response r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

class WebRequestUtilTest : public EngineTest {
protected:
    void TearDown() override {
        // The client goes down before the engine teardown and while the server and the counters
        // captured by the callbacks still exist, since fixture members are destroyed after
        // TearDown.
        engine::HttpClient::Shutdown();
        EngineTest::TearDown();
    }
    // Steps 0.1 s frames until `done` holds (the HTTP worker answers in real time).
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            // The condition is tested before the deadline, so one that already holds returns true
            // without stepping a frame.
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    int RetryLines(const std::string& url) const {
        int n = 0;
        for (const auto& m : capture.Messages(engine::LogType::Info)) {
            // The whole line is compared, so messages about another URL do not count.
            if (m == "try request get again. url is ::: " + url) ++n;
        }
        return n;
    }

    testsupport::LoopbackHttpServer server;
    engine::LogCapture capture;
    int successes = 0, failures = 0;
    std::string body;
    lang::Action<const std::string&> onSuccess =
        lang::Action<const std::string&>::Lambda([this](const std::string& b) {
            ++successes;
            body = b;
        });
    lang::Action<> onFail = lang::Action<>::Lambda([this] { ++failures; });
};

}  // namespace

TEST_F(WebRequestUtilTest, ThreeFailuresGiveThreeRequestsThreeLinesAndOneFailureAfterTheInterval) {
    server.SetDefault(Reply(500, "down"));
    const std::string url = server.Url("/getPlatformInfo");
    WebRequestUtil::RequestGet(url, onSuccess, onFail, 3, 3.0f);

    ASSERT_TRUE(StepUntil([&] { return RetryLines(url) == 3; }));
    const float lastFailure = engine::Time::unscaledTime();
    ASSERT_TRUE(StepUntil([&] { return failures > 0; }));
    // The bound is 0.15 s below the 3 s interval, one and a half frames of slack for time being
    // sampled at frame steps.
    EXPECT_GE(engine::Time::unscaledTime() - lastFailure, 2.85f);  // one interval after the last attempt
    // These 40 frames cover 4 s, longer than the interval, so a surplus attempt or a second
    // failure callback would have time to show up in the counts below.
    Step(40, 0.1f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(server.RequestCount(), 3);
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
    }
}

TEST_F(WebRequestUtilTest, ASuccessHandsOverTheBody) {
    // The queued 404 answers the first request and the default 200 the second, hence two requests,
    // one retry line and no failure.
    server.Enqueue(Reply(404));
    server.SetDefault(Reply(200, "{\"ok\":1}"));
    const std::string url = server.Url("/cfg");
    WebRequestUtil::RequestGet(url, onSuccess, onFail, 3, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
    EXPECT_EQ(body, "{\"ok\":1}");
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_EQ(RetryLines(url), 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(WebRequestUtilTest, NoAttemptsFailAtOnce) {
    WebRequestUtil::RequestGet(server.Url("/"), onSuccess, onFail, 0, 3.0f);
    // No frame has been stepped yet, so the failure callback must have run inside RequestGet
    // itself.
    EXPECT_EQ(failures, 1);
    WebRequestUtil::RequestGet(server.Url("/"), {}, {}, -2, 3.0f);  // empty callbacks are fine
    Step(2, 0.1f);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST(WebRequestUtilQueryTest, KeysAndValuesArePercentEncoded) {
    lang::Dictionary<std::string, std::string> q;
    q.Add("appId", "7");
    q.Add("a b", "x&y=z#");
    q.Add("中", "~ok-._/");
    // The space becomes %20 and the slash %2F, while ~, -, . and _ stay as they are. The Chinese
    // character is encoded byte by byte from its three UTF-8 bytes, E4 B8 AD.
    EXPECT_EQ(WebRequestUtil::DictToQuery(q), "appId=7&a%20b=x%26y%3Dz%23&%E4%B8%AD=~ok-._%2F");
    EXPECT_EQ(WebRequestUtil::DictToQuery(lang::Dictionary<std::string, int>()), "");
}
