// The start page and its level carousel on the shipped game, by taps and swipes: the card
// check, the power price, the level entered; the carousel's bounds, swipe threshold and
// reward markers; the new-gear button.
#include <gtest/gtest.h>

#include <string>

#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITips.h"
#include "game/core/LevelSaveData.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/UINewGearTip.h"
#include "game/ui/UIStartPage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

constexpr int32_t kPowerId = 7;

class StartPageTest : public shoppagestest::PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        Step(3);
    }
    UIStartPage* StartPage() { return Page<UIStartPage>(); }
    LevelsChoose* Carousel() {
        UIStartPage* page = StartPage();
        return page ? page->GetComponentInChildren<LevelsChoose>() : nullptr;
    }
    static int32_t Power() { return Save().GetCurrency(kPowerId, 0).count; }
    static void SetPower(int32_t n) { Save().ModifyCurrency(kPowerId, n - Power(), 0); }
    static bool TipShown(const std::string& key) {
        if (engine::GameObject* parent = engine::GameObject::Find("MenuCanvas(Clone)/Tips"))
            for (const UITips* tip : parent->GetComponentsInChildren<UITips>())
                if (tip->content && tip->content->text() == LanguageUtil::GetText(key)) return true;
        return false;
    }
    // Reopens the start page so that its carousel starts on the record as set.
    LevelsChoose* ReopenCarousel() {
        UIModule::Instance()->ClosePage(E_UIPageType::UI_StartPage, false);
        Step(2);
        UIModule::Instance()->OpenPage(E_UIPageType::UI_StartPage, true).Forget();
        Step(3);
        return Carousel();
    }
    // A finger pressed on the carousel and moved `dx` sideways.
    void Swipe(LevelsChoose* carousel, float dx) {
        const engine::Vector2 from = ScreenCenter(carousel);
        Drag(from, from + engine::Vector2(dx, 0.F));
    }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i)
            Step();
    }
};

TEST_F(StartPageTest, StartIsRefusedByTheCardCheckAndByShortPowerAndElseSpendsFiveAndEntersTheLevel) {
    UIStartPage* page = StartPage();
    ASSERT_NE(page, nullptr);
    // An owned card left in the bag with slots free: the check refuses.
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, 4, 1);
    BonusCardsMgr::Instance().carryCardList().clear();
    BonusCardsMgr::Instance().otherCardList() = {4};
    SetPower(30);
    Tap(page->btnStart.Get());
    EXPECT_TRUE(TipShown("Tips_EquipCards"));
    EXPECT_EQ(Power(), 30);
    EXPECT_TRUE(InMainMenu());

    BonusCardsMgr::Instance().carryCardList() = {4};
    BonusCardsMgr::Instance().otherCardList().clear();
    SetPower(4);
    Tap(page->btnStart.Get());
    Step(2);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_CommonResPage));
    EXPECT_EQ(Power(), 4);
    EXPECT_TRUE(InMainMenu());
    UIModule::Instance()->ClosePage(E_UIPageType::UI_CommonResPage, false);
    Step(2);

    SetPower(12);
    Save().playerUnlockedLv = 2;
    Save().playerSelectedLv = 2;
    Tap(page->btnStart.Get());
    for (int i = 0; i < 20 && !GameMode_BonusGame::Instance(); ++i)
        Step();
    EXPECT_EQ(Power(), 7);
    ASSERT_NE(GameMode_BonusGame::Instance(), nullptr);
    EXPECT_EQ(SaveDataModule::TempSave()->level, 2);
}

TEST_F(StartPageTest, TheCarouselStaysWithinTheUnlockedLevelsAndASwipeMustPassTheThreshold) {
    LevelsChoose* carousel = Carousel();
    ASSERT_NE(carousel, nullptr);
    // Only level 1: no arrows, swipes change nothing.
    EXPECT_FALSE(carousel->leftBtn->gameObject()->activeSelf());
    EXPECT_FALSE(carousel->rightBtn->gameObject()->activeSelf());
    Swipe(carousel, -300.F);
    EXPECT_EQ(Save().playerSelectedLv, 1);

    Save().playerUnlockedLv = 3;
    Save().playerSelectedLv = 1;
    carousel = ReopenCarousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_FALSE(carousel->leftBtn->gameObject()->activeSelf());
    EXPECT_TRUE(carousel->rightBtn->gameObject()->activeSelf());
    EXPECT_EQ(carousel->lvName->text(), LanguageUtil::GetFormatText("ZJM1021", 1));
    Swipe(carousel, -100.F);
    EXPECT_EQ(Save().playerSelectedLv, 1);
    Swipe(carousel, -101.F);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    // During the slide a further swipe does not move.
    EXPECT_TRUE(carousel->isPlayeAnim);
    Swipe(carousel, -300.F);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    StepFrames(60);
    EXPECT_FALSE(carousel->isPlayeAnim);
    EXPECT_EQ(carousel->currentLvImage->gameObject()->activeSelf(), true);
    EXPECT_TRUE(carousel->leftBtn->gameObject()->activeSelf());
    EXPECT_EQ(carousel->lvName->text(), LanguageUtil::GetFormatText("ZJM1021", 2));
    Tap(carousel->rightBtn.Get());
    StepFrames(60);
    EXPECT_EQ(Save().playerSelectedLv, 3);
    EXPECT_FALSE(carousel->rightBtn->gameObject()->activeSelf());
    carousel->RightMove();
    EXPECT_EQ(Save().playerSelectedLv, 3);
    Swipe(carousel, 250.F);
    StepFrames(60);
    EXPECT_EQ(Save().playerSelectedLv, 2);
}

TEST_F(StartPageTest, TheMarkersTellAReadyBoxToTheLeftOrRightAndACarouselWithoutCardsStillSteps) {
    Save().playerUnlockedLv = 4;
    Save().playerSelectedLv = 2;
    // Level 1's second box (2) and level 4's first (10) are ready.
    SaveDataModule::LevelSave()->SetRewardData(2, E_LvRewardType::CanReward);
    SaveDataModule::LevelSave()->SetRewardData(10, E_LvRewardType::CanReward);
    LevelsChoose* carousel = ReopenCarousel();
    ASSERT_NE(carousel, nullptr);
    EXPECT_TRUE(carousel->LeftRewardTip->activeSelf());
    EXPECT_TRUE(carousel->RightRewardTip->activeSelf());

    // No card template: a step moves the selection, texts and markers at once.
    carousel->lvImage = engine::Ref<UI_LvImageWeight>();
    carousel->LeftMove();
    EXPECT_EQ(Save().playerSelectedLv, 1);
    EXPECT_FALSE(carousel->isPlayeAnim);
    EXPECT_FALSE(carousel->LeftRewardTip->activeSelf());
    EXPECT_TRUE(carousel->RightRewardTip->activeSelf());
    EXPECT_EQ(carousel->lvName->text(), LanguageUtil::GetFormatText("ZJM1021", 1));
    EXPECT_FALSE(carousel->leftBtn->gameObject()->activeSelf());
    carousel->RightMove();
    carousel->RightMove();
    EXPECT_EQ(Save().playerSelectedLv, 3);
}

// The new-gear button sits on the start page with its red point while a gear waits, and a tap
// opens the tip on the gear of the next level's row.
TEST_F(StartPageTest, TheNewGearButtonShowsAWaitingGearAndATapOpensTheTip) {
    Save().playerLevel = 3;
    Save().unLockGearNum = 0;
    Step(2);
    UIStartPage* page = StartPage();
    ASSERT_NE(page, nullptr);
    auto* button = page->GetComponentInChildren<NewBounceGetButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->RedPoint->activeSelf());
    Tap(button);
    Step(2);
    auto* tip = Page<UINewGearTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_NewGearTip));
    EXPECT_EQ(tip->UnLockGearNum(), 1);
    EXPECT_TRUE(tip->Filling());

    Save().unLockGearNum = 2;
    Step(2);
    EXPECT_FALSE(button->RedPoint->activeSelf());
}

}  // namespace
