// The gear shop page played with a finger: slots bought by dragging them onto the gear board or
// a belt gate, drops that buy nothing, advert slots, prices, refreshes, the start button, the
// recycle area and the advert gold button.
#include <gtest/gtest.h>

#include <set>

#include "config/Json.h"
#include "engine/LogConsole.h"
#include "content/GearShopPageContent.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "engine/input/Input.h"
#include "framework/runtime/World.h"
#include "game/gears/GearPower.h"
#include "game/ui/AdsCoinAddBtn.h"
#include "game/ui/CheckRecycleUI.h"
#include "game/ui/UI_ScorePage.h"
#include "tests/game/ui/GearShopTestSupport.h"

namespace gearshoptest {
namespace {

using engine::Vector2Int;
using TransmissionBelt::Gate::GateBuff;

// Returns the table's own row. Gear and gate configs are compared as shared pointers, so the
// EXPECT_EQ checks below pass only for that very row, not for a copy with equal contents.
std::shared_ptr<const cfg::GearConfig> ShippedGear(const std::string& key) {
    return cfg::Tables::Instance().TblGear().GetByKey(key);
}

// Adds slot setup and board and belt counts to the base fixture, whose SetUp leaves the general
// shop open in the main phase. Tests that need another wave or shop type close that page first and
// reopen it.
class GearShopPageTest : public GearShopTest {
protected:
    // An ordinary slot at full price showing `row`.
    GameShopItem* Offer(int index, const std::string& row) {
        GameShopItem* slot = Slot(index);
        // The discount is cleared before the row is set, so the slot takes its price from the row
        // while already at full price.
        slot->CloseDiscount();
        slot->SetItem(ShopRow(row));
        return slot;
    }
    // Looked up from the current `shop` on each call, so it stays right after a test has closed
    // and reopened the page.
    CheckRecycleUI* Recycle() const { return shop->GetComponentInChildren<CheckRecycleUI>(); }
    int GearsOnBoard() const {
        int count = 0;
        // Scans the whole board rather than the cells a test touched, so a gear dropped into the
        // wrong cell shows up in the count too.
        for (int x = 0; x < Board()->Width(); ++x)
            for (int y = 0; y < Board()->Height(); ++y)
                count += (*Board())[Vector2Int(x, y)] ? 1 : 0;
        return count;
    }
    int GatesOnBelt() const {
        int count = 0;
        for (const auto& cell : TheBelt()->Grids())
            count += cell->gateConfig() ? 1 : 0;
        return count;
    }
    bool AnyBeltTipShown() const {
        for (const auto& cell : TheBelt()->Grids())
            if (cell->tip->activeSelf()) return true;
        return false;
    }
};

TEST_F(GearShopPageTest, ThePageOpensFromItsTemplateAndEveryTextAndPictureResolves) {
    EXPECT_EQ(shop->PageType(), E_UIPageType::UI_GameShop);
    EXPECT_EQ(shop->gameShopItems.size(), 3U);
    const auto& language = cfg::Tables::Instance().TblLanguage();
    const std::vector<std::string>& listed = KorvoContent::GearShopPageTextKeys();
    // Text is checked both ways: every listed key must have a language row, and every label on the
    // page must use a listed key. A label added to the template without listing its key fails
    // here.
    const std::set<std::string> keys(listed.begin(), listed.end());
    for (const std::string& key : listed)
        EXPECT_NE(language.GetOrDefault(key), nullptr) << key;
    // The `true` takes in inactive children, so the labels of the shop type that is not showing
    // are checked as well.
    for (const UILanguageLabel* label : shop->GetComponentsInChildren<UILanguageLabel>(true)) {
        EXPECT_TRUE(keys.count(label->key)) << label->key;
        EXPECT_NE(language.GetOrDefault(label->key), nullptr) << label->key;
    }
    EXPECT_NE(language.GetOrDefault(shop->CoinNotEnoughTipKey), nullptr);
    for (const std::string& sprite : {shop->GeneralShopTypeSprite, shop->SeniorShopTypeSprite})
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(sprite)) << sprite;
    // What the shop's rows show (gear wheels and icons, gate icons) is in the catalogue.
    for (const auto& row : cfg::Tables::Instance().TblInnerShop().DataList()) {
        // Every shop row goes through the same slot. A row may show no wheel, so an empty picture
        // is skipped in the catalogue check, but an empty icon is a failure.
        GameShopItem* slot = Offer(0, row->Key);
        for (const std::string& picture : {slot->WheelShown(), slot->IconShown()})
            if (!picture.empty()) {
                EXPECT_TRUE(engine::AssetDatabase::IsRegistered(picture)) << row->Key << ": " << picture;
            }
        EXPECT_FALSE(slot->IconShown().empty()) << row->Key;
    }
}

TEST_F(GearShopPageTest, AGearSlotDraggedOntoACellIsPlacedThereAndPaidOnce) {
    GameShopItem* slot = Offer(0, "IS_Archer");
    ASSERT_EQ(slot->DragParams().gearConfig, ShippedGear("G_Archer_1"));
    EXPECT_EQ(slot->WheelShown(), "Gears/Body_1");
    EXPECT_EQ(slot->IconShown(), "Gears/Archer");
    ASSERT_EQ(play->Gold(), 100);

    DragSlotTo(0, BoardCell({2, 1}));
    ASSERT_NE(Board()->DrivenAt({2, 1}), nullptr);
    EXPECT_EQ(Board()->DrivenAt({2, 1})->Config(), ShippedGear("G_Archer_1"));
    // 100 gold less the row's cost of 30.
    EXPECT_EQ(play->Gold(), 70);
    EXPECT_TRUE(slot->BePlaced());
    EXPECT_FALSE(slot->PictureShown());

    // A sold slot does not drag again: no second gear, no second payment, no tip.
    DragSlotTo(0, BoardCell({3, 1}));
    EXPECT_EQ(Board()->DrivenAt({3, 1}), nullptr);
    EXPECT_EQ(play->Gold(), 70);
    EXPECT_EQ(GearsOnBoard(), 1);
    EXPECT_EQ(NotEnoughGoldTips(), 0);
}

TEST_F(GearShopPageTest, AGateSlotDraggedOntoAFreeBeltGateIsPutThere) {
    GameShopItem* slot = Offer(1, "IS_Gate_AtkUp");
    int hintsDuringDrag = 0;
    // Subscribed before the drag starts, since the belt tips are lit only while the finger moves.
    // Counting the drag events that see a lit tip proves the hint appeared; the check after the
    // drop proves it went out again.
    KorvoEventSystem::On(E_CustomEvent::OnDragTemp, lang::Action<engine::Vector2>::Lambda([&](engine::Vector2) {
                             hintsDuringDrag += AnyBeltTipShown() ? 1 : 0;
                         }));
    DragSlotTo(1, BeltCell(5));
    EXPECT_EQ(Cell(5)->gateConfig(), Gate("GT_AtkUp"));
    // The slot must point at the gate component of the belt cell itself, not at one of its own.
    EXPECT_EQ(slot->CurrentGate(), Cell(5)->GetComponent<GateBuff>());
    EXPECT_EQ(play->Gold(), 60);
    EXPECT_TRUE(slot->BePlaced());
    EXPECT_GT(hintsDuringDrag, 0);
    EXPECT_FALSE(AnyBeltTipShown());
}

// Each of these used to take the gold (or ask for the advert) with nothing placed.
TEST_F(GearShopPageTest, ADropThatNoTargetTakesBuysNothingAndPutsThePictureBack) {
    // One gear on the board and one gate on the belt serve as occupied targets. They also set the
    // baseline: after every refused drop both counts must still be 1.
    Board()->TryAddDriven(ShippedGear("G_Cannon_1"), {4, 1});
    Cell(6)->SetGateConfig(Gate("GT_Burn"));
    Step();
    const struct {
        const char* label;
        const char* row;
        // A function rather than a point, so the position is worked out when the case runs and not
        // while the table is being built.
        std::function<engine::Vector2()> at;
    } cases[] = {
        {"gear, empty screen", "IS_Archer", [] { return engine::Vector2(540.0F, 800.0F); }},
        {"gear, recycle area", "IS_Archer", [this] { return ScreenCenter(Recycle()); }},
        {"gear, belt gate", "IS_Archer", [this] { return BeltCell(5); }},
        {"gear, cell of another gear", "IS_Archer", [this] { return BoardCell({4, 1}); }},
        {"gate, board cell", "IS_Gate_AtkUp", [this] { return BoardCell({2, 1}); }},
        {"gate, belt gate holding a gate", "IS_Gate_AtkUp", [this] { return BeltCell(6); }},
        {"gate, recycle area", "IS_Gate_AtkUp", [this] { return ScreenCenter(Recycle()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Slot 0 is reused for all cases. That works only because each refused drop leaves it
        // unsold, which the checks below confirm before the next row is set.
        GameShopItem* slot = Offer(0, c.row);
        DragSlotTo(0, c.at());
        EXPECT_EQ(play->Gold(), 100);
        EXPECT_FALSE(slot->BePlaced());
        EXPECT_TRUE(slot->PictureShown());
        EXPECT_FALSE(slot->IsDispose());
        EXPECT_EQ(GearsOnBoard(), 1);
        EXPECT_EQ(GatesOnBelt(), 1);
        EXPECT_EQ(Cell(6)->gateConfig(), Gate("GT_Burn"));
    }
    EXPECT_TRUE(adRequests.empty());
}

// An unwatched advert used to take away the gear the slot had merged with.
TEST_F(GearShopPageTest, AnAdvertSlotPlacesItsGearOnlyAfterTheAdvertWasWatched) {
    // The same gear as the slot offers, so a drop on this cell merges: two G_Archer_1 become one
    // G_Archer_2. The merge must not happen before the advert's answer is known.
    ASSERT_TRUE(Board()->TryAddDriven(ShippedGear("G_Archer_1"), {2, 1}));
    GameShopItem* slot = Slot(2);
    slot->SetAdsItem(ShopRow("IS_Archer"));
    EXPECT_EQ(slot->Price(), 0);
    EXPECT_TRUE(slot->IsAdsItem());

    // Dropped where it cannot go: no advert at all.
    DragSlotTo(2, BoardCell({2, 1}) + engine::Vector2(0.0F, -600.0F));
    EXPECT_TRUE(adRequests.empty());

    // The fixture's requester takes its answers from the front of this queue and reports an
    // unwatched advert when the queue is empty.
    adverts = {false};
    DragSlotTo(2, BoardCell({2, 1}));
    // Exactly one request so far, which belongs to this drop; the misplaced drop before it asked
    // for nothing.
    EXPECT_EQ(adRequests, std::vector<std::string>{"shop_get_one"});
    ASSERT_NE(Board()->DrivenAt({2, 1}), nullptr);
    EXPECT_EQ(Board()->DrivenAt({2, 1})->Config(), ShippedGear("G_Archer_1"));
    // Still one gear, of level 1: the failed advert neither used up the gear on the board nor left
    // a second one behind.
    EXPECT_EQ(GearsOnBoard(), 1);
    EXPECT_FALSE(slot->BePlaced());
    EXPECT_TRUE(slot->PictureShown());
    EXPECT_TRUE(slot->ItemAdsIcon->activeSelf());

    adverts = {true};
    DragSlotTo(2, BoardCell({2, 1}));
    ASSERT_NE(Board()->DrivenAt({2, 1}), nullptr);
    EXPECT_EQ(Board()->DrivenAt({2, 1})->Config(), ShippedGear("G_Archer_2"));
    EXPECT_TRUE(slot->BePlaced());
    EXPECT_FALSE(slot->ItemAdsIcon->activeSelf());
    EXPECT_EQ(play->Gold(), 100);
}

TEST_F(GearShopPageTest, PricesHalveRoundedUpAtTheDiscountAndGreyWhenGoldIsShort) {
    // Builds a gate row by hand so that only the cost varies. Odd costs are needed to see the
    // rounding.
    auto row = [](int cost) {
        return std::make_shared<cfg::TblInnerShopConfig>(cfg::Json{
            {"id", 90},   {"key", "T_Gate"},      {"weightIndex", 0},        {"weightScale", 1},
            {"maxAmount", 1}, {"cost", cost},      {"icon", "Icons/Shop/gate_atk"}, {"type", 2},
            {"gearCardConfig", nullptr}, {"gateConfig", "GT_AtkUp"}});
    };
    // Half of 7 is 3.5 and rounds up to 4; half of 1 rounds up to 1, so a discount never makes
    // these rows free. For cost 30 the discounted price is 15: 15 gold is just enough, 14 turns
    // the slot grey.
    const struct {
        int cost;
        bool discount;
        int gold;
        int price;
        bool grey;
    } cases[] = {{7, true, 100, 4, false}, {7, false, 100, 7, false}, {30, true, 15, 15, false},
                 {30, true, 14, 15, true}, {1, true, 0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cost << (c.discount ? " discounted" : "") << " with " << c.gold);
        play->SetGold(c.gold);
        GameShopItem* slot = Slot(0);
        // The discount state is set either way because the slot keeps it from the previous case,
        // and it goes before SetItem as in Offer.
        if (c.discount) {
            slot->SetDiscount();
        } else {
            slot->CloseDiscount();
        }
        slot->SetItem(row(c.cost));
        EXPECT_EQ(slot->Price(), c.price);
        EXPECT_EQ(slot->Greyed(), c.grey);
        EXPECT_EQ(slot->IsDispose(), c.grey);
        EXPECT_EQ(slot->Discount->gameObject()->activeSelf(), c.discount);
    }
    // Starting a drag on a slot the gold does not cover shows the tip and moves nothing.
    const int tipsBefore = NotEnoughGoldTips();
    // Slot 0 still holds the last case: price 1 with 0 gold. The tips are compared with the count
    // taken before the drag, so only this drag's tip matters.
    DragSlotTo(0, BeltCell(5));
    EXPECT_EQ(NotEnoughGoldTips(), tipsBefore + 1);
    EXPECT_EQ(Cell(5)->gateConfig(), nullptr);
    EXPECT_TRUE(Slot(0)->PictureShown());
}

TEST_F(GearShopPageTest, AGeneralRefreshCostsItsPriceOrShowsTheTip) {
    // The refresh costs 5, so 4 and 5 gold test both sides of the limit: the first tap changes
    // nothing, the second leaves exactly 0.
    play->SetGold(4);
    Offer(0, "IS_Archer");
    TapAt(shop->btnRefresh.Get());
    EXPECT_EQ(NotEnoughGoldTips(), 1);
    EXPECT_EQ(play->Gold(), 4);
    EXPECT_EQ(Slot(0)->item(), ShopRow("IS_Archer"));

    play->SetGold(5);
    TapAt(shop->btnRefresh.Get());
    EXPECT_EQ(play->Gold(), 0);
    // The first wave offers the three gates (no gear card is unlocked).
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Slot(i)->item(), nullptr);
        EXPECT_EQ(Slot(i)->item(), shop->Offer()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Slot(i)->item()->Type, cfg::E_InnerShopItemType::Gate);
    }
    EXPECT_TRUE(adRequests.empty());
}

TEST_F(GearShopPageTest, TheSeniorShopOffersOneLockedGearForAnAdvertAndRefreshesForAnother) {
    // SetUp opened a general shop on the unchanged wave. It is closed so that the next opening
    // runs on the boss wave.
    CloseShop();
    ChangeWave([](cfg::WaveInfo& wave) { wave.BBoss = true; });
    for (int opening = 0; opening < 2; ++opening) {  // the locked list does not grow per opening
        shop = OpenShop(ShopType::Senior);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->UnlockCount(), 3);
        EXPECT_EQ(shop->UnlockShopItems().size(), 3U);
        // The slot that gets the advert gear is not fixed, so the advert slots are counted instead
        // of checking one index.
        int adSlots = 0;
        for (int i = 0; i < 3; ++i)
            if (Slot(i)->IsAdsItem()) {
                ++adSlots;
                EXPECT_EQ(Slot(i)->item()->Type, cfg::E_InnerShopItemType::Gear);
            }
        EXPECT_EQ(adSlots, 1);
        EXPECT_TRUE(shop->senior->gameObject()->activeSelf());
        EXPECT_FALSE(shop->general->gameObject()->activeSelf());
        EXPECT_TRUE(shop->RefreshSeniorAds->activeSelf());
        EXPECT_FALSE(shop->Refresh->activeSelf());
        CloseShop();
    }
    shop = OpenShop(ShopType::Senior);
    // Three equal rows make a refresh visible. After the unwatched advert slot 0 must still show
    // its row; after the watched one at least one slot must differ, which allows the new offer to
    // contain a booster again.
    Offer(0, "IS_Booster");
    Offer(1, "IS_Booster");
    Offer(2, "IS_Booster");
    adverts = {false, true};
    TapAt(shop->btnRefresh.Get());
    EXPECT_EQ(Slot(0)->item(), ShopRow("IS_Booster"));
    TapAt(shop->btnRefresh.Get());
    EXPECT_EQ(adRequests, (std::vector<std::string>{"shop_advanced_refresh", "shop_advanced_refresh"}));
    int boosters = 0;
    for (int i = 0; i < 3; ++i)
        boosters += Slot(i)->item() == ShopRow("IS_Booster") ? 1 : 0;
    EXPECT_LT(boosters, 3);
    EXPECT_EQ(play->Gold(), 100);
}

// The list of locked cards used to grow by every opening and keep cards unlocked meanwhile.
TEST_F(GearShopPageTest, TheLockedCardsAreTakenAfreshAtEachOpeningAndNoneLeftMeansNoAdvertSlot) {
    CloseShop();
    ChangeWave([](cfg::WaveInfo& wave) { wave.BBoss = true; });
    shop = OpenShop(ShopType::Senior);
    ASSERT_EQ(shop->UnlockCount(), 3);
    // Opened again while open (the next boss wave), the same page runs its opening again.
    const auto archerCard = ShopRow("IS_Archer")->GearCardConfig_Ref();
    // Level 1 unlocks the card. The locked list must drop from 3 to 2 even though the page was
    // never closed in between.
    Save().SetInstanceLv(cfg::E_ResType::BoardCard, archerCard->Id, 1);
    ASSERT_EQ(OpenShop(ShopType::Senior), shop);
    EXPECT_EQ(shop->UnlockCount(), 2);
    EXPECT_EQ(shop->UnlockShopItems().size(), 2U);
    for (const auto& row : shop->UnlockShopItems())
        EXPECT_NE(row, ShopRow("IS_Archer"));
    CloseShop();

    // These are the last two locked cards, so the next opening has nothing left for an advert
    // slot.
    for (const char* key : {"IS_Cannon", "IS_Booster"})
        Save().SetInstanceLv(cfg::E_ResType::BoardCard, ShopRow(key)->GearCardConfig_Ref()->Id, 1);
    // The capture must exist before the shop opens, because the warning is logged during the
    // opening.
    engine::LogCapture log;
    shop = OpenShop(ShopType::Senior);
    EXPECT_EQ(shop->UnlockCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, UI_GameShopPage::kAllUnlockedWarning));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Slot(i)->IsAdsItem());
        EXPECT_EQ(Slot(i)->item(), shop->Offer()[static_cast<std::size_t>(i)]);
    }
}

TEST_F(GearShopPageTest, OnAFreeAdvertWaveTheRefreshButtonMakesEverySlotFreeForAnAdvert) {
    CloseShop();
    ChangeWave([](cfg::WaveInfo& wave) { wave.BFreeAd = true; });
    shop = OpenShop(ShopType::General);
    ASSERT_TRUE(shop->IsRefreshAds());
    EXPECT_TRUE(shop->RefreshAds->activeSelf());
    EXPECT_FALSE(shop->Refresh->activeSelf());
    Offer(0, "IS_Archer");
    Offer(1, "IS_Gate_AtkUp");

    adverts = {false};
    TapAt(shop->btnRefresh.Get());
    EXPECT_TRUE(shop->IsRefreshAds());
    // Full price still, so the unwatched advert freed nothing.
    EXPECT_EQ(Slot(0)->Price(), 30);

    adverts = {true};
    TapAt(shop->btnRefresh.Get());
    EXPECT_FALSE(shop->IsRefreshAds());
    EXPECT_TRUE(shop->Refresh->activeSelf());
    EXPECT_FALSE(shop->RefreshAds->activeSelf());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Slot(i)->Price(), 0);
    DragSlotTo(1, BeltCell(3));
    EXPECT_EQ(Cell(3)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_EQ(play->Gold(), 100);
    // Two requests, both from the refresh button. Dropping the freed gate asked for no further
    // advert and took none of its usual 40 gold.
    EXPECT_EQ(adRequests, (std::vector<std::string>{"shop_get_all", "shop_get_all"}));
}

TEST_F(GearShopPageTest, StartWithoutAnAttackingGearPausesAndOpensTheTipInstead) {
    TapAt(shop->btnStartBattle.Get());
    Step(2);
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Main);
    EXPECT_TRUE(World::Current()->IsPause());
    EXPECT_NE(ui->GetPage<UI_NoneAttackGearTip>(), nullptr);
    // Closing the tip has to give its pause back, or the world would stay stopped in the main
    // phase.
    ui->ClosePage(E_UIPageType::UI_NoneAttackGearTip);
    Step(2);
    EXPECT_FALSE(World::Current()->IsPause());

    // The archer sits next to the power gear, and the assertion below confirms that the board now
    // counts as having an attacking gear before the button is tried again.
    Board()->AddPowerGear(0, 0);
    ASSERT_TRUE(Board()->TryAddDriven(ShippedGear("G_Archer_1"), {1, 0}));
    ASSERT_TRUE(Board()->HasAttackGear());
    // One trip through battle and back, so that the tap again starts from the main phase.
    Phase(E_Phase::Battle);
    Phase(E_Phase::Main);
    TapAt(shop->btnStartBattle.Get());
    EXPECT_NE(GameSys_GearMainLoop::CurPhase(), E_Phase::Main);
}

TEST_F(GearShopPageTest, GearsAndGatesDraggedOntoTheRecycleAreaAreDiscarded) {
    ASSERT_TRUE(Board()->TryAddDriven(ShippedGear("G_Archer_1"), {2, 1}));
    Cell(14)->SetGateConfig(Gate("GT_AtkUp"));
    Step();
    CheckRecycleUI* recycle = Recycle();
    ASSERT_NE(recycle, nullptr);
    // Taken once, before the hover scale changes the area, and used for both drags.
    const engine::Vector2 bin = ScreenCenter(recycle);

    // While the gear is over the area it is drawn larger.
    const engine::Vector2 from = BoardCell({2, 1});
    // The finger is driven by hand because the larger scale must be read while it is still down.
    // Four moves of a quarter each end exactly on the area's centre.
    engine::Input::SimulateTouchDown(0, from);
    Step();
    for (int i = 1; i <= 4; ++i) {
        engine::Input::SimulateTouchMove(0, from + (bin - from) * (static_cast<float>(i) / 4.0F));
        Step();
    }
    EXPECT_FLOAT_EQ(recycle->transform()->localScale().x, CheckRecycleUI::kHoverScale);
    engine::Input::SimulateTouchUp(0);
    Step(2);
    EXPECT_EQ((*Board())[Vector2Int(2, 1)], nullptr);
    EXPECT_EQ(GearsOnBoard(), 0);
    EXPECT_FLOAT_EQ(recycle->transform()->localScale().x, 1.0F);

    pointer::Drag(BeltCell(14), bin);
    Step();
    EXPECT_EQ(GatesOnBelt(), 0);
    EXPECT_EQ(play->Gold(), 100);  // nothing is refunded
    // The area has a price of 40 listed for this gate, yet the gold above stays at 100.
    EXPECT_EQ(recycle->PriceDic().at(Gate("GT_AtkUp")->Id), 40);
}

TEST_F(GearShopPageTest, TheAdvertGoldButtonGrantsRisingBattleGoldThenHides) {
    AdsCoinAddBtn* button = shop->GetComponentInChildren<AdsCoinAddBtn>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->ClickCount(), 3);
    EXPECT_EQ(button->coinCountText->text(), "50");
    GameShopItem* slot = Offer(0, "IS_Booster");
    play->SetGold(40);
    // SetGold alone is not relied on to update the slot; CanBuy makes it compare its price with
    // the 40 gold and turn grey.
    slot->CanBuy();
    ASSERT_TRUE(slot->Greyed());

    adverts = {true, false, true, true};
    // Grants rise by 25: 40 + 50 = 90, the unwatched advert leaves 90, then + 75 = 165 and + 100 =
    // 265.
    const int expected[] = {90, 90, 165, 265};
    for (const int gold : expected) {
        TapAt(button);
        EXPECT_EQ(play->Gold(), gold);
    }
    // The open page's prices follow the gold.
    EXPECT_FALSE(slot->Greyed());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // Four requests but three counted clicks: an unwatched advert does not use up one of the
    // button's grants.
    EXPECT_EQ(button->CurrentClickCount(), 3);
    EXPECT_EQ(adRequests, (std::vector<std::string>{"coin_get", "coin_get", "coin_get", "coin_get"}));
}

}  // namespace
}  // namespace gearshoptest
