/*
 * Passes buzz requests to the platform, with a setting check and an optional rate limit whose
 * clock is shared by all callers.
 */
#include "game/core/VibrationUtil.h"

#include <limits>

#include "channel/Platform.h"
#include "channel/VibrationSystem.h"
#include "engine/core/Time.h"
#include "game/core/SaveDataModule.h"

namespace {
double& LastVibration() {
    // Minus infinity lets the first call pass whatever finite interval it brings.
    static double last = -std::numeric_limits<double>::infinity();
    return last;
}
}  // namespace

void VibrationUtil::Vibrate(bool isLong) {
    const SettingSaveData* setting = SaveDataModule::SettingSave();
    // A missing setting record counts as vibration enabled.
    if (setting && !setting->enableVibrate) return;
    Korvo::Channel::Platform* platform = Korvo::Channel::Platform::Instance();
    if (!platform) return;
    if (Korvo::Channel::VibrationSystem* vibration = platform->Vibration()) vibration->Vibrate(isLong);
}

void VibrationUtil::VibrateInterval(bool isLong, float interval) {
    const double now = engine::Time::timeAsDouble();
    if (now - LastVibration() < static_cast<double>(interval)) return;
    // Stamped before Vibrate, so a request dropped there still uses up the interval.
    LastVibration() = now;
    Vibrate(isLong);
}

void VibrationUtil::ResetForTests() {
    LastVibration() = -std::numeric_limits<double>::infinity();
}
