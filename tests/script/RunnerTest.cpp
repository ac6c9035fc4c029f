// The runner: stepping and timing, jumps, runs replaced from inside an
// instruction, missing handlers, runs at once, the cap on instant instructions,
// clearing and suspend tags.

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "script/InstructionHelper.h"
#include "tests/script/ScriptTestSupport.h"

using namespace scripttest;

// A value record: runners copy it in.
struct ValueData : Korvo::Script::ISimpleVar<ValueData> {
    int32_t id = 0;
};
template <>
inline constexpr bool Korvo::Script::ScriptDataByValue<ValueData> = true;

namespace {

class Runner : public ScriptTest {
protected:
    KorvoScript<TestData> runner;
    TestData data;

    void Start(const char* name, UpdateType type = UpdateType::Sync) {
        runner.Init(ScriptUtil::GetConfig(name), data, type);
    }
    // The log since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(data.log);
        return out;
    }
    using Log = std::vector<std::string>;
};

TEST_F(Runner, ALastingInstructionEndsOneStepAfterItStartsAndTheNextStartsAStepLater) {
    Load({"Wait\n1\nMark \"a\"\nWaitTime 0\nMark \"b\"\nWaitTime -1\nMark \"c\"\n"});
    Start("Wait");
    EXPECT_TRUE(Take().empty());  // nothing runs inside Init of a stepped run
    runner.Update(0.02F);         // step n: "a" and the wait start
    EXPECT_EQ(Take(), (Log{"Mark a", "OnEnd a"}));
    runner.Update(0.02F);  // step n+1: the wait ends
    EXPECT_TRUE(Take().empty());
    runner.Update(0.02F);  // step n+2: the next instruction
    EXPECT_EQ(Take(), (Log{"Mark b", "OnEnd b"}));
    runner.Update(0.02F);
    runner.Update(0.02F);
    EXPECT_EQ(Take(), (Log{"Mark c", "OnEnd c"}));
    EXPECT_TRUE(runner.End());
}

TEST_F(Runner, WaitTimeCountsTheStepsTime) {
    Load({"Wait\n1\nWaitTime 0.5\nMark \"done\"\n"});
    Start("Wait");
    runner.Update(0);
    for (int i = 0; i < 3; ++i)
        runner.Update(0.125F);
    EXPECT_TRUE(runner.Running());
    runner.Update(0.125F);  // 0.5 s have passed
    EXPECT_FALSE(runner.Running());
    EXPECT_TRUE(Take().empty());
    runner.Update(0.125F);
    EXPECT_EQ(Take(), (Log{"Mark done", "OnEnd done"}));
}

TEST_F(Runner, InstantInstructionsShareAStep) {
    Load({"Three\n1\nMark \"1\"\nMark \"2\"\nMark \"3\"\nHold \"t\"\nMark \"4\"\n", "Empty\n1\n"});
    Start("Three");
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Mark 1", "OnEnd 1", "Mark 2", "OnEnd 2", "Mark 3", "OnEnd 3", "Hold"}));
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Hold update"}));

    Start("Empty");  // clears the held run first
    EXPECT_EQ(Take(), (Log{"Hold end"}));
    EXPECT_FALSE(runner.End());
    runner.Update(0);  // a script without instructions ends at its first step
    EXPECT_TRUE(runner.End());
    runner.Init(ScriptUtil::GetConfig("Empty"), data, UpdateType::AtOnce);
    EXPECT_TRUE(runner.End());
}

TEST_F(Runner, GoToTakesLinesUpToTheCountAndIgnoresOthers) {
    Load({"Jumps\n1\nGoTo -1\nMark \"a\"\nGoTo 99\nMark \"b\"\nGoTo 6\nMark \"never\"\n",
          "Back\n1\nMark \"pass\"\nWaitTime 1\nGoTo 0\n"});
    Start("Jumps");
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Mark a", "OnEnd a", "Mark b", "OnEnd b"}));
    EXPECT_TRUE(runner.End());  // 6 is the count: the run ends

    Start("Back");  // "GoTo 0" after a wait repeats the script, one pass per wait
    for (int i = 0; i < 6; ++i)
        runner.Update(1);
    EXPECT_EQ(Take(), (Log{"Mark pass", "OnEnd pass", "Mark pass", "OnEnd pass", "Mark pass", "OnEnd pass"}));
}

TEST_F(Runner, InitFromInsideAnInstructionReplacesTheRunAndStopsTheOuterStep) {
    Load({"Outer\n1\nRestart \"Inner\"\nMark \"outer\"\n", "Inner\n1\nMark \"inner\"\n"});
    Start("Outer");
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Restart"}));
    EXPECT_EQ(runner.Key(), "Inner");
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Mark inner", "OnEnd inner"}));
    EXPECT_TRUE(runner.End());
}

TEST_F(Runner, AMissingHandlerFailsWhenReachedAndTheRunGoesOn) {
    Load({"Mixed\n1\nOtherOnly\nMark \"x\"\nWaitTime 1\n"});
    KorvoScript<OtherData> other;
    OtherData o;
    other.Init(ScriptUtil::GetConfig("Mixed"), o, UpdateType::Sync);
    try {  // OtherOnly runs, then Mark, which serves TestData only, fails

        other.Update(0);
        ADD_FAILURE() << "no failure";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "没有找到指令处理者 handler key ::: Mark");
    }
    EXPECT_FALSE(other.End());
    other.Update(0);  // past the failed instruction: the wait
    EXPECT_TRUE(other.Running());
}

TEST_F(Runner, AtOnceRunsEverythingInsideInitAndLeavesEachInstructionAtOnce) {
    Load({"All\n1\nMark \"1\"\nWaitTime 5\nHold \"never\"\nMark \"2\"\n"});
    Start("All", UpdateType::AtOnce);
    EXPECT_EQ(Take(), (Log{"Mark 1", "OnEnd 1", "Hold", "Hold end", "Mark 2", "OnEnd 2"}));
    EXPECT_TRUE(runner.End());
}

TEST_F(Runner, AnInstantLoopYieldsAtTheCapInsteadOfFreezingTheFrame) {
    Load({"Spin\n1\nLoop 1\nSetFloat \"Wave\",Wave+1\nEndLoop\n"});
    engine::LogCapture log;
    Start("Spin");
    runner.Update(0);
    EXPECT_FALSE(runner.End());
    const float first = data.wave;
    EXPECT_GT(first, 1000);
    runner.Update(0);
    EXPECT_GT(data.wave, first);                        // it goes on at the next step
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);  // logged once per run
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"Spin\""));

    Start("Spin", UpdateType::AtOnce);  // nothing to yield to: the run is stopped
    EXPECT_TRUE(runner.End());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Spin\""));
}

TEST_F(Runner, ClearLeavesTheCurrentInstruction) {
    Load({"Held\n1\nHold \"t\"\nMark \"after\"\n"});
    runner.Clear();  // idle: nothing
    Start("Held");
    runner.Update(0);
    Take();
    runner.Clear();
    EXPECT_EQ(Take(), (Log{"Hold end"}));
    EXPECT_TRUE(runner.End());
    runner.Update(0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Runner, SuspendTagsEndTheInstructionsWaitingForThem) {
    Load({"Tags\n1\nHold \"T\"\nHold \"\"\n", "Page\n1\nHold \"Close_UI_TeachMask\"\nMark \"closed\"\n"});
    Start("Tags");
    runner.Update(0);
    ScriptUtil::EndSuspend("other");
    runner.Update(0);
    EXPECT_TRUE(runner.Running());
    ScriptUtil::EndSuspend("T");  // ends the wait: the next instruction starts at the next step
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Hold", "Hold update", "Hold end", "Hold"}));
    ScriptUtil::EndSuspend("T");  // the left instruction no longer listens
    ScriptUtil::EndSuspend("");   // an empty tag never matches
    runner.Update(0);
    EXPECT_TRUE(runner.Running());

    Start("Page");
    runner.Update(0);
    // The UI module's page-close event reaches the waits (the loaded store listens for it).
    KorvoEventSystem::Emit(FrameEvent::ClosePage, E_UIPageType::UI_TeachTip);
    runner.Update(0);
    EXPECT_TRUE(runner.Running());
    KorvoEventSystem::Emit(FrameEvent::ClosePage, E_UIPageType::UI_TeachMask);
    runner.Update(0);
    runner.Update(0);
    EXPECT_EQ(Take().back(), "OnEnd closed");
    EXPECT_EQ(ScriptUtil::GetPageCloseTag(static_cast<E_UIPageType>(12345)), "Close_12345");
}

TEST_F(Runner, RunningStatesCanBeSwitchedAndResumed) {
    Load({"A\n1\nMark \"a1\"\nWaitTime 1\nMark \"a2\"\n", "B\n1\nMark \"b\"\n"});
    Start("A");
    runner.Update(0);  // "a1", then the wait
    RunningData<TestData> a = runner.SwitchRunningData({});
    EXPECT_TRUE(runner.End());
    Start("B");
    runner.Update(0);
    runner.SwitchRunningData(std::move(a));  // A again, still waiting
    runner.Update(1);
    runner.Update(0);
    EXPECT_EQ(Take(), (Log{"Mark a1", "OnEnd a1", "Mark b", "OnEnd b", "Mark a2", "OnEnd a2"}));
    EXPECT_TRUE(runner.End());
}

TEST_F(Runner, CallAtOnceRunsOnlyWhenTheConditionHolds) {
    Load({"Gated\nLevel>1\nMark \"ran\"\n"});
    EXPECT_FALSE(ScriptUtil::CallAtOnce(ScriptUtil::GetConfig("Gated"), data));
    EXPECT_TRUE(Take().empty());
    data.level = 2;
    EXPECT_TRUE(ScriptUtil::CallAtOnce(ScriptUtil::GetConfig("Gated"), data));
    EXPECT_EQ(Take(), (Log{"Mark ran", "OnEnd ran"}));
}

TEST_F(Runner, AValueRecordIsCopiedIn) {
    Load({"Long\n1\nWaitTime 10\n"});
    KorvoScript<ValueData> values;
    {
        ValueData record;
        record.id = 7;
        values.Init(ScriptUtil::GetConfig("Long"), record, UpdateType::Sync);
        EXPECT_NE(&values.Data(), &record);
    }
    values.Update(0);
    values.Update(1);  // the record the run was started with is gone; its copy is not
    EXPECT_EQ(values.Data().id, 7);
}

}  // namespace

namespace {

// The game's actor handles stand in as plain numbers here.
using Actors = Korvo::Script::IScriptActors<int, int>;

struct UnitLike : Korvo::Script::ISimpleVar<UnitLike>, Actors {
    int GetScriptUnit() override { return 7; }
};
struct TriggerLike : Korvo::Script::ISimpleVar<TriggerLike>, Actors {
    int GetScriptUnit() override { return 8; }
    int GetScriptBullet() override { return 9; }
};

TEST(InstructionHelper, FindsTheActorsADataObjectStandsFor) {
    UnitLike unit;
    TriggerLike trigger;
    TestData other;
    EXPECT_EQ(InstructionHelper::GetUnitActor<Actors>(unit), 7);
    EXPECT_EQ(InstructionHelper::GetBulletActor<Actors>(unit), 0);
    EXPECT_EQ(InstructionHelper::GetUnitActor<Actors>(trigger), 8);
    EXPECT_EQ(InstructionHelper::GetBulletActor<Actors>(trigger), 9);
    EXPECT_EQ(InstructionHelper::GetUnitActor<Actors>(other), 0);
}

}  // namespace
