/*
 * Drives the animator state machine directly, with no game object: a controller is built in
 * memory, a playback runs over it, and time goes in by hand through Update. Parameters set between
 * updates decide which transition the next Update takes. The checks within a test build on each
 * other, since each one starts from the state the previous steps left behind.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

std::shared_ptr<const AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("attack", AnimatorControllerParameterType::Trigger)
        .AddParameter("dead", AnimatorControllerParameterType::Bool)
        .AddParameter("speed", AnimatorControllerParameterType::Float);
    auto& base = c->AddLayer("Base Layer");
    AnimatorState idle{"Idle", 1.0f, 1.0f, true, {}};
    // The false leaves the exit time out, so the transition is taken as soon as its condition
    // holds, however much of the lap has played.
    idle.transitions.push_back({"Attack", {{AnimatorConditionMode::If, "attack", 0}}, false, 1.0f});
    idle.transitions.push_back({"Run", {{AnimatorConditionMode::Greater, "speed", 0.5f}}, false, 1.0f});
    AnimatorState attack{"Attack", 0.5f, 1.0f, false, {}};
    // With no conditions, only the exit time holds this back: Attack returns to Idle after one
    // full play, 0.5 s at speed 1.
    attack.transitions.push_back({"Idle", {}, true, 1.0f});
    // The list takes copies of idle and attack, so their transitions have to be added before this
    // line.
    base.states = {idle, attack, AnimatorState{"Run", 2.0f, 2.0f, true, {}},
                   AnimatorState{"Die", 1.0f, 1.0f, false, {}}};
    base.anyStateTransitions.push_back({"Die", {{AnimatorConditionMode::If, "dead", 0}}, false, 1.0f});
    auto& face = c->AddLayer("Face");
    face.states = {AnimatorState{"Blink", 0.25f, 1.0f, true, {}}};
    return c;
}

TEST(AnimatorPlayback, StatesTimesAndTransitions) {
    AnimatorPlayback a(Controller());
    ASSERT_EQ(a.layerCount(), 2);
    auto info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Attack"));
    EXPECT_EQ(info.shortNameHash, AnimatorStringToHash("Idle"));

    a.Update(0.25f);
    // One Update moves both layers: 0.25 s is a quarter of Idle's 1 s, but a whole lap of Blink's
    // 0.25 s.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);  // loops count past 1

    a.SetTrigger("attack");
    // The 0.1 s of this step is not carried into Attack: the next 0.25 s alone brings it to 0.25 /
    // 0.5 = 0.5.
    a.Update(0.1f);
    EXPECT_EQ(a.CurrentStateName(0), "Attack");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 0.5f);
    EXPECT_FALSE(a.GetBool("attack"));  // the trigger was used up

    a.Update(0.25f);
    EXPECT_EQ(a.CurrentStateName(0), "Attack");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    a.Update(0.25f);  // exit time reached
    EXPECT_EQ(a.CurrentStateName(0), "Idle");

    a.SetFloat("speed", 1.0f);
    // A step of zero still checks the conditions, so the state changes without any time being
    // played.
    a.Update(0.0f);
    EXPECT_EQ(a.CurrentStateName(0), "Run");
    a.Update(0.5f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // speed 2 over length 2

    a.SetBool("dead", true);
    // Run has no transitions of its own, so Die is reached through the any-state list. That list
    // belongs to the base layer, which is why Blink goes on undisturbed.
    a.Update(0.0f);
    EXPECT_EQ(a.CurrentStateName(0), "Die");
    EXPECT_EQ(a.CurrentStateName(1), "Blink");
}

TEST(AnimatorPlayback, PlayParametersAndRebind) {
    AnimatorPlayback a(Controller());
    EXPECT_TRUE(a.Play("Attack", 0, 0.5f));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // The layer name in front is enough to find a state outside layer 0, while plain Blink asked
    // of layer 0 is refused below.
    EXPECT_TRUE(a.Play("Face.Blink"));
    EXPECT_FALSE(a.Play("Nowhere"));
    EXPECT_FALSE(a.Play("Blink", 0));

    a.SetBool("unknown", true);  // ignored
    EXPECT_FALSE(a.GetBool("unknown"));
    a.SetInteger("dead", 3);  // an existing name takes the value
    a.SetTrigger("dead");     // not a trigger: ignored
    EXPECT_FALSE(a.GetBool("dead"));

    // Play had left layer 0 in Attack; Rebind takes it back to the first state of the layer.
    a.Rebind();
    EXPECT_EQ(a.CurrentStateName(0), "Idle");
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(5).length, 0.0f);  // no such layer
    EXPECT_EQ(AnimatorPlayback().layerCount(), 0);
}

}  // namespace
