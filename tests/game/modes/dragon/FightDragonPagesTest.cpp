// The dragon fight's pages played with a finger: the shop's balls for gold (the label follows
// every purchase, the price bounded to its list, the button gone at BonusBallMax), its start
// button, the choose page's cards for the choices dealt (none at its cap) and its gold
// buttons, and the gameplay page's settings button.
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/ui/UI_FightDragonPages.h"
#include "tests/game/modes/dragon/DragonTestSupport.h"

namespace {

using dragontest::DragonTest;

bool Shown(const engine::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

TEST_F(DragonTest, ShopBallsCostTheNextListedPriceAtOnceUpToTheTopAndTheStartButtonFights) {
    EnterDragon();
    Step(2);
    auto* shop = Page<UI_FightDragonShop>();
    ASSERT_NE(shop, nullptr);
    FightDragonGameData& data = *DData();
    ASSERT_TRUE(StepUntilTrue([&] { return data.BallCount() > 0; }, 20));
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const std::vector<int32_t>& prices = global.DragonBuyBallCost();
    ASSERT_FALSE(prices.empty());
    data.SetGold(100000);
    int32_t gold = data.Gold();
    engine::Button* buy = shop->btnBuyBall.Get();
    // Every purchase shows the next price at once; past the list the last price holds.
    while (data.BallCount() < global.BonusBallMax()) {
        ASSERT_TRUE(Shown(buy)) << data.BallCount();
        const auto k = static_cast<std::size_t>(std::max(data.BallCount() - 2, 0));
        const int32_t price = prices[std::min(k, prices.size() - 1)];
        EXPECT_EQ(shop->buyBallSpend->text(), std::to_string(price)) << data.BallCount();
        Tap(buy);
        gold -= price;
        EXPECT_EQ(data.Gold(), gold);
    }
    EXPECT_FALSE(Shown(buy));
    EXPECT_EQ(data.NextBallPrice(), -1);

    // Not enough gold: nothing bought, nothing spent.
    data.SetGold(0);
    Tap(shop->btnRefresh.Get());
    EXPECT_EQ(data.Gold(), 0);

    // The start button moves on to the battle, with no damage check.
    Tap(shop->btnStartBattle.Get());
    Step();
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_FightDragonBonusShop));
}

TEST_F(DragonTest, TheChoosePageDealsNoChoiceAtItsCapAndMakesACardPerChoiceDealt) {
    EnterDragon();
    // Every dragon choice with a cap taken up to it: only the uncapped ones can be dealt.
    int32_t uncapped = 0;
    for (const auto& row : cfg::Tables::Instance().TblBonusChoose().DataList()) {
        if (!row->IsDragonPlaying) continue;
        if (row->MaxLv < 0)
            ++uncapped;
        else
            DData()->AddChoose(*row, row->MaxLv);
    }
    ASSERT_GT(uncapped, 0);
    ASSERT_LT(uncapped, 3);
    DLoop()->ChangePhase(E_Phase::Battle);
    DLoop()->ChangePhase(E_Phase::Choose);
    Step(2);
    auto* page = Page<UI_FightDragonChoosePage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Dealt(), uncapped);
    ASSERT_EQ(static_cast<int32_t>(page->Cards().size()), uncapped);
    for (Cmpt_BonusChooseItem* card : page->Cards())
        EXPECT_LT(card->Config->MaxLv, 0) << card->Config->Key;

    // A new deal costs ChooseRefeshCost; without the gold nothing changes.
    const auto& global = cfg::Tables::Instance().TblGlobal();
    DData()->SetGold(global.ChooseRefeshCost() - 1);
    Tap(page->changeABatch.Get());
    EXPECT_EQ(DData()->Gold(), global.ChooseRefeshCost() - 1);
    DData()->SetGold(global.ChooseGetAllCost() + global.ChooseRefeshCost());
    Tap(page->changeABatch.Get());
    EXPECT_EQ(DData()->Gold(), global.ChooseGetAllCost());
    // Take-all takes every card for ChooseGetAllCost and the fight goes back to the battle.
    const std::string key = page->Cards().front()->Config->Key;
    const int32_t before = DData()->GetChooseLv(key);
    int32_t granted = 0;  // a gold choice pays at once
    for (Cmpt_BonusChooseItem* card : page->Cards())
        if (card->Config->Property == cfg::E_BonusChooseProperty::AddGold)
            granted += static_cast<int32_t>(card->Config->Value);
    Tap(page->getAll.Get());
    Step(2);
    EXPECT_EQ(DData()->Gold(), granted);
    EXPECT_EQ(DData()->GetChooseLv(key), before + 1);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(DragonTest, TheGameplayPageOpensTheInGameSettings) {
    EnterDragon();
    Step(2);
    auto* page = Page<UI_FightDragon_Page>();
    ASSERT_NE(page, nullptr);
    Tap(page->settingBtn.Get());
    Step(2);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
}

}  // namespace
