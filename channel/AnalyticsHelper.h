#pragma once
// The channel's analytics. Every event (a name and typed parameters) goes through the
// analytics adapter TessalyDataAdapter to the host's common-event call (logCommonEvent, through
// the host bridge's events controller), which forwards it to the outside analytics service.
//   TessalyDataAdapter   starts the host bridge (Init); hands events and user properties to
//                        the host: properties are sent as the events "Super", "UserOnce" and
//                        "User". Without a reachable host the events are dropped (the bridge
//                        start logged why); a failing host call is logged and dropped, so
//                        analytics never stop the game.
//   ThinkingDataAdapter  the analytics service's own interface: it forwards events to the
//                        Tessaly adapter and does nothing else. Its receiver address is the
//                        channel's tkConfig.serverUrl, a setting that ships empty (events go
//                        through the host). The game makes none.
//   AnalyticsHelper      the static front: one operation per event of the channel layer.
//
// Parameter values keep their kinds: integers stay integers, names are texts, times are
// date-times (the UTC+8 clock), written by the host call as "yyyy-MM-dd HH:mm:ss.fff".

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "channel/bridge/HostEventValue.h"
#include "framework/foundation/SingletonCSharp.h"

namespace Korvo::Channel::Analytics {

class TessalyDataAdapter : public KorvoCommon::SingletonCSharp<TessalyDataAdapter> {
public:
    // Sees every event as the host receives it: its name and its parameters' JSON.
    using Sink = std::function<void(const std::string& eventName, const nlohmann::ordered_json& params)>;

    // Starts the host bridge with the application's package identifier; the bridge starts
    // once, whichever caller comes first. The game instance calls it at start.
    void Init();
    // Does nothing (the host keeps the service's settings).
    void Init(const std::string& appId, const std::string& serverUrl, bool debug);
    // Init has run.
    bool Started() const { return started_; }

    // Hands the event to the host; without parameters the event carries none.
    void SendCustomEvent(const std::string& eventName, const HostEventParams* params = nullptr);
    void SetSuperProperties(const HostEventParams& params) { SendCustomEvent("Super", &params); }
    void SetUserOnceProperties(const HostEventParams& params) { SendCustomEvent("UserOnce", &params); }
    void SetUserProperties(const HostEventParams& params) { SendCustomEvent("User", &params); }

    // An observer of every event (tests, tools); empty: none.
    static void SetSink(Sink sink);

private:
    friend class KorvoCommon::SingletonCSharp<TessalyDataAdapter>;
    TessalyDataAdapter() = default;
    bool started_ = false;
};

class ThinkingDataAdapter {
public:
    ThinkingDataAdapter();
    ~ThinkingDataAdapter();
    ThinkingDataAdapter(const ThinkingDataAdapter&) = delete;
    ThinkingDataAdapter& operator=(const ThinkingDataAdapter&) = delete;

    // The adapter made last and still alive, or null (the game makes none).
    static ThinkingDataAdapter* Instance() { return instance_; }

    bool needInit = true;

    // Reads the channel's analytics settings (tkConfig) and starts nothing.
    static void Init();
    void Init(const std::string& appId, const std::string& serverUrl, bool debug);
    // To the Tessaly adapter when it exists.
    void SendCustomEvent(const std::string& eventName, const HostEventParams* params = nullptr);
    void SetSuperProperties(const HostEventParams& params);
    void SetUserOnceProperties(const HostEventParams& params);
    void SetUserProperties(const HostEventParams& params);

private:
    static inline ThinkingDataAdapter* instance_ = nullptr;
};

}  // namespace Korvo::Channel::Analytics

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    enum class RatingsMode : int32_t {
        show_ratingsguide_succ = 0,
        click_submitted = 1,
        close_scoreguide = 2,
        click_later = 3,
    };
    enum class LoadingStep : int32_t {
        loading_page_show = 0,
        see_gamescreen_succ = 1,
    };
    // The names are the parameter keys of "levelcompleterate".
    enum class LevelCompleterate : int32_t {
        levelcompsteps = 0,
        levelcompchapter = 1,
        levelcompnm = 2,
    };
    enum class LevelWaveState : int32_t {
        Enter = 0,
        Pass = 1,
        Fail = 2,
    };
    // The shared parameter dictionary, emptied: fill it and send it at once; do not keep it.
    static HostEventParams& NewEventParamsDictionary();

    static void SetPublicParam(const std::string& key, HostEventValue value);
    // The public parameters as the user properties ("User").
    static void UploadPublicParam();
    static void SetUserProperty(const std::string& key, HostEventValue value);
    static void UploadUserProperty();

    // Sends an event; without parameters it carries none.
    static void SendCustomEvent(const std::string& eventName, const HostEventParams* params = nullptr);
    static void SendCustomEvent(const std::string& eventName, const HostEventParams& params) {
        SendCustomEvent(eventName, &params);
    }

    // "ta_register"; the register time also goes to a ThinkingData adapter when one exists.
    static void SendRegister();
    // The user property "last_login_time" = now, the user properties, then "ta_login".
    static void SendLogin();
    // "ta_stage_start", "ta_stage_finish", "ta_stage_fail" with "stage_id".
    static void SendStageStart(const std::string& levelName);
    static void SendStageFinish(const std::string& levelName);
    static void SendStageFail(const std::string& levelName);
    // "Show_" followed by the view's name.
    static void SendShowView(const std::string& viewName);
    // "Show_" followed by the value's name (its number when it has none); the enumeration
    // gives its names through EnumName(value).
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void SendShowView(E page) {
        const char* name = EnumName(page);
        SendShowView(name ? std::string(name) : std::to_string(static_cast<std::underlying_type_t<E>>(page)));
    }
    // "ratings_guide": mode 0 as "show_ratingsguide", any other mode as "action"; a value
    // without a name sends nothing.
    static void SendRatingsGuide(int32_t mode);
    static void SendRatingsGuide(RatingsMode mode) { SendRatingsGuide(static_cast<int32_t>(mode)); }
    // "loading_step" with "step" = the step's name; a step without a name sends nothing.
    static void SendLoadingStep(int32_t step);
    static void SendLoadingStep(LoadingStep step) { SendLoadingStep(static_cast<int32_t>(step)); }
    // "levelcompleterate": the wave state's number, the level, the wave.
    static void SendLevelCompleterate(int32_t level, int32_t wave, LevelWaveState waveState);
    static void SendLevelADNumber(int32_t level, int32_t completedADNumber, int32_t cancelADNumber);
    static void SendHomeLevelADNumber(int32_t level, int32_t completedADNumber, int32_t cancelADNumber);
    // "newbee_guide" with "step" = the step's name in the tables' newbee_guide enumeration
    // ("Step1" for 10001); a value that is no step sends nothing.
    static void SendNewbeeGuide(int32_t step);

    // Empties the public and user property dictionaries (tests).
    static void ResetForTests();
};
