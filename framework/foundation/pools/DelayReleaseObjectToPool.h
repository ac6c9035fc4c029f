#pragma once
// A component that gives its own object back to its pool after a delay of game
// (scaled) time. With scheduleOnEnable, every activation schedules a give-back
// `delayTime` seconds later (an effect copy that returns itself). Disabling
// cancels a pending give-back.

#include "engine/core/MonoBehaviour.h"

namespace KorvoCommon {

class DelayReleaseObjectToPool : public engine::MonoBehaviour {
public:
    bool scheduleOnEnable = false;
    float delayTime = 0.0f;  // seconds

    // Whether a give-back is pending.
    bool scheduledRelease() const { return m_ScheduledRelease; }

    // Schedules the give-back in `delayTime` seconds. A pending one is kept unless
    // `resetSchedule`, which replaces it.
    void ScheduleRelease(float delayTime, bool resetSchedule);
    void CancelRelease();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseNow();
    bool m_ScheduledRelease = false;
};

}  // namespace KorvoCommon
