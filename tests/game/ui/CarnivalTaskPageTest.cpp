// The carnival task page on the running game: day tabs open up to the carnival day, locked
// tabs refuse, the chosen day's rows, the carnival points of a row, advert finishes and the
// go-to button.
#include <gtest/gtest.h>

#include "content/TaskPagesContent.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/UICarnivalTaskPage.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;
using Task = GameSystem_TaskSystem;

// Drives the carnival page through the saved day: a test writes the day into the save, opens the
// page, then reads the tabs, rows and chests it built. Rows are compared by task id, and taps go
// through the real tabs and buttons, so the page's own handlers do the work. Task state is read
// back from the task system, not from the row that was tapped, because a claim may refill the
// rows.
class CarnivalTaskPageTest : public LevelPagesTest {
protected:
    // Days count from 1 here while the save counts from 0, so day 3 is stored as 2 and day 0 as
    // -1, before the carnival. The save is written before the page opens, so the opening page
    // already finds the day.
    UICarnivalTaskPage* OpenOnDay(int32_t day) {
        Save().GM_CarnivalDay = day - 1;
        UIModule::Instance()->OpenPage(E_UIPageType::UI_CarnivalTaskPage);
        Step(2);
        return Page<UICarnivalTaskPage>();
    }
    // Reused rows can be hidden or empty, so both are skipped. The ids are sorted because these
    // tests check which tasks a day has, not their order on the page.
    static std::vector<std::string> Ids(const UICarnivalTaskPage* page) {
        std::vector<std::string> ids;
        for (const auto& row : page->Rows())
            if (row->gameObject()->activeSelf() && row->Task()) ids.push_back(row->Task()->TaskId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(CarnivalTaskPageTest, TabsOpenUpToTheCarnivalDayAndALockedTabRefuses) {
    struct Case {
        int32_t day;
        int32_t open;     // tabs open
        int32_t chosen;   // index chosen, -1 none
    };
    // Day 3 opens tabs 0 to 2 and chooses index 2, the day itself. Day 0 opens none and chooses
    // none. Day 9 lies past the seven tabs, so all seven are open and the last one, index 6, is
    // chosen.
    for (const Case& c : {Case{3, 3, 2}, Case{0, 0, -1}, Case{9, 7, 6}}) {
        SCOPED_TRACE(c.day);
        UICarnivalTaskPage* page = OpenOnDay(c.day);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Tabs().size(), 7U);
        for (int32_t i = 0; i < 7; ++i) {
            EXPECT_EQ(page->Tabs()[static_cast<std::size_t>(i)]->Locked(), i >= c.open) << i;
            EXPECT_EQ(page->Tabs()[static_cast<std::size_t>(i)]->Chosen(), i == c.chosen) << i;
        }
        if (c.chosen < 0) {
            EXPECT_TRUE(Ids(page).empty());
        }
        // The page is closed between cases so that the next day is taken up by a new opening.
        UIModule::Instance()->ClosePage(E_UIPageType::UI_CarnivalTaskPage);
        Step(2);
    }

    UICarnivalTaskPage* page = OpenOnDay(3);
    EXPECT_EQ(Ids(page), (std::vector<std::string>{"CT_Gear", "CT_Kill"}));
    EXPECT_EQ(page->Tabs()[0]->TabText1->text(), LanguageUtil::GetText("CTKJM1003"));
    Tap(page->Tabs()[4].Get());  // locked: the cover takes the touch
    EXPECT_TRUE(page->Tabs()[2]->Chosen());
    EXPECT_EQ(Ids(page), (std::vector<std::string>{"CT_Gear", "CT_Kill"}));
    // Index 1 is day 2, an earlier day that is still open, so the choice and the rows both move to
    // it.
    Tap(page->Tabs()[1].Get());
    EXPECT_TRUE(page->Tabs()[1]->Chosen());
    EXPECT_EQ(Ids(page), (std::vector<std::string>{"CT_Diamond", "CT_Shop"}));
}

// A row shows its carnival points as a number, not an icon; a row reused for a task without
// carnival points shows none.
TEST_F(CarnivalTaskPageTest, ARowShowsItsCarnivalPointsAndAReusedRowClearsThem) {
    UICarnivalTaskPage* page = OpenOnDay(3);
    ASSERT_NE(page, nullptr);
    UICarnivalTaskElement* row = page->Rows()[0].Get();
    std::shared_ptr<BaseRuntimeTaskInfo> kill;
    for (const auto& task : Task::Instance()->CarnivalDailyTasks())
        if (task->TaskId == "CT_Kill") kill = task;
    // The row is filled directly, without the page choosing a task for it, so the same object can
    // be given two tasks in a row.
    row->Init(kill);
    EXPECT_EQ(row->ActivityAmount->text(), "20");
    // Points drawn as an icon would add a second child under the reward root.
    EXPECT_EQ(row->rewardRoot->transform()->childCount(), 1);  // the coins only
    std::shared_ptr<BaseRuntimeTaskInfo> shop;
    // This task comes from the daily list, not the carnival one. Filling the same row with it
    // shows whether the 20 left by the first task is cleared.
    for (const auto& task : Task::Instance()->DailyTasks())
        if (task->TaskId == "DT_Shop") shop = task;
    row->Init(shop);  // gives no carnival points
    EXPECT_EQ(row->ActivityAmount->text(), "");
}

TEST_F(CarnivalTaskPageTest, AnAdvertFinishesACarnivalTaskAndTheGotoButtonClosesThePage) {
    UICarnivalTaskPage* page = OpenOnDay(6);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Ids(page), (std::vector<std::string>{"CT_Ad"}));
    // CT_Ad is the only task of day 6, so the first row must be its row.
    UICarnivalTaskElement* row = page->Rows()[0].Get();
    ASSERT_TRUE(row->btnAds->gameObject()->activeSelf());
    Tap(row->btnAds.Get());
    EXPECT_EQ(adverts, (std::vector<std::string>{"CarnivalAd"}));
    EXPECT_EQ(Task::Instance()->Find("CT_Ad")->TaskState(), E_TaskState::Rewarded);
    // The claim's reward page is closed first, so the following taps are meant for the task page
    // alone.
    UIModule::Instance()->ClosePage(E_UIPageType::UI_GetRes);
    Step();

    // On day 6 the tabs 0 to 5 are open, so index 3 accepts the tap.
    Tap(page->Tabs()[3].Get());  // day 4: CT_Level, finished by playing
    ASSERT_EQ(Ids(page), (std::vector<std::string>{"CT_Level"}));
    Tap(page->Rows()[0]->btnGoto.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CarnivalTaskPage));
}

TEST_F(CarnivalTaskPageTest, TheTemplateHasAChestPerCarnivalRowAndEveryKeyResolves) {
    UICarnivalTaskPage* page = OpenOnDay(1);
    ASSERT_NE(page, nullptr);
    // The template may hold more chests than the table has rows, but a spare one would fail the
    // next check, since each chest must carry a task.
    EXPECT_GE(page->ActivityElements.size(), cfg::Tables::Instance().TblCarnivalActivityTaskConfig().DataList().size());
    for (const auto& chest : page->ActivityElements)
        EXPECT_NE(chest->Task(), nullptr);
    EXPECT_NE(UIModule::Instance()->UIConfig()->Find(E_UIPageType::UI_CarnivalTaskPage), nullptr);
    for (const std::string& key : KorvoContent::TaskPageLanguageKeys())
        EXPECT_NE(cfg::Tables::Instance().TblLanguage().GetOrDefault(key), nullptr) << key;
}

}  // namespace
