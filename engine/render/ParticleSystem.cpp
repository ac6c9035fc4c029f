/*
 * Steps particle systems once a frame from a shared engine system. OnEnable and OnDisable add and
 * remove a component from its list, while Play, Pause and Stop mainly set flags that the next step
 * reads. Simulate ages and moves the particles, then works out how many to emit. Emit takes its
 * random values from Draw, which seeds the component's own generator on first use.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530717958647692f;

// Steps the enabled systems after LateUpdate, and numbers the seeds taken from the engine
// generator (two systems that start in the same frame still differ).
class ParticleSimulation final : public EngineSystem {
public:
    static ParticleSimulation& Get() {
        if (auto* found = Engine::GetSystem<ParticleSimulation>()) return *found;
        return *Engine::AddSystem<ParticleSimulation>(0);
    }
    // Unlike Get, this does not create the system, so disabling a component never brings one into
    // being.
    static ParticleSimulation* Find() { return Engine::GetSystem<ParticleSimulation>(); }

    void Register(ParticleSystem* system) {
        // A second entry would step the component twice a frame.
        if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
    }
    void Unregister(ParticleSystem* system) {
        auto it = std::find(systems_.begin(), systems_.end(), system);
        if (it != systems_.end()) systems_.erase(it);
    }
    uint32_t NextSeedIndex() { return ++seeds_; }

    void OnLateUpdate() override {
        const float dt = Time::deltaTime();
        // Simulating runs no game code, so the list cannot change while it is walked.
        for (ParticleSystem* system : systems_)
            if (!system->isPaused() && (system->isPlaying() || system->particleCount() > 0))
                system->Simulate(dt * system->main().simulationSpeed);
    }
    void OnEngineReset() override {
        systems_.clear();
        // Numbering restarts at 1, so derived seeds can repeat after a reset.
        seeds_ = 0;
    }

private:
    std::vector<ParticleSystem*> systems_;
    uint32_t seeds_ = 0;
};

// The engine generator's seeding rule, for a system's own generator.
Random::State StateOfSeed(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    // Even seed 0 gives s1 = 1, so the state is never all zeros, which xorshift could not leave.
    s.s1 = 1812433253u * s.s0 + 1u;
    s.s2 = 1812433253u * s.s1 + 1u;
    s.s3 = 1812433253u * s.s2 + 1u;
    return s;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

}  // namespace

// Live particles, the emission carry and the generator state are not copied. The copy starts empty
// and seeds itself on its first draw; with the same nonzero randomSeed it runs through the same
// sequence from the beginning.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      randomSeed(other.randomSeed),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      playing_(other.playing_),
      paused_(other.paused_),
      time_(other.time_) {}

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

// The generator is not reseeded, so a later Play continues the random sequence instead of
// replaying it.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& s) {
        s.playing_ = false;
        s.paused_ = false;
        s.time_ = 0.f;
        s.emitCarry_ = 0.f;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A stopped system stays stopped. Time and carry are kept, so Play resumes in mid-cycle.
        if (s.playing_) {
            s.playing_ = false;
            s.paused_ = true;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

float ParticleSystem::Draw() {
    // Seeding happens once, so changing randomSeed after the first draw has no effect.
    if (!seeded_) {
        seeded_ = true;
        uint32_t seed = randomSeed;
        if (seed == 0) {
            // A read of the engine generator's state, never a draw: the game's sequence is untouched.
            const Random::State g = Random::state();
            const uint32_t index = ParticleSimulation::Get().NextSeedIndex();
            // The index separates systems that read the same engine state.
            seed = g.s0 ^ (g.s1 * 2654435761u) ^ (g.s2 >> 7) ^ (g.s3 << 11) ^ (index * 0x9E3779B9u);
            if (seed == 0) seed = 1;
        }
        random_ = StateOfSeed(seed);
    }
    // xorshift128, as the engine generator.
    uint32_t t = random_.s0 ^ (random_.s0 << 11);
    random_.s0 = random_.s1;
    random_.s1 = random_.s2;
    random_.s2 = random_.s3;
    random_.s3 = random_.s3 ^ (random_.s3 >> 19) ^ t ^ (t >> 8);
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and never
    // rounds up to 1.
    return static_cast<float>(random_.s3 >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Emit(const Vector3& origin) {
    // The order of draws is angle, distance, then colour in the two-colour modes only. Changing
    // their order or number changes what a given seed replays.
    const float angle = Draw() * kTwoPi;
    const Vector3 out(std::cos(angle), std::sin(angle), 0.f);
    Particle p;
    // The square root spreads particles evenly over the disc instead of crowding the centre: with
    // radius 0.1, a draw of 0.25 gives distance 0.05, and the inner half of the radius holds a
    // quarter of the area.
    p.position = origin + out * (shape_.radius * std::sqrt(Draw()));
    p.velocity = out * main_.startSpeed;
    const MinMaxGradient& c = main_.startColor;
    const bool two = c.mode == ParticleSystemGradientMode::TwoColors || c.mode == ParticleSystemGradientMode::RandomColor;
    p.color = two ? Lerp(c.colorMin, c.colorMax, Draw()) : c.color();
    p.size = main_.startSize;
    p.startLifetime = p.remainingLifetime = main_.startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(seconds > 0.f)) return;
    // Age and move the live ones; the dead leave in order.
    const Vector3 fall(0.f, -kGravity * main_.gravityModifier * seconds, 0.f);
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        if (p.remainingLifetime <= 0.f) continue;
        // Velocity changes first, so the move already includes this step's gravity.
        p.velocity = p.velocity + fall;
        p.position = p.position + p.velocity * seconds;
        // Compacts in place: kept never passes the element being read, and the oldest-first order
        // survives.
        particles_[kept++] = p;
    }
    particles_.resize(kept);
    // Without playing, live particles still age and move, but time and emission stand still.
    if (!playing_) return;
    // Decided before time advances, so the step that crosses the duration still emits in full.
    const bool emitting = main_.loop || time_ < main_.duration;
    time_ += seconds;
    // With duration 5, time 4.9 and a step of 0.2 wraps to 0.1.
    if (main_.loop && main_.duration > 0.f) time_ = std::fmod(time_, main_.duration);
    if (!emitting || !emission_.enabled || !(emission_.rateOverTime > 0.f)) return;
    // At rate 20, a step of 0.12 s adds 2.4: two particles now, and 0.4 carried over.
    emitCarry_ += emission_.rateOverTime * seconds;
    const Vector3 origin = transform()->position();
    const auto room = static_cast<size_t>(std::max(main_.maxParticles, 0));
    if (particles_.capacity() < room) particles_.reserve(room);  // no growth once warm
    while (emitCarry_ >= 1.f) {
        emitCarry_ -= 1.f;
        // The carry is spent even when there is no room, so a full system does not save up a burst
        // for later.
        if (particles_.size() < room) Emit(origin);
    }
}

void ParticleSystem::Awake() {
    // Children are left out, since each one's own Awake follows its own setting.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    ParticleSimulation::Get().Register(this);
}

void ParticleSystem::OnDisable() {
    if (ParticleSimulation* simulation = ParticleSimulation::Find()) simulation->Unregister(this);
}

}  // namespace engine
