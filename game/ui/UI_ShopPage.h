#pragma once
// The main menu's shop page (22300): the daily shop (offers rolled each day, re-rolled for an
// advert up to the daily allowance), the gear boxes with the box level, and the gold shop.
// Each offer is a card (ShopItem) taken for free, for an advert or for currency; a taken offer
// turns into its follow-up in the same slot or shows as sold.
//
// A card works on the saved offer of its slot (the shop record's daily or gold list, found by
// the slot index), so what it changes is what is stored. Prices are what a purchase spends
// (GameSystem_Shop::TrulyPrice), also for the price colour. A sub-shop's height counts the
// offers it shows (blank offers are not shown). The daily shop's countdown runs to the moment
// the daily reset will next pass (TimeUtil::GetSecondsToNextReset).

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/GameSaveData.h"
#include "game/core/ShopItemData.h"
#include "game/ui/CmptRes.h"
#include "game/ui/ShopBoxItems.h"

// An offer's reward: the resource widget for a board card, the icon for a currency, "x" count.
class ShopItemIcon : public engine::MonoBehaviour {
public:
    ShopItemIcon() = default;
    ShopItemIcon(const ShopItemIcon& other)
        : engine::MonoBehaviour(other),
          CurrencyIcon(other.CurrencyIcon),
          Count(other.Count),
          CmptResItem(other.CmptResItem) {}

    engine::Ref<engine::Image> CurrencyIcon;
    engine::Ref<engine::Text> Count;
    engine::Ref<CmptRes> CmptResItem;

    void Init(const ResInfo& info, const std::string& iconPath, bool golden);

protected:
    void Awake() override;

private:
    ImageModel icon_;
};

class BaseShopItem : public engine::MonoBehaviour {
public:
    BaseShopItem() = default;
    BaseShopItem(const BaseShopItem& other) = default;
    virtual void ShowShopItem(const ShopItemData& data) = 0;
};

class ShopItem : public BaseShopItem {
public:
    ShopItem() = default;
    ShopItem(const ShopItem& other)
        : BaseShopItem(other),
          BgIcon(other.BgIcon),
          CurrencyIcon(other.CurrencyIcon),
          RewardItem(other.RewardItem),
          CurrencyCount(other.CurrencyCount),
          DiscountText(other.DiscountText),
          NameText(other.NameText),
          DiscountObj(other.DiscountObj),
          LightDiscountObj(other.LightDiscountObj),
          CurrencyRoot(other.CurrencyRoot),
          GotObj(other.GotObj),
          FreeObj(other.FreeObj),
          RedPointObj(other.RedPointObj),
          AdsBtn(other.AdsBtn),
          CurrencyBtn(other.CurrencyBtn),
          FreeBtn(other.FreeBtn),
          ShopIconBtn(other.ShopIconBtn) {}

    engine::Ref<engine::Image> BgIcon;
    engine::Ref<engine::Image> CurrencyIcon;
    engine::Ref<ShopItemIcon> RewardItem;
    engine::Ref<engine::Text> CurrencyCount;
    engine::Ref<engine::Text> DiscountText;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::GameObject> DiscountObj;
    engine::Ref<engine::GameObject> LightDiscountObj;
    engine::Ref<engine::GameObject> CurrencyRoot;
    engine::Ref<engine::GameObject> GotObj;
    engine::Ref<engine::GameObject> FreeObj;
    engine::Ref<engine::GameObject> RedPointObj;
    engine::Ref<UITweenButton> AdsBtn;
    engine::Ref<UITweenButton> CurrencyBtn;
    engine::Ref<UITweenButton> FreeBtn;
    engine::Ref<UITweenButton> ShopIconBtn;

    void ShowShopItem(const ShopItemData& data) override;
    const ShopItemData& Data() const { return m_ShopItemData; }
    int32_t TrulyPrice() const { return m_TrulyPrice; }
    using engine::Object::SetName;  // the object's name setter stays callable beside the label's
    void SetName();
    void SetCurrencyState();

    void OnShopIconBtnClick();
    void OnFreeBtnClick();
    void OnCurrencyBtnClick();
    void OnAdvertsBtnClick();
    void OnSeeAdsCompleted(bool success);
    // Grants the offer and turns it into its follow-up or marks it sold (saved).
    void GiveRewards(const char* how);
    void UpdateNextShop(const std::string& nextId, int32_t slot);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The stored offer of this card's slot, or none.
    ShopItemData* Saved() const;
    void OnItemUpdate(ResSave res);
    void OnLanguageChange();
    int32_t HeldOfPayingCurrency() const;

    ShopItemData m_ShopItemData;
    int32_t m_TrulyPrice = 0;
    ResInfo m_CurResInfo;
    ImageModel bg_;
    ImageModel currencyIcon_;
    bool listening_ = false;
};

// A list of offer cards.
class SubShop : public engine::MonoBehaviour {
public:
    static constexpr float kRowSpacing = 10.F;
    static constexpr int32_t kPerRow = 3;

    SubShop() = default;
    SubShop(const SubShop& other)
        : engine::MonoBehaviour(other), ShopItemTemplate(other.ShopItemTemplate), ShopContent(other.ShopContent) {}

    engine::Ref<ShopItem> ShopItemTemplate;
    engine::Ref<engine::RectTransform> ShopContent;

    void AddShopItemData(const ShopItemData& data) { m_shopItemDatas.push_back(data); }
    void ClearShopItemData() { m_shopItemDatas.clear(); }
    void ShowShopItems();
    // Width unchanged; height of the rows of the offers shown, 10 between rows.
    virtual engine::Vector2 GetShopSize() const;
    const std::vector<engine::Ref<ShopItem>>& Cards() const { return m_shopItems; }
    const std::vector<ShopItemData>& Offers() const { return m_shopItemDatas; }

protected:
    void Start() override;
    float SizeOfShopItem() const;

    std::vector<engine::Ref<ShopItem>> m_shopItems;
    std::vector<engine::Ref<ShopItem>> m_idle;
    std::vector<ShopItemData> m_shopItemDatas;
    float sizeOfShopItem = 0;
};

class DailyShop : public SubShop {
public:
    static constexpr float kExtraHeight = 200.F;
    static constexpr const char* kRefreshAd = "StoreRefresh";

    DailyShop() = default;
    DailyShop(const DailyShop& other)
        : SubShop(other),
          SeeAdsUpdateShopBtn(other.SeeAdsUpdateShopBtn),
          AdsShopRefreshTimeText(other.AdsShopRefreshTimeText),
          RefreshTimeText(other.RefreshTimeText) {}

    engine::Ref<UITweenButton> SeeAdsUpdateShopBtn;
    engine::Ref<engine::Text> AdsShopRefreshTimeText;
    engine::Ref<engine::Text> RefreshTimeText;

    engine::Vector2 GetShopSize() const override;
    void ShowAdsShopRefreshTimeText();
    void OnClickSeeAdsUpdateShopBtn();
    void SeeAdsUpdateShopCallback(bool success);
    void OnUpdateRewardNextTimeCallback();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_CanUpdateNextShop = false;
};

class UIShopPage : public UIPageBase<> {
public:
    UIShopPage() = default;
    UIShopPage(const UIShopPage& other)
        : UIPageBase<>(other),
          DailyShop(other.DailyShop),
          GoldenShop(other.GoldenShop),
          ShopBoxContent(other.ShopBoxContent),
          ShopBoxTemplate(other.ShopBoxTemplate),
          TreatureBoxObj(other.TreatureBoxObj),
          TreatureClose(other.TreatureClose),
          TreatureOpen(other.TreatureOpen),
          BoxLevel(other.BoxLevel),
          BoxLevelProgress(other.BoxLevelProgress),
          ImgLevelProgress(other.ImgLevelProgress),
          BoxInfoBtn(other.BoxInfoBtn),
          BoxInfo(other.BoxInfo),
          NormalBoxInfoContent(other.NormalBoxInfoContent),
          SuperBoxInfoContent(other.SuperBoxInfoContent),
          ShopBoxInfo(other.ShopBoxInfo),
          preBtn(other.preBtn),
          nextBtn(other.nextBtn),
          closeInfoBtn(other.closeInfoBtn),
          txtLevel(other.txtLevel),
          PageGlide(other.PageGlide) {}

    engine::Ref<::DailyShop> DailyShop;
    engine::Ref<SubShop> GoldenShop;
    engine::Ref<engine::RectTransform> ShopBoxContent;
    engine::Ref<ShopExpBoxItem> ShopBoxTemplate;
    engine::Ref<engine::GameObject> TreatureBoxObj;
    engine::Ref<engine::Image> TreatureClose;
    engine::Ref<engine::Image> TreatureOpen;
    engine::Ref<engine::Text> BoxLevel;
    engine::Ref<engine::Text> BoxLevelProgress;
    engine::Ref<engine::Image> ImgLevelProgress;
    engine::Ref<UITweenButton> BoxInfoBtn;
    engine::Ref<engine::GameObject> BoxInfo;
    engine::Ref<engine::RectTransform> NormalBoxInfoContent;
    engine::Ref<engine::RectTransform> SuperBoxInfoContent;
    engine::Ref<::ShopBoxInfo> ShopBoxInfo;
    engine::Ref<UITweenButton> preBtn;
    engine::Ref<UITweenButton> nextBtn;
    engine::Ref<UITweenButton> closeInfoBtn;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::RectTransform> PageGlide;

    E_UIPageType PageType() const override { return E_UIPageType::UI_ShopPage; }
    void OnOpen() override;
    void OnShow() override { ShowShopPage(); }
    void OnHide() override {}
    void OnClose() override;

    void ShowShopPage();
    void ShowDailyShop();
    void ShowGoldenShop();
    // The box cards, made again (the old ones removed) at each showing.
    void ShowShopBox();
    void RefreshLotteryLevel();
    void OnBoxInfoClick();
    void OpenBoxInfo(int32_t level);
    void ShowPreviewLevel();
    void ShowNextLevel();
    void CloseBoxInfo();

    // The box animation's overlay (the box cards drive it).
    void ShowTreasure(const cfg::tbl::ShopBoxConfig& row);
    // The same with the closed and opened pictures named.
    void ShowTreasure(const std::string& closedIcon, const std::string& openIcon);
    void HideTreasure();

    const std::vector<engine::Ref<ShopExpBoxItem>>& BoxCards() const { return boxCards_; }
    int32_t ShownBoxLevel() const { return m_BoxLevel; }
    int32_t InfoLevel() const { return infoLevel; }

    static constexpr double kGlideSeconds = 1.0;
    static constexpr double kGlideDistance = 1000.0;

protected:
    void Update() override;

private:
    void OnOpenShopBox(cfg::E_ShopType type, int32_t count);
    void OnShopBoxLevelUp(int32_t level);
    void OnClosePage(E_UIPageType type);
    void OnShopPageGlide();
    void Listen(bool on);

    int32_t m_BoxLevel = 0;
    int32_t infoLevel = 0;
    bool m_IsUp = false;
    bool listening_ = false;
    double glideStart_ = -1;
    std::vector<engine::Ref<ShopExpBoxItem>> boxCards_;
    ShopBoxPreview normal_;
    ShopBoxPreview super_{{}, {}, false, {}, {}};
    ImageModel treasureClose_;
    ImageModel treasureOpen_;
};
