// The main menu's bottom tab bar on the shipped game: tabs open their pages by taps, the
// width animation, a cached reopen, and the advert counts reported at the close.
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIConfig.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/ui/BagSelectPage.h"
#include "game/ui/BottomMenu.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

class BottomMenuTest : public shoppagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        Step(3);
        page = Page<UIMainBottomMenuPage>();
        ASSERT_NE(page, nullptr);
        bar = page->bottomMenu.Get();
        ASSERT_NE(bar, nullptr);
        bar->OnSelect.Add(lang::Action<int32_t>::Lambda([this](int32_t i) { selected.push_back(i); }));
    }
    void TapTab(int32_t i) {
        Tap(bar->GetRect(i, false)->gameObject()->GetComponent<UITweenButton>());
        Step(2);
    }
    static int32_t OpenCount(E_UIPageType type) {
        int32_t n = 0;
        for (const auto& p : UIModule::Instance()->PagesOpened())
            if (p && p->PageType() == type) ++n;
        return n;
    }

    UIMainBottomMenuPage* page = nullptr;
    BottomMenu* bar = nullptr;
    std::vector<int32_t> selected;
};

TEST_F(BottomMenuTest, TabsOpenTheirPagesAndReselectingOrAnUnknownTabChangesNoPage) {
    // The default tab's page opened with the menu.
    EXPECT_EQ(bar->Index(), 2);
    EXPECT_EQ(OpenCount(E_UIPageType::UI_StartPage), 1);
    TapTab(1);
    EXPECT_EQ(bar->Index(), 1);
    EXPECT_EQ(OpenCount(E_UIPageType::UI_GameMode_GearBagMenu), 1);
    EXPECT_EQ(OpenCount(E_UIPageType::UI_StartPage), 0);
    BagSelectPage* bag = Page<BagSelectPage>();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bar->GetRect(1, true)->gameObject()->activeSelf());
    EXPECT_FALSE(bar->GetRect(1, false)->gameObject()->activeSelf());

    // The selected tab again: no event, the same page.
    bar->Select(1);
    Step(2);
    EXPECT_EQ(selected, (std::vector<int32_t>{1}));
    EXPECT_EQ(Page<BagSelectPage>(), bag);

    // A tab without a page: the selection moves, the bag stays open.
    page->pagePaths.resize(3);
    TapTab(3);
    EXPECT_EQ(bar->Index(), 3);
    EXPECT_EQ(Page<BagSelectPage>(), bag);
    EXPECT_EQ(page->curPage, E_UIPageType::UI_GameMode_GearBagMenu);
}

TEST_F(BottomMenuTest, ANewSelectionAnimatesFromTheWidthsReached) {
    const float on = bar->on;
    const float off = bar->off;
    ASSERT_GT(on, off);
    bar->Select(1);
    // Half way: tab 2 shrinks, tab 1 grows.
    for (int i = 0; i < 60 && bar->GetRect(1, true)->sizeDelta().x < (on + off) / 2; ++i)
        Step();
    const float tab1 = bar->GetRect(1, true)->sizeDelta().x;
    const float tab2 = bar->GetRect(2, false)->sizeDelta().x;
    ASSERT_GT(tab1, off);
    ASSERT_LT(tab1, on);
    bar->Select(3);
    // Tab 1's unselected look and tab 3's selected look start where tab 1 stood.
    EXPECT_FLOAT_EQ(bar->GetRect(1, false)->sizeDelta().x, tab1);
    EXPECT_FLOAT_EQ(bar->GetRect(3, true)->sizeDelta().x, off);
    EXPECT_FLOAT_EQ(bar->m_startX[2], tab2);
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_FLOAT_EQ(bar->GetRect(1, false)->sizeDelta().x, off);
    EXPECT_FLOAT_EQ(bar->GetRect(2, false)->sizeDelta().x, off);
    EXPECT_FLOAT_EQ(bar->GetRect(3, true)->sizeDelta().x, on);
}

TEST_F(BottomMenuTest, ACachedReopenOpensTheDefaultPageAndHandlesEachTabOnce) {
    UIModule* ui = UIModule::Instance();
    ui->UIConfig()->Find(E_UIPageType::UI_MainBottomMenu)->m_cache = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ui->ClosePage(E_UIPageType::UI_MainBottomMenu, false);
        Step(2);
        EXPECT_EQ(OpenCount(E_UIPageType::UI_StartPage), 0);
        ui->OpenPage(E_UIPageType::UI_MainBottomMenu, true).Forget();
        Step(3);
        ASSERT_EQ(Page<UIMainBottomMenuPage>(), page);
        EXPECT_EQ(bar->Index(), 2);
        EXPECT_EQ(OpenCount(E_UIPageType::UI_StartPage), 1);
    }
    // One handler: the bag opens once and the start page closes.
    TapTab(1);
    EXPECT_EQ(OpenCount(E_UIPageType::UI_GameMode_GearBagMenu), 1);
    EXPECT_EQ(OpenCount(E_UIPageType::UI_StartPage), 0);
    EXPECT_EQ(bar->OnSelect.Count(), 2);  // the page's handler and this test's
}

TEST_F(BottomMenuTest, TheAdvertsSeenWhileOpenAreReportedAtTheCloseAndCountedAfresh) {
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, false);
    EXPECT_EQ(page->SuccessNumber, 2);
    EXPECT_EQ(page->FailNumber, 1);
    analytics.clear();
    UIModule::Instance()->ClosePage(page);
    Step(2);
    bool reported = false;
    for (const std::string& line : analytics)
        if (line.rfind("HomeLevelADNumber", 0) == 0) {
            reported = true;
            EXPECT_NE(line.find("\"completedADNumber\":2"), std::string::npos) << line;
            EXPECT_NE(line.find("\"cancelADNumber\":1"), std::string::npos) << line;
        }
    EXPECT_TRUE(reported);
}

}  // namespace
