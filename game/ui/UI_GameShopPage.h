#pragma once
// UI_GameShopPage (UI_GameShop, 20700): the gear mode's shop, open during the main phase of
// every wave (the phase opens it with the shop type and closes it when the battle starts). It
// offers three slots (GameShopItem) drawn by the gear shop system (Gear_ShopSystem), each
// bought by dragging it onto the gear board or a belt gate with the battle gold of the
// gameplay page (UI_GamePlay_Page), some at a discount (chance currentLucky each).
//
// A boss wave opens it as the senior shop: one random slot is an advertisement slot offering a
// gear whose card the player has not unlocked (an ordinary slot when every card is unlocked).
// The refresh button draws a new offer for RefreshCost gold (general shop) or for an advert
// (senior shop); on a wave with BFreeAd it first makes every slot free for an advert. The
// start button starts the battle, or, with no gear on the board that can attack, pauses the
// world and opens the no-attack tip (UI_NoneAttackGearTip) instead.
//
// The page's other widgets: the recycle area (CheckRecycleUI) and the advert gold button
// (AdsCoinAddBtn). Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Shop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/gears/ShopType.h"
#include "game/modes/AddCoinInfo.h"

class GameShopItem;
class UI_GamePlay_Page;

class UI_GameShopPage : public UIPageBase<ShopType> {
public:
    using Row = std::shared_ptr<const cfg::TblInnerShopConfig>;

    // The publisher's names of the page's adverts.
    static inline const std::string kAllFreeAdEvent = "shop_get_all";
    static inline const std::string kSeniorRefreshAdEvent = "shop_advanced_refresh";
    static inline const std::string kAllUnlockedWarning = "已经解锁完了";

    UI_GameShopPage() = default;
    // A copy keeps the template's references and settings, not the run's state.
    UI_GameShopPage(const UI_GameShopPage& other);

    // ---- template settings ----
    bool isTeaching = false;
    std::string CoinNotEnoughTipKey = "Tips_GameNotEnoughGold";
    float TipStayTime = 3.0F;
    int32_t RefreshCost = 5;
    // Sprite addresses of the shop-type badge.
    std::string GeneralShopTypeSprite;
    std::string SeniorShopTypeSprite;
    engine::Ref<engine::Text> general;
    engine::Ref<engine::Text> senior;
    std::vector<engine::Ref<GameShopItem>> gameShopItems;
    engine::Ref<engine::Image> ShopTypeImage;
    engine::Ref<engine::Button> btnStartBattle;
    engine::Ref<engine::Button> btnRefresh;
    // The chance (0 .. 1) that an ordinary slot is offered at the discount.
    float currentLucky = 0.0F;
    // The refresh button's variants: pay gold, all free by advert, senior refresh by advert.
    engine::Ref<engine::GameObject> Refresh;
    engine::Ref<engine::GameObject> RefreshAds;
    engine::Ref<engine::GameObject> RefreshSeniorAds;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GameShop; }
    using UIPageBase<ShopType>::OnOpen;
    void OnAwake() override;
    void OnOpen(const ShopType& type) override;
    void OnShow() override;
    void OnHide() override {}
    void OnClose() override;

    // ---- what the page shows ----
    ShopType CurrentShopType() const { return currentShopType; }
    bool IsRefreshAds() const { return isRefreshAds; }
    const std::array<Row, 3>& Offer() const { return gear_ShopItemConfigs; }
    // Gear rows whose card the player has not unlocked, as of the last opening.
    const std::vector<Row>& UnlockShopItems() const { return _unlockShopItems; }
    int32_t UnlockCount() const { return unlockCount; }
    // The open gameplay page (found when needed), or null; its battle gold (0 without it).
    UI_GamePlay_Page* PlayPage();
    int32_t Gold();

    // ---- operations ----
    // Every slot's CanBuy.
    void RefreashPriceCanBuy();
    void NotEnoughCoinTip();
    // A random row of UnlockShopItems; null (with the warning logged) when there is none.
    Row RandomOneGearConfig();
    // A new offer in the slots, free of charge.
    void RefreshShopNoFee();
    void OnClickRefresh();
    void OnClickStartBattle();

private:
    void OnAddCoin(AddCoinInfo info);
    void OnAllFreeAd(bool watched);
    void OnSeniorRefreshAd(bool watched);
    void ListenCoins(bool on);
    void ShowRefreshVariant();

    ShopType currentShopType = ShopType::General;
    std::array<Row, 3> gear_ShopItemConfigs{};
    engine::Ref<UI_GamePlay_Page> play_page;
    bool isRefreshAds = false;
    std::vector<Row> _unlockShopItems;
    int32_t unlockCount = 0;
    int32_t currentWaveIndex = -1;
    bool _listening = false;
    ImageModel _badgeModel;
};
