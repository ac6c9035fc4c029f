#pragma once
// AudioUtil: the static entry most code uses to play a one-shot sound, with a
// per-clip minimum interval (buttons use 0.15 s, bullet sounds 0.02 s). An
// accepted play goes to the sound module's PlayOneShot.

#include <string>
#include <string_view>
#include <unordered_map>

#include "lang/Delegate.h"

class AudioUtil {
public:
    AudioUtil() = delete;

    // Plays `clipName` once through the sound module unless it was accepted less
    // than `minInterval` seconds of real time ago (a clip never played counts as
    // played at time 0, so nothing plays within `minInterval` of start-up). The
    // time is recorded even when effects are off or there is no module. An empty
    // name does nothing. No result, no failure.
    static void PlayOneShot(std::string_view clipName, float minInterval);
    // The same gate, the play at `volumeScale` of the emitter's volume.
    static void PlayOneShotAtVolume(std::string_view clipName, float minInterval, float volumeScale);

    // Sends accepted plays to `player` instead of the sound module (tests of code
    // that only needs to see what was played); an empty player restores the module.
    static void SetOneShotPlayer(lang::Action<const std::string&> player) { Player() = std::move(player); }

    // Forgets the play times and the player (tests).
    static void Reset() {
        LastPlayTime().clear();
        Player() = {};
    }

private:
    static std::unordered_map<std::string, float>& LastPlayTime();
    static lang::Action<const std::string&>& Player();
};
