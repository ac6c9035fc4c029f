/*
 * Checks a click blocker whose game object is active while at least one block reason is recorded.
 * The reasons are static and outlive a module, so the fixture clears them before and after each
 * test, and they can be added before a module exists. When the blocker turns on it sends
 * CancelAllTouch, which the fixture counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/motion/UIClickBlock.h"
#include "framework/runtime/FrameEvent.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;

namespace {

class TestBlock final : public UIClickBlock<TestBlock> {};

class UIClickBlockTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestBlock::ClearBlockReasons();
        KorvoEventSystem::On(FrameEvent::CancelAllTouch, cancel);
    }
    void TearDown() override {
        KorvoEventSystem::Off(FrameEvent::CancelAllTouch, cancel);
        TestBlock::ClearBlockReasons();
        EngineTest::TearDown();
    }
    // Calls InitGameModule by hand. With no reasons recorded, that leaves the blocker's object
    // inactive.
    TestBlock* Module() {
        auto* module = engine::GameObject::Create("TestBlock")->AddComponent<TestBlock>();
        module->InitGameModule();
        return module;
    }

    int cancels = 0;
    // Kept as a member because Off needs the same action that On received. It captures this, so it
    // has to be removed before the fixture goes away.
    lang::Action<> cancel = lang::Action<>::Lambda([this] { ++cancels; });
};

}  // namespace

TEST_F(UIClickBlockTest, BlockerFollowsItsReasons) {
    TestBlock* module = Module();
    EXPECT_EQ(TestBlock::Instance(), module);
    EXPECT_FALSE(module->gameObject()->activeSelf());

    TestBlock::AddBlock("loadScene:::Main");
    TestBlock::AddBlock(std::string("loadScene:::Main"));  // equal texts are one reason
    EXPECT_TRUE(module->gameObject()->activeSelf());
    EXPECT_EQ(TestBlock::BlockReason().size(), 1u);
    TestBlock::RemoveBlock("loadScene:::Main");
    EXPECT_FALSE(TestBlock::IsBlock());
    EXPECT_FALSE(module->gameObject()->activeSelf());

    TestBlock::AddBlock("BlockReason_ShowRewardAd");
    TestBlock::AddBlock(module);  // an object as its own reason
    // The module is still recorded as a reason, so the blocker stays on.
    TestBlock::RemoveBlock("BlockReason_ShowRewardAd");
    EXPECT_TRUE(module->gameObject()->activeSelf());
    TestBlock::RemoveBlock("absent");
    TestBlock::RemoveBlock(module);
    EXPECT_FALSE(module->gameObject()->activeSelf());
}

TEST_F(UIClickBlockTest, CancelAllTouchOncePerTurnOn) {
    TestBlock* module = Module();
    TestBlock::AddBlock("a");
    TestBlock::AddBlock("b");
    // Two reasons but one event: the second finds the blocker already on.
    EXPECT_EQ(cancels, 1);
    TestBlock::RemoveBlock("a");
    TestBlock::RemoveBlock("b");  // turning off sends nothing
    EXPECT_EQ(cancels, 1);
    TestBlock::AddBlock("c");
    EXPECT_EQ(cancels, 2);
    module->CheckBlock();  // no change: nothing
    EXPECT_EQ(cancels, 2);
}

TEST_F(UIClickBlockTest, ReasonsBeforeTheModuleAreHonouredAtInitialisation) {
    TestBlock::AddBlock("early");
    // The answer comes from the recorded reasons alone, as there is no module yet.
    EXPECT_TRUE(TestBlock::IsBlock());
    auto* go = engine::GameObject::Create("TestBlock");
    go->SetActive(false);  // the blocker starts hidden
    auto* module = go->AddComponent<TestBlock>();
    module->InitGameModule();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(TestBlock::Instance(), module);

    module->ReleaseGameModule();
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(TestBlock::Instance(), nullptr);
    TestBlock::AddBlock("late");  // no module: only recorded
    // "early" was never removed and survived the module, so together with "late" there are two.
    EXPECT_EQ(TestBlock::BlockReason().size(), 2u);
}
