/*
 * Keeps at most one give-back pending: ScheduleRelease starts the timer, ReleaseNow hands the
 * object to GameObjectPoolUtility, and the disabling that follows runs CancelRelease, which clears
 * the flag for the next use.
 */
#include "framework/foundation/pools/DelayReleaseObjectToPool.h"

#include "framework/foundation/pools/GameObjectPoolUtility.h"

namespace KorvoCommon {

void DelayReleaseObjectToPool::ScheduleRelease(float delay, bool resetSchedule) {
    if (m_ScheduledRelease) {
        if (!resetSchedule) return;
        // Without this the older timer would still fire, giving the object back too early.
        CancelInvoke();
    }
    m_ScheduledRelease = true;
    delayTime = delay;
    // The mark stays until the give-back disables the object (the disable hook clears it).
    Invoke(&DelayReleaseObjectToPool::ReleaseNow, delay);
}

void DelayReleaseObjectToPool::CancelRelease() {
    if (!m_ScheduledRelease) return;
    CancelInvoke();
    m_ScheduledRelease = false;
}

void DelayReleaseObjectToPool::OnEnable() {
    if (scheduleOnEnable) ScheduleRelease(delayTime, true);
}

void DelayReleaseObjectToPool::OnDisable() {
    CancelRelease();
}

void DelayReleaseObjectToPool::ReleaseNow() {
    GameObjectPoolUtility::ReleaseToPool(gameObject());
}

}  // namespace KorvoCommon
