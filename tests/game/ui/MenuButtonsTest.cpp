// The main menu's reward buttons on the bottom bar, by taps: each opens its page (the rank
// button none); the online reward (full on a new save, one early claim by advert per period,
// the time gathered kept across a restart without the time away, a clock put back never adding
// or losing time); the settings page's language drop-down and the switch views (stored at once,
// applied to the sound module); the second box card (the free open granted at the click).
#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "content/ContentLayout.h"
#include "engine/ui/Image.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/sound/SoundSettings.h"
#include "game/core/SettingSaveData.h"
#include "game/core/ShopSaveData.h"
#include "game/shop/GameSystem_Shop.h"
#include "game/ui/BottomMenu.h"
#include "game/ui/BtnOnlineRewards.h"
#include "game/ui/OpenPageBtn.h"
#include "game/ui/SettingViews.h"
#include "game/ui/ShopBoxItems.h"
#include "game/ui/UIByteSideBar.h"
#include "game/ui/UISettingPage.h"
#include "game/ui/UI_RewardWallPage.h"
#include "game/ui/UI_SignInPage.h"
#include "library/DataTimeUtil.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

using engine::Vector2;

class MenuButtonsTest : public shoppagestest::MenuClockTest {
protected:
    template <class T>
    static T* OnBar() {
        UIMainBottomMenuPage* bar = UIModule::Instance()->GetPage<UIMainBottomMenuPage>();
        return bar ? bar->GetComponentInChildren<T>() : nullptr;
    }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Time passes on the test clock; the button refreshes (every half second).
    void Pass(lang::TimeSpan span) {
        lang::Clock::Advance(span);
        Step(30);
    }
    // A rectangle with a picture under the menu canvas (for views no page template holds).
    static engine::GameObject* OnCanvas(const std::string& name, Vector2 position) {
        engine::GameObject* canvas = engine::GameObject::Find("MenuCanvas(Clone)");
        EXPECT_NE(canvas, nullptr);
        engine::GameObject* go =
            KorvoContent::layout::Child(canvas, name, Vector2(0.5F, 0.5F), Vector2(200.F, 100.F), position);
        go->AddComponent<engine::Image>();
        return go;
    }
};

TEST_F(MenuButtonsTest, EachBarButtonOpensItsPageAndTheRankButtonNone) {
    const struct {
        const char* name;
        UITweenButton* button;
        E_UIPageType page;
    } cases[] = {
        {"sign-in", OnBar<SignInBtn>(), E_UIPageType::UI_SignInPage},
        {"reward wall", OnBar<UI_RewardWallBtn>(), E_UIPageType::UI_RewardWallPage},
        {"side bar", OnBar<BtnByteSideBar>(), E_UIPageType::UI_ByteSideBar},
        {"settings", OnBar<OpenPageBtn>(), E_UIPageType::UI_SettingPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.button, nullptr);
        Tap(c.button);
        Step(2);
        EXPECT_TRUE(IsOpen(c.page));
        UIModule::Instance()->ClosePage(c.page);
        Step(2);
    }
    BtnByteRank* rank = OnBar<BtnByteRank>();
    ASSERT_NE(rank, nullptr);
    const std::size_t open = UIModule::Instance()->PagesOpened().size();
    Tap(rank->button.Get());
    Step(2);
    EXPECT_EQ(UIModule::Instance()->PagesOpened().size(), open);
}

// A new save is full at once; the free claim starts the period with the advert claim
// available; the advert claim is used once, then the icon is grey until the period is full.
TEST_F(MenuButtonsTest, TheOnlineRewardIsFullOnANewSaveAndAllowsOneEarlyClaimPerPeriod) {
    BtnOnlineRewards* button = OnBar<BtnOnlineRewards>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(Shown(button->redDot.Get()));
    EXPECT_EQ(button->timer->text(), "");
    const int32_t coins = Held(kCoin);
    Tap(button);
    EXPECT_EQ(Held(kCoin), coins + 100);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GetRes));
    EXPECT_TRUE(requests.empty());  // the free claim needs no advert
    CloseGetRes();
    Pass(lang::TimeSpan(0, 1, 0));
    EXPECT_FALSE(Shown(button->redDot.Get()));
    EXPECT_TRUE(Shown(button->adImage.Get()));
    EXPECT_EQ(button->iconImage->material(), nullptr);
    EXPECT_EQ(button->timer->text(), "29:00");

    outcomes = {false, true};
    Tap(button);  // the advert not watched: nothing
    EXPECT_EQ(Held(kCoin), coins + 100);
    EXPECT_TRUE(Game().canClaimAdOnlineReward);
    Tap(button);
    EXPECT_EQ(requests, (std::vector<std::string>{BtnOnlineRewards::kAdvert, BtnOnlineRewards::kAdvert}));
    EXPECT_EQ(Held(kCoin), coins + 200);
    EXPECT_FALSE(Game().canClaimAdOnlineReward);
    CloseGetRes();
    Step(30);
    EXPECT_FALSE(Shown(button->adImage.Get()));
    EXPECT_NE(button->iconImage->material(), nullptr);  // grey
    EXPECT_EQ(button->timer->text(), "29:00");          // the early claim does not restart the period
    Tap(button);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(Held(kCoin), coins + 200);

    Pass(lang::TimeSpan(0, 29, 0));
    EXPECT_TRUE(Shown(button->redDot.Get()));
    EXPECT_EQ(button->iconImage->material(), nullptr);
    Tap(button);
    EXPECT_EQ(Held(kCoin), coins + 300);
    EXPECT_TRUE(Game().canClaimAdOnlineReward);
}

TEST_F(MenuButtonsTest, TheOnlineTimeSurvivesARestartWithoutTheTimeAwayAndAClockPutBackKeepsIt) {
    Tap(OnBar<BtnOnlineRewards>());  // the new save's full period, to start from 0
    CloseGetRes();
    Pass(lang::TimeSpan(0, 10, 0));
    Restart(lang::TimeSpan(5, 0, 0));  // five hours closed
    BtnOnlineRewards* button = OnBar<BtnOnlineRewards>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(BtnOnlineRewards::TotalPassTime(Game()), 600000);
    EXPECT_EQ(button->timer->text(), "20:00");

    // Put back two hours: nothing is added or lost, and time counts on from there.
    Pass(lang::TimeSpan(-2, 0, 0));
    EXPECT_EQ(BtnOnlineRewards::TotalPassTime(Game()), 600000);
    Pass(lang::TimeSpan(0, 1, 0));
    EXPECT_EQ(BtnOnlineRewards::TotalPassTime(Game()), 660000);
    Game().BeforeSave();
    EXPECT_EQ(Game().onlineRewardLastLoginTime, 660000);
    EXPECT_EQ(button->timer->text(), "19:00");
}

// The language drop-down of the settings page: its options are the language texts, the
// current language is chosen, and a pick is stored and switches every text.
TEST_F(MenuButtonsTest, TheSettingsLanguageDropDownStoresAndSwitchesTheLanguage) {
    LanguageUtil::SetCurLanguage(engine::SystemLanguage::Chinese);
    Tap(OnBar<OpenPageBtn>());
    Step(2);
    UISettingPage* page = Page<UISettingPage>();
    ASSERT_NE(page, nullptr);
    UIDropdown* dropdown = page->GetComponentInChildren<UIDropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->options, (std::vector<std::string>{LanguageUtil::GetText("Lang_Chinese"),
                                                           LanguageUtil::GetText("Lang_English")}));
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap(dropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->Items().size(), 2u);
    Tap(dropdown->Items()[1].Get());
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(LanguageUtil::CurLanguage(), engine::SystemLanguage::English);
    EXPECT_EQ(SaveDataModule::SettingSave()->selectedLanguage,
              static_cast<int32_t>(engine::SystemLanguage::English));
    EXPECT_NE(engine::StoredSettings::GetString("SettingData").find("\"selectedLanguage\":10"),
              std::string::npos);
    const engine::Text* title =
        page->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "Settings");

    // The music switch of the page reaches the sound module once stored.
    ASSERT_TRUE(SoundSettings::MusicEnabled());
    Tap(page->MusicBtn.Get());
    EXPECT_FALSE(SoundSettings::MusicEnabled());
    Tap(page->MusicBtn.Get());
    EXPECT_TRUE(SoundSettings::MusicEnabled());
}

TEST_F(MenuButtonsTest, ASwitchViewShowsItsSettingAndStoresAChangeAtOnce) {
    engine::GameObject* go = OnCanvas("SoundView", Vector2::zero);
    auto* toggle = go->AddComponent<UIToggle>();
    auto* view = go->AddComponent<SettingView>();
    view->u_toggle = toggle;
    view->u_type = SettingView::Type::Sound;
    go->SetActive(false);
    go->SetActive(true);
    Step();
    EXPECT_TRUE(toggle->isOn());
    Tap(toggle);
    EXPECT_FALSE(SaveDataModule::SettingSave()->enableSound);
    EXPECT_FALSE(SoundSettings::SoundEnabled());
    EXPECT_NE(engine::StoredSettings::GetString("SettingData").find("\"enableSound\":false"),
              std::string::npos);
    SaveDataModule::SettingSave()->enableSound = true;  // changed elsewhere
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(toggle->isOn());
}

// The second box card: the free open uses the free open and grants the box at the click, so
// the card destroyed during its animation loses nothing; the ad button and timer follow.
TEST_F(MenuButtonsTest, TheSecondBoxCardGrantsTheFreeOpenAtTheClick) {
    std::shared_ptr<const cfg::tbl::ShopBoxConfig> row;
    for (const auto& box : cfg::Tables::Instance().TblShopBox().DataList())
        if (box->BoxType == cfg::E_ShopType::NormalGearBox) row = box;
    ASSERT_NE(row, nullptr);
    engine::GameObject* go = OnCanvas("Card", Vector2(0.F, 300.F));
    auto* card = go->AddComponent<ShopBoxItem>();
    const auto button = [&](const std::string& name, float x) {
        engine::GameObject* b = OnCanvas(name, Vector2(x, 0.F));
        b->transform()->SetParent(go->transform(), true);
        return b->AddComponent<UITweenButton>();
    };
    card->FreeBuyBtn = button("Free", -250.F);
    card->AdsBtn = button("Ads", 0.F);
    card->SingleBuyBtn = button("Buy", 250.F);
    card->SingBtnDiamondCountText = OnCanvas("Price", Vector2(0.F, -300.F))->AddComponent<engine::Text>();
    Game().ModifyCurrency(row->CurrencyId, row->Price - 1 - Held(row->CurrencyId));
    card->ShowShopBox(row, nullptr);
    ShopSaveData& shop = *SaveDataModule::ShopSave();
    ASSERT_EQ(shop.GetFreeOpenCount(row->Id), 1);
    EXPECT_TRUE(card->FreeBuyBtn->gameObject()->activeSelf());
    EXPECT_FALSE(card->AdsBtn->gameObject()->activeSelf());
    EXPECT_EQ(card->SingBtnDiamondCountText->text(), std::to_string(row->Price));
    EXPECT_EQ(card->SingBtnDiamondCountText->color(), engine::Color(1.F, 0.F, 0.F, 1.F));

    Tap(card->FreeBuyBtn.Get());
    EXPECT_EQ(shop.GetFreeOpenCount(row->Id), 0);
    EXPECT_EQ(shop.totalShopBoxExp, GameSystem_Shop::kNormalBoxExp);
    EXPECT_TRUE(card->Opening());
    EXPECT_FALSE(card->FreeBuyBtn->gameObject()->activeSelf());
    EXPECT_TRUE(card->AdsBtn->gameObject()->activeSelf());
    Tap(card->FreeBuyBtn.Get());  // hidden, and no free open is left
    EXPECT_EQ(shop.totalShopBoxExp, GameSystem_Shop::kNormalBoxExp);
    engine::Object::Destroy(go);
    Step(120);
    EXPECT_EQ(shop.totalShopBoxExp, GameSystem_Shop::kNormalBoxExp);
    EXPECT_NE(engine::StoredSettings::GetString("shopData").find("\"totalShopBoxExp\":10"),
              std::string::npos);
}

}  // namespace
