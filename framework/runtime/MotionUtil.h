#pragma once
// MotionUtil (also named LitMotionUtil): one-shot time-outs on the tween
// library, on unscaled frame time or on the world's game time.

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
    // The same on the world's motion scheduler (World::MotionScheduler), which
    // moves with the world's scaled game time while the world is not paused.
    static engine::MotionHandle SetManualTimeOut(const lang::Action<>& action, float delay);
};

using LitMotionUtil = MotionUtil;
