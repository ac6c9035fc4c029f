#pragma once
// UIParticleEffect: the interface's particle burst (coins flying to the gold counter, the
// victory sparkle). Headless it draws nothing: Play starts it, it stops by itself after
// `duration` seconds of unscaled time (or on Stop), and onStopped tells the listeners.
// `attractionTarget` is where its particles fly.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "lang/Delegate.h"

class UIParticleEffect : public engine::MonoBehaviour {
public:
    UIParticleEffect() = default;
    // A copy has no listeners.
    UIParticleEffect(const UIParticleEffect& other)
        : engine::MonoBehaviour(other), duration(other.duration), attractionTarget(other.attractionTarget) {}

    float duration = 1.0F;
    engine::Ref<engine::Transform> attractionTarget;

    void Play() {
        playing_ = true;
        time_ = 0.0F;
    }
    void Stop() {
        if (!playing_) return;
        playing_ = false;
        onStopped_.Invoke();
    }
    bool IsPlaying() const { return playing_; }
    bool IsStopped() const { return !playing_; }
    lang::Event<>& onStopped() { return onStopped_; }

protected:
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0.0F;
    lang::Event<> onStopped_;
};
