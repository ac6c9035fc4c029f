#pragma once
// AudioListener: where sound is heard. There is no mixer: one process-wide
// volume and pause flag stand for the listener, whether or not a listener
// component exists (the component only marks the object that hears). Both go
// back to their defaults with Engine::Reset.

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // The master volume, 0 to 1 (kept within), 1 by default.
    static float volume();
    static void SetVolume(float value);
    // While true no source moves on (playback is held, not stopped).
    static bool pause();
    static void SetPause(bool value);
};

}  // namespace engine
