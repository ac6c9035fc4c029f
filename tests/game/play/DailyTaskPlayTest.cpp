// The daily tasks over two days of play, headless and end to end: a fresh game plays level 1
// to a win with the scripted player, the daily task that counts a won level is claimable back
// on the main menu, and it is claimed as a player claims it (the start page's task button,
// then the row's claim button, by synthetic touches): its rewards are granted and shown on the
// get-resources page, the stored task record holds the claim and the task's red point is off.
// The game started again the next local day finds the daily tasks reset and the weekly ones
// as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameSystem_RedPoint.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/TaskElements.h"
#include "game/ui/UIDailyTaskPage.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/UI_GetResPage.h"
#include "lang/DateTime.h"
#include "tests/game/play/FirstLevelTestSupport.h"

namespace {

using Task = GameSystem_TaskSystem;

constexpr const char* kWinTask = "DT_Win";

class DailyTaskPlayTest : public firstlevel::FirstLevelTest {
protected:
    void SetUp() override {
        // Noon local time (UTC+8), past the daily refresh hour.
        lang::Clock::SetForTests(lang::DateTime(2026, 6, 1, 4, 0, 0, lang::DateTimeKind::Utc), lang::TimeSpan(8, 0, 0));
        FirstLevelTest::SetUp();
    }
    void TearDown() override {
        FirstLevelTest::TearDown();
        lang::Clock::Reset();
    }
    static BaseRuntimeTaskInfo* TaskOf(const std::string& id) { return Task::Instance()->Find(id); }
    static ERedPointState Badge(const std::string& id) {
        ::RedPoint* tree = GameSystem_RedPoint::Instance()->FindRoot(E_RedPoint::Task_Root);
        ::RedPoint* found =
            tree ? tree->GetChild(E_RedPoint::Task_Daily_List, GameSystem_RedPoint::ChildKeyOf(id)) : nullptr;
        return found ? found->state() : ERedPointState::None;
    }
    static bool Holds(const std::vector<ResInfo>& list, const ResSave& res) {
        return std::any_of(list.begin(), list.end(), [&](const ResInfo& info) {
            return info.type == res.type && info.id == res.id && info.count == res.count;
        });
    }
    static TaskSaveData StoredTasks() {
        engine::StoredSettings::ResetForTests();  // what a new start reads
        TaskSaveData record;
        DataStrategyText::Read(engine::StoredSettings::GetString("TaskData"), record);
        return record;
    }
};

TEST_F(DailyTaskPlayTest, AWonLevelsDailyTaskIsClaimedOnTheTaskPageAndResetTheNextDay) {
    ASSERT_NE(TaskOf(kWinTask), nullptr);
    EXPECT_EQ(TaskOf(kWinTask)->TaskState(), E_TaskState::Uncomplete);

    const Outcome out = Play(true, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    ASSERT_TRUE(out.win);
    ASSERT_TRUE(StepUntilMainMenu());
    BaseRuntimeTaskInfo* win = TaskOf(kWinTask);
    EXPECT_EQ(win->TaskState(), E_TaskState::Complete);
    EXPECT_EQ(Badge(kWinTask), ERedPointState::Show);
    const int32_t weeklyBattles = TaskOf("WT_Battle")->m_currentProgress;
    EXPECT_GE(weeklyBattles, 1);
    EXPECT_GE(TaskOf("DT_Battle")->m_currentProgress, 1);

    // The start page's task button, then the row's claim button.
    auto* start = Page<UIStartPage>();
    ASSERT_NE(start, nullptr);
    Tap(start->TaskBtn.Get());
    Step(2);
    auto* page = Page<UIDailyTaskPage>();
    ASSERT_NE(page, nullptr);
    UIDailyTaskElement* row = nullptr;
    for (const auto& r : page->Rows())
        if (r->Task() && r->Task()->TaskId == kWinTask) row = r.Get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnReward->gameObject()->activeInHierarchy());
    const std::vector<ResSave> rewards = win->Rewards();
    ASSERT_FALSE(rewards.empty());
    std::vector<int32_t> before;
    for (const ResSave& res : rewards)
        before.push_back(Save().GetCurrency(res.id, 0).count);
    Tap(row->btnReward.Get());

    auto* got = Page<UI_GetResPage>();
    ASSERT_NE(got, nullptr);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_TRUE(Holds(got->ResList(), rewards[i])) << rewards[i].id;
        EXPECT_EQ(Save().GetCurrency(rewards[i].id, 0).count, before[i] + rewards[i].count) << rewards[i].id;
    }
    EXPECT_EQ(win->TaskState(), E_TaskState::Rewarded);
    EXPECT_EQ(Badge(kWinTask), ERedPointState::Hide);
    Step(2);
    const TaskSaveData stored = StoredTasks();
    const TaskRecordData* claim = stored.taskRecordDataDic.Find(kWinTask);
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->rewarded);

    // The next local day, a new start.
    lang::Clock::Advance(lang::TimeSpan::FromDays(1));
    Relaunch();
    ASSERT_TRUE(InMainMenu());
    win = TaskOf(kWinTask);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->TaskState(), E_TaskState::Uncomplete);
    EXPECT_EQ(win->m_currentProgress, 0);
    EXPECT_EQ(TaskOf("DT_Battle")->m_currentProgress, 0);
    EXPECT_EQ(TaskOf("WT_Battle")->m_currentProgress, weeklyBattles);
    EXPECT_NE(Badge(kWinTask), ERedPointState::Show);
}

}  // namespace
