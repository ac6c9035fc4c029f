/*
 * Drives the shop from opening to battle start. OnOpen fixes the shop type and rebuilds the list
 * of gear rows still locked, then OnShow picks the refresh button's variant and fills the slots;
 * that order matters, because the drawing code reads both the type and the list. Gold lives on the
 * gameplay page, so price checks and payments go through PlayPage. The advert paths act in their
 * callbacks, once the advert reports that it was watched.
 */
#include "game/ui/UI_GameShopPage.h"

#include "config/gen/Gear.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/GearManager.h"
#include "game/gears/Gear_ShopSystem.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/GameShopItem.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GamePlay_Page.h"
#include "game/ui/UI_ScorePage.h"
#include "library/RandomSource.h"

namespace {

using Korvo::Engine::GameObjUitl;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    GameObjUitl::SetObjActive(object.Get(), active);
}
// For components: the switch acts on the owning game object, and the null check is needed because
// that object is reached through the component.
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) GameObjUitl::SetObjActive(c->gameObject(), active);
}

// Sends two events per watched advert. The second carries the selected level in its name:
// "shop_get_all" at level 3 becomes "shop_get_all_3", and without a save the suffix is 0.
void SendPublisherEvents(const std::string& name) {
    using Korvo::Analytics::LunvikEvent;
    using Korvo::Analytics::Manager;
    const GameSaveData* save = SaveDataModule::GameSave();
    Manager::SendLunvikEvent(LunvikEvent::Video, name);
    Manager::SendLunvikEvent(LunvikEvent::Pay, name + "_" + std::to_string(save ? save->playerSelectedLv : 0));
}

bool CurrentWaveFreeAd() {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    return loop && loop->CurWaveInfo().BFreeAd;
}

}  // namespace

// The members left out fall back to their initializers. For _listening this matters: the coin
// handler is tied to one page object, so a copy that took over true would skip its own
// registration in ListenCoins.
UI_GameShopPage::UI_GameShopPage(const UI_GameShopPage& other)
    : UIPageBase<ShopType>(other),
      isTeaching(other.isTeaching),
      CoinNotEnoughTipKey(other.CoinNotEnoughTipKey),
      TipStayTime(other.TipStayTime),
      RefreshCost(other.RefreshCost),
      GeneralShopTypeSprite(other.GeneralShopTypeSprite),
      SeniorShopTypeSprite(other.SeniorShopTypeSprite),
      general(other.general),
      senior(other.senior),
      gameShopItems(other.gameShopItems),
      ShopTypeImage(other.ShopTypeImage),
      btnStartBattle(other.btnStartBattle),
      btnRefresh(other.btnRefresh),
      currentLucky(other.currentLucky),
      Refresh(other.Refresh),
      RefreshAds(other.RefreshAds),
      RefreshSeniorAds(other.RefreshSeniorAds) {}

void UI_GameShopPage::OnAwake() {
    gear_ShopItemConfigs = {};
    // Bound here and left bound by OnClose, unlike the refresh button, which is bound at each
    // opening and unbound at each close.
    KorvoUI::BindClick(btnStartBattle.Get(), lang::Action<>(this, &UI_GameShopPage::OnClickStartBattle), true);
}

UI_GamePlay_Page* UI_GameShopPage::PlayPage() {
    // Looks the page up on first need and keeps it. An empty result is not final: the next call
    // searches again, so asking too early does no lasting harm.
    if (!play_page.Get())
        if (UIModule* ui = UIModule::Instance()) play_page = engine::Ref(ui->GetPage<UI_GamePlay_Page>());
    return play_page.Get();
}

int32_t UI_GameShopPage::Gold() {
    const UI_GamePlay_Page* page = PlayPage();
    return page ? page->Gold() : 0;
}

void UI_GameShopPage::OnOpen(const ShopType& type) {
    const bool isSenior = type == ShopType::Senior;
    if (engine::Image* badge = ShopTypeImage.Get()) {
        _badgeModel.Init(badge);
        _badgeModel.SetResPath(isSenior ? SeniorShopTypeSprite : GeneralShopTypeSprite);
    }
    SetActive(general, !isSenior);
    SetActive(senior, isSenior);
    // Must be set before OnShow runs, since ShowRefreshVariant and RefreshShopNoFee choose by it.
    currentShopType = type;

    KorvoUI::BindClick(btnRefresh.Get(), lang::Action<>(this, &UI_GameShopPage::OnClickRefresh), true);
    ListenCoins(true);

    // Every opening starts the list afresh: cards unlocked since the last wave drop out and no
    // row is listed twice.
    _unlockShopItems.clear();
    const auto& shop = cfg::Tables::Instance().TblInnerShop();
    const GameSaveData* save = SaveDataModule::GameSave();
    if (shop.Inited())
        for (const Row& row : shop.DataList()) {
            // Only gear rows can become advert slots; other item types have no card to unlock.
            if (!row || row->Type != cfg::E_InnerShopItemType::Gear) continue;
            const auto card = row->GearCardConfig_Ref();
            // Card level 0 means locked. Without a save every gear row that has a card counts as
            // locked; a row without a card is left out.
            if (card && (!save || save->GetRes(cfg::E_ResType::BoardCard, card->Id).lv == 0)) _unlockShopItems.push_back(row);
        }
    // Despite its name this counts the rows still locked. RandomOneGearConfig checks it together
    // with the list, so the two have to change together.
    unlockCount = static_cast<int32_t>(_unlockShopItems.size());

    for (const auto& ref : gameShopItems)
        if (GameShopItem* item = ref.Get()) item->Init();
    // Called to fill the cached reference; the result is not needed here.
    PlayPage();
    if (const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance()) currentWaveIndex = loop->CurWaveIdx();
}

void UI_GameShopPage::OnShow() {
    // Read before ShowRefreshVariant, which depends on it. Each showing takes the wave's flag
    // again, so the free offer used up by OnAllFreeAd is back if the page is shown again in such a
    // wave.
    isRefreshAds = CurrentWaveFreeAd();
    ShowRefreshVariant();
    RefreshShopNoFee();
}

// Keeps one of the three variants visible. The free-offer variant comes first, whatever the shop
// type, in the same order of precedence as OnClickRefresh.
void UI_GameShopPage::ShowRefreshVariant() {
    if (isRefreshAds) {
        SetActive(Refresh, false);
        SetActive(RefreshSeniorAds, false);
        SetActive(RefreshAds, true);
        return;
    }
    const bool isSenior = currentShopType == ShopType::Senior;
    SetActive(RefreshAds, false);
    SetActive(RefreshSeniorAds, isSenior);
    SetActive(Refresh, !isSenior);
}

void UI_GameShopPage::OnClose() {
    KorvoUI::BindClick(btnRefresh.Get(), lang::Action<>(this, &UI_GameShopPage::OnClickRefresh), false);
    ListenCoins(false);
}

void UI_GameShopPage::ListenCoins(bool on) {
    // Repeated calls with the same value do nothing, so one coin event never reaches the handler
    // twice and Off runs only after an On.
    if (on == _listening) return;
    const lang::Action<AddCoinInfo> handler(this, &UI_GameShopPage::OnAddCoin);
    if (on) {
        KorvoEventSystem::On(E_CustomEvent::OnAddCoin, handler);
    } else {
        KorvoEventSystem::Off(E_CustomEvent::OnAddCoin, handler);
    }
    _listening = on;
}

// The amount is ignored: each slot compares its price with the gold again.
void UI_GameShopPage::OnAddCoin(AddCoinInfo) {
    RefreashPriceCanBuy();
}

void UI_GameShopPage::RefreashPriceCanBuy() {
    for (const auto& ref : gameShopItems)
        if (GameShopItem* item = ref.Get()) item->CanBuy();
}

void UI_GameShopPage::NotEnoughCoinTip() {
    UITipsModule::ShowDictTips(CoinNotEnoughTipKey, TipStayTime);
}

UI_GameShopPage::Row UI_GameShopPage::RandomOneGearConfig() {
    if (unlockCount <= 0 || _unlockShopItems.empty()) {
        engine::Debug::LogWarning(kAllUnlockedWarning);
        return nullptr;
    }
    // The index is used unchecked, so this relies on Range leaving out its upper bound: 4 rows
    // give 0 to 3.
    const int32_t index = Korvo::detail::RandomSource::Range(0, static_cast<int32_t>(_unlockShopItems.size()));
    return _unlockShopItems[static_cast<std::size_t>(index)];
}

// Fills every slot anew, for the first showing as well as for paid and advert refreshes. Callers
// settle the payment beforehand; nothing is charged here.
void UI_GameShopPage::RefreshShopNoFee() {
    if (Gear_ShopSystem* shop = Gear_ShopSystem::Instance()) {
        gear_ShopItemConfigs = shop->Random();
    } else {
        gear_ShopItemConfigs = {};
    }
    // Drawn once per offer, from 0 to 2, so a senior shop has at most one advert slot. The general
    // shop draws it too but does not use it.
    const int32_t advertSlot = Korvo::detail::RandomSource::Range(0, 3);
    const bool isSenior = currentShopType == ShopType::Senior;
    for (std::size_t i = 0; i < gameShopItems.size(); ++i) {
        GameShopItem* item = gameShopItems[i].Get();
        if (!item) continue;
        // The offer holds three rows; a slot beyond them, or any slot when there is no shop
        // system, is handed a null row.
        const Row drawn = i < gear_ShopItemConfigs.size() ? gear_ShopItemConfigs[i] : nullptr;
        if (isSenior && static_cast<int32_t>(i) == advertSlot) {
            if (Row locked = RandomOneGearConfig()) {
                item->SetAdsItem(std::move(locked));
            } else {
                // Every card unlocked: the drawn row, with the discount state the slot had.
                item->SetItem(drawn);
            }
            continue;
        }
        // The comparison is strict: with currentLucky 0.3 a draw of 0.25 gives the discount and a
        // draw of 0.3 does not. Each slot draws for itself, and the else branch clears a discount
        // left from the previous offer.
        if (currentLucky > Korvo::detail::RandomSource::Value()) {
            item->SetDiscount();
        } else {
            item->CloseDiscount();
        }
        item->SetItem(drawn);
    }
}

void UI_GameShopPage::OnClickRefresh() {
    if (isRefreshAds) {
        LevelPageUtil::OpenRewardAd(kAllFreeAdEvent, std::string(),
                                    lang::Action<bool>(this, &UI_GameShopPage::OnAllFreeAd));
        return;
    }
    if (currentShopType == ShopType::Senior) {
        LevelPageUtil::OpenRewardAd(kSeniorRefreshAdEvent, std::string(),
                                    lang::Action<bool>(this, &UI_GameShopPage::OnSeniorRefreshAd));
        return;
    }
    UI_GamePlay_Page* page = PlayPage();
    // Buy subtracts without checking, so CanBuy has to come first. With 7 gold and a cost of 5 the
    // first click leaves 2 and the next one only shows the tip. A gameplay page that cannot be
    // found is treated like too little gold.
    if (!page || !page->CanBuy(RefreshCost)) {
        NotEnoughCoinTip();
        return;
    }
    page->Buy(RefreshCost);
    RefreshShopNoFee();
}

void UI_GameShopPage::OnAllFreeAd(bool watched) {
    if (!watched) return;
    SendPublisherEvents(kAllFreeAdEvent);
    // The free offer is used up: later clicks go on to the ordinary refresh paths. The rows on
    // offer stay as they are and only become free.
    isRefreshAds = false;
    for (const auto& ref : gameShopItems)
        if (GameShopItem* item = ref.Get()) item->SetFree();
    SetActive(Refresh, true);
    SetActive(RefreshAds, false);
}

// An advert that was not watched to its reward leaves the current offer untouched.
void UI_GameShopPage::OnSeniorRefreshAd(bool watched) {
    if (!watched) return;
    SendPublisherEvents(kSeniorRefreshAdEvent);
    RefreshShopNoFee();
}

void UI_GameShopPage::OnClickStartBattle() {
    const GearManager* board = GearManager::Instance();
    // No board counts the same as a board without an attacking gear: the battle does not start.
    if (!board || !board->HasAttackGear()) {
        if (World* world = World::Current()) world->Pause(UI_NoneAttackGearTip::kPauseReason);
        if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_NoneAttackGearTip).Forget();
        return;
    }
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    // Advances only from the main phase, so a further click after the phase has moved on cannot
    // skip another one.
    if (loop && loop->Phases() && GameSys_GearMainLoop::CurPhase() == E_Phase::Main) loop->Phases()->NextPhase();
}
