/*
 * Counts a playing burst's time and stops it at its duration.
 */
#include "game/ui/UIParticleEffect.h"

#include "engine/core/Time.h"

void UIParticleEffect::Update() {
    if (!playing_) return;
    time_ += engine::Time::unscaledDeltaTime();
    // The small tolerance absorbs float rounding in the summed frame times.
    if (time_ + 1e-6F >= duration) Stop();
}
