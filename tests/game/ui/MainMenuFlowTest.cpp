// A fresh game through the main menu by taps, drags and swipes alone: level 1 started from the
// start page and won by the scripted player, the settlement confirmed, back on the menu; the
// bag opened by its tab, a carried card taken off and the spare card carried, a card levelled
// up on its details page; the battle tab, the carousel swiped away from level 2 and back;
// start: 5 power spent and level 2 entered. With too little power the start opens the power
// page instead and spends nothing; its advert gives the power the next start spends.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Screen.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/BagSelectPage.h"
#include "game/ui/CardInfoPanel.h"
#include "game/ui/UICommonResPage.h"
#include "game/ui/UI_GetResPage.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

using Ids = std::vector<int32_t>;

constexpr int32_t kPowerId = 7;
constexpr int32_t kCoinId = 1;

class MainMenuFlowTest : public playtest::PlayTest {
protected:
    static int32_t Power() { return Save().GetCurrency(kPowerId, 0).count; }
    static int32_t Coins() { return Save().GetCurrency(kCoinId, 0).count; }
    static ResSave Card(int32_t id) { return Save().GetRes(cfg::E_ResType::BoardCard, id); }

    void TapTab(int32_t tab) {
        auto* bottom = Page<UIMainBottomMenuPage>();
        ASSERT_NE(bottom, nullptr);
        Tap(bottom->bottomMenu->GetRect(tab, false)->gameObject()->GetComponent<UITweenButton>());
        Step(3);
    }
    void Swipe(float dx) {
        auto* page = Page<UIStartPage>();
        ASSERT_NE(page, nullptr);
        const engine::Vector2 from = ScreenCenter(page->GetComponentInChildren<LevelsChoose>());
        Drag(from, from + engine::Vector2(dx, 0.F));
        Step(60);
    }
    static Ids Carried(const BagSelectPage& page) {
        Ids ids;
        for (const CardMono* card : page.cardListCarry)
            ids.push_back(card->CardId());
        return ids;
    }
};

TEST_F(MainMenuFlowTest, AFreshGameWinsLevelOneArrangesTheBagAndStartsLevelTwo) {
    // Level 1 from the start page.
    const int32_t power = Power();
    ASSERT_TRUE(PressStart());
    EXPECT_EQ(Power(), power - 5);
    EXPECT_EQ(SaveDataModule::TempSave()->level, 1);
    const Outcome won = PlayLevel(true, 30000);
    ASSERT_TRUE(won.settled) << "after " << won.frames << " frames";
    ASSERT_TRUE(won.win);
    ASSERT_TRUE(BackOnTheMenu());
    EXPECT_EQ(Save().playerUnlockedLv, 2);
    EXPECT_EQ(Save().playerSelectedLv, 2);

    // The bag: the fresh bag carries cards 11 to 18 and holds the owned 19 in the grid.
    ASSERT_NO_FATAL_FAILURE(TapTab(1));
    BagSelectPage* bag = Page<BagSelectPage>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(Carried(*bag), (Ids{11, 12, 13, 14, 15, 16, 17, 18}));
    // Card 12 taken off: the slots close up, 12 joins the grid.
    Tap(bag->cardMonoDic.at(12));
    Tap(bag->useButton.Get());
    EXPECT_EQ(Carried(*bag), (Ids{11, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(bag->cardMonoDic.at(12)->isCarry, 0);
    // The spare card carried into the free eighth slot.
    Tap(bag->cardMonoDic.at(19));
    Tap(bag->useButton.Get());
    EXPECT_EQ(Carried(*bag), (Ids{11, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(BonusCardsMgr::Instance().carryCardList(), (Ids{11, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(BonusCardsMgr::Instance().CanStartGame());

    // Card 11 (common, two copies) levelled up on its details page for its price.
    const int32_t coins = Coins();
    const auto costs = cfg::Tables::Instance().TblCardLevelUp().GetOrDefault(cfg::E_Rare::Normal);
    ASSERT_NE(costs, nullptr);
    ASSERT_GE(coins, costs->GoldCostNum[0]);
    ASSERT_EQ(Card(11).count, costs->CardCostNum[0]);
    Tap(bag->cardMonoDic.at(11));
    Tap(bag->desButton.Get());
    Step(2);
    CardInfoPanel* details = Page<CardInfoPanel>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->lvText->text(), "Lv.1");
    Tap(details->upGradeButton.Get());
    EXPECT_EQ(Card(11).lv, 2);
    EXPECT_EQ(Card(11).count, 0);
    EXPECT_EQ(Coins(), coins - costs->GoldCostNum[0]);
    EXPECT_EQ(details->lvText->text(), "Lv.2");
    EXPECT_EQ(bag->cardMonoDic.at(11)->lvText->text(), "Lv.2");
    // Again: no copies left, nothing spent.
    Tap(details->upGradeButton.Get());
    EXPECT_EQ(Card(11).lv, 2);
    EXPECT_EQ(Coins(), coins - costs->GoldCostNum[0]);
    Tap(details->clooseButton.Get());
    Step(2);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CardInfoPage));

    // The battle tab; the carousel to level 1 and back to level 2 by swipes.
    ASSERT_NO_FATAL_FAILURE(TapTab(2));
    ASSERT_NE(Page<UIStartPage>(), nullptr);
    Swipe(300.F);
    EXPECT_EQ(Save().playerSelectedLv, 1);
    Swipe(-300.F);
    EXPECT_EQ(Save().playerSelectedLv, 2);

    // Too little power: the power page opens and nothing is spent; its advert gives the power.
    Save().ModifyCurrency(kPowerId, 3 - Power(), 0);  // the power spent elsewhere
    Tap(Page<UIStartPage>()->btnStart.Get());
    Step(2);
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_CommonResPage));
    EXPECT_EQ(Power(), 3);
    EXPECT_TRUE(InMainMenu());
    auto* offer = Page<UICommonResPage>();
    ASSERT_NE(offer, nullptr);
    const int32_t granted = offer->Offered().count;
    Tap(offer->AdsGetResBtn.Get());
    Step(2);
    EXPECT_EQ(Power(), 3 + granted);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_CommonResPage));
    // The granted-resources page: a tap shows it all, its close button closes it.
    auto* shown = Page<UI_GetResPage>();
    ASSERT_NE(shown, nullptr);
    Tap(engine::Vector2(engine::Screen::width() * 0.5F, engine::Screen::height() * 0.5F));
    Step(30);
    Tap(shown->btnClose.Get());
    Step(2);
    ASSERT_FALSE(IsOpen(E_UIPageType::UI_GetRes));

    // Start: 5 power spent, level 2 entered in the board mode.
    ASSERT_TRUE(PressStart());
    EXPECT_EQ(Power(), 3 + granted - 5);
    EXPECT_EQ(SaveDataModule::TempSave()->level, 2);
}

}  // namespace
