// The main menu's shop page, played through taps: the offer lists and their height, buying an
// offer (its follow-up in the same slot, stored), the price colour against the discounted
// price, the advert re-roll and its allowance, the box cards (free open granted at the click,
// the timer, the price colour of the row's own currency), the box level page after a level-up,
// and every text key of the templates.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "config/gen/Tables.h"
#include "content/ShopContent.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/ShopSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_ShopPage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

// Drives the shop page by taps and checks up to three places: the card on screen, the shop save in
// memory and the "shopData" text in storage. The usual path is to open the page, set a balance,
// tap a button, read the results and close the reward page. Currency 1 is coins and 3 is diamonds
// throughout. Changes to the offer list or the box table come before the page is opened, while
// balances can change under an open page because its prices follow them.
class MainShopPageTest : public shoppagestest::MenuPagesTest {
protected:
    // The two steps let the page finish opening before it is looked up. The result can be null, so
    // callers assert on it where a failed opening should end the test cleanly.
    UIShopPage* OpenShop() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_ShopPage).Forget();
        Step(2);
        return Page<UIShopPage>();
    }
    static ShopSaveData& Shop() { return *SaveDataModule::ShopSave(); }
    // ModifyCurrency takes a difference, not a total: with 60 held, asking for 49 passes -11. The
    // balance therefore ends at the count whatever the save held before.
    static void Hold(int32_t currency, int32_t count) {
        Game().ModifyCurrency(currency, count - Game().GetCurrency(currency).count);
    }
    // Finds a card by the offer it holds now, or null if none does. A purchase can change the
    // offer inside a card, so tests look the card up once and keep the pointer.
    static ShopItem* CardOf(SubShop* list, const std::string& configId) {
        for (const auto& card : list->Cards())
            if (card && card->Data().configId == configId) return card.Get();
        return nullptr;
    }
    // Looks at the whole hierarchy, so a button that is active itself but sits under a hidden
    // parent is not shown; a null component counts as hidden too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
};

TEST_F(MainShopPageTest, TheListsShowTheShownOffersAndCountOnlyThemInTheirHeight) {
    ASSERT_NE(GameSystem_Shop::Instance(), nullptr);
    // Taken by reference, so the blank offer added below lands in the shop's own list; it has to
    // be there before the page opens and builds its cards.
    std::vector<ShopItemData>& daily = GameSystem_Shop::Instance()->GetDailyShopItems();
    ASSERT_EQ(daily.size(), 3u);
    daily.push_back(ShopItemData{});  // a blank offer: not shown, not counted
    UIShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DailyShop->Cards().size(), 3u);
    EXPECT_EQ(page->GoldenShop->Cards().size(), 2u);
    const float card = 220.F;  // the offer card template's height
    EXPECT_FLOAT_EQ(page->DailyShop->GetShopSize().y, card + DailyShop::kExtraHeight);  // one row, not two
    EXPECT_FLOAT_EQ(page->GoldenShop->GetShopSize().y, card);
    ASSERT_EQ(page->BoxCards().size(), 2u);
    const ShopExpBoxItem* normal = page->BoxCards()[0].Get();
    const ShopExpBoxItem* super = page->BoxCards()[1].Get();
    // On a new save the normal box still has its free open, which keeps its advert button and
    // timer hidden, while the super box offers the advert from the start.
    EXPECT_TRUE(Shown(normal->FreeBtn.Get()));
    EXPECT_FALSE(Shown(normal->AdsBtn.Get()));
    EXPECT_FALSE(Shown(normal->FreeTimeText.Get()));
    EXPECT_FALSE(Shown(super->FreeBtn.Get()));
    EXPECT_TRUE(Shown(super->AdsBtn.Get()));
    EXPECT_FALSE(Shown(super->FreeTimeText.Get()));
}

TEST_F(MainShopPageTest, BuyingAGoldOfferSpendsItsPriceAndPutsItsFollowUpInTheSlot) {
    UIShopPage* page = OpenShop();
    ASSERT_NE(page, nullptr);
    ShopItem* offer = CardOf(page->GoldenShop.Get(), "Gold_2");  // 5000 coins for 50 diamonds
    ASSERT_NE(offer, nullptr);
    // One diamond short of the price, so the tap must change neither balance; with 60 held, the
    // same tap leaves 10.
    Hold(3, 49);
    const int32_t coins = Game().GetCurrency(1).count;
    Tap(offer->CurrencyBtn.Get());
    EXPECT_EQ(Game().GetCurrency(3).count, 49);  // refused
    EXPECT_EQ(Game().GetCurrency(1).count, coins);
    Hold(3, 60);
    Tap(offer->CurrencyBtn.Get());
    EXPECT_EQ(Game().GetCurrency(3).count, 10);
    EXPECT_EQ(Game().GetCurrency(1).count, coins + 5000);
    // The same card object now carries the follow-up offer, in slot 1 and unsold, so the slot can
    // be bought from again.
    EXPECT_EQ(offer->Data().configId, "Gold_4");
    EXPECT_EQ(offer->Data().index, 1);
    EXPECT_FALSE(offer->Data().isSelled);
    ASSERT_EQ(Shop().ShopGoldenItemList.size(), 2u);
    EXPECT_EQ(Shop().ShopGoldenItemList[1].configId, "Gold_4");
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find("Gold_4"), std::string::npos);
    CloseGetRes();
}

// The price shown and compared is what the purchase spends: Daily_2 costs 300 diamonds less
// 20 %, 240, so holding 250 is enough (white) and buying spends 240.
TEST_F(MainShopPageTest, ThePriceColourComparesWithTheDiscountedPrice) {
    UIShopPage* page = OpenShop();
    ShopItem* offer = CardOf(page->DailyShop.Get(), "Daily_2");
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->Data().dependCount, 300);
    EXPECT_EQ(offer->TrulyPrice(), 240);
    Hold(3, 250);
    // Read with no step after the balance change, so the card has to recolour at the change
    // itself. Against 240, 250 is white and 239 is red; comparing with the full 300 would turn
    // both red.
    EXPECT_EQ(offer->CurrencyCount->color(), engine::Color::white);
    Hold(3, 239);
    EXPECT_EQ(offer->CurrencyCount->color(), engine::Color(1.F, 0.F, 0.F, 1.F));
    Hold(3, 250);
    Tap(offer->CurrencyBtn.Get());
    EXPECT_EQ(Game().GetCurrency(3).count, 10);
    CloseGetRes();
}

TEST_F(MainShopPageTest, TheAdvertReRollsTheDailyOffersUpToTheAllowance) {
    UIShopPage* page = OpenShop();
    Shop().SeeAdsUpdateShopRemainCount = 2;
    page->DailyShop->ShowAdsShopRefreshTimeText();
    // One outcome is used per advert request: the first tap's advert is not watched, the second
    // one's is.
    outcomes = {false, true};
    Tap(page->DailyShop->SeeAdsUpdateShopBtn.Get());
    EXPECT_EQ(Shop().SeeAdsUpdateShopRemainCount, 2);  // not watched: nothing
    // Marked sold by hand so that the re-roll leaves a visible trace: the flag can only be false
    // afterwards if the slot was filled again.
    Shop().ShopDailyItemList[0].isSelled = true;
    Tap(page->DailyShop->SeeAdsUpdateShopBtn.Get());
    EXPECT_EQ(Shop().SeeAdsUpdateShopRemainCount, 1);
    EXPECT_FALSE(Shop().ShopDailyItemList[0].isSelled);  // rolled anew
    EXPECT_EQ(page->DailyShop->Cards().size(), 3u);
    Shop().SeeAdsUpdateShopRemainCount = 0;
    // Clears the two requests made above, so an empty list proves that a tap with no allowance
    // left asks for no advert.
    requests.clear();
    Tap(page->DailyShop->SeeAdsUpdateShopBtn.Get());
    EXPECT_TRUE(requests.empty());
}

// The free open is granted at the click: the page closed during the animation keeps it.
TEST_F(MainShopPageTest, AFreeBoxIsGrantedAtTheClickAndShowsTheTimerAfterwards) {
    UIShopPage* page = OpenShop();
    ShopExpBoxItem* normal = page->BoxCards()[0].Get();
    const int32_t exp = Shop().totalShopBoxExp;
    Tap(normal->FreeBtn.Get());
    // Checked before any step runs, so the experience cannot come from the end of the animation.
    EXPECT_EQ(Shop().totalShopBoxExp, exp + GameSystem_Shop::kNormalBoxExp);
    EXPECT_EQ(Shop().GetFreeOpenCount(normal->Row()->Id), 0);
    EXPECT_TRUE(page->TreatureBoxObj->activeSelf());
    EXPECT_TRUE(Shown(normal->AdsBtn.Get()));
    EXPECT_TRUE(Shown(normal->FreeTimeText.Get()));
    EXPECT_FALSE(normal->FreeTimeText->text().empty());
    UIModule::Instance()->ClosePage(E_UIPageType::UI_ShopPage);
    CloseGetRes();
    // Long enough for anything left of the animation to run without its page; the total must then
    // be neither lost nor granted a second time.
    Step(120);
    EXPECT_EQ(Shop().totalShopBoxExp, exp + GameSystem_Shop::kNormalBoxExp);
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find("\"totalShopBoxExp\":10"), std::string::npos);
}

// A box paid in coins: the price colour looks at coins, not diamonds; buying spends coins.
TEST_F(MainShopPageTest, ABoxPriceIsComparedWithTheCurrencyItSpends) {
    cfg::Json boxes = cfgtest::ContentRows("tbl_tblshopbox");
    boxes[1]["currencyId"] = 1;
    boxes[1]["price"] = 200;
    // Replaces the whole table with the edited rows before the page opens, so the second card is
    // built from the coin price.
    cfg::Tables::Instance().InitTableJson("tbl_tblshopbox", boxes);
    // The 1000 diamonds would cover a price of 200 and the 150 coins do not, so red text shows
    // that coins are being compared.
    Hold(1, 150);
    Hold(3, 1000);
    UIShopPage* page = OpenShop();
    ShopExpBoxItem* super = page->BoxCards()[1].Get();
    EXPECT_EQ(super->singleCost->text(), "<color=red>200</color>");
    Tap(super->SingleBtn.Get());
    EXPECT_EQ(Shop().totalShopBoxExp, 0);
    // Exactly the price is enough: the red markup goes and the purchase leaves 0 coins.
    Hold(1, 200);
    EXPECT_EQ(super->singleCost->text(), "200");
    Tap(super->SingleBtn.Get());
    EXPECT_EQ(Game().GetCurrency(1).count, 0);
    EXPECT_EQ(Game().GetCurrency(3).count, 1000);
    EXPECT_EQ(Shop().totalShopBoxExp, GameSystem_Shop::kSuperBoxExp);
}

TEST_F(MainShopPageTest, ClosingTheRewardAfterALevelUpOpensTheBoxLevelPageOnce) {
    UIShopPage* page = OpenShop();
    Hold(3, 1000);
    Tap(page->BoxCards()[1]->SingleBtn.Get());  // 100 experience: level 1 needs 10
    EXPECT_GT(Shop().shopBoxLevel, 1);
    // Lets the box animation play out so that the reward page can be closed; that closing is what
    // brings up the level page.
    Step(120);
    CloseGetRes();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_ShopBoxLevelPage));
    UIShopBoxLevelPage* levelPage = Page<UIShopBoxLevelPage>();
    ASSERT_NE(levelPage, nullptr);
    EXPECT_EQ(levelPage->InfoLevel(), Shop().shopBoxLevel);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_ShopBoxLevelPage);
    Step(2);
    // A second, unrelated reward page with nothing in it: closing it must not bring the level page
    // back, so the level-up may be announced only once.
    UIModule::Instance()->OpenPage(E_UIPageType::UI_GetRes, GetResInitParam{}).Forget();
    Step(2);
    CloseGetRes();
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_ShopBoxLevelPage));
}

TEST_F(MainShopPageTest, EveryTextKeyOfTheTemplatesResolves) {
    const auto& language = cfg::Tables::Instance().TblLanguage();
    // Box names and descriptions come from table rows, not from page templates, so their keys are
    // checked separately here.
    for (const auto& box : cfg::Tables::Instance().TblShopBox().DataList()) {
        EXPECT_NE(language.GetOrDefault(box->Name), nullptr) << box->Id;
        EXPECT_NE(language.GetOrDefault(box->Des), nullptr) << box->Id;
    }
    ExpectTemplateKeysResolve(KorvoContent::ShopPageLanguageKeys(), KorvoContent::ShopPageTypes(),
                              [](E_UIPageType type) {
                                  // The level page is opened here because it needs a level as its
                                  // argument; true tells the helper that the page was opened,
                                  // false leaves the other types to it.
                                  if (type != E_UIPageType::UI_ShopBoxLevelPage) return false;
                                  UIModule::Instance()->OpenPage(type, int32_t{1}).Forget();
                                  return true;
                              });
}

}  // namespace
