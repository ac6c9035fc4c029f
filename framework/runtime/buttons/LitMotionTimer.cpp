#include "framework/runtime/buttons/LitMotionTimer.h"

#include "framework/runtime/MotionUtil.h"

void LitMotionTimer::TimeOut(float timeOut, lang::Action<> callback) {
    if (_handler.IsActive()) return;
    _handler = MotionUtil::SetTimeOut(lang::Action<>(this, &LitMotionTimer::OnTimeOut), timeOut);
    _callback = std::move(callback);
}

void LitMotionTimer::Stop() {
    _handler.Cancel();
    _handler = {};
    _callback = {};
}

void LitMotionTimer::OnTimeOut() {
    // Forgotten before the call, so that a callback that starts the timer again
    // keeps its new handle and callback.
    _handler = {};
    lang::Action<> callback = std::move(_callback);
    _callback = {};
    if (callback) callback.Invoke();
}
