/*
 * Runs the server on one background thread: Serve waits for connections and passes each to Handle,
 * which reads the request, takes a response from Pick, records the request, waits out the delay
 * and answers. The test's threads and the server thread share the responses and the recorded
 * requests under mutex_, and changed_ announces each new record. Stop writes one byte to the wake
 * pipe, which both the accept loop and a running delay watch. That byte is never read, so the pipe
 * stays readable and a stopped server does not serve again.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

// Limits each wait for more bytes, not the whole request. A silent client holds up the next
// connection for this long, since one thread serves them all.
constexpr int kReadTimeoutMs = 5000;

// The equal length checked first lets one index run over both strings. The casts matter because
// tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return std::string(s.substr(b, e - b));
}

// The default keeps the status line complete for codes not listed here.
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Reads errno, so it must be called before any clean-up such as close, which may overwrite it.
std::runtime_error SystemError(const char* what) {
    return std::runtime_error(std::string("LoopbackHttpServer: ") + what + ": " + std::strerror(errno));
}

// Reads more bytes into `buffer`; false on end of stream, error or time-out.
bool ReadSome(int fd, std::string& buffer) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kReadTimeoutMs) <= 0) return false;
    char chunk[4096];
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    // Zero means the client closed its side, a negative value an error; both end the reading.
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
}

// Loops because send may accept only part of the data. MSG_NOSIGNAL turns a write to a closed
// connection into an error return instead of a SIGPIPE that would end the test process.
void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away (it may have timed out)
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

// An absent header gives nullopt, which differs from a header present with an empty value.
std::optional<std::string> LoopbackHttpServer::Request::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return v;
    return std::nullopt;
}

// The thread starts last because Serve uses both the listening socket and the wake pipe. When a
// step throws, the destructor does not run, so the failure paths close the socket themselves.
LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw SystemError("socket");
    int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 16) != 0) {
        auto error = SystemError("bind/listen");
        close(listenFd_);
        throw error;
    }
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (pipe2(wakeFds_, O_CLOEXEC) != 0) {
        auto error = SystemError("pipe");
        close(listenFd_);
        throw error;
    }
    thread_ = std::thread([this] { Serve(); });
}

// Stop joins the thread first, so no descriptor is closed while Serve or Handle still uses it.
LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
    if (listenFd_ >= 0) close(listenFd_);
    for (int fd : wakeFds_)
        if (fd >= 0) close(fd);
}

std::string LoopbackHttpServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

// Each queued response is used once, in order, by whichever request comes next, whatever its path.
void LoopbackHttpServer::Enqueue(Response response) {
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(response));
}

// A route stays in place after use, and a second call for the same path replaces it. The path must
// match exactly and without a query: a request for "/a?x=1" finds "/a".
void LoopbackHttpServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

void LoopbackHttpServer::SetDefault(Response response) {
    std::lock_guard lock(mutex_);
    default_ = std::move(response);
}

// Returns a copy, so the caller can go through it while the server records more.
std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(requests_.size());
}

// Counts all requests since construction, not since this call: with two already recorded, waiting
// for 2 returns at once. A request is recorded before its delay, so this can return while the
// answer is still pending.
bool LoopbackHttpServer::WaitForRequests(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return static_cast<int>(requests_.size()) >= count; });
}

void LoopbackHttpServer::Stop() {
    {
        // The lock is released before the join, because the server thread may need mutex_ in
        // Handle or Pick to finish; holding it would deadlock.
        std::lock_guard lock(mutex_);
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
    }
    changed_.notify_all();
    if (wakeFds_[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = write(wakeFds_[1], &c, 1);
    }
    if (thread_.joinable()) thread_.join();
}

uint16_t LoopbackHttpServer::UnusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw SystemError("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        auto error = SystemError("bind");
        close(fd);
        throw error;
    }
    close(fd);  // never listened on: a connection there is refused
    return ntohs(addr.sin_port);
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        // The wait has no time limit, so only a connection or the wake pipe ends it.
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before the listening socket, so a stop wins over a connection that is already
        // waiting.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Handle(client);
        // The only place a client socket is closed, which lets Handle return early at any point.
        close(client);
    }
}

LoopbackHttpServer::Response LoopbackHttpServer::Pick(const Request& request) {
    std::lock_guard lock(mutex_);
    if (!script_.empty()) {
        Response r = std::move(script_.front());
        script_.pop_front();
        return r;
    }
    if (auto it = routes_.find(request.path); it != routes_.end()) return it->second;
    return default_;
}

void LoopbackHttpServer::Handle(int client) {
    std::string data;
    size_t headerEnd;
    // The last read may go past the blank line, so data can already hold the start of the body.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!ReadSome(client, data)) return;

    Request request;
    // This view points into data, which must not change while the headers are split; the rest of
    // the body is read into a string of its own.
    std::string_view head(data.data(), headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    // The target lies between the first and the last space. For "GET /a?b=1 HTTP/1.1" these are at
    // 3 and 10, giving the 6 characters "/a?b=1" and the path "/a". With fewer than two spaces the
    // connection is dropped and nothing is recorded.
    size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return;
    request.method = std::string(requestLine.substr(0, sp1));
    request.target = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    request.path = request.target.substr(0, request.target.find('?'));
    size_t pos = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        if (end == std::string_view::npos) end = head.size();
        std::string_view line = head.substr(pos, end - pos);
        if (auto colon = line.find(':'); colon != std::string_view::npos)
            request.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        pos = end + 2;
    }
    size_t contentLength = 0;
    if (auto cl = request.Header("Content-Length")) contentLength = std::strtoul(cl->c_str(), nullptr, 10);
    std::string body = data.substr(headerEnd + 4);
    // If the client stops early, the request is still recorded and answered with the shorter body.
    // Bytes beyond Content-Length are cut off below, and without that header the body is empty.
    while (body.size() < contentLength)
        if (!ReadSome(client, body)) break;
    request.body = body.substr(0, contentLength);

    // Chosen before the request is recorded, so once WaitForRequests has seen a request, later
    // changes to the queue, routes or default no longer affect its answer.
    Response response = Pick(request);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }
    changed_.notify_all();

    // The delay ends early when the server stops or the client gives up (a client that timed
    // out must not hold up the next connection).
    auto deadline = std::chrono::steady_clock::now() + response.delay;
    for (;;) {
        // Worked out anew in each pass, so an interrupted poll does not lengthen the delay. Less
        // than a whole millisecond left counts as over.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Only the hang-up is asked for on the client socket, so further bytes from the client do
        // not wake this wait.
        pollfd fds[2] = {{client, POLLRDHUP, 0}, {wakeFds_[0], POLLIN, 0}};
        int n = poll(fds, 2, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || fds[1].revents) return;
        if (fds[0].revents & (POLLRDHUP | POLLHUP | POLLERR)) return;
    }
    if (response.closeWithoutAnswer) return;

    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      (response.reason.empty() ? Reason(response.status) : response.reason) + "\r\n";
    for (const auto& [name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // Taken from the actual body size, so a test need not set it. Serve closes the connection
    // after this one answer, as the next header announces.
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.body;
    SendAll(client, out);
}

}  // namespace testsupport
