// A fresh game through the main menu: level 1 started from the start page, won by the
// scripted player, back on the menu; the carousel swiped away from level 2 and back; start
// pressed: 5 power spent and level 2 entered.
#include <gtest/gtest.h>

#include "game/ui/UIStartPage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

constexpr int32_t kPowerId = 7;

class MainMenuFlowTest : public shoppagestest::PagesTest {
protected:
    static int32_t Power() { return Save().GetCurrency(kPowerId, 0).count; }
    UIStartPage* StartPage() {
        Step(3);
        return Page<UIStartPage>();
    }
    void PressStart() {
        UIStartPage* page = StartPage();
        ASSERT_NE(page, nullptr);
        Tap(page->btnStart.Get());
        for (int i = 0; i < 20 && !(GameMode_BonusGame::Instance() && !TheWorld()->IsPause()); ++i)
            Step();
        ASSERT_NE(GameMode_BonusGame::Instance(), nullptr);
    }
    void Swipe(float dx) {
        UIStartPage* page = StartPage();
        ASSERT_NE(page, nullptr);
        const engine::Vector2 from = ScreenCenter(page->GetComponentInChildren<LevelsChoose>());
        Drag(from, from + engine::Vector2(dx, 0.F));
        for (int i = 0; i < 60; ++i)
            Step();
    }

    leveltest::LevelPlayer player;
};

TEST_F(MainMenuFlowTest, AFreshGameWinsLevelOneFromTheStartPageAndStartsLevelTwo) {
    ScriptAdverts({true, true, true, true, true, true, true, true, true, true, true, true});
    const int32_t power = Power();
    PressStart();
    EXPECT_EQ(Power(), power - 5);
    EXPECT_EQ(SaveDataModule::TempSave()->level, 1);
    const auto waves = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1)->EnemyList.size();
    for (std::size_t wave = 0; wave < waves; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 10));
        player.ShopTurn();
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        ASSERT_TRUE(player.FightBattle(180.0F));
        ASSERT_EQ(Phase(), E_Phase::Victory);
        ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
        Step();
    }
    ASSERT_NE(Page<UI_SettlementPage>(), nullptr);
    Step(2);
    EXPECT_EQ(Save().playerUnlockedLv, 2);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());

    // The carousel: to level 1 and back to level 2 by swipes.
    EXPECT_EQ(Save().playerSelectedLv, 2);
    Swipe(300.F);
    EXPECT_EQ(Save().playerSelectedLv, 1);
    Swipe(-300.F);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    const int32_t before = Power();
    PressStart();
    EXPECT_EQ(Power(), before - 5);
    EXPECT_EQ(SaveDataModule::TempSave()->level, 2);
}

}  // namespace
