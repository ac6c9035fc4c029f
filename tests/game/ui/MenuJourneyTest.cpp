// A player's round of the main menu's shop and rewards, by taps only, on the shipped game at
// UTC+8: a gift code redeemed from the settings (a second try refused with its tip), a gold
// offer bought with the diamonds it gave (coins granted, the record stored), the free daily box
// opened (box experience and level as the level table says), a daily offer bought, today's
// sign-in claimed. The game then closes and starts again on the same data directory: all of it
// holds. The next local day offers the next sign-in step and fresh daily offers (none sold, the
// free box back).
#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UITips.h"
#include "game/core/ShopSaveData.h"
#include "game/core/SignInSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/ui/BottomMenu.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/UI_CdkeyPage.h"
#include "game/ui/UI_GearGameInnerSettingsPage.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_ShopPage.h"
#include "game/ui/UI_SignInPage.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

class MenuJourneyTest : public shoppagestest::MenuClockTest {
protected:
    static ShopSaveData& Shop() { return *SaveDataModule::ShopSave(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool TipShown(const std::string& key) {
        if (engine::GameObject* parent = engine::GameObject::Find("MenuCanvas(Clone)/Tips"))
            for (const UITips* tip : parent->GetComponentsInChildren<UITips>())
                if (tip->content && tip->content->text() == LanguageUtil::GetText(key)) return true;
        return false;
    }

    void TapTab(int32_t tab) {
        UIMainBottomMenuPage* bar = Page<UIMainBottomMenuPage>();
        ASSERT_NE(bar, nullptr);
        Tap(bar->bottomMenu->GetRect(tab, false)->gameObject()->GetComponent<UITweenButton>());
        Step(3);
    }
    // The reward page: a tap ends its animation, then its close button.
    void DismissReward() {
        for (int i = 0; i < 4 && IsOpen(E_UIPageType::UI_GetRes); ++i) {
            UI_GetResPage* page = Page<UI_GetResPage>();
            Tap(page);
            Step(30);
            if (Shown(page->btnClose.Get())) Tap(page->btnClose.Get());
            Step(3);
        }
        ASSERT_FALSE(IsOpen(E_UIPageType::UI_GetRes));
    }
    // From the start page's settings to the gift-code page, the code typed, confirmed; the
    // settings closed again.
    void RedeemCode(const std::string& code) {
        UIStartPage* start = Page<UIStartPage>();
        ASSERT_NE(start, nullptr);
        Tap(start->GetComponent<SettingBtn>()->btnSetting.Get());
        Step(3);
        UI_GearGameInnerSettingsPage* settings = Page<UI_GearGameInnerSettingsPage>();
        ASSERT_NE(settings, nullptr);
        Tap(settings->cdkeyBtn.Get());
        Step(3);
        UI_CdkeyPage* page = Page<UI_CdkeyPage>();
        ASSERT_NE(page, nullptr);
        page->CdkInputField->SetText(code);
        Tap(page->ConfirmBtn.Get());
        Step(3);
        EXPECT_FALSE(IsOpen(E_UIPageType::UI_CdkeyPag));
        if (IsOpen(E_UIPageType::UI_GetRes)) DismissReward();
        if ((settings = Page<UI_GearGameInnerSettingsPage>()) != nullptr) {
            Tap(settings->continueBtn.Get());
            Step(3);
        }
        EXPECT_FALSE(IsOpen(E_UIPageType::UI_InnerSettingsPage));
    }
    SignInPage* OpenSignIn() {
        UIMainBottomMenuPage* bar = Page<UIMainBottomMenuPage>();
        Tap(bar->GetComponentInChildren<SignInBtn>());
        Step(3);
        return Page<SignInPage>();
    }
    void CloseSignIn(SignInPage* page) {
        Tap(page->closeBtn.Get());
        Step(3);
        EXPECT_FALSE(IsOpen(E_UIPageType::UI_SignInPage));
    }
    // The daily offers as stored: each slot's offer and whether it is sold.
    static std::vector<std::string> DailyOffers() {
        std::vector<std::string> offers;
        for (const ShopItemData& daily : Shop().ShopDailyItemList)
            offers.push_back(daily.configId.value_or("") + (daily.isSelled ? " sold" : ""));
        return offers;
    }
    // Buys the first daily offer it can (an advert watched, free, or paid): its slot then holds
    // its follow-up or is sold. False when none could be bought.
    bool BuyADailyOffer(UIShopPage* shop) {
        const std::vector<std::string> before = DailyOffers();
        for (const auto& card : shop->DailyShop->Cards()) {
            if (!card) continue;
            outcomes = {true};
            for (UITweenButton* button : {card->AdsBtn.Get(), card->FreeBtn.Get(), card->CurrencyBtn.Get()})
                if (Shown(button)) {
                    Tap(button);
                    break;
                }
            Step(2);
            if (IsOpen(E_UIPageType::UI_GetRes)) DismissReward();
            if (DailyOffers() != before) return true;
        }
        return false;
    }
};

TEST_F(MenuJourneyTest, ShopAndRewardsByTapsHoldAcrossARestartAndTheNextDayOffersMore) {
    using S = SignInDailyEntry::E_Status;
    // The gift code: 100 diamonds once.
    const int32_t diamonds = Held(kDiamond);
    RedeemCode("KORVO2024");
    ASSERT_EQ(Held(kDiamond), diamonds + 100);
    RedeemCode("KORVO2024");
    EXPECT_EQ(Held(kDiamond), diamonds + 100);
    EXPECT_TRUE(TipShown("UI_1018"));

    // The shop: a gold offer for 50 of those diamonds, then the free daily box.
    TapTab(0);
    UIShopPage* shop = Page<UIShopPage>();
    ASSERT_NE(shop, nullptr);
    ShopItem* offer = nullptr;
    for (const auto& card : shop->GoldenShop->Cards())
        if (card && card->Data().configId == "Gold_2") offer = card.Get();  // 5000 coins for 50 diamonds
    ASSERT_NE(offer, nullptr);
    const int32_t coins = Held(kCoin);
    Tap(offer->CurrencyBtn.Get());
    EXPECT_EQ(Held(kDiamond), diamonds + 50);
    EXPECT_EQ(Held(kCoin), coins + 5000);
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find("Gold_4"), std::string::npos);
    DismissReward();
    ShopExpBoxItem* normal = shop->BoxCards()[0].Get();
    const std::string normalId = normal->Row()->Id;
    ASSERT_TRUE(Shown(normal->FreeBtn.Get()));
    Tap(normal->FreeBtn.Get());
    EXPECT_EQ(Shop().totalShopBoxExp, GameSystem_Shop::kNormalBoxExp);
    const auto first = cfg::Tables::Instance().TblRoleBoxLevelConfig().GetOrDefault(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Exp, GameSystem_Shop::kNormalBoxExp);  // level 1 needs one normal box
    EXPECT_EQ(Shop().shopBoxLevel, 2);
    EXPECT_EQ(Shop().GetFreeOpenCount(normalId), 0);
    Step(100);  // the box animation
    DismissReward();
    if (UIShopBoxLevelPage* level = Page<UIShopBoxLevelPage>()) {  // after the level-up
        Tap(level->CloseBtn.Get());
        Step(3);
    }
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_ShopBoxLevelPage));
    ASSERT_TRUE(BuyADailyOffer(shop));
    const std::vector<std::string> boughtOffers = DailyOffers();

    // Today's sign-in, from the bottom bar's button.
    TapTab(2);
    SignInPage* signIn = OpenSignIn();
    ASSERT_NE(signIn, nullptr);
    ASSERT_EQ(signIn->Entries()[0]->status(), S::CanGain);
    const int32_t coinsBefore = Held(kCoin);
    Tap(signIn->Entries()[0].Get());
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 1);
    EXPECT_GT(Held(kCoin), coinsBefore);
    DismissReward();
    CloseSignIn(signIn);
    const int32_t coinsKept = Held(kCoin);
    const int32_t diamondsKept = Held(kDiamond);

    // Closed and started again the same day: everything holds, nothing comes twice.
    Restart();
    EXPECT_EQ(Held(kCoin), coinsKept);
    EXPECT_EQ(Held(kDiamond), diamondsKept);
    EXPECT_EQ(Shop().totalShopBoxExp, GameSystem_Shop::kNormalBoxExp);
    EXPECT_EQ(Shop().shopBoxLevel, 2);
    EXPECT_EQ(Shop().GetFreeOpenCount(normalId), 0);
    ASSERT_EQ(Shop().ShopGoldenItemList.size(), 2u);
    EXPECT_EQ(Shop().ShopGoldenItemList[1].configId, "Gold_4");
    RedeemCode("KORVO2024");
    EXPECT_EQ(Held(kDiamond), diamondsKept);
    EXPECT_TRUE(TipShown("UI_1018"));
    signIn = OpenSignIn();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->Entries()[0]->status(), S::Gained);
    EXPECT_FALSE(signIn->Entries()[1]->pulsing());  // the next step, not today
    Tap(signIn->Entries()[1].Get());
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 1);
    CloseSignIn(signIn);

    // The next local day: the next sign-in step, and the shop's daily refresh.
    lang::Clock::Advance(lang::TimeSpan(24, 0, 0));
    Restart();
    signIn = OpenSignIn();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->Entries()[1]->status(), S::CanGain);
    EXPECT_TRUE(signIn->Entries()[1]->pulsing());
    Tap(signIn->Entries()[1].Get());
    EXPECT_EQ(SaveDataModule::SignInSave()->signInDays, 2);
    DismissReward();
    CloseSignIn(signIn);
    TapTab(0);
    shop = Page<UIShopPage>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Shop().GetFreeOpenCount(normalId), 1);
    EXPECT_TRUE(Shown(shop->BoxCards()[0]->FreeBtn.Get()));
    EXPECT_NE(DailyOffers(), boughtOffers);  // the bought slot's follow-up is gone
}

}  // namespace
