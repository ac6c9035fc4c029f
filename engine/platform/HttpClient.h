#pragma once
// HTTP GET on one worker thread (libcurl), with completion on the main thread.
//
// Requests wait in a queue and run one at a time, in order. Each finishes with one of four
// outcomes: Success (a response with a status below 400), ProtocolError (a response with a
// status of 400 or more; the body is kept), ConnectionError (no usable response: refused,
// unresolved, timed out, aborted, a malformed URL or a scheme other than http and https), or
// DataProcessingError (a response whose body could not be decoded, such as bad gzip data).
// The callback runs on the main thread, through MainThread::Post, at the next drain; never
// on the worker and never inside Get. A callback bound to a target that is gone is skipped.
//
// Only http and https are fetched, redirects included (at most 32 of them); loopback
// addresses never go through a proxy.
//
// Shutdown (or the end of the process) stops and joins the worker: the request in flight is
// aborted and it and every queued request complete as ConnectionError with the error text
// "aborted". A later Get starts a new worker.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Delegate.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpResult : int32_t {
    Success = 1,
    ConnectionError = 2,
    ProtocolError = 3,
    DataProcessingError = 4,
};

const char* ToString(HttpResult result);

struct HttpResponse {
    std::string url;
    HttpResult result = HttpResult::ConnectionError;
    int32_t statusCode = 0;  // the HTTP status; 0 when no response arrived
    std::string body;
    std::string error;    // empty on Success; otherwise what went wrong
    HttpHeaders headers;  // the final response's headers, in arrival order

    bool IsSuccess() const { return result == HttpResult::Success; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
};

class HttpClient {
public:
    using Callback = lang::Action<const HttpResponse&>;

    // Queues a GET of `url` with the given request headers. `timeoutSeconds` bounds the whole
    // request (0: no limit; negative throws ArgumentOutOfRangeException). A header name that is
    // empty or holds ':', a space, a control character, or a value holding CR, LF or NUL,
    // throws ArgumentException (parameter "headers"): such a header would change the request.
    // An empty callback is allowed (nothing is called).
    static void Get(const std::string& url, const HttpHeaders& headers, int32_t timeoutSeconds,
                    Callback callback);

    // Stops and joins the worker (see the header comment). Safe to call at any time, twice.
    static void Shutdown();
    // Requests queued or running.
    static int Pending();
};

}  // namespace engine
