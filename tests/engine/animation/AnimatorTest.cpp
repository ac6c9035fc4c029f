/*
 * Runs the Animator and Animation components on game objects, with time coming from stepped frames
 * instead of direct updates. Each expected position follows from the number of frames times the
 * frame time, scaled by the speed where one is set. Switching the object off and on is part of
 * what is tested, since it restarts playback.
 */
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {};

std::shared_ptr<const AnimatorController> OneShot() {
    auto c = std::make_shared<AnimatorController>();
    auto& layer = c->AddLayer("Base Layer");
    // Neither state has a transition, so only a Play call leads from Pop to Other.
    layer.states = {AnimatorState{"Pop", 0.5f, 1.0f, false, {}},
                    AnimatorState{"Other", 1.0f, 1.0f, true, {}}};
    return c;
}

TEST_F(AnimatorTest, AdvancesWithScaledFrameTimeAndRestartsWhenEnabledAgain) {
    GameObject* go = GameObject::Create("fx");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(OneShot());
    // Five frames of 0.05 s make 0.25 s, half of Pop's 0.5 s.
    Step(5, 0.05f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    animator->SetSpeed(2.0f);
    // At speed 2 the same five frames play 0.5 s, one more full length: 0.5 + 1.0 = 1.5. Pop does
    // not loop, yet its normalized time is not held at 1.
    Step(5, 0.05f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);

    animator->Play("Other");
    go->SetActive(false);
    Step(5, 0.05f);
    go->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(0), "Pop");  // started over
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
}

TEST_F(AnimatorTest, ClipAnimationStopsAtTheEndUnlessItLoops) {
    GameObject* go = GameObject::Create("legacy");
    // The object is inactive while clips are added, so that activation finds them in place and
    // starts the first one.
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip({"open", 0.3f, false});
    anim->AddClip({"idle", 0.2f, true});
    go->SetActive(true);  // plays the first clip automatically
    EXPECT_TRUE(anim->IsPlaying("open"));
    Step(2, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    Step(1, 0.1f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(anim->Play("idle"));
    // Ten frames are 1 s, five laps of this 0.2 s clip, so a clip that did not loop would have
    // stopped long before.
    Step(10, 0.1f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FALSE(anim->Play("missing"));
}

}  // namespace
