/*
 * Covers the plain state machine, whose states are ordinary shared objects and which is tested
 * without the engine fixture. Recording states write their calls to a log owned by the fixture,
 * and the tests compare that log with the expected order of Enter, Update and Leave. SetUp calls
 * InitState before AddState, since the registry is not usable until then.
 */
#include "framework/foundation/fsm/FsmControllerBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace KorvoCommon;

namespace {

// None is what the machine reports with no current state; Hidden is never registered and stands
// for an unknown type.
enum class Phase { None = 0, Idle = 1, Walk = 2, Hidden = 3 };

class Machine : public FsmControllerBase<Phase> {};

class Recording : public FsmStateBase<Phase> {
public:
    Recording(Phase type, Machine* owner, std::vector<std::string>* log, std::string name)
        : FsmStateBase<Phase>(type, owner), log_(log), name_(std::move(name)) {}
    void Enter() override { log_->push_back(name_ + ".Enter"); }
    void Update() override { log_->push_back(name_ + ".Update"); }
    void Leave() override { log_->push_back(name_ + ".Leave"); }

private:
    // Borrowed from the fixture, so the log must outlive any call on the state.
    std::vector<std::string>* log_;
    std::string name_;
};

class FsmControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.InitState();
        m.AddState(Phase::Idle, std::make_shared<Recording>(Phase::Idle, &m, &log, "idle"));
        m.AddState(Phase::Walk, std::make_shared<Recording>(Phase::Walk, &m, &log, "walk"));
    }
    Machine m;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(FsmControllerTest, SwitchLeavesThenEntersAndUpdatesTheCurrentState) {
    EXPECT_EQ(m.GetCurrentStateType(), Phase::None);
    EXPECT_EQ(m.GetCurrentState(), nullptr);
    m.SwitchState(Phase::Idle);
    m.UpdateState();
    m.SwitchState(Phase::Walk);
    m.SwitchState(Phase::Walk);  // the same state: Leave then Enter on it
    EXPECT_EQ(log, (std::vector<std::string>{"idle.Enter", "idle.Update", "idle.Leave", "walk.Enter",
                                             "walk.Leave", "walk.Enter"}));
    EXPECT_EQ(m.GetCurrentStateType(), Phase::Walk);
    EXPECT_EQ(m.GetCurrentState(), m.GetState(Phase::Walk));
}

TEST_F(FsmControllerTest, UnregisteredTypesAndSecondRegistrationsAreIgnored) {
    m.SwitchState(Phase::Idle);
    log.clear();
    // An unknown type is ignored before Leave is called, so idle stays current and nothing is
    // logged.
    m.SwitchState(Phase::Hidden);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.GetCurrentStateType(), Phase::Idle);
    EXPECT_EQ(m.GetState(Phase::Hidden), nullptr);

    auto* first = m.GetState(Phase::Idle);
    m.AddState(Phase::Idle, std::make_shared<Recording>(Phase::Idle, &m, &log, "other"));
    EXPECT_EQ(m.GetState(Phase::Idle), first);
}

TEST_F(FsmControllerTest, StopLeavesAndKeepsRegistrations) {
    m.StopStateManager();  // nothing current: nothing happens
    EXPECT_TRUE(log.empty());
    m.SwitchState(Phase::Idle);
    // Stopping calls Leave once and clears the current state, so the following update reaches
    // nothing.
    m.StopStateManager();
    m.UpdateState();
    EXPECT_EQ(log, (std::vector<std::string>{"idle.Enter", "idle.Leave"}));
    EXPECT_EQ(m.GetCurrentState(), nullptr);
    EXPECT_TRUE(m.HasState(Phase::Walk));
}

TEST_F(FsmControllerTest, InitStateAgainDropsRegistrationsButKeepsTheCurrentState) {
    m.SwitchState(Phase::Idle);
    m.InitState();
    EXPECT_FALSE(m.HasState(Phase::Idle));
    // The update still reaches idle after its registration is gone, so the current state must be
    // kept alive apart from the registry.
    m.UpdateState();
    EXPECT_EQ(log.back(), "idle.Update");
}

// Uses no fixture, because SetUp would already have called InitState.
TEST(FsmControllerNoInitTest, RegistryUseBeforeInitStateFailsClearly) {
    Machine m;
    EXPECT_THROW(m.HasState(Phase::Idle), lang::NullReferenceException);
    EXPECT_THROW(m.SwitchState(Phase::Idle), lang::NullReferenceException);
    m.UpdateState();  // no registry needed
}
