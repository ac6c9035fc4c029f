#pragma once
// LitMotionTimer: a restartable one-shot timer on the default motion scheduler
// (unscaled frame time). TimeOut while one runs is ignored; completion forgets
// the timer before calling its callback, so the callback may start it again.
// Destroying the timer cancels what runs. Not copyable.

#include "engine/tween/MotionHandle.h"
#include "lang/Delegate.h"
#include "library/ITimer.h"

class LitMotionTimer : public Korvo::ITimer {
public:
    LitMotionTimer() = default;
    LitMotionTimer(const LitMotionTimer&) = delete;
    LitMotionTimer& operator=(const LitMotionTimer&) = delete;
    ~LitMotionTimer() override { Stop(); }

    // Calls `callback` once after `timeOut` seconds, unless a time-out of this
    // timer runs already (then the call is ignored). A negative time-out throws
    // lang::ArgumentOutOfRangeException.
    void TimeOut(float timeOut, lang::Action<> callback) override;
    // Cancels the running time-out (nothing when it has ended) and forgets the callback.
    void Stop() override;

    bool IsRunning() const { return _handler.IsActive(); }

private:
    void OnTimeOut();

    engine::MotionHandle _handler;
    lang::Action<> _callback;
};
