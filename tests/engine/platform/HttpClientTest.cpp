/*
 * Runs the HTTP client against a small server on the loopback interface and checks what reaches
 * the callbacks. A request is carried out on a worker thread and its completion is posted to the
 * main thread's queue, where it runs only when the test drains that queue. Responses come back in
 * request order, which several tests rely on to pair them with requests. Failures on the way
 * arrive as responses with a result kind, whereas bad arguments throw at the call itself.
 */
#include "engine/platform/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/MainThread.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

using engine::HttpClient;
using engine::HttpResponse;
using engine::HttpResult;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

// Collects completions; only the main thread touches it (that is the point).
struct Completions {
    std::vector<HttpResponse> responses;
    // Grows together with responses, so the same index in both belongs to one completion.
    std::vector<std::thread::id> threads;

    // The callback holds a pointer to this object, which must therefore outlive every completion
    // that can still run.
    HttpClient::Callback Callback() {
        return HttpClient::Callback::Lambda([this](const HttpResponse& r) {
            responses.push_back(r);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // Drains the main thread's queue until n responses have come in total, not n new ones, or the
    // timeout passes.
    bool WaitFor(size_t n, std::chrono::milliseconds timeout = 15s) {
        return platformtest::DrainUntil([&] { return responses.size() >= n; }, timeout);
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MainThread::SetMainThread(std::this_thread::get_id()); }
    void TearDown() override {
        // Shutdown comes first because it posts completions for requests it aborts; Clear then
        // follows the last of them.
        HttpClient::Shutdown();
        engine::MainThread::Clear();
    }
    LoopbackHttpServer server;
    Completions done;
};

}  // namespace

TEST_F(HttpClientTest, SuccessCarriesBodyAndHeadersAndCompletesOnTheMainThread) {
    LoopbackHttpServer::Response ok;
    ok.headers = {{"Content-Type", "application/json"}, {"X-Answer", "42"}};
    ok.body = R"({"ok":true})";
    // The route is registered without a query, yet it serves the request below that carries one.
    server.Route("/getPlatformInfo", ok);

    HttpClient::Get(server.Url("/getPlatformInfo?appId=7&platform=1"),
                    {{"Content-Type", "application/json"}, {"X-Empty", ""}}, 10, done.Callback());
    ASSERT_TRUE(server.WaitForRequests(1, 10s));
    // The response is posted, never delivered on the worker: nothing runs until a drain.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // Waits for the completion to be queued without draining it, so the empty list checked next
    // shows that the callback has not run. The deadline keeps a lost response from hanging the
    // test.
    while (engine::MainThread::Pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(done.responses.empty());
    ASSERT_TRUE(done.WaitFor(1));

    const HttpResponse& r = done.responses[0];
    EXPECT_EQ(r.result, HttpResult::Success) << r.error;
    EXPECT_TRUE(r.IsSuccess());
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, R"({"ok":true})");
    EXPECT_EQ(r.error, "");
    // Header names are looked up without regard to case: the server sent "X-Answer".
    EXPECT_EQ(r.GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(done.threads[0], std::this_thread::get_id());

    auto request = server.Requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/getPlatformInfo?appId=7&platform=1");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("X-Empty"), "");
}

TEST_F(HttpClientTest, EachFailureHasItsOutcomeKind) {
    LoopbackHttpServer::Response notFound;
    notFound.status = 404;
    notFound.body = "no such page";
    server.Route("/missing", notFound);
    LoopbackHttpServer::Response serverError;
    serverError.status = 503;
    server.Route("/busy", serverError);
    LoopbackHttpServer::Response slow;
    // Far longer than the one second that its case below allows.
    slow.delay = 8s;
    server.Route("/slow", slow);
    LoopbackHttpServer::Response badGzip;
    badGzip.headers = {{"Content-Encoding", "gzip"}};
    badGzip.body = "this is not gzip data at all";
    server.Route("/gzip", badGzip);
    // The redirect leads out of HTTP, so it is not followed, but the response still reports the
    // 302.
    LoopbackHttpServer::Response toFile;
    toFile.status = 302;
    toFile.headers = {{"Location", "file:///etc/passwd"}};
    server.Route("/redirect", toFile);
    LoopbackHttpServer::Response hangUp;
    hangUp.closeWithoutAnswer = true;
    server.Route("/hangup", hangUp);

    struct Case {
        std::string url;
        int32_t timeout;
        HttpResult result;
        int32_t status;
        std::string errorPart;
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/";
    // A status of 0 means that no response was received. The broken gzip body keeps its 200, since
    // the headers had arrived before decoding failed. The last field is just a part of the error
    // text.
    const Case cases[] = {
        {server.Url("/missing"), 10, HttpResult::ProtocolError, 404, "404 Not Found"},
        {server.Url("/busy"), 10, HttpResult::ProtocolError, 503, "503"},
        {refused, 10, HttpResult::ConnectionError, 0, "connect"},
        {server.Url("/slow"), 1, HttpResult::ConnectionError, 0, "timed out"},
        {server.Url("/gzip"), 10, HttpResult::DataProcessingError, 200, "ontent"},
        {server.Url("/redirect"), 10, HttpResult::ConnectionError, 302, "file"},
        {server.Url("/hangup"), 10, HttpResult::ConnectionError, 0, "Server returned nothing"},
        {"file:///etc/hostname", 10, HttpResult::ConnectionError, 0, "unsupported URL scheme \"file\""},
        {"ftp://127.0.0.1/x", 10, HttpResult::ConnectionError, 0, "unsupported URL scheme \"ftp\""},
        {"not a url", 10, HttpResult::ConnectionError, 0, "malformed URL"},
    };
    for (const Case& c : cases)
        HttpClient::Get(c.url, {}, c.timeout, done.Callback());
    ASSERT_TRUE(done.WaitFor(std::size(cases), 30s));

    // Pairs each response with its case by index, which works only because a slow request also
    // holds back the completions of later ones.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const HttpResponse& r = done.responses[i];
        SCOPED_TRACE(c.url);
        EXPECT_EQ(r.url, c.url) << "completions arrive in request order";
        EXPECT_EQ(ToString(r.result), std::string(ToString(c.result))) << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    }
    EXPECT_EQ(done.responses[0].body, "no such page") << "a protocol error keeps the body";
    // The six are missing, busy, slow, gzip, redirect and hangup. The refused case goes to another
    // port.
    EXPECT_EQ(server.RequestCount(), 6) << "bad URLs never reach the network";
}

TEST_F(HttpClientTest, HeadersThatWouldChangeTheRequestAreRefused) {
    // A line break in a value would start a second header, and a space, a colon or nothing at all
    // does not make a valid name.
    const engine::HttpHeaders bad[] = {
        {{"X-Bad", "value\r\nInjected: yes"}},
        {{"Bad Name", "v"}},
        {{"Bad:Name", "v"}},
        {{"", "v"}},
    };
    for (const auto& headers : bad)
        EXPECT_THROW(HttpClient::Get(server.Url("/"), headers, 10, done.Callback()), lang::ArgumentException);
    // A negative timeout is refused, while 0 is accepted, as the shutdown test shows.
    EXPECT_THROW(HttpClient::Get(server.Url("/"), {}, -1, done.Callback()),
                 lang::ArgumentOutOfRangeException);
    EXPECT_EQ(HttpClient::Pending(), 0);
}

TEST_F(HttpClientTest, ShutdownAbortsWhatIsInFlightAndQueued) {
    LoopbackHttpServer::Response stuck;
    stuck.delay = 60s;
    server.Enqueue(stuck);
    for (int i = 0; i < 3; ++i)
        HttpClient::Get(server.Url("/q" + std::to_string(i)), {}, 0, done.Callback());
    // One request has reached the server and the other two still wait in the client, so Shutdown
    // meets both kinds. The count of 1 checked further down confirms it.
    ASSERT_TRUE(server.WaitForRequests(1, 10s));

    auto started = std::chrono::steady_clock::now();
    HttpClient::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s)
        << "the transfer in flight is woken, not waited for";
    EXPECT_EQ(HttpClient::Pending(), 0);
    // The aborted requests still owe their callbacks: they no longer count as pending in the
    // client, but wait in the main thread's queue for this drain.
    ASSERT_TRUE(done.WaitFor(3));
    for (const auto& r : done.responses) {
        EXPECT_EQ(r.result, HttpResult::ConnectionError);
        EXPECT_EQ(r.error, "aborted");
    }
    EXPECT_EQ(server.RequestCount(), 1);

    HttpClient::Get(server.Url("/after"), {}, 10, done.Callback());  // a new worker starts
    // Four is the three aborted responses plus this one.
    ASSERT_TRUE(done.WaitFor(4));
    EXPECT_EQ(done.responses[3].result, HttpResult::Success);
}

TEST_F(HttpClientTest, CallbackOfAGoneTargetIsSkipped) {
    struct Page : lang::Trackable {
        int calls = 0;
        void OnResponse(const HttpResponse&) { ++calls; }
    };
    auto page = std::make_unique<Page>();
    HttpClient::Get(server.Url("/"), {}, 10, HttpClient::Callback(page.get(), &Page::OnResponse));
    HttpClient::Get(server.Url("/"), {}, 10, done.Callback());
    // Nothing has drained the queue yet, so the page's callback cannot have run before the page is
    // destroyed, even if its response is already posted.
    ASSERT_TRUE(server.WaitForRequests(2, 10s));
    page.reset();  // the page closes before its response arrives
    // The second request completes after the first, so once it is here the page's completion has
    // been passed over. The empty queue below shows that it was not left waiting.
    ASSERT_TRUE(done.WaitFor(1));
    EXPECT_EQ(engine::MainThread::Pending(), 0);
}
