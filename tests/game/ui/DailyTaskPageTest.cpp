// The daily task page on the running game: rows sorted by state, claims and advert finishes
// through the rows' buttons, chests along the bar, the countdown, the rebuild after the daily
// reset, and the template's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/gen/Tables.h"
#include "content/TaskPagesContent.h"
#include "engine/assets/AssetDatabase.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "game/shop/TimeUtil.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/UIDailyTaskPage.h"
#include "game/ui/UIRewardTip.h"
#include "game/ui/UI_GetResPage.h"
#include "lang/DateTime.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;
using Task = GameSystem_TaskSystem;

// Runs the daily and weekly page on a fixed clock and checks what its rows and chests show against
// the task system and the save. Progress arrives in two ways: events emitted directly, as the game
// would send them, and taps on the page's own buttons. A claim changes the task's state, pays into
// the save and sorts the rows again, so tests look rows up by task id and repeat the lookup after
// a claim.
class DailyTaskPageTest : public LevelPagesTest {
protected:
    void SetUp() override {
        // The clock is fixed before the base SetUp so that the game starts on this date. 04:00 UTC
        // plus the eight-hour offset is noon, well away from a change of day that could reset the
        // tasks during a test.
        lang::Clock::SetForTests(lang::DateTime(2026, 6, 1, 4, 0, 0, lang::DateTimeKind::Utc), lang::TimeSpan(8, 0, 0));
        LevelPagesTest::SetUp();
    }
    void TearDown() override {
        // The base is torn down while the clock is still fixed; only then is the clock given back
        // for other tests.
        LevelPagesTest::TearDown();
        lang::Clock::Reset();
    }
    UIDailyTaskPage* Open() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_DailyTaskPage);
        Step(2);
        return Page<UIDailyTaskPage>();
    }
    // Sends the event of a watched advert without tapping a button, so it adds to a task's count
    // but claims nothing.
    static void WatchAds(int n) {
        for (int i = 0; i < n; ++i)
            KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    }
    // Keeps the page's order unsorted, since the order is itself under test.
    static std::vector<std::string> Ids(const UIDailyTaskPage* page) {
        std::vector<std::string> ids;
        for (const auto& row : page->Rows())
            if (row->gameObject()->activeSelf() && row->Task()) ids.push_back(row->Task()->TaskId);
        return ids;
    }
    // Looks at hidden rows too. The result is a row, not a task: after the rows are sorted again
    // the same object may show another task, so look it up afresh.
    static UIDailyTaskElement* Row(const UIDailyTaskPage* page, const std::string& id) {
        for (const auto& row : page->Rows())
            if (row->Task() && row->Task()->TaskId == id) return row.Get();
        return nullptr;
    }
};

TEST(DailyTaskPageRules, ChestsSitAtTheirShareOfTheBarAndTheWeeklyCountdownAddsWholeDays) {
    const int32_t numbers[] = {20, 40, 60, 80, 100};
    const float xs[] = {-150.F, -50.F, 50.F, 150.F, 250.F};
    // A chest's place is its share of the bar's width, measured from the middle: 20 of 100 on a
    // bar of 500 is 100 from the left end, so 100 - 250 = -150.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(UIDailyTaskPage::ChestX(numbers[i], 100, 500.F), xs[i]) << numbers[i];
    EXPECT_FLOAT_EQ(UIDailyTaskPage::ChestX(150, 100, 500.F), 250.F);  // clamped to the end
    // With a cycle of 7 days, day 9 has remainder 2 and the last day has remainder 6, so four
    // whole days are added to the 1000 seconds left today. Day 13 is that last day and adds none;
    // a cycle of one day adds none either.
    EXPECT_EQ(UIDailyTaskPage::SecondsToRefresh(1000, 7, 9), 1000 + 4 * 86400);
    EXPECT_EQ(UIDailyTaskPage::SecondsToRefresh(1000, 7, 13), 1000);
    EXPECT_EQ(UIDailyTaskPage::SecondsToRefresh(1000, 1, 9), 1000);
}

TEST_F(DailyTaskPageTest, RowsComeClaimableFirstAndAClaimByItsButtonGrantsAndResorts) {
    // Sent before the page opens, so the first sorting already finds the task complete.
    WatchAds(2);  // DT_Ad complete; DT_Login is complete on the first login
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RefreshDays(), 1);
    const std::vector<std::string> first = {"DT_Login", "DT_Ad", "DT_Battle", "DT_Kill", "DT_Shop", "DT_Win"};
    EXPECT_EQ(Ids(page), first);
    UIDailyTaskElement* ad = Row(page, "DT_Ad");
    ASSERT_TRUE(ad->btnReward->gameObject()->activeSelf());
    EXPECT_FALSE(ad->btnAds->gameObject()->activeSelf());

    // Currency 4 holds the activity points. They are read before the tap, so the gain of 20 is
    // checked without assuming the starting amount.
    const int32_t points = Save().GetCurrency(4, 0).count;
    Tap(ad->btnReward.Get());
    EXPECT_EQ(Task::Instance()->Find("DT_Ad")->TaskState(), E_TaskState::Rewarded);
    EXPECT_TRUE(SaveDataModule::TaskSave()->taskRecordDataDic.Find("DT_Ad")->rewarded);
    EXPECT_EQ(Save().GetCurrency(4, 0).count, points + 20);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GetRes));
    // A claimed task sinks to the end of the list.
    EXPECT_EQ(Ids(page).back(), "DT_Ad");
    // Looked up again because the claim has moved the task; the old pointer may stand for a
    // different row now.
    UIDailyTaskElement* claimed = Row(page, "DT_Ad");
    EXPECT_TRUE(claimed->objRewarded->activeSelf());
    EXPECT_FALSE(claimed->btnReward->gameObject()->activeSelf());
    EXPECT_FALSE(claimed->btnAds->gameObject()->activeSelf());
    EXPECT_FALSE(claimed->btnGoto->gameObject()->activeSelf());
    EXPECT_EQ(page->txtActiveCount->text(), std::to_string(points + 20));
}

TEST_F(DailyTaskPageTest, AnAdvertFinishesAndClaimsATaskInOneStepAndAFailedOneChangesNothing) {
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    UIDailyTaskElement* ad = Row(page, "DT_Ad");
    ASSERT_TRUE(ad->btnAds->gameObject()->activeSelf());
    EXPECT_FALSE(ad->btnGoto->gameObject()->activeSelf());
    advertAnswer = false;
    Tap(ad->btnAds.Get());
    // The failed advert leaves the row as it was, so the same pointer can be read and tapped
    // again.
    EXPECT_EQ(ad->Task()->TaskState(), E_TaskState::Uncomplete);
    advertAnswer = true;
    Tap(ad->btnAds.Get());
    // Both taps asked for an advert, the failed one included, and the placement name contains the
    // task id.
    EXPECT_EQ(adverts, (std::vector<std::string>{"ads_task_DT_Ad", "ads_task_DT_Ad"}));
    // One advert takes the task from Uncomplete straight to Rewarded, with no separate claim. The
    // state is read by id, as the rows may have been sorted again.
    EXPECT_EQ(Task::Instance()->Find("DT_Ad")->TaskState(), E_TaskState::Rewarded);
}

TEST_F(DailyTaskPageTest, ChestsSitAlongTheBarAndATapShowsClaimsOrIgnores) {
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Chests().size(), 4U);  // AT_20, AT_40, AT_60, AT_100
    // There is no chest at 80, so the places jump from 50 (60 points) to 250 (100 points): gaps
    // follow the targets, not the number of chests.
    const float xs[] = {-150.F, -50.F, 50.F, 250.F};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(page->Chests()[static_cast<std::size_t>(i)]->transform()->localPosition().x, xs[i]);
    UIDailyActivityElement* chest = page->Chests()[0].Get();
    Tap(chest);  // below its target: the tip shows its content
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RewardTip));
    EXPECT_EQ(chest->RewardList(), chest->Task()->Rewards());
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RewardTip);
    Step();

    Save().ModifyCurrency(4, 20, 0);
    // The points were written straight into the save, with no claim to announce them, so the event
    // is sent by hand. 20 points are just enough for the first chest.
    KorvoEventSystem::Emit(E_CustomEvent::DailyTaskRewarded, std::string("test"));  // the bar re-reads
    ASSERT_TRUE(chest->m_imgFinished->activeSelf());
    const int32_t coins = Save().GetCurrency(1, 0).count;
    Tap(chest);
    EXPECT_EQ(chest->Task()->TaskState(), E_TaskState::Rewarded);
    EXPECT_TRUE(chest->m_imgOpen->activeSelf());
    EXPECT_EQ(Save().GetCurrency(1, 0).count, coins + 200);
    Tap(chest);  // claimed: nothing
    // The balance still shows a single gain of 200, so the second tap paid nothing.
    EXPECT_EQ(Save().GetCurrency(1, 0).count, coins + 200);
}

// After the daily reset the open page shows the new tasks, not the objects the reset removed:
// a claim then grants today's task once.
TEST_F(DailyTaskPageTest, TheDailyResetRebuildsTheOpenPagesLists) {
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    lang::Clock::Advance(lang::TimeSpan::FromDays(1));
    // The reset is called directly after the clock moves, and no frame is stepped before the rows
    // are read: the rebuild has to happen within this call.
    Task::Instance()->OnNewDayReset();
    const auto& live = Task::Instance()->DailyTasks();
    for (const auto& row : page->Rows()) {
        if (!row->gameObject()->activeSelf()) continue;
        ASSERT_NE(row->Task(), nullptr);
        // Compares the task objects, not their ids. Yesterday's and today's task share an id, so
        // an id check would pass even for a row still holding the removed object.
        EXPECT_NE(std::find(live.begin(), live.end(), row->Task()), live.end()) << row->Task()->TaskId;
    }
    // The events count toward the live tasks. The button appears only if the row is bound to the
    // live object.
    WatchAds(2);
    UIDailyTaskElement* ad = Row(page, "DT_Ad");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->btnReward->gameObject()->activeSelf());
}

TEST_F(DailyTaskPageTest, TheWeeklyTabShowsTheWeeklyRowsAndTheTemplateResolves) {
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(page->tabWeekly.Get());
    EXPECT_EQ(page->RefreshDays(), 7);
    std::vector<std::string> ids = Ids(page);
    // Sorted because only the set of weekly tasks matters here, not their order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"WT_Battle", "WT_Box", "WT_Gear"}));
    EXPECT_EQ(page->Chests().size(), 1U);
    EXPECT_EQ(page->titleText->text(), LanguageUtil::GetText("Task_Weekly_Title"));
    EXPECT_FALSE(page->RefreshTimeText->text().empty());

    const auto& keys = KorvoContent::TaskPageLanguageKeys();
    // The key list is checked from both sides: each listed key must have a language entry, and
    // each label in the page, hidden ones included, must use a listed key. A label added to the
    // template therefore needs its key in the list as well.
    const std::set<std::string> known(keys.begin(), keys.end());
    for (const std::string& key : keys)
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(key), nullptr) << key;
    for (const UILanguageLabel* label : page->gameObject()->GetComponentsInChildren<UILanguageLabel>(true))
        EXPECT_TRUE(known.count(label->key)) << label->key;
    EXPECT_NE(UIModule::Instance()->UIConfig()->Find(E_UIPageType::UI_DailyTaskPage), nullptr);
    // Task descriptions are language keys too, but they come from the tasks, so they are looked up
    // separately.
    for (const auto& task : Task::Instance()->DailyTasks())
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(task->Description()), nullptr) << task->TaskId;
    for (const auto& task : Task::Instance()->CarnivalDailyTasks())
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(task->Description()), nullptr) << task->TaskId;
}

// Level starts the task system held back (nothing listened) are on the rows of a page opened
// afterwards, and a start while the page is open reaches its row at once.
TEST_F(DailyTaskPageTest, APageOpenedAfterHeldCountsShowsThem) {
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
    // A pending fold shows that the two starts have not been counted yet. Without this check the
    // test could pass with no counts held back at all.
    ASSERT_NE(TaskSaveData::foldPendingCounts, nullptr);  // held back
    UIDailyTaskPage* page = Open();
    ASSERT_NE(page, nullptr);
    UIDailyTaskElement* battle = Row(page, "DT_Battle");
    ASSERT_NE(battle, nullptr);
    // Opening the page brought in the two held starts before the row's text was set.
    EXPECT_EQ(battle->progressTxt->text(), "2/3");
    KorvoEventSystem::Emit(E_CustomEvent::OnLevelStart, 1);
    // No frame is stepped after the event, so the row must update while the event is being
    // handled. The third start also completes the task, which brings up the claim button.
    EXPECT_EQ(battle->progressTxt->text(), "3/3");
    EXPECT_TRUE(battle->btnReward->gameObject()->activeSelf());
}

}  // namespace
