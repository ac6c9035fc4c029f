// The phase system: the cycle, changes, going back, and when End is honoured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/PhaseSystem.h"
#include "lang/Exceptions.h"

namespace {

// Drives a PhaseSystem through phases that log each entry and exit into one shared list, then
// checks that list and the current phase. The fixture gives each test a fresh system, with
// TurnStart, Main, Battle and TurnEnd linked as a cycle and Choose registered beside it. A phase
// asks to advance from Start or Update when a test sets its flag through a raw pointer. Those
// pointers are good only while the system holds the phases it was given.
std::vector<std::string> calls;

class TestPhase : public Phase {
public:
    TestPhase(E_Phase type, std::string tag = "") : type_(type), tag_(std::move(tag)) {}
    E_Phase PhaseType() const override { return type_; }
    // Logs the previous phase as seen during entry, so the system has to record it before calling
    // Start. The first phase entered reports "from None".
    void Start() override {
        calls.push_back(std::string("start ") + ToString(type_) + tag_ + " from " +
                        ToString(PhaseSystem::Instance()->PrevPhaseType()));
        // Asking from inside Start only raises End; the phase stays current until the next Update.
        if (endInStart) NextPhase();
    }
    // Runs on leaving, not on destruction: the cycle test logs "leave TurnStart" and later starts
    // the same object again.
    void OnDestroy() override {
        Phase::OnDestroy();
        calls.push_back(std::string("leave ") + ToString(type_));
    }
    void Update(float) override {
        if (endInUpdate) NextPhase();
    }
    bool endInStart = false;
    bool endInUpdate = false;

private:
    E_Phase type_;
    std::string tag_;
};

class PhaseSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is shared by the whole file, so entries of an earlier test would otherwise
        // spoil the comparisons.
        calls.clear();
        system = std::make_unique<PhaseSystem>();
        auto turnStart = std::make_unique<TestPhase>(E_Phase::TurnStart);
        auto main = std::make_unique<TestPhase>(E_Phase::Main);
        auto battle = std::make_unique<TestPhase>(E_Phase::Battle);
        auto turnEnd = std::make_unique<TestPhase>(E_Phase::TurnEnd);
        // The raw pointers must be taken before the moves below, which leave the four unique_ptrs
        // null.
        phases = {turnStart.get(), main.get(), battle.get(), turnEnd.get()};
        system->AddNextPhase(std::move(turnStart), std::move(main), std::move(battle), std::move(turnEnd));
        auto choose = std::make_unique<TestPhase>(E_Phase::Choose);
        chooser = choose.get();
        system->AddPhase(std::move(choose));
    }
    void TearDown() override { system.reset(); }

    std::unique_ptr<PhaseSystem> system;
    std::vector<TestPhase*> phases;
    TestPhase* chooser = nullptr;
};

TEST_F(PhaseSystemTest, TheCycleRunsInOrderAndCloses) {
    EXPECT_EQ(PhaseSystem::Instance(), system.get());
    system->NextPhase();
    for (TestPhase* phase : phases)
        phase->endInUpdate = true;
    // Each Update makes one full change, because a request raised in a phase's Update is honoured
    // within the same call. Four updates therefore go from TurnStart through Main, Battle and
    // TurnEnd back to TurnStart.
    for (int i = 0; i < 4; ++i)
        system->Update(0.1F);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "start TurnStart from None", "leave TurnStart", "start Main from TurnStart",
                         "leave Main", "start Battle from Main", "leave Battle", "start TurnEnd from Battle",
                         "leave TurnEnd", "start TurnStart from TurnEnd"}));
    EXPECT_EQ(system->CurPhase(), phases[0]);
    EXPECT_EQ(system->Successor(E_Phase::TurnEnd), E_Phase::TurnStart);
}

TEST_F(PhaseSystemTest, EndIsHonouredOnlyAtTheNextUpdate) {
    phases[0]->endInStart = true;
    system->NextPhase();
    EXPECT_EQ(system->CurPhase(), phases[0]);
    EXPECT_TRUE(phases[0]->End());
    system->Update(0.1F);
    EXPECT_EQ(system->CurPhase(), phases[1]);
    EXPECT_FALSE(phases[0]->End());  // cleared when it was left
    system->Update(0.1F);            // Main does not ask to end
    EXPECT_EQ(system->CurPhase(), phases[1]);
}

TEST_F(PhaseSystemTest, AChoosePhaseIsEnteredAndLeftByGoingBack) {
    system->BackPrevPhase();  // nothing to go back to
    EXPECT_EQ(system->CurPhase(), nullptr);

    system->ChangePhase(E_Phase::Battle);
    system->ChangePhase(E_Phase::Choose);
    EXPECT_EQ(system->PrevPhaseType(), E_Phase::Battle);
    calls.clear();
    system->BackPrevPhase();
    EXPECT_EQ(system->CurPhase(), phases[2]);
    // Going back swaps two phases and keeps no deeper history: after returning to Battle, the
    // previous phase is Choose, so a second call goes there again.
    system->BackPrevPhase();
    EXPECT_EQ(system->CurPhase(), chooser);
    EXPECT_EQ(calls, (std::vector<std::string>{"leave Choose", "start Battle from Choose", "leave Battle",
                                               "start Choose from Battle"}));
}

TEST_F(PhaseSystemTest, ALaterPhaseOfATypeReplacesTheEarlierAndKeepsTheCycle) {
    // From here phases[1] still points at the replaced phase, so the test recognises the new one
    // by its tag.
    system->AddPhase(std::make_unique<TestPhase>(E_Phase::Main, " (second)"));
    system->ChangePhase(E_Phase::TurnStart);
    system->NextPhase();
    EXPECT_EQ(calls.back(), "start Main (second) from TurnStart");
    EXPECT_EQ(system->Successor(E_Phase::Main), E_Phase::Battle);
    EXPECT_EQ(E_PhaseExtension::GetPriority(E_Phase::Battle), 0.0F);
}

TEST_F(PhaseSystemTest, MisuseIsRefusedWithoutChangingTheState) {
    system->Update(0.1F);  // no current phase yet: nothing happens
    system->ChangePhase(E_Phase::Battle);
    // Caught by hand rather than with EXPECT_THROW because the message has to name the phase that
    // was asked for.
    try {
        system->ChangePhase(E_Phase::Victory);
        ADD_FAILURE() << "no Victory phase is registered";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Victory"), std::string::npos);
    }
    EXPECT_EQ(system->CurPhase(), phases[2]);
    // No "leave Battle" was logged, so the lookup has to fail before the current phase is left.
    EXPECT_EQ(calls.back(), "start Battle from None");
    // The choose phase has no successor: advancing from it is refused the same way.
    system->ChangePhase(E_Phase::Choose);
    EXPECT_THROW(system->NextPhase(), lang::InvalidOperationException);
    EXPECT_EQ(system->CurPhase(), chooser);
    EXPECT_THROW(system->AddNextPhase(std::vector<std::unique_ptr<Phase>>{}), lang::ArgumentException);
    EXPECT_THROW(system->AddPhase(nullptr), lang::ArgumentNullException);
}

TEST_F(PhaseSystemTest, TheNewestSystemIsTheInstanceUntilReleased) {
    PhaseSystem second;
    EXPECT_EQ(PhaseSystem::Instance(), &second);
    system->OnRelease();  // not the instance: nothing
    EXPECT_EQ(PhaseSystem::Instance(), &second);
    // Releasing the newest system leaves no instance at all; the fixture's system is still alive
    // but does not take over again.
    second.OnRelease();
    EXPECT_EQ(PhaseSystem::Instance(), nullptr);
}

}  // namespace
