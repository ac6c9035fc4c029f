// The hole-digging pages played with a finger: the shop's balls for gold (the price bounded to
// its list, the button gone at the top), the choose page's cards for the choices dealt, the
// lives' marks, and the settlement back to the main menu.
#include <gtest/gtest.h>

#include "game/modes/hole/HoleFlash.h"
#include "game/ui/UI_HoleDigPages.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"

namespace {

using holetest::HoleDigTest;

class HoleDigPagesTest : public HoleDigTest {
protected:
    template <class T>
    static T* OpenPage() {
        return UIModule::Instance()->GetPage<T>();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(HoleDigPagesTest, BallsCostTheirListedPriceUpToTheTopAndThePriceNeverRunsPastTheList) {
    // A table whose list is shorter than the balls that can be bought: the last price holds.
    cfg::Json rows = cfgtest::ContentRows("tblholediggameconfig");
    rows[0]["buyballCoin"] = {30, 60};
    rows[0]["ballCount"] = 4;
    rows[0]["MaxBallCount"] = 7;
    cfg::Tables::Instance().InitTableJson("tblholediggameconfig", rows);
    EnterHole();
    ASSERT_TRUE(StepUntilHole(E_Phase::Main, 5));
    Step(2);
    auto* shop = OpenPage<UI_HoleDigShop>();
    ASSERT_NE(shop, nullptr);
    HoleDiggingGameData& data = *HoleData();
    ASSERT_EQ(data.BallCount(), 4);
    data.SetGold(1000);
    engine::Button* buy = shop->btnBuyBall.Get();
    ASSERT_TRUE(Shown(buy));
    int32_t gold = 1000;
    for (const int32_t price : {30, 60, 60}) {
        EXPECT_EQ(shop->buyBallSpend->text(), std::to_string(price));
        Tap(buy);
        gold -= price;
        EXPECT_EQ(data.Gold(), gold);
    }
    EXPECT_EQ(data.BallCount(), 7);
    EXPECT_FALSE(Shown(buy));
    EXPECT_EQ(data.NextBallPrice(), -1);

    // Not enough gold for a refresh: nothing is spent.
    data.SetGold(0);
    Tap(shop->btnRefresh.Get());
    EXPECT_EQ(data.Gold(), 0);
}

TEST_F(HoleDigPagesTest, TheChoosePageMakesCardsForTheDealtChoicesAndATapGoesBackToTheBattle) {
    // Only one choice in the hole's list: a deal of one card.
    cfg::Json rows = cfgtest::ContentRows("tblholediggameconfig");
    rows[0]["ThreeChoose"] = {"CH_Attack"};
    cfg::Tables::Instance().InitTableJson("tblholediggameconfig", rows);
    EnterHole();
    StartHoleBattle();
    HoleDiggingGameData& data = *HoleData();
    data.AddExp(data.MaxExpCurLv());
    Step(3);
    ASSERT_EQ(HolePhase(), E_Phase::Choose);
    auto* choose = OpenPage<UI_HoleBonusChoose>();
    ASSERT_NE(choose, nullptr);
    const std::vector<Cmpt_BonusChooseItem*> cards = choose->Cards();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Config->Key, "CH_Attack");

    // Take-all without the gold: the tip, the page stays.
    data.SetGold(0);
    Tap(choose->getAll.Get());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_HoleChoosePage));

    Tap(cards[0]);
    Step(2);
    EXPECT_EQ(data.GetChooseLv("CH_Attack"), 1);
    EXPECT_EQ(data.ChooseLv(), 2);
    EXPECT_EQ(HolePhase(), E_Phase::Battle);
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_HoleChoosePage));
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(HoleDigPagesTest, MarksFollowTheLivesAndTheSettlementLeadsBackToTheMainMenu) {
    EnterHole();
    Step(2);
    auto* game = OpenPage<UI_HoleDiggingGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->UiHp(), 3);
    HoleData()->SetCurHp(5);
    EXPECT_EQ(game->UiHp(), 5);
    HoleData()->SetCurHp(3);
    EXPECT_EQ(game->UiHp(), 3);
    // The jump button looks usable with the same rule as the jump (more than 1 energy).
    HoleData()->SetCurEnergy(1.0F);
    Step();
    EXPECT_FALSE(game->JumpLooksActive());
    HoleData()->SetCurEnergy(1.5F);
    Step();
    EXPECT_TRUE(game->JumpLooksActive());

    HoleLoop()->GameEnd(E_GameResult::Lose);
    Step(2);
    auto* settle = OpenPage<UI_HoleSettle>();
    ASSERT_NE(settle, nullptr);
    EXPECT_TRUE(settle->failurePanel->activeSelf());
    EXPECT_FALSE(settle->successPanel->activeSelf());
    EXPECT_FALSE(settle->confettiFullscreen->activeSelf());
    Tap(settle->confirmButton.Get());
    EXPECT_TRUE(StepUntilMainMenu());
}

TEST_F(HoleDigPagesTest, ALostLifeAndTheBossFlashOnceAndTheProgressBarMarksTheMonsterRows) {
    EnterHole();
    Step(2);
    auto* page = OpenPage<UI_HoleDiggingGame>();
    ASSERT_NE(page, nullptr);
    Flash* hurt = page->hurtFlash.Get();
    ASSERT_NE(hurt, nullptr);
    EXPECT_FALSE(hurt->IsPlaying());
    EXPECT_FALSE(hurt->image->enabled());
    HoleData()->Hurt();
    EXPECT_TRUE(hurt->IsPlaying());
    EXPECT_TRUE(hurt->image->enabled());
    // The alpha follows the curve in real numbers and the flash hides at its end.
    hurt->Advance(hurt->time * 0.5F);
    EXPECT_NEAR(hurt->Alpha(), hurt->flashCurve.Evaluate(0.5F), 1e-5F);
    EXPECT_GT(hurt->Alpha(), 0.0F);
    hurt->Advance(hurt->time);
    EXPECT_FALSE(hurt->IsPlaying());
    EXPECT_FALSE(hurt->image->enabled());
    KorvoEventSystem::Emit(E_CustomEvent::BossComing);
    EXPECT_TRUE(page->bossFlash->IsPlaying());

    // One marker per monster row where its row stands, the boss's at the bottom.
    GameProgressSlider* bar = page->progressSlider.Get();
    ASSERT_NE(bar, nullptr);
    const auto& rows = cfg::Tables::Instance().TblHoleDigEnemyConfig().DataList();
    std::size_t expected = 0;
    for (const auto& row : rows)
        if (row->BlockType == cfg::E_BlockType::Monster || row->BlockType == cfg::E_BlockType::Boss) ++expected;
    ASSERT_EQ(bar->Markers().size(), expected);
    const float l = bar->sliderTotalLength;
    ASSERT_GT(l, 0.0F);
    EXPECT_FLOAT_EQ(bar->GetSliderPos(0).y, l / 2);
    EXPECT_FLOAT_EQ(bar->GetSliderPos(static_cast<int32_t>(rows.size())).y, -l / 2);
    EXPECT_FLOAT_EQ(bar->Markers().back()->transform()->localPosition().y, -l / 2);
    // The fill follows the blocks broken.
    HoleData()->BlockBoom(nullptr);
    Step();
    EXPECT_FLOAT_EQ(bar->progressFill->fillAmount(), 1.0F / static_cast<float>(rows.size()));
}

}  // namespace
