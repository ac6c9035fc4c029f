#pragma once
// TimerModule: an optional game module with one timer manager keyed by
// callback, advanced every frame by the engine's unscaled frame time (so its
// timers run while the game is paused or slowed). It advances itself through
// its own frame hook, not the game instance's update processor.

#include <cstdint>

#include "framework/runtime/BaseGameModule.h"
#include "lang/Delegate.h"
#include "library/TimerManager.h"

class TimerModule : public BaseGameModule<TimerModule> {
public:
    TimerModule() = default;
    // A copy starts with no timers.
    TimerModule(const TimerModule& other) : BaseGameModule<TimerModule>(other) {}

    Korvo::ActionTimerManager timerMgr;

    void InitGameModule() override {}
    void ReleaseGameModule() override {}

    // Schedules `action` to fire after `interval` seconds: `loop` 1 fires once, a
    // larger count that many times, 0 or less until stopped. False when the
    // callback is already pending; a callback without a target is dropped when due.
    bool AddTimer(const lang::Action<>& action, float interval, int32_t loop) {
        return timerMgr.AddTimer(action, interval, loop);
    }
    void StopTimer(const lang::Action<>& action) { timerMgr.StopTimer(action); }

protected:
    void Update() override;
};
