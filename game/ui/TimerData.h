#pragma once
// The stored form of the timer service (EasyTimer): one TimerData per timer, and the list of the
// persistent ones that the service keeps as JSON text under the stored-settings key "EasyTimer":
// {"list":[{"timerId":"PlotTimer","duration":60.0,...},...]}.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"

namespace EasyTimer {

struct TimerData {
    // Endless loops.
    static constexpr int32_t kEndless = -1;

    std::string timerId;          // unique name
    float duration = 0;           // seconds of one loop; must be positive
    int32_t loopTimes = 1;        // loops still to run; kEndless (any negative count) repeats forever
    bool initAvailable = false;   // the first start is complete at once
    bool persistent = false;      // stored across restarts
    bool autoNext = false;        // the next loop starts by itself
    bool realtimeUpdate = false;  // counts unscaled frame time
    bool countTimeOverflowInBackground = false;  // on reload, every whole loop that passed counts
    // The moment of the last start (lang::DateTime::ToBinary of a local time).
    int64_t startDateTime = 0;
    bool isReady = false;  // the last loop is complete

    static constexpr auto SaveMembers() {
        using T = TimerData;
        return std::tuple{
            KORVO_SAVE_FIELD(T, timerId),        KORVO_SAVE_FIELD(T, duration),
            KORVO_SAVE_FIELD(T, loopTimes),      KORVO_SAVE_FIELD(T, initAvailable),
            KORVO_SAVE_FIELD(T, persistent),     KORVO_SAVE_FIELD(T, autoNext),
            KORVO_SAVE_FIELD(T, realtimeUpdate), KORVO_SAVE_FIELD(T, countTimeOverflowInBackground),
            KORVO_SAVE_FIELD(T, startDateTime),  KORVO_SAVE_FIELD(T, isReady)};
    }
};

struct EasyTimerDataForSave {
    std::vector<TimerData> list;

    static constexpr auto SaveMembers() { return std::tuple{KORVO_SAVE_FIELD(EasyTimerDataForSave, list)}; }
};

}  // namespace EasyTimer
