#pragma once
// VibrationUtil: a buzz through the current platform's vibration service, unless the player
// turned vibration off in the setting record. VibrateInterval buzzes at most once per
// `interval` seconds of game time (scaled engine time) since the last buzz it started.

class VibrationUtil {
public:
    VibrationUtil() = delete;

    static void Vibrate(bool isLong);
    static void VibrateInterval(bool isLong, float interval);
    static void ResetForTests();
};
