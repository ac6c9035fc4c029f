/*
 * Checks how ActorCmpt_View knocks a unit down and which way it makes the unit face. On a strong
 * device AddRagdollForce frees the rag-doll's bones and pushes them; on a weak one the bones stay
 * kinematic and the whole body drops. The device level comes from the GameSettingModule instance,
 * so the knock-down tests create that module and set its level before they apply a force.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "framework/runtime/GameSettingModule.h"
#include "game/battle/ActorCmpt_View.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class ActorView : public battletest::BattleTest {
protected:
    void TearDown() override {
        // The instance is shared between tests, so without this a later test could still see the
        // device level chosen here.
        GameSettingModule::ResetInstance();
        BattleTest::TearDown();
    }
    // A view with a two-bone rag-doll (head and chest) and a body of its own.
    static ActorCmpt_View* Doll() {
        auto* root = engine::GameObject::Create("Unit");
        root->transform()->SetPosition(engine::Vector3(0, 5, 0));
        auto* view = root->AddComponent<ActorCmpt_View>();
        view->_rb = root->AddComponent<engine::Rigidbody>();
        // Kinematic from the start, so the body hangs at height 5 until a knock-down on a weak
        // device releases it.
        view->_rb->SetIsKinematic(true);
        auto* doll = engine::GameObject::Create("RagDoll");
        doll->transform()->SetParent(root->transform(), false);
        view->RagDollRoot = doll->transform();
        // The first letter picks the field: "Head" goes to HeadHitRB, and the other name to
        // CheastHitRB.
        for (const char* name : {"Head", "Chest"}) {
            auto* bone = engine::GameObject::Create(name);
            bone->transform()->SetParent(doll->transform(), false);
            auto* rb = bone->AddComponent<engine::Rigidbody>();
            (name[0] == 'H' ? view->HeadHitRB : view->CheastHitRB) = rb;
        }
        // Must come after the bones and RagDollRoot are in place, since it fills RagDollJoints
        // from them. The next call then makes the collected bones kinematic, the state a standing
        // unit has.
        view->CollectRagDoll();
        view->SetRagDollState(false);
        return view;
    }
};

TEST_F(ActorView, AStrongDeviceThrowsTheRagDollAndAWeakOneDropsTheBodyWhole) {
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<GameSettingModule>();
    ASSERT_EQ(GameSettingModule::Instance(), settings);
    settings->devicePerformance = E_DevicePerformance::High;
    ActorCmpt_View* strong = Doll();
    ASSERT_EQ(strong->RagDollJoints.size(), 2u);
    for (const auto& rb : strong->RagDollJoints)
        EXPECT_TRUE(rb->isKinematic());
    strong->AddRagdollForce(engine::Vector3(0, 30, 0), engine::Vector3(40, 0, 0));
    for (const auto& rb : strong->RagDollJoints)
        EXPECT_FALSE(rb->isKinematic());
    // The first vector is the head's and the second the body's; the totals are their lengths, 30
    // and 40.
    EXPECT_FLOAT_EQ(strong->headTotalForce, 30.0F);
    EXPECT_FLOAT_EQ(strong->bodyTotalForce, 40.0F);
    EXPECT_TRUE(strong->_rb->isKinematic());  // the body itself stays put
    Step(5, 0.02F);
    EXPECT_GT(strong->CheastHitRB->velocity().x, 0.0F);

    settings->devicePerformance = E_DevicePerformance::Low;
    ActorCmpt_View* weak = Doll();
    weak->AddRagdollForce(engine::Vector3(0, 3, 0), engine::Vector3(3, 0, 0));
    EXPECT_TRUE(weak->SimulateDropping());
    EXPECT_FALSE(weak->_rb->isKinematic());
    for (const auto& rb : weak->RagDollJoints)
        EXPECT_TRUE(rb->isKinematic());
    // Taken before stepping, because 25 steps of 0.02 s give the released body half a second to
    // fall below it.
    const float y = weak->transform()->position().y;
    Step(25, 0.02F);
    EXPECT_LT(weak->transform()->position().y, y);
}

TEST_F(ActorView, FacingFollowsTheSignOfTheMovement) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    auto* view = goblin->gameObject()->GetComponent<ActorCmpt_View>();
    ASSERT_NE(view, nullptr);
    view->SetDirection(engine::Vector3(-2, 1, 0));
    EXPECT_EQ(goblin->Facing, -1);
    // The x value is tiny but positive, so a bare sign test would turn the unit to 1. Values this
    // close to zero count as none, which keeps a unit moving straight up or down from flipping.
    view->SetDirection(engine::Vector3(0.00001F, 5, 0));  // no sideways movement: unchanged
    EXPECT_EQ(goblin->Facing, -1);
    view->SetDirection(engine::Vector3(0.5F, 0, 0));
    EXPECT_EQ(goblin->Facing, 1);
}

// The view sleeps on its unit's update list until a weak device's knock-down
// starts the fall; disabling it stops the fall and a later knock-down wakes it again.
TEST_F(ActorView, TheFallingFallbackRunsOnlyWhileTheBodyDrops) {
    auto* settings = engine::GameObject::Create("Settings")->AddComponent<GameSettingModule>();
    settings->devicePerformance = E_DevicePerformance::Low;
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    // With its states cleared, the unit's own behaviour does not interfere with the velocities
    // measured below.
    goblin->fsmMgr.Clear();
    auto* view = goblin->gameObject()->GetComponent<ActorCmpt_View>();
    ASSERT_NE(view, nullptr);
    auto* rb = goblin->gameObject()->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);  // only the fallback pulls it down
    rb->SetIsKinematic(true);
    view->_rb = rb;
    view->RagDollRoot = goblin->transform();
    Step(3, 0.02F);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0.0F);

    // Zero forces show that the call itself starts the fall, not the strength of the push.
    view->AddRagdollForce(engine::Vector3::zero, engine::Vector3::zero);
    ASSERT_TRUE(view->SimulateDropping());
    Step(3, 0.02F);
    const float falling = rb->velocity().y;
    EXPECT_LT(falling, 0.0F);

    view->SetEnabled(false);
    EXPECT_FALSE(view->SimulateDropping());
    view->SetEnabled(true);
    // Gravity is off, so speed left from the first fall would remain; clearing it means any new
    // speed must come from the fallback, which enabling alone must not restart.
    rb->SetVelocity(engine::Vector3::zero);
    Step(3, 0.02F);
    EXPECT_FLOAT_EQ(rb->velocity().y, 0.0F);

    view->AddRagdollForce(engine::Vector3::zero, engine::Vector3::zero);
    Step(3, 0.02F);
    EXPECT_LT(rb->velocity().y, 0.0F);
}

}  // namespace
