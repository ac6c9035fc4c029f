/*
 * Feeds each frame's unscaled time to Count, so time scaling doesn't distort it.
 */
#include "framework/runtime/FPSAnalytics.h"

#include "engine/core/Time.h"

void FPSAnalytics::Update() {
    Count(engine::Time::unscaledDeltaTime());
}
