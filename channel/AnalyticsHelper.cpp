#include "channel/AnalyticsHelper.h"

#include <utility>

namespace Korvo::Channel::Analytics {
namespace {

TessalyDataAdapter::Sink& CurrentSink() {
    static TessalyDataAdapter::Sink sink;
    return sink;
}

}  // namespace

void TessalyDataAdapter::Init() {
    started_ = true;
}

void TessalyDataAdapter::SendCustomEvent(const std::string& eventName, const nlohmann::ordered_json& params) {
    if (const auto& sink = CurrentSink()) sink(eventName, params);
}

void TessalyDataAdapter::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace Korvo::Channel::Analytics

void AnalyticsHelper::SendLoadingStep(int32_t step) {
    const char* name = nullptr;
    switch (static_cast<LoadingStep>(step)) {
        case LoadingStep::loading_page_show:
            name = "loading_page_show";
            break;
        case LoadingStep::see_gamescreen_succ:
            name = "see_gamescreen_succ";
            break;
    }
    if (!name) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["step"] = name;
    SendCustomEvent("loading_step", params);
}

void AnalyticsHelper::SendCustomEvent(const std::string& eventName, const nlohmann::ordered_json& params) {
    Korvo::Channel::Analytics::TessalyDataAdapter::Instance().SendCustomEvent(eventName, params);
}
