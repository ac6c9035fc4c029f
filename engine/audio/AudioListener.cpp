/*
 * Reads go through Find, so asking for the volume or pause adds no system and gives the defaults,
 * while the setters go through Get, which adds one when absent.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

float AudioListener::volume() {
    const AudioSystem* system = AudioSystem::Find();
    return system ? system->listenerVolume : 1.F;
}

void AudioListener::SetVolume(float value) {
    AudioSystem::Get().listenerVolume = Mathf::Clamp01(value);
}

bool AudioListener::pause() {
    const AudioSystem* system = AudioSystem::Find();
    return system && system->listenerPause;
}

void AudioListener::SetPause(bool value) {
    AudioSystem::Get().listenerPause = value;
}

}  // namespace engine
