// The level's dialogs and the gameplay page driven through their buttons: the revive page
// (the give-up guard, the free revive of the first tutorial, the advert revive), the in-game
// settings page (the switches, the identifier, the language cycle, continue and give up), the
// gameplay page's counted boosts, and every pause these pages take given back on every way out.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/LanguageHelper.h"
#include "game/ui/UI_BonusGamePlayPage.h"
#include "game/ui/UI_GearGameInnerSettingsPage.h"
#include "game/ui/UI_RevivePage.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;

class RevivePageTest : public LevelPagesTest {
protected:
    UI_RevivePage* FallAndOpen() {
        IntoBattle(2);
        FellWall();
        Step(2);
        auto* page = Page<UI_RevivePage>();
        EXPECT_NE(page, nullptr);
        return page;
    }
};

TEST_F(RevivePageTest, GiveUpIsIgnoredForTwoSecondsThenLeavesForTheMainMenu) {
    SetFirstTutorial(100);
    UI_RevivePage* page = FallAndOpen();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textContent->text(), LanguageUtil::GetFormatText("GG_Revive_Title_1", 1));
    EXPECT_TRUE(TheWorld()->IsPause());
    EXPECT_EQ(sounds.back(), "SFX_Defeat");
    EXPECT_FALSE(page->textBack->activeSelf());

    Step(45);  // about 1 s after opening
    Tap(page->CloseBtn.Get());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    Step(75);  // past 2 s
    EXPECT_TRUE(page->textBack->activeSelf());
    Tap(page->CloseBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    for (int i = 0; i < 20 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());  // the main menu runs: no reason of the page stayed
}

// (The free revive needs the tutorial module running, as the loading installs it.)
TEST_F(RevivePageTest, DuringTheFirstTutorialGivingUpRevivesForFree) {
    SetFirstTutorial(5);
    UI_RevivePage* page = FallAndOpen();
    ASSERT_NE(page, nullptr);
    const int32_t gold = Data()->Gold();
    Step(110);
    // The module joins only now: running from the start, the first tutorial's own script
    // would hold the level's first battle.
    ASSERT_NE(Korvo::Script::TeachModule::InitTeachModule(), nullptr);
    Tap(page->CloseBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Gaming);
    EXPECT_EQ(Data()->Gold(), gold + cfg::Tables::Instance().TblGlobal().ReviveGiveCoin());
    EXPECT_FALSE(TheWorld()->IsPause());
    EXPECT_NE(GameMode_BonusGame::Instance(), nullptr);
}

TEST_F(RevivePageTest, AFailedAdvertLeavesThePageASuccessfulOneRevivesOnce) {
    SetFirstTutorial(100);
    UI_RevivePage* page = FallAndOpen();
    ASSERT_NE(page, nullptr);
    const int32_t gold = Data()->Gold();
    advertAnswer = false;
    Tap(page->AdsReviveBtn.Get());
    EXPECT_EQ(adverts, (std::vector<std::string>{"ReviveAd"}));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_TRUE(TheWorld()->IsPause());

    advertAnswer = true;
    Tap(page->AdsReviveBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_EQ(sounds.back(), "SFX_GachaCard");
    EXPECT_EQ(Data()->Gold(), gold + cfg::Tables::Instance().TblGlobal().ReviveGiveCoin());
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Gaming);
    EXPECT_FALSE(TheWorld()->IsPause());
}

class SettingsPageTest : public LevelPagesTest {
protected:
    UI_GearGameInnerSettingsPage* OpenFromTheGameplayPage() {
        auto* gameplay = Page<UI_BonusGamePlayPage>();
        EXPECT_NE(gameplay, nullptr);
        if (gameplay == nullptr) return nullptr;
        Tap(gameplay->btn_setting.Get());
        return Page<UI_GearGameInnerSettingsPage>();
    }
};

TEST_F(SettingsPageTest, InALevelItPausesStoresTheSwitchesAndContinues) {
    SaveDataModule::ChannelSave()->guid = "abc";
    SaveDataModule::ChannelSave()->userGroup = 2;
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    UI_GearGameInnerSettingsPage* page = OpenFromTheGameplayPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(TheWorld()->IsPause());
    EXPECT_TRUE(page->BtnGroup->activeSelf());
    EXPECT_FALSE(page->cdkeyBtn->gameObject()->activeSelf());
    EXPECT_EQ(page->guid->text(), "abcC");

    ASSERT_TRUE(SaveDataModule::SettingSave()->enableMusic);
    analytics.clear();
    Tap(page->musicToggle.Get());
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableMusic);
    ASSERT_EQ(analytics.size(), 1U);
    EXPECT_EQ(analytics[0].rfind("Music_Switch", 0), 0U);
    EXPECT_NE(analytics[0].find("False"), std::string::npos);
    Tap(page->vibrateToggle.Get());
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableVibrate);

    Tap(page->reContiuneBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(SettingsPageTest, GivingUpQuitsTheLevelThroughItsGameOver) {
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    std::vector<int32_t> quits;
    KorvoEventSystem::On(E_CustomEvent::OnLevelQuit,
                         lang::Action<int32_t>::Lambda([&quits](int32_t level) { quits.push_back(level); }));
    UI_GearGameInnerSettingsPage* page = OpenFromTheGameplayPage();
    ASSERT_NE(page, nullptr);
    Tap(page->returnMainPageBtn.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    EXPECT_EQ(quits, (std::vector<int32_t>{2}));
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Lose);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_SettlementPage));
}

// The arrows cycle Chinese and English both ways; a language outside the cycle is kept when
// the page opens (it used to switch to English and store it).
TEST_F(SettingsPageTest, TheLanguageCycleWrapsAndOpeningKeepsALanguageOutsideIt) {
    using L = engine::SystemLanguage;
    LanguageUtil::SetCurLanguage(L::ChineseTraditional);
    UIModule::Instance()->OpenPage(E_UIPageType::UI_InnerSettingsPage);
    Step();
    auto* page = Page<UI_GearGameInnerSettingsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(LanguageUtil::CurLanguage(), L::ChineseTraditional);
    EXPECT_EQ(page->languageText->text(), LanguageUtil::GetText("Lang_ChineseTraditional"));
    // In the main menu: the gift code instead of the level's buttons.
    EXPECT_TRUE(page->cdkeyBtn->gameObject()->activeSelf());
    EXPECT_FALSE(page->BtnGroup->activeSelf());

    struct Case {
        L from;
        bool right;
        L to;
    } cases[] = {{L::English, false, L::ChineseSimplified},
                 {L::ChineseSimplified, false, L::English},
                 {L::English, true, L::ChineseSimplified},
                 {L::ChineseSimplified, true, L::English},
                 {L::Chinese, true, L::English}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.right);
        LanguageUtil::SetCurLanguage(c.from);
        Tap(c.right ? page->rightBtn.Get() : page->leftBtn.Get());
        EXPECT_EQ(LanguageUtil::CurLanguage(), c.to);
        EXPECT_EQ(page->languageText->text(), LanguageUtil::GetText(LanguageHelper::GetLangKey(c.to)));
    }
    Tap(page->continueBtn.Get());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    EXPECT_TRUE(InMainMenu());
}

class GamePlayPageTest : public LevelPagesTest {};

// A boost with count 1 hides after its one success; a failed advert keeps the count; the
// world is paused only while the advert runs; before the first tutorial is complete it works
// at once without an advert.
TEST_F(GamePlayPageTest, CountedBoostsGoThroughAdvertsUntilSpent) {
    SetFirstTutorial(100);
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    auto* page = Page<UI_BonusGamePlayPage>();
    ASSERT_NE(page, nullptr);
    const cfg::TblGlobal& global = cfg::Tables::Instance().TblGlobal();
    ASSERT_EQ(page->btn_doubleSpeed->Count(), global.BonusAdDoubleSpeedCount());
    ASSERT_EQ(global.BonusAdDoubleSpeedCount(), 1);

    advertAnswer = false;
    Tap(page->btn_doubleSpeed.Get());
    EXPECT_EQ(adverts, (std::vector<std::string>{"DoubleSpeed"}));
    EXPECT_EQ(page->btn_doubleSpeed->Count(), 1);
    EXPECT_FLOAT_EQ(TheWorld()->TimeScale(), 1.0F);
    EXPECT_FALSE(TheWorld()->IsPause());

    advertAnswer = true;
    Tap(page->btn_doubleSpeed.Get());
    EXPECT_EQ(page->btn_doubleSpeed->Count(), 0);
    EXPECT_FALSE(page->btn_doubleSpeed->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(TheWorld()->TimeScale(), 2.0F);
    EXPECT_FALSE(TheWorld()->IsPause());

    // An advert that never answers keeps the world paused until its flow ends.
    advertAnswer.reset();
    LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
        [](const std::string&, const std::string&, const lang::Action<bool>&) {
            EXPECT_TRUE(World::Current()->IsPause());
        }));
    Tap(page->btn_ballOverLimit.Get());
    EXPECT_EQ(page->btn_ballOverLimit->Count(), 1);
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(GamePlayPageTest, BeforeTheFirstTutorialEndsABoostNeedsNoAdvert) {
    SetFirstTutorial(0);
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    auto* page = Page<UI_BonusGamePlayPage>();
    ASSERT_NE(page, nullptr);
    Tap(page->btn_ballOverLimit.Get());
    EXPECT_TRUE(adverts.empty());
    EXPECT_EQ(page->btn_ballOverLimit->Count(), 0);
    EXPECT_GT(Data()->BallOverTime(), 0.0F);
    EXPECT_FALSE(TheWorld()->IsPause());
}

// Replaying straight from the open dialogs (a mode change that is not the main menu, which
// would clear every reason anyway) closes them, and the next level runs: the revive page, the
// settings page and a boost whose advert is still running.
TEST_F(GamePlayPageTest, AModeChangeClosesTheDialogsAndTheNextLevelRuns) {
    SetFirstTutorial(100);
    IntoBattle(2);
    FellWall();
    Step(2);
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    UIModule::Instance()->OpenPage(E_UIPageType::UI_InnerSettingsPage);
    Step();
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    auto* gameplay = Page<UI_BonusGamePlayPage>();
    ASSERT_NE(gameplay, nullptr);
    // An advert flow that never ends while the level is left.
    LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
        [](const std::string&, const std::string&, const lang::Action<bool>&) {
            TheWorld()->ChangeGameMode(EGameModeType::GamePlay, true);
        }));
    const GameSys_GearMainLoop* before = Loop();
    gameplay->btn_freeze->OnClickButton();
    for (int i = 0; i < 10 && (Loop() == before || Phase() != E_Phase::Main); ++i)
        Step();
    ASSERT_NE(Loop(), before);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    EXPECT_EQ(TheWorld()->PauseReasonCount(), 0);
    EXPECT_FALSE(TheWorld()->IsPause());
}

}  // namespace
