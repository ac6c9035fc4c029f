/*
 * Checks and stores the adjustable settings in the shared timeState; a rejected value throws
 * before anything is written.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/EngineInternal.h"
#include "lang/Exceptions.h"

namespace engine {

void Time::SetTimeScale(float value) {
    // The finite test also stops NaN, which would pass the comparison. Zero is allowed here,
    // unlike for the two step lengths.
    if (!std::isfinite(value) || value < 0.0F)
        throw lang::ArgumentOutOfRangeException("value", "Time scale must be finite and not negative.");
    detail::timeState.timeScale = value;
}

void Time::SetFixedDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0F)
        throw lang::ArgumentOutOfRangeException("value", "Fixed delta time must be positive and finite.");
    detail::timeState.fixedDeltaTime = value;
}

void Time::SetMaximumDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0F)
        throw lang::ArgumentOutOfRangeException("value", "Maximum delta time must be positive and finite.");
    detail::timeState.maximumDeltaTime = value;
}

void detail::ResetTime() {
    // Puts the settings back to their defaults along with the clocks and frame count.
    timeState = TimeState{};
}

}  // namespace engine
