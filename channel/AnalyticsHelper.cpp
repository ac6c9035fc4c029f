/*
 * Builds analytics events and passes them to the host's event controller, with an optional sink
 * that sees each event first. The Send methods of AnalyticsHelper mostly fill one shared parameter
 * dictionary, then go through SendCustomEvent to the TessalyDataAdapter instance;
 * ThinkingDataAdapter forwards its events to that adapter as well. Public parameters and user
 * properties collect in dictionaries of their own and leave only through the upload methods.
 * Events reach the host only after the controller registry has started.
 */
#include "channel/AnalyticsHelper.h"

#include <exception>
#include <utility>

#include "channel/ChannelConfig.h"
#include "channel/TessalyPlatform.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/InfoControllers.h"
#include "config/gen/Enums.h"
#include "engine/LogConsole.h"
#include "lang/EnumNames.h"
#include "library/DataTimeUtil.h"

namespace Korvo::Channel::Analytics {
namespace {

// One sink serves the whole process. Being a function-local static, it is built on first use and
// does not depend on the initialisation order of other globals.
TessalyDataAdapter::Sink& CurrentSink() {
    static TessalyDataAdapter::Sink sink;
    return sink;
}

}  // namespace

void TessalyDataAdapter::Init() {
    // Set whether or not the bridge comes up; SendCustomEvent asks the registry, not this flag,
    // before it calls the host.
    started_ = true;
    StartHostBridge();
}

void TessalyDataAdapter::Init(const std::string&, const std::string&, bool) {}

void TessalyDataAdapter::SendCustomEvent(const std::string& eventName, const HostEventParams* params) {
    // The sink comes before the registry check, so it receives events even when no host is there.
    // It gets an empty JSON object for null params, while LogEvent below is handed the null
    // pointer itself. The call is outside the try block, so an exception from the sink reaches the
    // sender.
    if (const auto& sink = CurrentSink())
        sink(eventName, params ? HostEventJson::ToJson(*params) : nlohmann::ordered_json::object());
    ControllerRegistry& registry = ControllerRegistry::Instance();
    if (!registry.started()) return;  // no host: the bridge start said why
    try {
        // A missing events controller drops the event silently. A standard exception is logged and
        // goes no further, so a failed event does not interrupt the game code that sent it.
        if (EventsController* events = registry.Events()) events->LogEvent(eventName, params);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Analytics event '" + eventName + "' not sent: " + e.what());
    }
}

void TessalyDataAdapter::SetSink(Sink sink) {
    // Replaces the previous sink; an empty one switches the extra delivery off.
    CurrentSink() = std::move(sink);
}

ThinkingDataAdapter::ThinkingDataAdapter() {
    // The adapter built last becomes the current one.
    instance_ = this;
}

ThinkingDataAdapter::~ThinkingDataAdapter() {
    // Clears the pointer only if it still names this object: if A is built, then B, destroying A
    // leaves B as the current adapter.
    if (instance_ == this) instance_ = nullptr;
}

void ThinkingDataAdapter::Init() {
    // The service's settings are read; the host starts the service itself.
    (void)ChannelConfig::Instance().tkConfig;
}

void ThinkingDataAdapter::Init(const std::string&, const std::string&, bool) {}

void ThinkingDataAdapter::SendCustomEvent(const std::string& eventName, const HostEventParams* params) {
    if (TessalyDataAdapter* adapter = TessalyDataAdapter::InsanceNonAlloc())
        adapter->SendCustomEvent(eventName, params);
}

void ThinkingDataAdapter::SetSuperProperties(const HostEventParams&) {}
void ThinkingDataAdapter::SetUserOnceProperties(const HostEventParams&) {}
void ThinkingDataAdapter::SetUserProperties(const HostEventParams&) {}

}  // namespace Korvo::Channel::Analytics

namespace {

using Korvo::Channel::Analytics::TessalyDataAdapter;

// The first two dictionaries keep their entries across uploads, so each upload sends everything
// set so far. cacheParams is scratch space for a single event and is emptied each time a new event
// is begun.
struct Dictionaries {
    HostEventParams publicParams;
    HostEventParams userProperties;
    HostEventParams cacheParams;
};

Dictionaries& Params() {
    static Dictionaries dictionaries;
    return dictionaries;
}

void SendStage(const char* eventName, const std::string& levelName) {
    HostEventParams& params = AnalyticsHelper::NewEventParamsDictionary();
    params.Set("stage_id", levelName);
    AnalyticsHelper::SendCustomEvent(eventName, params);
}

void SendAdNumbers(const char* eventName, int32_t level, int32_t completed, int32_t cancel) {
    HostEventParams& params = AnalyticsHelper::NewEventParamsDictionary();
    params.Set("level", level);
    params.Set("completedADNumber", completed);
    params.Set("cancelADNumber", cancel);
    AnalyticsHelper::SendCustomEvent(eventName, params);
}

// The number is cast to the enumeration unchecked; a value that matches no case falls out of the
// switch and gives null, which the caller takes as a reason to send nothing.
const char* RatingsModeName(int32_t mode) {
    switch (static_cast<AnalyticsHelper::RatingsMode>(mode)) {
        case AnalyticsHelper::RatingsMode::show_ratingsguide_succ:
            return "show_ratingsguide_succ";
        case AnalyticsHelper::RatingsMode::click_submitted:
            return "click_submitted";
        case AnalyticsHelper::RatingsMode::close_scoreguide:
            return "close_scoreguide";
        case AnalyticsHelper::RatingsMode::click_later:
            return "click_later";
    }
    return nullptr;
}

const char* LoadingStepName(int32_t step) {
    switch (static_cast<AnalyticsHelper::LoadingStep>(step)) {
        case AnalyticsHelper::LoadingStep::loading_page_show:
            return "loading_page_show";
        case AnalyticsHelper::LoadingStep::see_gamescreen_succ:
            return "see_gamescreen_succ";
    }
    return nullptr;
}

}  // namespace

// Returns the same dictionary on each call, emptied. Fill it and send it before calling this
// again, because a second call wipes the parameters of the first through the reference its caller
// still holds.
HostEventParams& AnalyticsHelper::NewEventParamsDictionary() {
    Params().cacheParams.Clear();
    return Params().cacheParams;
}

void AnalyticsHelper::SetPublicParam(const std::string& key, HostEventValue value) {
    Params().publicParams.Set(key, std::move(value));
}

// Public parameters travel as user properties. SendCustomEvent does not add them to events, so
// without this call they stay here.
void AnalyticsHelper::UploadPublicParam() {
    TessalyDataAdapter::Instance().SetUserProperties(Params().publicParams);
}

void AnalyticsHelper::SetUserProperty(const std::string& key, HostEventValue value) {
    Params().userProperties.Set(key, std::move(value));
}

void AnalyticsHelper::UploadUserProperty() {
    TessalyDataAdapter::Instance().SetUserProperties(Params().userProperties);
}

void AnalyticsHelper::SendCustomEvent(const std::string& eventName, const HostEventParams* params) {
    TessalyDataAdapter::Instance().SendCustomEvent(eventName, params);
}

void AnalyticsHelper::SendRegister() {
    // The time goes into a local dictionary, which leaves the shared one alone. The event below is
    // sent even when there is no ThinkingDataAdapter.
    if (auto* thinking = Korvo::Channel::Analytics::ThinkingDataAdapter::Instance()) {
        HostEventParams once;
        once.Set("register_time", Korvo::DataTimeUtil::Utc8Now());
        thinking->SetUserOnceProperties(once);
    }
    SendCustomEvent("ta_register");
}

void AnalyticsHelper::SendLogin() {
    // The login time is stored and uploaded before the event goes out; the upload carries the
    // other collected user properties too.
    SetUserProperty("last_login_time", Korvo::DataTimeUtil::Utc8Now());
    UploadUserProperty();
    SendCustomEvent("ta_login");
}

void AnalyticsHelper::SendStageStart(const std::string& levelName) {
    SendStage("ta_stage_start", levelName);
}

void AnalyticsHelper::SendStageFinish(const std::string& levelName) {
    SendStage("ta_stage_finish", levelName);
}

void AnalyticsHelper::SendStageFail(const std::string& levelName) {
    SendStage("ta_stage_fail", levelName);
}

void AnalyticsHelper::SendShowView(const std::string& viewName) {
    // The view name becomes part of the event name: "Shop" gives "Show_Shop", with no parameters.
    SendCustomEvent("Show_" + viewName);
}

void AnalyticsHelper::SendRatingsGuide(int32_t mode) {
    // The name is looked up before the shared dictionary is touched, so an unknown mode changes
    // nothing.
    const char* name = RatingsModeName(mode);
    if (name == nullptr) return;
    HostEventParams& params = NewEventParamsDictionary();
    // The key depends on the mode: click_later sends action = "click_later", while the mode for
    // showing the guide puts its name under show_ratingsguide.
    if (static_cast<RatingsMode>(mode) == RatingsMode::show_ratingsguide_succ)
        params.Set("show_ratingsguide", std::string(name));
    else
        params.Set("action", std::string(name));
    SendCustomEvent("ratings_guide", params);
}

void AnalyticsHelper::SendLoadingStep(int32_t step) {
    const char* name = LoadingStepName(step);
    if (name == nullptr) return;
    HostEventParams& params = NewEventParamsDictionary();
    params.Set("step", std::string(name));
    SendCustomEvent("loading_step", params);
}

void AnalyticsHelper::SendLevelCompleterate(int32_t level, int32_t wave, LevelWaveState waveState) {
    HostEventParams& params = NewEventParamsDictionary();
    // The wave state is sent as its enumeration number, not its name, so renumbering
    // LevelWaveState would change the reported data.
    params.Set("levelcompsteps", static_cast<int32_t>(waveState));
    params.Set("levelcompchapter", level);
    params.Set("levelcompnm", wave);
    SendCustomEvent("levelcompleterate", params);
}

void AnalyticsHelper::SendLevelADNumber(int32_t level, int32_t completedADNumber, int32_t cancelADNumber) {
    SendAdNumbers("LevelADNumber", level, completedADNumber, cancelADNumber);
}

void AnalyticsHelper::SendHomeLevelADNumber(int32_t level, int32_t completedADNumber,
                                            int32_t cancelADNumber) {
    SendAdNumbers("HomeLevelADNumber", level, completedADNumber, cancelADNumber);
}

void AnalyticsHelper::SendNewbeeGuide(int32_t step) {
    // The step's name in the tables' enumeration; a value that is no step sends nothing.
    const std::string_view name = lang::EnumName(cfg::newbee_guide{step});
    if (name.empty()) return;
    HostEventParams& params = NewEventParamsDictionary();
    params.Set("step", std::string(name));
    SendCustomEvent("newbee_guide", params);
}

void AnalyticsHelper::ResetForTests() {
    // Empties the three dictionaries only; a sink that was set stays in place and has to be
    // removed through SetSink.
    Params().publicParams.Clear();
    Params().userProperties.Clear();
    Params().cacheParams.Clear();
}
