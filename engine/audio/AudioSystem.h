#pragma once
// AudioSystem: advances every enabled audio source at the end of each frame by
// the frame's unscaled time (so a clip started anywhere in a frame has played
// that frame's time when the next begins), and keeps the listener's volume and
// pause. It
// joins the engine when the first source is enabled or the listener is set
// (again after Engine::Reset, which brings the listener back to its defaults).

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static AudioSystem& Get();
    static AudioSystem* Find();

    void OnEndOfFrame() override;
    void OnEngineReset() override;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    // The enabled sources, in the order they were enabled (what a mixer plays).
    const std::vector<AudioSource*>& sources() const { return sources_; }

    float listenerVolume = 1.F;
    bool listenerPause = false;

private:
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
