#pragma once
// AudioUtil: the static entry most code uses to play a one-shot sound, with a
// per-clip minimum interval. The sound module installs the player that
// actually plays (SetOneShotPlayer); without one a play is only recorded.

#include <string>
#include <string_view>
#include <unordered_map>

#include "lang/Delegate.h"

class AudioUtil {
public:
    AudioUtil() = delete;

    // Plays `clipName` once unless it played less than `minInterval` seconds of
    // real time ago (a clip never played counts as played at time 0). An empty
    // name does nothing. No result, no failure.
    static void PlayOneShot(std::string_view clipName, float minInterval);

    // The function that plays a clip by name (the sound module's one-shot player).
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
