#pragma once
// MotionUtil: one-shot time-outs on the tween library.

#include "engine/tween/Motion.h"
#include "lang/Delegate.h"

class MotionUtil {
public:
    MotionUtil() = delete;

    // Calls `action` once after `delay` seconds, by a value-less motion of that
    // length on `scheduler` (null: the default per-frame scheduler, which ignores
    // time scale). Returns the motion's handle (cancel it to drop the call). A
    // negative delay throws lang::ArgumentOutOfRangeException.
    static engine::MotionHandle SetTimeOut(const lang::Action<>& action, float delay,
                                           engine::MotionScheduler* scheduler = nullptr) {
        return engine::Motion::Create<int32_t>(0, 0, delay)
            .WithScheduler(scheduler)
            .WithOnComplete(action)
            .RunWithoutBinding();
    }
};
