#pragma once
// Property tweens of effects and views: sprite tint, particle system playing
// state and start colour, light colour, intensity and range, camera field of
// view and orthographic size.

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "extensions/tween/TweenFromTo.h"

namespace EngineExtensions::Tween {

class TweenSpriteColor final : public TweenColor<engine::SpriteRenderer> {
public:
    engine::Color GetCurrentState(engine::SpriteRenderer* t) const override {
        return t ? t->color() : engine::Color::white;
    }
    void SetCurrentStateRaw(engine::SpriteRenderer* t, const engine::Color& v) override {
        if (t) t->SetColor(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenSpriteColor)
};

// Plays the system when the value rises above criticalValue and stops it (clearing
// its particles) when the value falls below; exactly at the value nothing changes.
class TweenParticleSystemPlaying final : public TweenFloat<engine::ParticleSystem> {
public:
    float criticalValue = 0.5f;
    bool withChildren = false;

    // criticalValue + 0.5 while playing (or without a target), criticalValue - 0.5 when not.
    float GetCurrentState(engine::ParticleSystem* t) const override {
        return (t == nullptr || t->isPlaying()) ? criticalValue + 0.5f : criticalValue - 0.5f;
    }
    void SetCurrentState(engine::ParticleSystem* t, const float& v) override {
        if (t == nullptr) return;
        if (t->isPlaying()) {
            if (v < criticalValue)
                t->Stop(withChildren, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        } else if (v > criticalValue) {
            t->Play(withChildren);
        }
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenParticleSystemPlaying)
};

// Reads the main module's start colour as one colour; writes a constant colour.
class TweenParticleSystemStartColor final : public TweenColor<engine::ParticleSystem> {
public:
    engine::Color GetCurrentState(engine::ParticleSystem* t) const override {
        return t ? t->main().startColor.color() : engine::Color::white;
    }
    void SetCurrentStateRaw(engine::ParticleSystem* t, const engine::Color& v) override {
        if (t) t->main().startColor = engine::MinMaxGradient(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenParticleSystemStartColor)
};

class TweenLightColor final : public TweenColor<engine::Light> {
public:
    engine::Color GetCurrentState(engine::Light* t) const override {
        return t ? t->color() : engine::Color::white;
    }
    void SetCurrentStateRaw(engine::Light* t, const engine::Color& v) override {
        if (t) t->SetColor(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenLightColor)
};

// One float tween class per float property, with its neutral value.
#define KORVO_FLOAT_PROPERTY_TWEEN(Class, Target, Getter, Setter, Neutral)                    \
    class Class final : public TweenFloat<Target> {                                           \
    public:                                                                                   \
        float GetCurrentState(Target* t) const override { return t ? t->Getter() : Neutral; } \
        void SetCurrentState(Target* t, const float& v) override {                            \
            if (t) t->Setter(v);                                                              \
        }                                                                                     \
        using TweenFloat::SetCurrentState;                                                    \
        KORVO_TWEEN_ANIMATION_CLONE(Class)                                                    \
    };
KORVO_FLOAT_PROPERTY_TWEEN(TweenLightIntensity, engine::Light, intensity, SetIntensity, 1.f)
KORVO_FLOAT_PROPERTY_TWEEN(TweenLightRange, engine::Light, range, SetRange, 10.f)
KORVO_FLOAT_PROPERTY_TWEEN(TweenCameraFieldOfView, engine::Camera, fieldOfView, SetFieldOfView, 60.f)
KORVO_FLOAT_PROPERTY_TWEEN(TweenCameraOrthographicSize, engine::Camera, orthographicSize, SetOrthographicSize,
                           5.f)
#undef KORVO_FLOAT_PROPERTY_TWEEN

}  // namespace EngineExtensions::Tween
