/*
 * Checks the stack state machine component by having the state callbacks append a line to one
 * shared string log and then comparing that log with the exact order expected. The states and the
 * machine's own hooks write to the same vector, so the tests see how the two kinds of notification
 * interleave. The fixture supplies two states and a machine on a new object, and its set-up has to
 * run before anything is pushed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "extensions/StackStateMachineComponent.h"
#include "tests/support/EngineTest.h"

using namespace EngineExtensions;

namespace {

struct State : IStackState {
    State(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    void OnReset() override { log.push_back(name + ".reset"); }
    void OnPush() override { log.push_back(name + ".push"); }
    void OnPop() override { log.push_back(name + ".pop"); }
    void OnSuspend() override { log.push_back(name + ".suspend"); }
    void OnResume() override { log.push_back(name + ".resume"); }
    void OnUpdate(float dt) override {
        log.push_back(name + ".update");
        updated += dt;
    }
    std::string name;
    std::vector<std::string>& log;
    float updated = 0.f;
};

class Machine final : public StackStateMachineComponent<State> {
public:
    std::vector<std::string>* log = nullptr;

protected:
    // The machine accepts a null push, so the name is read only after a check.
    void StatePushed(State* s) override { log->push_back("pushed " + (s ? s->name : std::string("null"))); }
    void StatePopped(State* s) override { log->push_back("popped " + s->name); }
};

class StackStateMachineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        machine = engine::GameObject::Create("m")->AddComponent<Machine>();
        // The hooks dereference this pointer, so it has to be set before the first push.
        machine->log = &log;
    }
    std::vector<std::string> log;
    State a{"A", log}, b{"B", log};
    Machine* machine = nullptr;
};

}  // namespace

TEST_F(StackStateMachineTest, PushPopOrderAndStateTime) {
    machine->PushState(&a);
    machine->OnUpdate(0.5f);
    EXPECT_DOUBLE_EQ(machine->currentStateTimeDouble(), 0.5);
    machine->PushState(&b);
    EXPECT_EQ(machine->currentStateTime(), 0.f);
    EXPECT_EQ(machine->currentState(), &b);
    EXPECT_EQ(machine->GetState(0), &a);
    machine->OnUpdate(0.25f);
    machine->PopState();
    EXPECT_EQ(machine->currentStateTime(), 0.f);
    // On the pop, A resumes before the hook reports B as popped, so the hook runs after the state
    // below has been told it is on top again.
    EXPECT_EQ(log, (std::vector<std::string>{"A.push", "pushed A", "A.update", "A.suspend", "B.push",
                                             "pushed B", "B.update", "B.pop", "A.resume", "popped B"}));
    EXPECT_EQ(b.updated, 0.25f);
}

TEST_F(StackStateMachineTest, ResetAndPopAll) {
    machine->PushState(&a);
    machine->PushState(&b);
    log.clear();
    machine->ResetStack();
    // A reset goes from the top down and calls neither OnPop nor OnResume nor the popped hook.
    EXPECT_EQ(log, (std::vector<std::string>{"B.reset", "A.reset"}));
    EXPECT_EQ(machine->stateCount(), 0);
    EXPECT_EQ(machine->currentState(), nullptr);
    machine->OnUpdate(1.f);  // empty: nothing
    EXPECT_EQ(machine->currentStateTime(), 0.f);

    machine->PushState(&a);
    machine->PushState(&b);
    log.clear();
    machine->PopAllStates();
    EXPECT_EQ(log, (std::vector<std::string>{"B.pop", "A.resume", "popped B", "A.pop", "popped A"}));
    EXPECT_THROW(machine->PopState(), lang::InvalidOperationException);
    // On the now empty stack a negative count is accepted quietly, where PopState throws.
    machine->PopStates(-1);
}

TEST_F(StackStateMachineTest, NestedMachineAndNullStates) {
    struct Outer final : StackStateMachineComponent<IStackState> {};
    auto* outer = engine::GameObject::Create("o")->AddComponent<Outer>();
    // The machine is itself usable as a state, so the outer one passes its updates and resets on
    // to it.
    outer->PushState(machine);
    machine->PushState(&a);
    outer->OnUpdate(0.1f);
    EXPECT_FLOAT_EQ(a.updated, 0.1f);
    outer->OnReset();
    EXPECT_EQ(machine->stateCount(), 0);  // the inner machine reset its own stack

    machine->PushState(nullptr);
    EXPECT_THROW(machine->OnUpdate(0.1f), lang::NullReferenceException);
    EXPECT_THROW(machine->PopState(), lang::NullReferenceException);
    EXPECT_THROW(machine->GetState(5), lang::ArgumentOutOfRangeException);
}
