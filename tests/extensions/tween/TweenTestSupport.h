#pragma once
// Fixture and helpers of the tween player tests: a fresh engine with the frame
// callback feeder, and an animation that records what it is sampled with.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extensions/EngineUtils.h"
#include "extensions/tween/TweenAnimation.h"
#include "extensions/tween/TweenPlayer.h"
#include "tests/support/EngineTest.h"

namespace tweentest {

// Records every factor it applies (its window and easing are the defaults).
class Recorder final : public EngineExtensions::Tween::TweenAnimation {
public:
    std::vector<float> factors;
    void Interpolate(float factor) override { factors.push_back(factor); }
    float last() const { return factors.empty() ? -1.f : factors.back(); }
    KORVO_TWEEN_ANIMATION_CLONE(Recorder)
};

class TweenFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngineExtensions::EngineUtils::ClearUpdates();
        EngineExtensions::EngineUtils::Initialize();
    }
    void TearDown() override {
        EngineTest::TearDown();
        EngineExtensions::EngineUtils::ClearUpdates();
    }

    // A player on a new object, with a Recorder as its only animation.
    EngineExtensions::Tween::TweenPlayer* NewPlayer(Recorder** recorder = nullptr) {
        auto* go = engine::GameObject::Create("player");
        auto* player = go->AddComponent<EngineExtensions::Tween::TweenPlayer>();
        auto* r = player->AddAnimation<Recorder>();
        if (recorder) *recorder = r;
        return player;
    }
};

}  // namespace tweentest
