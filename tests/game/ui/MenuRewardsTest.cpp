// The main menu's reward pages through taps: the sign-in track (one step per login day, at
// most five), the gift-code page (unknown codes keep the page and its text, a code redeemed
// once), and the reward wall (claims counted with their grant, a page closed mid-slide, a
// stored queue that does not fit the table, the refresh held during a claim, a clock moved
// back) on an injected UTC+8 clock.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "config/gen/Tables.h"
#include "content/MenuRewardsContent.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/RewardWallSaveData.h"
#include "game/core/SignInSaveData.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_CdkeyPage.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_RewardWallPage.h"
#include "game/ui/UI_SignInPage.h"
#include "game/ui/UISettingPage.h"
#include "game/ui/UIByteSideBar.h"
#include "game/core/ChannelSaveData.h"
#include "framework/runtime/World.h"
#include "library/DataTimeUtil.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

class MenuRewardsTest : public shoppagestest::MenuPagesTest {
protected:
    void SetUp() override {
        MenuPagesTest::SetUp();
        if (HasFatalFailure()) return;
        // 2024-03-05 10:00 UTC, 18:00 at UTC+8.
        lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 10, 0, 0), lang::TimeSpan(8, 0, 0));
    }
    void TearDown() override {
        lang::Clock::Reset();
        MenuPagesTest::TearDown();
    }
    static RewardWallSaveData& Wall() { return *SaveDataModule::RewardWallSave(); }
    static int32_t Claims(int32_t id) {
        int32_t count = 0;
        Wall().claimRecord.TryGetValue(id, count);
        return count;
    }
    // Steps until the wall's claim cycle is over (or a limit).
    void StepPastCycle(UI_RewardWallPage* page) {
        for (int i = 0; i < 400 && page->InClaimCycle(); ++i)
            Step();
    }
};

// ---- sign-in ----

TEST_F(MenuRewardsTest, SignInGivesOneStepPerLoginDayAndFiveAtMost) {
    using S = SignInDailyEntry::E_Status;
    SignInPage* page = Open<SignInPage>(E_UIPageType::UI_SignInPage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Entries().size(), 5u);
    EXPECT_EQ(page->Entries()[0]->status(), S::CanGain);
    EXPECT_TRUE(page->Entries()[0]->pulsing());
    const int32_t coins = Game().GetCurrency(1).count;
    Tap(page->Entries()[0].Get());
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 200);  // row "1"
    EXPECT_EQ(page->Entries()[0]->status(), S::Gained);
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 1);
    CloseGetRes();
    Tap(page->Entries()[1].Get());  // not a step of today
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 1);
    Tap(page->Entries()[0].Get());  // claimed already
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 200);
    EXPECT_NE(engine::StoredSettings::GetString("SignInSaveData").find("\"signInDays\":1"), std::string::npos);

    // The next login day (days skipped in between lose nothing).
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SignInPage);
    Step(2);
    Game().totalLoginDay += 3;
    page = Open<SignInPage>(E_UIPageType::UI_SignInPage);
    EXPECT_EQ(page->Entries()[1]->status(), S::CanGain);
    EXPECT_TRUE(page->Entries()[1]->pulsing());
    Tap(page->Entries()[1].Get());
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 2);
    CloseGetRes();

    SaveDataModule::SignInSave()->signInDays = 5;
    Game().totalLoginDay += 1;
    EXPECT_TRUE(SignInSaveData::CheckCompleteSignIn());
}

// ---- gift codes ----

TEST_F(MenuRewardsTest, AGiftCodeIsRedeemedOnceAndAnUnknownOneKeepsThePage) {
    UI_CdkeyPage* page = Open<UI_CdkeyPage>(E_UIPageType::UI_CdkeyPag, std::string());
    ASSERT_NE(page, nullptr);
    page->CdkInputField->SetText("WRONG");
    Tap(page->ConfirmBtn.Get());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_CdkeyPag));
    EXPECT_EQ(page->CdkInputField->text(), "WRONG");
    const int32_t diamonds = Game().GetCurrency(3).count;
    page->CdkInputField->SetText(" KORVO2024 ");
    Tap(page->ConfirmBtn.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CdkeyPag));
    EXPECT_EQ(Game().GetCurrency(3).count, diamonds + 100);
    CloseGetRes();
    page = Open<UI_CdkeyPage>(E_UIPageType::UI_CdkeyPag, std::string("KORVO2024"));
    Tap(page->ConfirmBtn.Get());
    Step(2);
    EXPECT_EQ(Game().GetCurrency(3).count, diamonds + 100);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CdkeyPag));
}

// ---- reward wall ----

TEST_F(MenuRewardsTest, TheWallClaimsTheFirstCardAndSlides) {
    using S = UI_RewardWallItem::E_Status;
    UI_RewardWallPage* page = Open<UI_RewardWallPage>(E_UIPageType::UI_RewardWallPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Wall().displayQueue, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(page->Cards()[0]->status(), S::Unlock);
    EXPECT_EQ(page->Cards()[1]->status(), S::Lock);
    // A card that is not first cannot be claimed; an advert card needs its advert watched.
    Tap(page->Cards()[2]->FreeOKButton.Get());
    EXPECT_FALSE(page->InClaimCycle());

    const int32_t coins = Game().GetCurrency(1).count;
    Tap(page->Cards()[0]->FreeOKButton.Get());
    EXPECT_TRUE(page->InClaimCycle());
    Step(60);
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 100);
    EXPECT_EQ(Claims(1), 1);  // counted with the grant
    EXPECT_EQ(Wall().displayQueue, (std::vector<int32_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_NE(engine::StoredSettings::GetString("RewardWallSaveData").find("[2,3,4,5,6,7]"), std::string::npos);
    CloseGetRes();
    StepPastCycle(page);
    EXPECT_EQ(page->Cards()[0]->RewardWallID(), 2);
    EXPECT_EQ(page->Cards()[0]->status(), S::Unlock);
    EXPECT_EQ(page->Cards()[5]->RewardWallID(), 7);
}

TEST_F(MenuRewardsTest, AClaimCountsOnceWhenThePageClosesDuringTheSlide) {
    using S = UI_RewardWallItem::E_Status;
    UI_RewardWallPage* page = Open<UI_RewardWallPage>(E_UIPageType::UI_RewardWallPage);
    Tap(page->Cards()[0]->FreeOKButton.Get());
    Step(60);
    CloseGetRes();
    Step(30);  // the stop clip, then into the slide
    EXPECT_TRUE(page->Sliding());
    Tap(page->ClostBtn.Get());  // the close button does nothing during the slide
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RewardWallPage));
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RewardWallPage);  // closed anyway
    Step(2);
    page = Open<UI_RewardWallPage>(E_UIPageType::UI_RewardWallPage);
    EXPECT_EQ(Claims(1), 1);
    EXPECT_EQ(Wall().displayQueue.front(), 2);
    EXPECT_EQ(page->Cards()[0]->RewardWallID(), 2);
    EXPECT_EQ(page->Cards()[0]->status(), S::Unlock);

    // The second card is an advert card: an advert not watched changes nothing.
    outcomes = {false, true};
    Tap(page->Cards()[0]->ADOKButton.Get());
    EXPECT_FALSE(page->InClaimCycle());
    Tap(page->Cards()[0]->ADOKButton.Get());
    Step(60);
    EXPECT_EQ(Claims(2), 1);
    EXPECT_EQ(requests, (std::vector<std::string>{"SpecialgiftAd", "SpecialgiftAd"}));
    CloseGetRes();
    StepPastCycle(page);
    EXPECT_EQ(page->Cards()[0]->RewardWallID(), 3);
    EXPECT_EQ(page->Cards()[5]->RewardWallID(), 8);
}

TEST_F(MenuRewardsTest, AStoredQueueThatDoesNotFitTheTableStartsAgain) {
    for (const std::vector<int32_t>& stored : {std::vector<int32_t>{1, 2, 3, 4, 5, 99}, std::vector<int32_t>{3, 4, 5, 6, 7}}) {
        Wall().displayQueue = stored;
        Wall().claimRecord.Set(3, 1);
        RewardWallSaveData::Init();
        EXPECT_EQ(Wall().displayQueue, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(Claims(3), 0);
    }
    // The last table row is followed by the first; six ids stay.
    Wall().displayQueue = {4, 5, 6, 7, 8, 1};
    RewardWallSaveData::Fill();
    EXPECT_EQ(Wall().displayQueue, (std::vector<int32_t>{5, 6, 7, 8, 1, 2}));
}

TEST_F(MenuRewardsTest, TheRefreshWaitsForAClaimAndAClockMovedBackIsReanchored) {
    UI_RewardWallPage* page = Open<UI_RewardWallPage>(E_UIPageType::UI_RewardWallPage);
    // Next refresh: tomorrow 05:00 at UTC+8.
    const int64_t next = Korvo::DataTimeUtil::GetTimeStamp(lang::DateTime(2024, 3, 6, 5, 0, 0));
    EXPECT_EQ(Wall().NextRefreshTime, next);
    Tap(page->Cards()[0]->FreeOKButton.Get());
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 21, 30, 0), lang::TimeSpan(8, 0, 0));  // 05:30 UTC+8
    Step(60);
    EXPECT_EQ(Wall().displayQueue.front(), 2);  // the claim went on, no reset under it
    EXPECT_EQ(Claims(1), 1);
    CloseGetRes();
    StepPastCycle(page);
    Step(40);  // the next check after the cycle resets the wall
    EXPECT_EQ(Wall().displayQueue.front(), 1);
    EXPECT_EQ(Claims(1), 0);
    EXPECT_EQ(page->Cards()[0]->RewardWallID(), 1);

    // A refresh time set by a clock far ahead, the clock then put back: re-anchored to one
    // period from now, not waited for.
    Wall().NextRefreshTime = next + 40LL * 86400000;
    EXPECT_FALSE(RewardWallSaveData::CheckRefresh());
    EXPECT_EQ(Wall().NextRefreshTime, Korvo::DataTimeUtil::GetTimeStamp(lang::DateTime(2024, 3, 7, 5, 0, 0)));
}

// ---- side bar ----

// The take records and grants in one step; once in 24 hours; a clock put back re-anchors the
// stored time instead of leaving it ahead.
TEST_F(MenuRewardsTest, TheSideBarRewardIsTakenOnceADayAndAClockPutBackReanchorsIt) {
    EXPECT_TRUE(UIByteSideBar::FromSideBar("021036"));
    EXPECT_FALSE(UIByteSideBar::FromSideBar("011004"));
    UIByteSideBar* page = Open<UIByteSideBar>(E_UIPageType::UI_ByteSideBar);
    ASSERT_NE(page, nullptr);
    page->Refresh(true);
    EXPECT_TRUE(page->btnGetReward->gameObject()->activeSelf());
    EXPECT_EQ(page->Shown().size(), 2u);
    const int32_t coins = Game().GetCurrency(1).count;
    Tap(page->btnGetReward.Get());
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 200);
    EXPECT_FALSE(UIByteSideBar::RewardDue());
    EXPECT_NE(engine::StoredSettings::GetString("ChannelData").find("\"SideTime\":\"" +
                                                                   *SaveDataModule::ChannelSave()->SideTime),
              std::string::npos);
    CloseGetRes();
    page->GetReward();  // within the day: nothing
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 200);
    lang::Clock::Advance(lang::TimeSpan(-3, 0, 0, 0));
    EXPECT_FALSE(UIByteSideBar::RewardDue());  // re-anchored to now
    lang::Clock::Advance(lang::TimeSpan(1, 0, 0, 1));
    EXPECT_TRUE(UIByteSideBar::RewardDue());
}

// ---- settings ----

TEST_F(MenuRewardsTest, TheSettingsSwitchAndStoreAtOnceAndTheIdHasNoLetterWithoutAGroup) {
    EXPECT_EQ(UISettingPage::UserId("abc", -1), "abc");
    EXPECT_EQ(UISettingPage::UserId("abc", 0), "abcA");
    EXPECT_EQ(UISettingPage::UserId("abc", 2), "abcC");
    SaveDataModule::ChannelSave()->userGroup = -1;
    UISettingPage* page = Open<UISettingPage>(E_UIPageType::UI_SettingPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->uid->text(), SaveDataModule::ChannelSave()->guid);
    EXPECT_TRUE(World::Current()->IsPause());
    EXPECT_FALSE(page->menuBtn->gameObject()->activeSelf());  // the main menu: no way back to it
    ASSERT_TRUE(SaveDataModule::SettingSave()->enableMusic);
    Tap(page->MusicBtn.Get());
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableMusic);
    EXPECT_NE(engine::StoredSettings::GetString("SettingData").find("\"enableMusic\":false"), std::string::npos);
    Tap(page->ShakeBtn.Get());
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableVibrate);
    Tap(page->closeBtn.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_SettingPage));
    EXPECT_FALSE(World::Current()->IsPause());
}

TEST_F(MenuRewardsTest, EveryTextKeyOfTheTemplatesResolves) {
    ExpectTemplateKeysResolve(KorvoContent::MenuRewardsLanguageKeys(), KorvoContent::MenuRewardsPageTypes(),
                              [](E_UIPageType type) {
                                  if (type != E_UIPageType::UI_CdkeyPag) return false;
                                  UIModule::Instance()->OpenPage(type, std::string()).Forget();
                                  return true;
                              });
    for (const auto& row : cfg::Tables::Instance().TblSignInConfig().DataList())
        EXPECT_FALSE(row->Items.empty()) << row->ID;
}

}  // namespace
