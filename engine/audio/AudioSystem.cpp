/*
 * Advances registered sources by unscaled frame time, holding raw pointers that stay valid because
 * sources register in OnEnable and unregister in OnDisable.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Get() {
    if (AudioSystem* found = Find()) return *found;
    return *Engine::AddSystem<AudioSystem>(0);
}

AudioSystem* AudioSystem::Find() {
    return Engine::GetSystem<AudioSystem>();
}

void AudioSystem::OnEndOfFrame() {
    // Returning here holds clips and one-shots alike without touching any source's own paused
    // flag.
    if (listenerPause) return;
    const float dt = Time::unscaledDeltaTime();
    // Advancing runs no game code, so the list cannot change while it is walked.
    for (AudioSource* source : sources_)
        source->Advance(dt);
}

void AudioSystem::OnEngineReset() {
    sources_.clear();
}

void AudioSystem::Register(AudioSource* source) {
    // A source listed twice would advance twice per frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

}  // namespace engine
