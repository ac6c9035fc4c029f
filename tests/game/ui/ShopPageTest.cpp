// The board game's shop page in a running level: prices with the card discount, the advert
// offer, the drops (placed, refused, an advert offer placed or turned free), the refresh for
// gold, all free, the extra ball, the start of the battle refused without damage, the bin.
#include <gtest/gtest.h>

#include <memory>

#include "config/gen/Tables.h"
#include "framework/runtime/TopBlock.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/TestBall.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using shoppagestest::PagesTest;

class ShopPageTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (HasFatalFailure()) return;
        StartLevel(1);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 10));
        Step();
        shop = Page<UI_BonusGameShopPage>();
        ASSERT_NE(shop, nullptr);
    }
    BonusGameShopItem* Item(std::size_t i) const { return shop->gameShopItems[i].Get(); }
    // Offer slot 0 holds `param` (the page is shown again to read it).
    void Offer(const BonusBoardParam& param) {
        Data()->ClearShop();
        Data()->AddGameShopBoard(param);
        Item(0)->Init(0);
    }
    static std::shared_ptr<const cfg::BonusBoardConfig> Board(const std::string& key) {
        return cfg::Tables::Instance().TblBonusBoard().GetByKey(key);
    }
    static bool Active(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    UI_BonusGameShopPage* shop = nullptr;
};

// ceil(Cost × level × factor): a shown card carried in slot 3 with BuyOff3 0.25, cost 30 at
// level 2, costs 45 with a 75 % badge; an offer made free costs 0; an advert offer ignores the
// discount and hides its price.
TEST_F(ShopPageTest, PriceTakesTheCardDiscountOfItsSlot) {
    BonusCardsMgr::Instance().carryCardList() = {1, 2, 3};
    const auto slot3 = cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Charge");
    ASSERT_NE(slot3, nullptr);
    ASSERT_EQ(slot3->Id, 3);
    auto row = std::make_shared<cfg::BonusBoardConfig>(*slot3);
    row->Cost = 30;
    row->IsShow = true;
    Data()->AddChooseProperty(cfg::E_BonusChooseProperty::BuyOff3, 0.25F);
    Offer(BonusBoardParam(row, 2, {true, false, false, false}, true));
    EXPECT_EQ(Item(0)->Cost(), 45);
    EXPECT_EQ(Item(0)->goldCost->text(), "45");
    EXPECT_EQ(Item(0)->textDiscount->text(), "75%");
    EXPECT_TRUE(Item(0)->objDiscount->activeSelf());

    Item(0)->SetCostScale(0.0F);
    EXPECT_EQ(Item(0)->Cost(), 0);
    Item(0)->SetIsAd(true);
    EXPECT_EQ(Item(0)->Cost(), 60);
    EXPECT_FALSE(Active(Item(0)->goldCost.Get()));
    EXPECT_FALSE(Item(0)->objDiscount->activeSelf());
}

// A dragged offer dropped on a free cell is bought; dropped off the map it goes back with no
// gold taken; without the gold the drag does not start.
TEST_F(ShopPageTest, DragAnOfferOntoTheMapBuysIt) {
    Offer(BonusBoardParam(Board("BB_Arrow"), 1, {true, true, false, false}, true));
    const engine::Vector2Int cell = FreeCell();
    ASSERT_NE(cell.x, -1);
    Data()->SetGold(100);

    Drag(ScreenCenter(Item(0)), ScreenCenter(Item(2)));  // off the map
    EXPECT_TRUE(Item(0)->Inited());
    EXPECT_TRUE(Item(0)->objItem->activeSelf());
    EXPECT_EQ(Data()->Gold(), 100);

    Drag(ScreenCenter(Item(0)), CellOnScreen(cell));
    ASSERT_NE(BonusMap::Instance()->GetBoard(cell), nullptr);
    EXPECT_EQ(BonusMap::Instance()->GetBoard(cell)->Config().Key, "BB_Arrow");
    EXPECT_EQ(Data()->Gold(), 70);
    EXPECT_FALSE(Item(0)->Inited());
    EXPECT_FALSE(Item(0)->objItem->activeSelf());
    EXPECT_FALSE(TopBlock::IsBlock());

    Offer(BonusBoardParam(Board("BB_Cannon"), 1, {true, true, false, false}, true));  // costs 60
    Data()->SetGold(50);
    const engine::Vector2Int other = FreeCell();
    Drag(ScreenCenter(Item(0)), CellOnScreen(other));
    EXPECT_EQ(BonusMap::Instance()->GetBoard(other), nullptr);
    EXPECT_EQ(Data()->Gold(), 50);
    EXPECT_TRUE(Item(0)->objItem->activeSelf());
    EXPECT_FALSE(TopBlock::IsBlock());
}

// An advert offer is placed for a watched advert and no gold; an advert watched whose board
// the map refuses leaves a free offer; an advert not watched leaves the advert offer.
TEST_F(ShopPageTest, AnAdvertOfferIsPlacedOrTurnsFree) {
    Data()->SetGold(1000);
    const engine::Vector2Int cell = FreeCell();
    ASSERT_NE(cell.x, -1);
    Item(0)->InitAd(0);
    ASSERT_TRUE(Item(0)->IsAd());
    ScriptAdverts({false, true, true});

    Drag(ScreenCenter(Item(0)), CellOnScreen(cell));  // not watched
    EXPECT_TRUE(Item(0)->IsAd());
    EXPECT_TRUE(Item(0)->objItem->activeSelf());

    Drag(ScreenCenter(Item(0)), ScreenCenter(Item(2)));  // watched, dropped off the map
    EXPECT_FALSE(Item(0)->IsAd());
    EXPECT_EQ(Item(0)->Cost(), 0);
    EXPECT_TRUE(Item(0)->objItem->activeSelf());

    Item(0)->InitAd(0);
    Drag(ScreenCenter(Item(0)), CellOnScreen(cell));  // watched, placed
    EXPECT_NE(BonusMap::Instance()->GetBoard(cell), nullptr);
    EXPECT_FALSE(Item(0)->Inited());
    EXPECT_EQ(Data()->Gold(), 1000);
    EXPECT_EQ(adRequests, (std::vector<std::string>{"BoinginGame", "BoinginGame", "BoinginGame"}));
}

// The refresh costs BonusShopRefreshCost: short of it, nothing changes; else gold goes and the
// offers are drawn again. All free makes every offer free once.
TEST_F(ShopPageTest, RefreshForGoldAndAllFreeByAdvert) {
    const int32_t cost = cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost();
    Data()->SetGold(cost - 1);
    Item(0)->Clear();
    shop->RefreshButton();
    ASSERT_TRUE(Active(shop->btnRefresh.Get()) || Active(shop->btnAllFree.Get()));
    shop->OnClickRefreshShop();
    EXPECT_EQ(Data()->Gold(), cost - 1);
    EXPECT_FALSE(Item(0)->Inited());
    Data()->SetGold(cost);
    shop->OnClickRefreshShop();
    EXPECT_EQ(Data()->Gold(), 0);
    EXPECT_TRUE(Item(0)->Inited());

    ScriptAdverts({true});
    shop->SetAllFreeCount(1);
    EXPECT_TRUE(Active(shop->btnAllFree.Get()));
    EXPECT_FALSE(Active(shop->btnRefresh.Get()));
    Tap(shop->btnAllFree.Get());
    for (const auto& item : shop->gameShopItems)
        if (item->Inited()) {
            EXPECT_EQ(item->Cost(), 0);
        }
    EXPECT_EQ(shop->AllFreeCount(), 0);
    EXPECT_TRUE(Active(shop->btnRefresh.Get()));
    EXPECT_EQ(adRequests, std::vector<std::string>{"FreeAll"});
}

// The battle starts only while the gameplay page's test ball estimates damage above 0: no
// board beside the chain, or a lone head ball, estimates 0; the extra ball is an advert away
// once the first tutorial is done.
TEST_F(ShopPageTest, StartIsRefusedWithoutDamageAndTheExtraBallNeedsAnAdvert) {
    BonusMap* map = BonusMap::Instance();
    for (BonusBoard* board : map->AllBoard())
        if (board) map->RemoveBoard(board->Location());
    ASSERT_NE(TestBall::Instance(), nullptr);
    Tap(shop->btnStartBattle.Get());
    Step();
    EXPECT_EQ(Phase(), E_Phase::Main);

    const int32_t balls = Data()->BallCount();
    ScriptAdverts({false, true});
    Tap(shop->btnBuyBall.Get());
    EXPECT_EQ(Data()->BallCount(), balls);
    Tap(shop->btnBuyBall.Get());
    EXPECT_EQ(Data()->BallCount(), balls + 1);
    EXPECT_EQ(adRequests, (std::vector<std::string>{"AddBoddy", "AddBoddy"}));

    // An arrow whose pick faces the top pipe where the chain passes it (right of the start
    // column, which now runs up to the top).
    ASSERT_TRUE(
        map->TryAddBoard(BonusBoardParam(Board("BB_Arrow"), 1, {true, false, false, false}, true), {7, 5}));
    Data()->SetBallCount(1);
    Tap(shop->btnStartBattle.Get());
    Step();
    EXPECT_EQ(Phase(), E_Phase::Main);
    Data()->SetBallCount(2);
    EXPECT_GT(TestBall::Instance()->TestDamage(), 0.0F);
    Tap(shop->btnStartBattle.Get());
    EXPECT_NE(Phase(), E_Phase::Main);
}

// A board from the map over the bin makes it larger and shows the sell tip; boards from the
// shop leave it alone.
TEST_F(ShopPageTest, TheSellBinReactsToBoardsFromTheMapOnly) {
    auto* bin = shop->GetComponentInChildren<BonusCheckRecycleUI>();
    ASSERT_NE(bin, nullptr);
    std::vector<bool> tips;
    const auto record = lang::Action<bool>::Lambda([&tips](bool on) { tips.push_back(on); });
    KorvoEventSystem::On(E_CustomEvent::BonusShowSellTips, record);
    DragBoardEventParam fromShop{
        std::make_shared<BonusBoardParam>(Board("BB_Arrow"), 1, std::array<bool, 4>{}, true), false};
    bin->OnPointEnter(fromShop);
    EXPECT_FALSE(bin->Highlighted());
    DragBoardEventParam fromGrid = fromShop;
    fromGrid.FromGrid = true;
    bin->OnPointEnter(fromGrid);
    EXPECT_TRUE(bin->Highlighted());
    EXPECT_EQ(bin->transform()->localScale().x, 1.2F);
    EXPECT_TRUE(bin->OnDragClick(fromGrid));
    bin->OnDragEnd(fromGrid);
    EXPECT_FALSE(bin->Highlighted());
    EXPECT_EQ(tips, (std::vector<bool>{true, false}));
    KorvoEventSystem::Off(E_CustomEvent::BonusShowSellTips, record);
}

}  // namespace
