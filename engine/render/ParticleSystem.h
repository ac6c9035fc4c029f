#pragma once
// ParticleSystem: playing state, main-module settings and the live particles of a particle
// effect. Play and Stop reach the systems of the child objects too unless asked not to.
//
// While its object is active, a playing system is stepped once a frame after the behaviours'
// LateUpdate, by the frame's scaled time times its simulation speed: live particles age, move
// (by their velocity and gravity) and die at the end of their lifetime; new ones are emitted at
// the emission rate (fractions carried to the next frame) while the system loops or its time is
// within its duration, up to maxParticles. A new particle starts on a circle of the shape's
// radius around the system's position, moving outwards at the start speed, with the start size
// and colour (a colour between the two colours of TwoColors or RandomColor). Its draws come
// from the system's own generator (the engine's xorshift128), seeded from randomSeed, or when
// that is 0 from the engine generator's state as it stands when the system first plays (a read,
// not a draw): the game's own draws are never taken, and the same seed and input replay the
// same particles. Positions are in world space.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Random.h"
#include "engine/render/Gradient.h"

namespace engine {

enum class ParticleSystemGradientMode : int32_t {
    Color = 0,
    Gradient = 1,
    TwoColors = 2,
    TwoGradients = 3,
    RandomColor = 4,
};

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

// A colour setting: one colour, two colours, or gradients.
struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    Gradient gradientMin;
    Gradient gradientMax;

    MinMaxGradient() = default;
    // A constant colour.
    MinMaxGradient(const Color& color) : colorMax(color) {}  // NOLINT: implicit as in the engine
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}

    // The constant colour (colorMax).
    const Color& color() const { return colorMax; }
};

// One live particle.
struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;  // world units a second
    Color color;
    float size = 0.f;           // world units across
    float startLifetime = 0.f;  // seconds
    float remainingLifetime = 0.f;
};

class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        float simulationSpeed = 1.f;
        MinMaxGradient startColor;
        float startLifetime = 0.5f;
        float startSpeed = 1.f;
        float startSize = 0.15f;
        float gravityModifier = 0.f;  // times 9.81 units a second squared, downwards
        int32_t maxParticles = 64;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 20.f;  // particles a second
    };
    struct ShapeModule {
        float radius = 0.1f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    // The seed of the system's generator; 0 (the default): taken from the engine generator's
    // state when the system first plays.
    uint32_t randomSeed = 0;

    // Starts (or resumes) emitting.
    void Play(bool withChildren = true);
    // Stops emitting; with StopEmittingAndClear the live particles go too.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_; }
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    // Seconds played in the current cycle (reset by Stop).
    float time() const { return time_; }
    void SetTime(float value) { time_ = value; }

    // Advances the system by `seconds` of its own time (the frame's step does this).
    void Simulate(float seconds);

    // Plays at creation when main().playOnAwake.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Emit(const Vector3& origin);
    float Draw();  // a float in [0, 1) from the system's generator

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    bool playing_ = false;
    bool paused_ = false;
    bool seeded_ = false;
    float time_ = 0.f;
    float emitCarry_ = 0.f;
    Random::State random_;
    std::vector<Particle> particles_;
};

}  // namespace engine
