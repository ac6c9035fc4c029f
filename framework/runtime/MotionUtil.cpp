/*
 * Defines the world-time variant here, keeping World.h out of the header.
 */
#include "framework/runtime/MotionUtil.h"

#include "framework/runtime/World.h"

engine::MotionHandle MotionUtil::SetManualTimeOut(const lang::Action<>& action, float delay) {
    return SetTimeOut(action, delay, &World::MotionScheduler());
}
