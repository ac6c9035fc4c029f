#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it listens on an ephemeral port, answers
// one connection at a time with scripted responses (status, headers, body, a delay before
// answering, or a connection closed without an answer), records every request it saw, and
// stops and joins in its destructor. Every response carries "Connection: close".
//
// Which response a request gets: the next scripted one (Enqueue) if any, else the response
// routed for its path (Route; the path without the query), else the default (200, empty).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        int status = 200;
        std::string reason;  // empty: the usual phrase for the status
        Headers headers;     // Content-Length and Connection are added
        std::string body;
        std::chrono::milliseconds delay{0};  // waited before answering (cut short by Stop or a hang-up)
        bool closeWithoutAnswer = false;     // read the request, then close the connection
    };

    struct Request {
        std::string method;
        std::string target;  // as sent: path and query
        std::string path;    // without the query
        Headers headers;
        std::string body;
        // The first header of that name, compared without regard to case.
        std::optional<std::string> Header(std::string_view name) const;
    };

    // Binds 127.0.0.1 on a free port and starts serving. Throws std::runtime_error on failure.
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` (which should start with '/').
    std::string Url(std::string_view pathAndQuery = "/") const;

    void Enqueue(Response response);
    void Route(const std::string& path, Response response);
    void SetDefault(Response response);

    std::vector<Request> Requests() const;
    int RequestCount() const;
    // Waits until at least `count` requests arrived; false when the time ran out first.
    bool WaitForRequests(int count, std::chrono::milliseconds timeout) const;

    // Stops serving and joins the thread; a delayed answer is abandoned. Idempotent.
    void Stop();

    // A loopback port with nothing listening on it (bound, then released), for refusals.
    static uint16_t UnusedPort();

private:
    void Serve();
    void Handle(int client);
    Response Pick(const Request& request);

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};  // a pipe that wakes the accept loop on Stop
    uint16_t port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::deque<Response> script_;
    std::map<std::string, Response> routes_;
    Response default_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace testsupport
