/*
 * Each function builds a small JSON object on the spot and passes it to AnalyticsHelper, keeping
 * nothing between calls.
 */
#include "game/gears/LevelAnalytics.h"

#include "channel/AnalyticsHelper.h"

void SendLevelCompleterate(int32_t level, int32_t wave, LevelWaveState state) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The enum goes out as its number, so a failed wave sends 2; renumbering LevelWaveState would
    // change the reported data.
    params["levelcompsteps"] = static_cast<int32_t>(state);
    params["levelcompchapter"] = level;
    params["levelcompnm"] = wave;
    AnalyticsHelper::SendCustomEvent("levelcompleterate", params);
}

void SendLevelADNumber(int32_t level, int32_t completedADNumber, int32_t cancelADNumber) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["level"] = level;
    params["completedADNumber"] = completedADNumber;
    params["cancelADNumber"] = cancelADNumber;
    AnalyticsHelper::SendCustomEvent("LevelADNumber", params);
}
