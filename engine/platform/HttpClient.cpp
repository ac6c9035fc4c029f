/*
 * Get checks the headers on the caller's thread and appends the request to a mutex-guarded queue.
 * The worker thread pops one request at a time, drives it with Perform on a curl multi handle that
 * it reuses, and passes the response to Deliver, which posts the callback to the main thread.
 * Transport and HTTP failures travel as an HttpResponse built by the worker, while bad arguments
 * throw from Get itself. The holder's mutex guards which worker is current, and the worker's own
 * mutex guards its queue and flags. When both are needed, the holder's is taken first.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/MainThread.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

struct Request {
    std::string url;
    HttpHeaders headers;
    int32_t timeoutSeconds = 0;
    HttpClient::Callback callback;
};

// The casts matter: std::tolower is undefined for negative values, which bytes of 0x80 and above
// become where char is signed.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n'))
        --e;
    return std::string(s.substr(b, e - b));
}

void CheckHeaders(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        bool nameOk = !name.empty();
        // The unsigned type lets UTF-8 bytes through: 0xC3 is 195 here, but as a signed char it
        // would be -61 and fail the test for control characters and space.
        for (unsigned char c : name)
            if (c <= 0x20 || c == 0x7F || c == ':') nameOk = false;
        if (!nameOk) throw lang::ArgumentException("Invalid HTTP header name \"" + name + "\".", "headers");
        for (char c : value)
            if (c == '\r' || c == '\n' || c == '\0')
                throw lang::ArgumentException("Invalid HTTP header value for \"" + name + "\".", "headers");
    }
}

// What the transfer collects; the curl callbacks write here.
struct Transfer {
    std::string body;
    HttpHeaders headers;
    std::string statusLine;
};

// Curl treats a returned count other than the one it passed as a write error and ends the
// transfer, so the full size is reported. The body arrives in pieces, hence the append.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
}

// Curl calls this once for each complete header line, which is not null-terminated, so its length
// comes from size * count. The blank line that ends the headers has no colon and is passed over.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response (after a redirect or a 100 Continue): its headers replace the last ones.
        t->headers.clear();
        t->statusLine = Trim(line);
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        t->headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

HttpResponse Fail(const std::string& url, HttpResult result, std::string error) {
    HttpResponse r;
    r.url = url;
    r.result = result;
    r.error = std::move(error);
    return r;
}

// The scheme check comes before curl sees the URL, so that the error names the scheme.
std::optional<std::string> CheckScheme(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u) return "out of memory";
    if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return "malformed URL \"" + url + "\"";
    char* scheme = nullptr;
    if (curl_url_get(u.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme)
        return "malformed URL \"" + url + "\"";
    std::string s(scheme);
    curl_free(scheme);
    if (EqualsIgnoreCase(s, "http") || EqualsIgnoreCase(s, "https")) return std::nullopt;
    return "unsupported URL scheme \"" + s + "\" (only http and https are accepted): " + url;
}

// Runs one transfer on the worker's multi handle, so that Stop can wake it at once.
HttpResponse Perform(CURLM* multi, const Request& req, const std::atomic<bool>& abort) {
    // Stop may have run after this request left the queue, in which case no connection is started.
    if (abort.load()) return Fail(req.url, HttpResult::ConnectionError, "aborted");
    if (auto bad = CheckScheme(req.url)) return Fail(req.url, HttpResult::ConnectionError, *bad);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return Fail(req.url, HttpResult::ConnectionError, "cannot create an HTTP handle");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, &curl_slist_free_all);
    for (const auto& [name, value] : req.headers) {
        // "Name;" is curl's form for a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* next = curl_slist_append(list.get(), line.c_str());
        if (!next) return Fail(req.url, HttpResult::ConnectionError, "out of memory");
        // For a list that is not empty, append returns the same head, so the old pointer must be
        // let go before reset, which would otherwise free the list just extended. When append
        // fails, the unique_ptr still owns the earlier entries.
        list.release();
        list.reset(next);
    }

    Transfer t;
    char errbuf[CURL_ERROR_SIZE] = {0};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // CheckScheme sees only the first URL; this option holds redirect targets to the same two
    // schemes.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // required with threads
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // Seconds become milliseconds, 30 giving 30000; 0 stays 0, which curl takes as no limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeoutSeconds) * 1000L);
    // Curl keeps the pointer and does not copy the list, so the list has to live until the
    // transfer is over.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);

    CURLcode code = CURLE_OK;
    if (CURLMcode mc = curl_multi_add_handle(multi, h); mc != CURLM_OK)
        return Fail(req.url, HttpResult::ConnectionError, curl_multi_strerror(mc));
    bool aborted = false;
    for (;;) {
        int running = 0;
        CURLMcode mc = curl_multi_perform(multi, &running);
        // Sleeps until there is socket activity, a wakeup from Stop, or one second has passed. A
        // wakeup sent between the abort test and this call is not lost: it makes the poll return
        // at once.
        if (mc == CURLM_OK && running > 0 && !abort.load())
            mc = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        // Tested before the error code and the running count, so a transfer that finishes just as
        // Stop is called is still reported as aborted.
        if (abort.load()) {
            aborted = true;
            break;
        }
        if (mc != CURLM_OK) {
            curl_multi_remove_handle(multi, h);
            return Fail(req.url, HttpResult::ConnectionError, curl_multi_strerror(mc));
        }
        if (running == 0) break;
    }
    int left = 0;
    // The result must be read before the handle is removed, since removal discards its pending
    // messages. The value is copied out because msg does not outlive that call.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) code = msg->data.result;
    // The handle has to leave the multi handle before its unique_ptr cleans it up, and the multi
    // handle is then free for the next request.
    curl_multi_remove_handle(multi, h);
    if (aborted) return Fail(req.url, HttpResult::ConnectionError, "aborted");
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);

    // Status, body and headers are filled in before the outcome is known, so a transfer that
    // breaks off midway, say by a time-out after a 200, keeps what had arrived.
    HttpResponse r;
    r.url = req.url;
    r.statusCode = static_cast<int32_t>(status);
    r.body = std::move(t.body);
    r.headers = std::move(t.headers);
    if (code == CURLE_OK) {
        // Curl counts a 404 as a completed transfer, so HTTP errors are sorted out here. The error
        // text is then the trimmed status line, such as "HTTP/1.1 404 Not Found".
        if (status >= 400) {
            r.result = HttpResult::ProtocolError;
            r.error = t.statusLine.empty() ? "HTTP error " + std::to_string(status) : t.statusLine;
        } else {
            r.result = HttpResult::Success;
        }
        return r;
    }
    std::string detail = errbuf[0] ? std::string(curl_easy_strerror(code)) + ": " + Trim(errbuf)
                                   : std::string(curl_easy_strerror(code));
    switch (code) {
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            r.result = HttpResult::DataProcessingError;
            r.error = detail;
            break;
        default:
            r.result = HttpResult::ConnectionError;
            r.error = detail;
            break;
    }
    return r;
}

// Runs on the worker thread for requests that were started and on the stopping thread for those
// still queued. The callback is moved out of the request, so each request can be delivered only
// once.
void Deliver(Request& req, HttpResponse response) {
    if (req.callback.IsEmpty()) return;
    MainThread::Post(
        [callback = std::move(req.callback), response = std::move(response)] { callback(response); });
}

class Worker {
public:
    Worker() : multi_(curl_multi_init()) {
        thread_ = std::thread([this] { Run(); });
    }
    // Stop joins the thread first, because Run uses the multi handle until it returns.
    ~Worker() {
        Stop();
        if (multi_) curl_multi_cleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Enqueue(Request req) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(req));
        }
        wake_.notify_one();
    }

    // Aborts the transfer in flight, completes what is queued as aborted, joins the thread.
    void Stop() {
        {
            // Setting the flags under the mutex keeps the change from falling between Run's test
            // of the condition and its sleep, where the notification would be missed.
            std::lock_guard lock(mutex_);
            stopping_ = true;
            abort_ = true;
        }
        wake_.notify_all();
        // The condition variable reaches only an idle worker; this call reaches one that is
        // polling inside Perform, and curl allows it from another thread.
        if (multi_) curl_multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
        std::deque<Request> left;
        {
            std::lock_guard lock(mutex_);
            // After the join nothing else pops the queue. The request in flight has already been
            // delivered by Run, so completions are posted in queue order.
            left.swap(queue_);
        }
        for (Request& req : left)
            Deliver(req, Fail(req.url, HttpResult::ConnectionError, "aborted"));
    }

    int Pending() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(queue_.size()) + (busy_ ? 1 : 0);
    }

private:
    void Run() {
        for (;;) {
            Request req;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                // Stopping wins over a queue that still holds requests; those are left for Stop to
                // complete.
                if (stopping_) return;
                req = std::move(queue_.front());
                queue_.pop_front();
                // Set under the same lock as the pop, so Pending never sees the request in neither
                // place. With two queued and one running it gives 2 + 1 = 3.
                busy_ = true;
            }
            HttpResponse response =
                multi_ ? Perform(multi_, req, abort_)
                       : Fail(req.url, HttpResult::ConnectionError, "cannot create an HTTP handle");
            Deliver(req, std::move(response));
            // The busy flag falls only after Deliver, so a request counts as pending until its
            // callback has been posted.
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    // Atomic because Perform reads it without the mutex. It is not reset, so a stopped worker
    // cannot be reused.
    std::atomic<bool> abort_{false};
    // Null when curl could not create it; the thread still runs then and completes each request it
    // takes as a ConnectionError.
    CURLM* multi_;
    std::thread thread_;
};

// The process-wide worker; its holder stops it when the process ends.
struct Holder {
    std::mutex mutex;
    std::unique_ptr<Worker> worker;
    ~Holder() { worker.reset(); }
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

std::optional<std::string> HttpResponse::GetResponseHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return v;
    return std::nullopt;
}

void HttpClient::Get(const std::string& url, const HttpHeaders& headers, int32_t timeoutSeconds,
                     Callback callback) {
    if (timeoutSeconds < 0)
        throw lang::ArgumentOutOfRangeException("timeoutSeconds", "The time-out must not be negative.");
    CheckHeaders(headers);
    static std::once_flag curlInit;
    // Must come before the first Worker is built, since its constructor already calls curl.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Holder& holder = TheHolder();
    // Held through Enqueue so that Shutdown cannot take the worker away between its creation and
    // the append. The wait is short, as Enqueue does no network work.
    std::lock_guard lock(holder.mutex);
    if (!holder.worker) holder.worker = std::make_unique<Worker>();
    holder.worker->Enqueue(Request{url, headers, timeoutSeconds, std::move(callback)});
}

void HttpClient::Shutdown() {
    Holder& holder = TheHolder();
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard lock(holder.mutex);
        worker = std::move(holder.worker);
    }
    // Destroyed outside the lock because this joins the thread; meanwhile Get can start a new
    // worker. With no worker, as on a second call, it does nothing.
    worker.reset();
}

int HttpClient::Pending() {
    Holder& holder = TheHolder();
    std::lock_guard lock(holder.mutex);
    return holder.worker ? holder.worker->Pending() : 0;
}

}  // namespace engine
