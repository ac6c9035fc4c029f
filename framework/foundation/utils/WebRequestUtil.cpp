#include "framework/foundation/utils/WebRequestUtil.h"

#include "engine/LogConsole.h"
#include "engine/platform/HttpClient.h"
#include "framework/runtime/MotionUtil.h"

namespace Korvo::Engine {

namespace {

struct RetryState {
    std::string url;
    lang::Action<const std::string&> onSuccess;
    lang::Action<> onFail;
    std::int32_t remaining = 0;
    float interval = 0.0f;
};

void Attempt(const std::shared_ptr<RetryState>& state) {
    if (state->remaining <= 0) {
        if (state->onFail) state->onFail();
        return;
    }
    --state->remaining;
    engine::HttpClient::Get(
        state->url, {{"Content-Type", "application/json"}}, WebRequestUtil::TimeoutSeconds,
        engine::HttpClient::Callback::Lambda([state](const engine::HttpResponse& response) {
            if (response.IsSuccess()) {
                if (state->onSuccess) state->onSuccess(response.body);
                return;
            }
            engine::Debug::Log("try request get again. url is ::: " + state->url);
            MotionUtil::SetTimeOut(lang::Action<>::Lambda([state] { Attempt(state); }), state->interval);
        }));
}

}  // namespace

std::string WebRequestUtil::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void WebRequestUtil::RequestGet(const std::string& url, const lang::Action<const std::string&>& onSuccess,
                                const lang::Action<>& onFail, std::int32_t maxCount, float interval) {
    auto state = std::make_shared<RetryState>();
    state->url = url;
    state->onSuccess = onSuccess;
    state->onFail = onFail;
    state->remaining = maxCount;
    state->interval = interval;
    Attempt(state);
}

}  // namespace Korvo::Engine
