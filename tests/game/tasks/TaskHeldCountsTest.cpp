// Counts the task system holds back (an event no one would see at once only adds to its
// type's pending count): whatever reads a task or the task record, or saves it, sees every
// event counted, a target reached is seen at once, and a change of the task lists in
// between loses nothing. Level starts count DT_Battle (target 3) and WT_Battle (target 20).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/DataStrategyText.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/shop/TimeUtil.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "lang/DateTime.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using Task = GameSystem_TaskSystem;

class TaskHeldCountsTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        lang::Clock::SetForTests(lang::DateTime(2026, 6, 1, 4, 0, 0, lang::DateTimeKind::Utc), lang::TimeSpan(8, 0, 0));
        LevelTest::SetUp();
        ASSERT_NE(Task::Instance(), nullptr);
        Step();  // the first records on the device
    }
    void TearDown() override {
        LevelTest::TearDown();
        lang::Clock::Reset();
    }
    static void LevelStarts(int n) {
        for (int i = 0; i < n; ++i)
            KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
    }
    static bool Held() { return TaskSaveData::foldPendingCounts != nullptr; }
    static BaseRuntimeTaskInfo* TaskOf(const std::string& id) { return Task::Instance()->Find(id); }
    // What the device holds for a task (-1 without an entry).
    static int32_t OnDevice(const std::string& id) {
        TaskSaveData record;
        DataStrategyText::Read(engine::StoredSettings::GetString("TaskData"), record);
        const TaskRecordData* entry = record.taskRecordDataDic.Find(id);
        return entry ? entry->CurrentProgress : -1;
    }
    static ERedPointState Badge(const std::string& id) {
        ::RedPoint* tree = GameSystem_RedPoint::Instance()->FindRoot(E_RedPoint::Task_Root);
        ::RedPoint* found = tree ? tree->GetChild(E_RedPoint::Task_Daily_List, GameSystem_RedPoint::ChildKeyOf(id)) : nullptr;
        return found ? found->state() : ERedPointState::None;
    }
};

// Saved without anything read in between: at the save module's next update and at quit.
TEST_F(TaskHeldCountsTest, ASaveRightAfterEventsStoresEveryCount) {
    ASSERT_EQ(OnDevice("WT_Battle"), 0);
    LevelStarts(2);
    ASSERT_TRUE(Held());
    Step();
    EXPECT_FALSE(Held());
    EXPECT_EQ(OnDevice("DT_Battle"), 2);
    EXPECT_EQ(OnDevice("WT_Battle"), 2);

    // DT_Battle is one start from its target: the next start is dispatched at once.
    LevelStarts(1);
    LevelStarts(1);
    ASSERT_TRUE(Held());
    SaveDataModule::Instance()->OnGameQuit();
    EXPECT_FALSE(Held());
    EXPECT_EQ(OnDevice("DT_Battle"), 3);
    EXPECT_EQ(OnDevice("WT_Battle"), 4);
}

// Every way of reading sees the counts (the task's progress, its public field, the record's
// entry), a count set meanwhile replaces them, and the save module knows a save is due.
TEST_F(TaskHeldCountsTest, EveryReadSeesTheCountsHeldBackAndASetCountReplacesThem) {
    LevelStarts(3);  // DT_Battle at its target: only WT_Battle counts on
    struct Read {
        const char* what;
        int32_t (*read)();
    };
    const Read reads[] = {
        {"progress", [] { return TaskOf("WT_Battle")->CurrentProgress(); }},
        {"field", [] { return static_cast<int32_t>(TaskOf("WT_Battle")->m_currentProgress); }},
        {"record", [] { return SaveDataModule::TaskSave()->taskRecordDataDic.Find("WT_Battle")->CurrentProgress; }},
    };
    int32_t starts = 3;
    for (const Read& read : reads) {
        SaveDataModule::dirty = false;
        LevelStarts(1);
        ++starts;
        ASSERT_TRUE(Held()) << read.what;
        EXPECT_TRUE(SaveDataModule::dirty) << read.what;
        EXPECT_EQ(read.read(), starts) << read.what;
        EXPECT_FALSE(Held()) << read.what;
    }

    LevelStarts(2);
    ASSERT_TRUE(Held());
    TaskOf("WT_Battle")->SetCurrentProgress(1);
    TaskOf("WT_Battle")->Record();
    LevelStarts(1);
    Step();
    EXPECT_EQ(OnDevice("WT_Battle"), 2);
    EXPECT_EQ(TaskOf("WT_Battle")->CurrentProgress(), 2);
}

// The start that takes a task to its target shows its red point at once, with the earlier
// starts counted; a listener added while counts wait hears the next change with them.
TEST_F(TaskHeldCountsTest, ATargetReachedByHeldCountsIsSeenAtOnce) {
    ASSERT_EQ(Badge("DT_Battle"), ERedPointState::Hide);
    LevelStarts(2);
    ASSERT_TRUE(Held());
    EXPECT_EQ(Badge("DT_Battle"), ERedPointState::Hide);
    LevelStarts(1);
    EXPECT_EQ(Badge("DT_Battle"), ERedPointState::Show);
    EXPECT_EQ(SaveDataModule::TaskSave()->taskRecordDataDic.Find("DT_Battle")->CurrentProgress, 3);

    LevelStarts(5);
    ASSERT_TRUE(Held());
    BaseRuntimeTaskInfo* weekly = TaskOf("WT_Battle");
    int32_t heard = -1;
    weekly->AddListener(lang::Action<>::Lambda([&] { heard = weekly->m_currentProgress.Raw(); }));
    LevelStarts(1);
    EXPECT_EQ(heard, 9);
    EXPECT_FALSE(Held());  // a task that is heard is counted at once
}

// The daily reset while counts wait: the daily task is rebuilt from zero, the weekly one
// keeps every start, and the starts after it count both again.
TEST_F(TaskHeldCountsTest, TheDailyResetWhileCountsWaitLosesNone) {
    LevelStarts(2);
    ASSERT_TRUE(Held());
    const int32_t start = SaveDataModule::TaskSaveUnfolded()->taskStartDay;
    lang::Clock::Advance(lang::TimeSpan::FromDays(start + 1 - static_cast<int32_t>(TimeUtil::GetCurrentTime(ETimeUnit::DAYS))));
    ASSERT_TRUE(Held());
    Task::Instance()->OnNewDayReset();
    EXPECT_EQ(TaskOf("DT_Battle")->CurrentProgress(), 0);
    EXPECT_EQ(TaskOf("WT_Battle")->CurrentProgress(), 2);
    LevelStarts(2);
    ASSERT_TRUE(Held());
    Step();
    EXPECT_EQ(OnDevice("DT_Battle"), 2);
    EXPECT_EQ(OnDevice("WT_Battle"), 4);
}

}  // namespace
