#pragma once
// The channel's analytics front: one operation per event. Every event goes through the
// analytics adapter (TessalyDataAdapter) to the host's common-event call; until the host
// bridge is here the adapter hands each event to a replaceable sink, which by default keeps
// nothing.
//
// Parameters are a JSON object, values as they come (numbers stay numbers, names texts).

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/foundation/SingletonCSharp.h"

namespace Korvo::Channel::Analytics {

class TessalyDataAdapter : public KorvoCommon::SingletonCSharp<TessalyDataAdapter> {
public:
    using Sink = std::function<void(const std::string& eventName, const nlohmann::ordered_json& params)>;

    // Starts the adapter (the host bridge, once it is here; at most once).
    void Init();
    bool Started() const { return started_; }
    // Hands the event to the host (for now: to the sink).
    void SendCustomEvent(const std::string& eventName, const nlohmann::ordered_json& params);

    // Replaces where events go until the host takes them; empty: nowhere.
    static void SetSink(Sink sink);

private:
    friend class KorvoCommon::SingletonCSharp<TessalyDataAdapter>;
    TessalyDataAdapter() = default;
    bool started_ = false;
};

}  // namespace Korvo::Channel::Analytics

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    enum class LoadingStep : int32_t {
        loading_page_show = 0,
        see_gamescreen_succ = 1,
    };

    // Sends "loading_step" with "step" = the step's name; a step without a name sends nothing.
    static void SendLoadingStep(int32_t step);
    static void SendLoadingStep(LoadingStep step) { SendLoadingStep(static_cast<int32_t>(step)); }
    // Sends an event with its parameters (none: an empty object).
    static void SendCustomEvent(const std::string& eventName,
                                const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
};
