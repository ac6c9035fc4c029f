/*
 * Tests phase cycling, triggers and expression containers through small concrete subclasses. The
 * test phase writes its starts and leaves into one process-wide log, which the phase fixture
 * empties before each test, so the whole order of changes can be compared as a list. The trigger
 * test sends one info object, changed between emits, to a handle that counts condition checks and
 * actions apart, which shows how far a refused emit got. The expression test swaps a container's
 * expression and reads the value after the swap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/phase/Expression.h"
#include "framework/runtime/phase/PhaseSystem.h"
#include "framework/runtime/phase/Trigger.h"

using Korvo::Framework::Phase;
using Korvo::Framework::PhaseSystem;

namespace {

enum class E_Step : int32_t { None = 0, A = 1, B = 2, C = 3, D = 4 };

// One list shared by the phases of all systems. It outlives them, so entries would carry over into
// the next test if the fixture did not clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

const char* Name(E_Step s) {
    switch (s) {
        case E_Step::A:
            return "A";
        case E_Step::B:
            return "B";
        case E_Step::C:
            return "C";
        case E_Step::D:
            return "D";
        default:
            return "?";
    }
}

class StepPhase : public Phase<E_Step> {
public:
    // With the default of -1 the phase does not end by itself: the frame count starts at 1 and
    // goes up, so it does not meet -1, and only the system moves the cycle on.
    explicit StepPhase(E_Step key, int framesToRun = -1) : key_(key), framesToRun_(framesToRun) {}
    E_Step PhaseType() const override { return key_; }
    void Start() override {
        // The suffix would show an end flag left over from an earlier visit. The cycle test
        // expects a plain "start A" on A's second visit, so the flag must be cleared before Start
        // runs.
        Log().push_back(std::string("start ") + Name(key_) + (End() ? " ended" : ""));
        // The same object is started again on a later round. Without this reset, a phase of 2
        // frames would count 3, 4 and so on in its second visit and miss its end.
        frames_ = 0;
    }
    // Runs when the phase is left, not when the object dies: the log shows "leave A" and later
    // "start A" from the same object.
    void OnDestroy() override {
        Phase::OnDestroy();
        Log().push_back(std::string("leave ") + Name(key_));
    }
    void Update(float) override {
        // The count is raised before the comparison, so a phase of 1 frame asks to leave in its
        // first update. Testing for equality makes it ask once per visit.
        if (++frames_ == framesToRun_) NextPhase();
    }

private:
    E_Step key_;
    int framesToRun_;
    int frames_ = 0;
};

class PhaseTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }

    // The keys entered by `n` calls of NextPhase.
    static std::string Cycle(PhaseSystem<E_Step>& system, int n) {
        std::string keys;
        for (int i = 0; i < n; ++i) {
            system.NextPhase();
            // CurPhase is used without a null check, so the system needs at least one keyed phase;
            // an empty one still has no current phase after NextPhase.
            keys += Name(system.CurPhase()->PhaseType());
        }
        return keys;
    }
};

TEST_F(PhaseTest, TheCycleRunsInRegistrationOrderAndStartsOver) {
    PhaseSystem<E_Step> abc;
    abc.AddNextPhase(std::make_unique<StepPhase>(E_Step::A))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::B))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::C));
    // Registering phases starts none of them, which is why the first NextPhase enters A and four
    // calls give "ABCA".
    EXPECT_EQ(abc.CurPhase(), nullptr);
    EXPECT_EQ(Cycle(abc, 4), "ABCA");

    PhaseSystem<E_Step> ca;  // whatever the key values
    ca.AddNextPhase(std::make_unique<StepPhase>(E_Step::C))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::A));
    EXPECT_EQ(Cycle(ca, 5), "CACAC");
}

TEST_F(PhaseTest, APhaseThatEndsIsLeftInThatUpdateAndComesBackFresh) {
    PhaseSystem<E_Step> system;
    system.AddNextPhase(std::make_unique<StepPhase>(E_Step::A, 2))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::B, 1));
    system.Update(0.1F);  // no current phase: nothing
    system.NextPhase();
    system.Update(0.1F);
    EXPECT_EQ(system.CurPhase()->PhaseType(), E_Step::A);
    system.Update(0.1F);  // A asks to leave: B starts in this same update
    EXPECT_EQ(system.CurPhase()->PhaseType(), E_Step::B);
    system.Update(0.1F);  // B's one frame: back to A, whose End was cleared
    EXPECT_EQ(system.CurPhase()->PhaseType(), E_Step::A);
    EXPECT_FALSE(system.CurPhase()->End());
    // The old phase is left before the new one starts, and the finishing update makes both
    // entries.
    EXPECT_EQ(Log(), (std::vector<std::string>{"start A", "leave A", "start B", "leave B", "start A"}));
}

TEST_F(PhaseTest, BackPrevPhaseReturnsToThePhaseBeforeTheLastChange) {
    PhaseSystem<E_Step> system;
    system.AddNextPhase(std::make_unique<StepPhase>(E_Step::A))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::B));
    system.BackPrevPhase();  // before any change: nothing
    EXPECT_EQ(system.CurPhase(), nullptr);
    system.NextPhase();
    system.BackPrevPhase();  // the first change had no phase before it
    EXPECT_EQ(system.CurPhase()->PhaseType(), E_Step::A);
    system.NextPhase();
    system.BackPrevPhase();
    EXPECT_EQ(system.CurPhase()->PhaseType(), E_Step::A);
    // Going back counts as a change too: after A, B and back to A, the previous key is B.
    EXPECT_EQ(system.PrevPhaseType(), E_Step::B);
}

TEST_F(PhaseTest, AnEmptySystemAndUnkeyedPhasesStayOrderly) {
    PhaseSystem<E_Step> empty;
    empty.NextPhase();
    empty.Update(0.1F);
    EXPECT_EQ(empty.CurPhase(), nullptr);

    // A phase appended without a key entry of its own is never changed to.
    PhaseSystem<E_Step> system;
    system.AddNextPhase(std::make_unique<StepPhase>(E_Step::A))
        .AddNextPhase(std::make_unique<StepPhase>(E_Step::B));
    system.AddPhase(std::make_unique<StepPhase>(E_Step::D));  // D's key lies outside the key list
    // The third call has D next in line but no key for it, so the current phase is still B; it
    // neither enters D nor wraps round to A.
    EXPECT_EQ(Cycle(system, 3), "ABB");
}

// ---- triggers ----

enum class E_Time : int32_t { None = 0, Hit = 1, Death = 2 };

struct Info : Korvo::Framework::ITriggerInfo<E_Time> {
    E_Time time = E_Time::None;
    int value = 0;
    E_Time TimePoint() const override { return time; }
};

class Handle : public Korvo::Framework::TriggerHandleBase<E_Time, Info> {
public:
    std::vector<E_Time> points{E_Time::Hit};
    int conditions = 0;
    int actions = 0;
    const std::vector<E_Time>& TimePoints() const override { return points; }
    bool CheckCondition(const Info& info) override {
        // Counted before the value is tested, so a refused condition still shows. That separates
        // "asked and refused" from "not asked at all".
        ++conditions;
        return info.value > 0;
    }

protected:
    void DoAction(const Info&) override { ++actions; }
};

class Trigger : public Korvo::Framework::TriggerBase<E_Time, Info> {
public:
    // The base class receives the handle, while the test keeps its own shared pointer to the same
    // object and reads the counters through it.
    explicit Trigger(std::shared_ptr<Handle> handle) : TriggerBase(std::move(handle)) { SetPriority(5); }
    bool Contains(E_Time t) const override { return t == E_Time::Hit; }
};

TEST(TriggerTest, ATriggerFiresItsHandleOnlyWhenEnabledAtItsTimePointAndCondition) {
    auto handle = std::make_shared<Handle>();
    Trigger trigger(handle);
    EXPECT_TRUE(trigger.Enable());
    EXPECT_EQ(trigger.Priority(), 5);
    Info info;
    info.time = E_Time::Hit;
    info.value = 1;
    EXPECT_TRUE(trigger.Emit(info));
    EXPECT_EQ(handle->actions, 1);

    info.value = 0;  // the condition fails
    EXPECT_FALSE(trigger.Emit(info));
    // Two checks so far: the emit that fired and this one, which was asked and refused.
    EXPECT_EQ(handle->conditions, 2);

    info.value = 1;
    info.time = E_Time::Death;  // not a time point of the handle: no condition asked
    EXPECT_FALSE(trigger.Emit(info));
    EXPECT_EQ(handle->conditions, 2);

    trigger.SetEnable(false);
    info.time = E_Time::Hit;
    EXPECT_FALSE(trigger.Emit(info));  // the handle is not asked
    EXPECT_EQ(handle->conditions, 2);
    EXPECT_EQ(handle->actions, 1);
}

// ---- expressions ----

using Korvo::Game::Expression;
using Korvo::Game::ExpressionContainer;

class Twice : public Expression<int, int> {
public:
    int GetValue(const int& in) override { return in * 2; }
};

class Seven : public Expression<int> {
public:
    int GetValue() override { return 7; }
};

TEST(ExpressionTest, ContainersGiveTheirExpressionOrTheirConstant) {
    ExpressionContainer<int, int> withInput;
    withInput.value = 3;
    EXPECT_EQ(withInput.GetValue(10), 3);  // no expression: the constant, whatever the input
    // A set expression wins over the constant: 10 gives 10 * 2 = 20, although value is still 3.
    withInput.expression = std::make_shared<Twice>();
    EXPECT_EQ(withInput.GetValue(10), 20);

    ExpressionContainer<int> plain;
    plain.value = 4;
    EXPECT_EQ(plain.Value(), 4);
    plain.expression = std::make_shared<Seven>();
    EXPECT_EQ(plain.GetValue(), 7);
    EXPECT_EQ(plain.Expression()->Value(), 7);

    // The member accepts expressions with and without input, so this mismatch compiles and only
    // shows when the value is read: Twice needs an input that this container does not have.
    plain.expression = std::make_shared<Twice>();  // of another kind
    EXPECT_THROW(plain.GetValue(), lang::InvalidCastException);
}

}  // namespace
