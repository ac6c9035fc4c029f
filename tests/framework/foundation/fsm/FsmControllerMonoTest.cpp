/*
 * Drives a state machine whose controller and states are engine components, and checks the order
 * of Enter, Update and Leave through a shared log. Stepping the engine calls the controller's
 * Update, which forwards to the current state. InitState must come before registration and
 * switching, because the registry is not usable until then.
 */
#include "framework/foundation/fsm/FsmControllerBaseMono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;

namespace {

enum class Mode { None = 0, Walk = 1, Run = 2, Fly = 3 };

// Global because AddComponent creates the states without passing them a log. SetUp clears it, so
// entries do not carry over between tests.
std::vector<std::string> g_log;

class ModeState : public FsmStateMonoBase<Mode> {
public:
    void Enter() override { g_log.push_back(Name() + ".Enter"); }
    void Leave() override { g_log.push_back(Name() + ".Leave"); }
    void Update() override { g_log.push_back(Name() + ".Update"); }
    std::string Name() const { return GetStateType() == Mode::Walk ? "walk" : "run"; }
};

class ModeController : public FsmControllerBaseMono<Mode> {
public:
    void Register(Mode mode, ModeState* state) {
        state->Setup(mode, this);
        allStates->Set(mode, StateRef(state));
    }
    void Update() override { UpdateState(); }
};

class FsmControllerMonoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        auto* go = engine::GameObject::Create("fsm");
        controller = go->AddComponent<ModeController>();
        walk = go->AddComponent<ModeState>();
        // Lives on its own object, so a test can destroy it without taking the controller along.
        run = engine::GameObject::Create("run")->AddComponent<ModeState>();
        controller->InitState();
        controller->Register(Mode::Walk, walk);
        controller->Register(Mode::Run, run);
    }
    ModeController* controller = nullptr;
    ModeState* walk = nullptr;
    ModeState* run = nullptr;
};

}  // namespace

TEST_F(FsmControllerMonoTest, OnlyTheCurrentStateIsTickedOncePerFrame) {
    EXPECT_EQ(controller->GetCurrrentStateType(), Mode::None);
    controller->SwitchState(Mode::Walk);
    // The states are components with an Update of their own, yet two frames give two entries: only
    // the controller may tick them.
    Step(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"walk.Enter", "walk.Update", "walk.Update"}));
    controller->SwitchState(Mode::Walk);
    EXPECT_EQ(g_log.back(), "walk.Enter");
    EXPECT_EQ(g_log[g_log.size() - 2], "walk.Leave");
}

TEST_F(FsmControllerMonoTest, AnUnregisteredTypeLeavesThenFailsAndTheOldStateStaysCurrent) {
    controller->SwitchState(Mode::Walk);
    g_log.clear();
    // Leave runs before the lookup throws, and the current state is not replaced, so walk keeps
    // updating without a second Enter.
    EXPECT_THROW(controller->SwitchState(Mode::Fly), lang::KeyNotFoundException);
    EXPECT_THROW(controller->GetState(Mode::Fly), lang::KeyNotFoundException);
    controller->UpdateState();
    EXPECT_EQ(g_log, (std::vector<std::string>{"walk.Leave", "walk.Update"}));
    EXPECT_EQ(controller->GetCurrrentStateType(), Mode::Walk);
}

TEST_F(FsmControllerMonoTest, ADestroyedCurrentStateIsNeitherUpdatedNorLeft) {
    controller->SwitchState(Mode::Run);
    engine::Object::Destroy(run->gameObject());
    Step(1);  // the sweep runs at the end of this frame, after its update
    g_log.clear();
    Step(1);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(controller->GetCurrentState(), nullptr);
    EXPECT_EQ(controller->GetCurrrentStateType(), Mode::None);
    // The key is still registered, so the lookup gives null for the destroyed state instead of
    // throwing as it does for Fly.
    EXPECT_EQ(controller->GetState(Mode::Run), nullptr);
    controller->SwitchState(Mode::Walk);
    EXPECT_EQ(g_log, (std::vector<std::string>{"walk.Enter"}));
}

TEST_F(FsmControllerMonoTest, RegistryUseBeforeInitStateFailsClearly) {
    auto* other = engine::GameObject::Create("bare")->AddComponent<ModeController>();
    EXPECT_THROW(other->SwitchState(Mode::Walk), lang::NullReferenceException);
}
