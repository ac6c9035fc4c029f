#pragma once
// ParticleSystem: playing state and main-module settings of a particle effect
// (state only: no particles are simulated yet). Play and Stop reach the
// systems of the child objects too unless asked not to.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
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

class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        bool playOnAwake = true;
        float simulationSpeed = 1.f;
        MinMaxGradient startColor;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }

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
    // Live particles (kept by whoever simulates them; 0 after Clear).
    int32_t particleCount() const { return particleCount_; }
    void SetParticleCount(int32_t value) { particleCount_ = value < 0 ? 0 : value; }
    // Seconds played in the current cycle (reset by Stop).
    float time() const { return time_; }
    void SetTime(float value) { time_ = value; }

    // Plays at creation when main().playOnAwake.
    void Awake() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);

    MainModule main_;
    bool playing_ = false;
    bool paused_ = false;
    int32_t particleCount_ = 0;
    float time_ = 0.f;
};

}  // namespace engine
