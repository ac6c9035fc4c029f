// The plot task on the shipped game: its start rule, the main menu's plot buttons, the plot
// page's description and collect action, the end of its timer.
#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/ui/EasyTimerManager.h"
#include "game/ui/PlotPages.h"
#include "game/ui/UIStartPage.h"
#include "tests/config/TableTestUtil.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

constexpr int32_t kDiamond = 3;

class PlotPagesTest : public shoppagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        Step(2);
        system = GameSystem_GameOver::Instance();
        ASSERT_NE(system, nullptr);
        // The plot buttons sit on the start page, the battle tab's page the menu opens with.
        auto* start = Page<UIStartPage>();
        ASSERT_NE(start, nullptr);
        left = start->GetComponentInChildren<UIWidgetLeftButtons>();
        single = start->GetComponentInChildren<UIWidgetPlotButton>();
        ASSERT_NE(left, nullptr);
        ASSERT_NE(single, nullptr);
    }
    void TearDown() override {
        cfg::Tables::Instance().InitTableJson("tblplotconfig", cfgtest::ContentRows("tblplotconfig"));
        PagesTest::TearDown();
    }
    // A task running on row `row` with the level unlocked so far.
    void Running(int32_t row, int32_t unlocked) {
        Save().plotTaskRewardNum = row;
        Save().plotTaskState = 0;
        Save().playerUnlockedLv = unlocked;
        ASSERT_TRUE(system->TryStartPlotTask());
        Step(2);
    }
    UIPlotPage* OpenByLeftButton() {
        Tap(left->plotBtn.Get());
        Step(2);
        return Page<UIPlotPage>();
    }
    static int32_t Diamonds() { return Save().GetCurrency(kDiamond, 0).count; }

    GameSystem_GameOver* system = nullptr;
    UIWidgetLeftButtons* left = nullptr;
    UIWidgetPlotButton* single = nullptr;
};

TEST_F(PlotPagesTest, ATaskStartsAfterItsShowLevelAndBothButtonsFollowIt) {
    EXPECT_FALSE(left->plotBtn->gameObject()->activeSelf());
    EXPECT_FALSE(single->btn->gameObject()->activeSelf());
    // Row 0 shows after level 1 is won: nothing at level 1 unlocked.
    Save().playerUnlockedLv = 1;
    EXPECT_FALSE(system->TryStartPlotTask());
    Running(0, 2);
    EXPECT_EQ(Save().plotTaskState, 1);
    ASSERT_NE(system->plotTimer, nullptr);
    EXPECT_TRUE(left->plotBtn->gameObject()->activeSelf());
    EXPECT_TRUE(single->btn->gameObject()->activeSelf());
    EXPECT_TRUE(single->timerTxt->gameObject()->activeSelf());
    EXPECT_EQ(left->plotTimerTxt->text(), system->plotTimer->RestTimeInFormat_HMS());
    // Level 2 unlocked is not above the target 2: no red dot.
    EXPECT_FALSE(left->redDot->activeSelf());

    // The left widget disabled and enabled again (the menu left and entered) keeps its button.
    left->gameObject()->SetActive(false);
    left->gameObject()->SetActive(true);
    EXPECT_TRUE(left->plotBtn->gameObject()->activeSelf());

    // State 0 while the menu is open hides the left button only.
    Save().plotTaskState = 0;
    KorvoEventSystem::Emit(E_CustomEvent::PlotStateChange);
    EXPECT_FALSE(left->plotBtn->gameObject()->activeSelf());
    EXPECT_TRUE(single->btn->gameObject()->activeSelf());
}

TEST_F(PlotPagesTest, ThePageCollectsTheRowsRewardAndTheCounterIsStoredWithIt) {
    Running(0, 2);
    UIPlotPage* page = OpenByLeftButton();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->confirmBtn->activeSelf());
    EXPECT_FALSE(page->getRewardBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->redDot->activeSelf());
    EXPECT_EQ(page->desTxt->text(), LanguageUtil::GetText("Plot_0_Des"));
    Tap(page->closeBtn.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_PlotPage));

    Save().playerUnlockedLv = 3;
    page = OpenByLeftButton();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->getRewardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->redDot->activeSelf());
    const int32_t before = Diamonds();
    Tap(page->getRewardBtn.Get());
    Step(2);
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(Save().plotTaskRewardNum, 1);
    EXPECT_EQ(Save().plotTaskState, 0);
    EXPECT_EQ(EasyTimer::EasyTimerManager::Instance()->Get(GameSystem_GameOver::kTimerName), nullptr);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_PlotPage));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GetRes));
    EXPECT_FALSE(left->plotBtn->gameObject()->activeSelf());
    // The store that holds the rewards holds the next counter too.
    const std::string stored = engine::StoredSettings::GetString("GameData");
    EXPECT_NE(stored.find("\"plotTaskRewardNum\":1"), std::string::npos);
}

TEST_F(PlotPagesTest, PastTheLastRowThePageDescribesAndGrantsNothing) {
    const int32_t rows = static_cast<int32_t>(cfg::Tables::Instance().TblPlotConfig().DataList().size());
    Running(0, 2);
    Save().plotTaskRewardNum = rows;
    Save().playerUnlockedLv = 50;
    UIPlotPage* page = OpenByLeftButton();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->desTxt->text(), "");
    ASSERT_TRUE(page->getRewardBtn->gameObject()->activeSelf());  // no target: due
    const int32_t before = Diamonds();
    Tap(page->getRewardBtn.Get());
    Step(2);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(Save().plotTaskRewardNum, rows);
    EXPECT_EQ(Save().plotTaskState, 0);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_GetRes));
}

TEST_F(PlotPagesTest, WithoutATimerTheTimeReadsDashesAndTheTimersEndClosesTheTask) {
    // A description that shows its first argument.
    cfg::Json plots = cfgtest::ContentRows("tblplotconfig");
    plots[0]["description"] = "Tower_Lock_Tip";
    cfg::Tables::Instance().InitTableJson("tblplotconfig", plots);
    Running(0, 3);
    EasyTimer::EasyTimerManager::Instance()->Delete(GameSystem_GameOver::kTimerName);
    Step(2);
    UIPlotPage* page = OpenByLeftButton();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->desTxt->text(), LanguageUtil::GetFormatText("Tower_Lock_Tip", "-:-:-"));
    Step();
    EXPECT_FALSE(single->timerTxt->gameObject()->activeSelf());

    // The timer's end with the reward due: the counter moves on, the task ends, the page closes.
    ASSERT_TRUE(PlotUtil::CanGetReward());
    system->OnTimerFinish(*EasyTimer::EasyTimerManager::Instance()->Create("unused"));
    Step(2);
    EXPECT_EQ(Save().plotTaskRewardNum, 1);
    EXPECT_EQ(Save().plotTaskState, 0);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_PlotPage));
}

// The development component grants 2000 experience (levels follow from it).
TEST_F(PlotPagesTest, TheTestComponentGrantsTwoThousandExperience) {
    auto* go = engine::GameObject::Create("PlotTest");
    auto* test = go->AddComponent<PlotTest>();
    const int32_t level = Save().playerLevel;
    test->Testsadsad();
    EXPECT_GT(Save().playerLevel, level);
    engine::Object::DestroyImmediate(go);
}

}  // namespace
