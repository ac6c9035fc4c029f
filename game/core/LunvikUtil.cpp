/*
 * Asks a platform service whether this build is a test application and which user group the player
 * gets, keeping the answers in one static state. InitIsTest has to be called first: the group
 * request waits for its outcome, because IsTest selects the application id to send. Both requests
 * go through RequestUrl, which returns an empty address when the endpoint may not be used, and
 * both read their answer with ReadData. Each failure path still settles the state, so nothing is
 * left waiting on a failed request.
 */
#include "game/core/LunvikUtil.h"

#include <array>

#include <nlohmann/json.hpp>

#include "channel/ChannelConfig.h"
#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/utils/WebRequestUtil.h"
#include "game/core/E_CustomEvent.h"
#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"

using Korvo::Channel::E_PlatformType;
using Korvo::Engine::WebRequestUtil;

LunvikUtil::StateData& LunvikUtil::State() {
    // Built on first use, so no other static object's construction order matters.
    static StateData state;
    return state;
}

void LunvikUtil::ResetForTests() {
    // Also drops the cached ids, so the next Data call reads the channel configuration again.
    State() = StateData{};
}

const std::string& LunvikUtil::Endpoint() {
    return State().endpoint;
}

void LunvikUtil::SetEndpoint(std::string endpoint) {
    State().endpoint = std::move(endpoint);
}

bool LunvikUtil::IsAllowedEndpoint(const std::string& endpoint) {
    // The prefix is eight characters long, so a bare scheme without a host is refused. The
    // comparison is case-sensitive.
    if (endpoint.rfind("https://", 0) == 0) return endpoint.size() > 8;
    constexpr std::string_view http = "http://";
    if (endpoint.rfind(http, 0) != 0) return false;
    // The host ends at the port, the path, or the end.
    std::string_view rest = std::string_view(endpoint).substr(http.size());
    std::string_view host;
    // An IPv6 host contains colons of its own, so its end is the closing bracket, not the first
    // colon. The brackets stay part of the host, which is why the comparison below is with
    // "[::1]".
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return false;
        host = rest.substr(0, close + 1);
        rest = rest.substr(close + 1);
    } else {
        const auto end = rest.find_first_of(":/?#");
        host = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    }
    if (!rest.empty() && rest.front() != ':' && rest.front() != '/') return false;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string LunvikUtil::RequestUrl(const std::string& pathAndQuery) {
    const std::string& endpoint = Endpoint();
    if (endpoint.empty() || !IsAllowedEndpoint(endpoint)) return {};
    // Adds the slash only when the endpoint does not end with one; back() needs a non-empty
    // endpoint, which the check above ensures.
    return endpoint.back() == '/' ? endpoint + pathAndQuery : endpoint + "/" + pathAndQuery;
}

const LunvikData* LunvikUtil::Data() {
    StateData& state = State();
    // A separate flag, not a null test, marks the read as done, so a configuration without this
    // record is also asked only once. The state owns the record, and the returned pointer lasts
    // until ResetForTests.
    if (!state.dataRead) {
        state.data = Korvo::Channel::ChannelConfig::Instance().GetExtraData<LunvikData>();
        state.dataRead = true;
    }
    return state.data.get();
}

std::string LunvikUtil::IsTestAppId() {
    const LunvikData* data = Data();
    return data ? data->IsTestAppId : std::string();
}

std::string LunvikUtil::UserGroupAppId() {
    const LunvikData* data = Data();
    if (!data) return {};
    // Before InitIsTest has its outcome this picks the ordinary id, since isTest starts as false.
    return IsTest() ? data->TestUserGroupAppId : data->UserGroupAppId;
}

std::string LunvikUtil::PlatformKeyOf(E_PlatformType platform) {
    switch (platform) {
        // The editor shares a key with a real platform, so both requests can be made from there
        // too.
        case E_PlatformType::Editor:
        case E_PlatformType::Byte:
            return "h5_bytedance";
        case E_PlatformType::WeChat:
            return "h5_wechat";
        case E_PlatformType::KuaiShou:
            return "h5_kuaikan";
        // With an empty key RequestLunvikUserGroupConfig settles on group 0, while InitIsTest
        // still sends its request with an empty platform.
        default:
            return {};
    }
}

std::string LunvikUtil::PlatformKey() {
    return PlatformKeyOf(Korvo::Channel::ChannelConfig::Instance().platformType);
}

int64_t LunvikUtil::ReadData(const std::string& body) {
    // With exceptions turned off, malformed text comes back as a discarded value and ends in the
    // same FormatException as an answer of the wrong shape.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        throw lang::FormatException("the platform information is not a JSON object");
    const auto it = answer.find("data");
    if (it == answer.end() || !it->is_number_integer())
        throw lang::FormatException("the platform information has no integer \"data\"");
    // The JSON library stores non-negative integers as unsigned. A value above INT64_MAX is
    // clamped, as a plain cast would turn it negative; a fraction such as 1.0 has already been
    // refused above.
    return it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                                    : it->get<int64_t>();
}

std::vector<int32_t> LunvikUtil::AllowedGroups(int64_t data) {
    // The groups must stay within 0 to 3, because the caller uses them as indexes into an array of
    // four weights.
    switch (data) {
        case 1:
            return {0, 1, 3};
        case 2:
            return {0};
        case 3:
            return {1};
        case 4:
            return {3};
        case 5:
            return {0, 1};
        case 6:
            return {0, 3};
        case 7:
            return {1, 3};
        default:
            return {2};
    }
}

void LunvikUtil::InitIsTest() {
    // Escaping keeps a character such as "&" inside an id from starting a new query parameter.
    const std::string url = RequestUrl("getPlatformInfo?appId=" + WebRequestUtil::Escape(IsTestAppId()) +
                                       "&platform=" + WebRequestUtil::Escape(PlatformKey()) + "&version=" +
                                       std::to_string(Korvo::Channel::ChannelConfig::Instance().version));
    if (url.empty()) {
        engine::Debug::LogWarning(
            "LunvikUtil: no https platform-information endpoint is set; not a test build");
        // Set here too, or a waiting RequestLunvikUserGroupConfig would never go on.
        State().testInited = true;
        return;
    }
    WebRequestUtil::RequestGet(url, lang::Action<const std::string&>::Lambda([](const std::string& body) {
                                   try {
                                       // ReadData throws before the assignment takes place, so a
                                       // bad answer leaves isTest unchanged.
                                       State().isTest = ReadData(body) == 1;
                                   } catch (const std::exception& e) {
                                       engine::Debug::LogError(std::string("LunvikUtil: ") + e.what());
                                   }
                                   // Placed after the catch so that good and bad answers alike
                                   // release the waiting group request.
                                   State().testInited = true;
                               }),
                               lang::Action<>::Lambda([] { State().testInited = true; }), kMaxAttempts,
                               kRetrySeconds);
}

engine::Task<void> LunvikUtil::RequestLunvikUserGroupConfig() {
    // Only InitIsTest sets this flag, so without a call to it the wait does not end.
    co_await engine::Task<>::WaitUntil([] { return State().testInited; });
    const std::string appId = UserGroupAppId();
    const std::string platform = PlatformKey();
    if (appId.empty() || platform.empty()) {
        State().userGroup = 0;
        co_return;
    }
    const std::string url = RequestUrl("getPlatformInfo2?appId=" + WebRequestUtil::Escape(appId) +
                                       "&platform=" + WebRequestUtil::Escape(platform));
    if (url.empty()) {
        engine::Debug::LogWarning("LunvikUtil: no https platform-information endpoint is set; user group 0");
        State().userGroup = 0;
        co_return;
    }
    // The task does not await the answer: it can finish while UserGroup still holds its earlier
    // value, -1 at the start, and the callbacks set it later.
    WebRequestUtil::RequestGet(url, lang::Action<const std::string&>::Lambda([](const std::string& body) {
                                   try {
                                       // Turns the allowed groups into equal weights by index:
                                       // "data" 6 allows 0 and 3, giving {1, 0, 0, 1}, so the draw
                                       // yields 0 or 3 with even chances.
                                       std::array<int32_t, 4> weights{};
                                       for (int32_t group : AllowedGroups(ReadData(body)))
                                           weights[static_cast<std::size_t>(group)] = 1;
                                       State().userGroup = Korvo::ArrayUtil::RandomByWeight(weights);
                                   } catch (const std::exception& e) {
                                       State().userGroup = 0;
                                       engine::Debug::LogError(std::string("LunvikUtil: ") + e.what());
                                   }
                               }),
                               lang::Action<>::Lambda([] { State().userGroup = 0; }), kMaxAttempts,
                               kRetrySeconds);
}

void LunvikStart::Start() {
    KorvoEventSystem::On(E_CustomEvent::OnOpenStartPage, lang::Action<>(this, &LunvikStart::OnOpenStartPage));
    listening_ = true;
}

void LunvikStart::OnDestroy() {
    // An object destroyed before its first frame never registered, so there is nothing to remove.
    // The copy constructor leaves the flag false, and a copy registers for itself in its own
    // Start.
    if (listening_)
        KorvoEventSystem::Off(E_CustomEvent::OnOpenStartPage,
                              lang::Action<>(this, &LunvikStart::OnOpenStartPage));
}
