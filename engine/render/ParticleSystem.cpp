#include "engine/render/ParticleSystem.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // This system and those below it, inactive ones included, in hierarchy order.
    std::vector<ParticleSystem*> systems = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* s : systems)
        f(*s);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.playing_ = true;
        s.paused_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.time_ = 0.f;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particleCount_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.playing_) {
            s.playing_ = false;
            s.paused_ = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particleCount_ = 0; });
}

void ParticleSystem::Awake() {
    if (main_.playOnAwake) Play(false);
}

}  // namespace engine
