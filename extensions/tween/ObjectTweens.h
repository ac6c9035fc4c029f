#pragma once
// Property tweens of whole objects: a component's enabled flag and a game
// object's own active flag (both through a threshold), and another player's
// normalised time (so one player can scrub another, nested to any depth).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "extensions/tween/TweenFromTo.h"
#include "extensions/tween/TweenPlayer.h"

namespace EngineExtensions::Tween {

// Threshold rule shared by the flag tweens: a value above criticalValue turns the
// flag on, one below turns it off, one equal to it leaves it; reading gives
// criticalValue + 0.5 for on (or no target) and criticalValue - 0.5 for off.
class TweenBehaviourEnabled final : public TweenFloat<engine::Component> {
public:
    float criticalValue = 0.5f;

    // Targets that can be enabled are behaviours and renderers; other components read as on.
    float GetCurrentState(engine::Component* t) const override;
    void SetCurrentState(engine::Component* t, const float& v) override;
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenBehaviourEnabled)
};

class TweenGameObjectActive final : public TweenFloat<engine::GameObject> {
public:
    float criticalValue = 0.5f;

    float GetCurrentState(engine::GameObject* t) const override {
        return (t == nullptr || t->activeSelf()) ? criticalValue + 0.5f : criticalValue - 0.5f;
    }
    void SetCurrentState(engine::GameObject* t, const float& v) override {
        if (t == nullptr) return;
        if (v > criticalValue) {
            t->SetActive(true);
        } else if (v < criticalValue) {
            t->SetActive(false);
        }
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenGameObjectActive)
};

class TweenSubPlayerNormalizedTime final : public TweenFloat<TweenPlayer> {
public:
    float GetCurrentState(TweenPlayer* t) const override { return t ? t->normalizedTime() : 0.f; }
    // Clamps to [0, 1] and samples the other player at once.
    void SetCurrentState(TweenPlayer* t, const float& v) override {
        if (t) t->SetNormalizedTime(v);
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenSubPlayerNormalizedTime)
};

inline float TweenBehaviourEnabled::GetCurrentState(engine::Component* t) const {
    bool on = true;
    if (auto* b = dynamic_cast<engine::Behaviour*>(t)) {
        on = b->enabled();
    } else if (auto* r = dynamic_cast<engine::Renderer*>(t)) {
        on = r->enabled();
    }
    return on ? criticalValue + 0.5f : criticalValue - 0.5f;
}

inline void TweenBehaviourEnabled::SetCurrentState(engine::Component* t, const float& v) {
    // Neither above nor below (equal, or NaN): the flag keeps its state.
    if (t == nullptr || !(v > criticalValue || v < criticalValue)) return;
    const bool on = v > criticalValue;
    if (auto* b = dynamic_cast<engine::Behaviour*>(t)) {
        b->SetEnabled(on);
    } else if (auto* r = dynamic_cast<engine::Renderer*>(t)) {
        r->SetEnabled(on);
    }
}

}  // namespace EngineExtensions::Tween
