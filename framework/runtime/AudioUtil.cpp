/*
 * Limits how often each clip may play, then hands an accepted play to the substitute player or
 * else the sound module.
 */
#include "framework/runtime/AudioUtil.h"

#include "engine/core/Time.h"
#include "framework/runtime/SoundModule.h"

std::unordered_map<std::string, float>& AudioUtil::LastPlayTime() {
    static std::unordered_map<std::string, float> times;
    return times;
}

lang::Action<const std::string&>& AudioUtil::Player() {
    static lang::Action<const std::string&> player;
    return player;
}

void AudioUtil::PlayOneShot(std::string_view clipName, float minInterval) {
    PlayOneShotAtVolume(clipName, minInterval, 1.F);
}

void AudioUtil::PlayOneShotAtVolume(std::string_view clipName, float minInterval, float volumeScale) {
    if (clipName.empty()) return;
    const float now = engine::Time::realtimeSinceStartup();
    auto& times = LastPlayTime();
    std::string name(clipName);
    auto it = times.find(name);
    const float last = it == times.end() ? 0.f : it->second;
    // With 0.15, a clip accepted at 10.00 is refused at 10.10; the refusal records nothing, so
    // 10.20 plays.
    if (now - last < minInterval) return;
    times[name] = now;
    if (const auto& player = Player()) {
        // A set player whose target is gone drops the play without falling back to the module.
        if (player.IsTargetAlive()) player.Invoke(name);
    } else if (SoundModule* module = SoundModule::Instance()) {
        module->PlayOneShot(name, volumeScale);
    }
}
