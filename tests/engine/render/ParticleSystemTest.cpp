// The particle system's live particles: stepped with the frame, emitted at the rate up to the
// limit, aged out, stopped, paused and cleared; drawn from the system's own generator, so a
// seed replays and the engine generator's sequence is never taken.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    static ParticleSystem* Make(Vector3 at, uint32_t seed = 0) {
        auto* go = GameObject::Create("fx");
        go->transform()->SetPosition(at);
        auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
        ps->randomSeed = seed;
        ps->main().startLifetime = 0.5f;
        ps->main().startSpeed = 2.f;
        ps->main().startSize = 0.25f;
        ps->main().maxParticles = 8;
        ps->main().startColor = MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
        ps->emission().rateOverTime = 10.f;
        ps->shape().radius = 0.f;
        return ps;
    }
    static void Steps(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i)
            Engine::Step(dt);
    }
};

TEST_F(ParticleSystemTest, TheFrameEmitsAtTheRateMovesThemOutwardsAndAgesThemOut) {
    ParticleSystem* ps = Make(Vector3(3, 4, 0));
    Steps(4);  // 0.2 s at 10 a second: two, the fractions carried
    ASSERT_EQ(ps->particleCount(), 2);
    for (const Particle& p : ps->particles()) {
        const Vector3 from = p.position - Vector3(3, 4, 0);
        EXPECT_NEAR(from.magnitude(), 2.f * (p.startLifetime - p.remainingLifetime), 1e-4f);
        EXPECT_FLOAT_EQ(p.size, 0.25f);
        EXPECT_NEAR(p.color.r + p.color.b, 1.f, 1e-5f);  // between the two start colours
        EXPECT_FLOAT_EQ(p.color.g, 0.f);
    }
    // Never more than the limit; each one lives its lifetime and no longer.
    ps->emission().rateOverTime = 1000.f;
    Steps(3);
    EXPECT_EQ(ps->particleCount(), 8);
    for (const Particle& p : ps->particles())
        EXPECT_GT(p.remainingLifetime, 0.f);
    ps->Stop();
    EXPECT_EQ(ps->particleCount(), 8);  // stopping leaves the live ones to die out
    Steps(11);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesStopAndClearEmptiesAndAnInactiveObjectIsNotStepped) {
    ParticleSystem* ps = Make(Vector3(0, 0, 0));
    Steps(4);
    ASSERT_GT(ps->particleCount(), 0);
    const std::vector<Particle> before = ps->particles();
    ps->Pause();
    Steps(3);
    ASSERT_EQ(ps->particleCount(), static_cast<int32_t>(before.size()));
    EXPECT_EQ(ps->particles()[0].position, before[0].position);
    ps->Play();
    ps->gameObject()->SetActive(false);
    Steps(3);
    EXPECT_EQ(ps->particles()[0].position, before[0].position);
    ps->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_NE(ps->particles()[0].position, before[0].position);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    Steps(3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ASeedReplaysAndTheEngineGeneratorIsNeverDrawn) {
    auto run = [](int32_t engineSeed, uint32_t seed) {
        Engine::Reset();
        Random::InitState(engineSeed);
        Make(Vector3(0, 0, 0), seed);
        ParticleSystem* second = Make(Vector3(0, 0, 0), seed);
        const Random::State state = Random::state();
        Steps(6);
        EXPECT_EQ(Random::state(), state) << "the particles drew from the engine generator";
        std::vector<Vector3> positions;
        for (const Particle& p : second->particles())
            positions.push_back(p.position);
        return positions;
    };
    const std::vector<Vector3> a = run(7, 0);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(run(7, 0), a);   // the engine's seed again: the same particles
    EXPECT_NE(run(8, 0), a);   // another engine seed: others
    EXPECT_EQ(run(1, 42), run(2, 42));  // a system's own seed holds whatever the engine's
}

}  // namespace
