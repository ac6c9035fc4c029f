#pragma once
// The shop's gear boxes: the box card (ShopExpBoxItem: free daily open of the normal box, open
// for an advert once no free open is left, open for the row's price), one entry of a box's
// contents preview (ShopBoxInfo), the preview of one side (ShopBoxPreview) and the box level
// page (22301) shown after a box level was gained.
//
// An opening takes its cost and grants the box in one step, at the click; the box animation
// over the shop page (TreatureBoxObj, two sounds, 1.65 s) only shows it, so closing the page or
// destroying the card during it loses nothing. The price colour compares what the player holds
// of the row's own currency (the one a purchase spends) with the price.

#include <cstdint>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"

class UIShopPage;

// One entry of a box's contents: the item's icon and "+amount", marked normal or super.
class ShopBoxInfo : public engine::MonoBehaviour {
public:
    ShopBoxInfo() = default;
    ShopBoxInfo(const ShopBoxInfo& other)
        : engine::MonoBehaviour(other),
          ItemBG(other.ItemBG),
          txtAmount(other.txtAmount),
          NormalObj(other.NormalObj),
          SuperObj(other.SuperObj) {}

    engine::Ref<engine::Image> ItemBG;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::GameObject> NormalObj;
    engine::Ref<engine::GameObject> SuperObj;

    void InitBoxInfo(const cfg::ConvertConfig& row, int32_t amount, bool normal);
    // The icon asked for last (tests).
    const std::string& IconPath() const { return iconPath_; }

private:
    std::string iconPath_;
    ImageModel itemBg_;
};

// One side (normal or super) of a contents preview: entries made from a template under a
// parent, reused from one showing to the next.
struct ShopBoxPreview {
    engine::Ref<engine::RectTransform> content;
    engine::Ref<ShopBoxInfo> entryTemplate;
    bool normal = true;
    std::vector<engine::Ref<ShopBoxInfo>> shown;
    std::vector<engine::Ref<ShopBoxInfo>> idle;

    // Shows the first candidate list of the convert row named by the reward's id (its Convert
    // entries); a reward without such a row or candidates leaves the side as it was.
    void Show(const ResSave& reward);
};

class ShopExpBoxItem : public engine::MonoBehaviour {
public:
    // The animation's steps after the click: the two sounds and the end.
    static constexpr double kFirstSound = 0.2;
    static constexpr double kSecondSound = 1.1;
    static constexpr double kOpened = 1.65;

    ShopExpBoxItem() = default;
    ShopExpBoxItem(const ShopExpBoxItem& other)
        : engine::MonoBehaviour(other),
          BoxName(other.BoxName),
          BoxDes(other.BoxDes),
          FreeTimeText(other.FreeTimeText),
          singleCost(other.singleCost),
          BgIcon(other.BgIcon),
          BoxIcon(other.BoxIcon),
          DescBg(other.DescBg),
          AdsBtn(other.AdsBtn),
          FreeBtn(other.FreeBtn),
          SingleBtn(other.SingleBtn) {}

    engine::Ref<engine::Text> BoxName;
    engine::Ref<engine::Text> BoxDes;
    engine::Ref<engine::Text> FreeTimeText;
    engine::Ref<engine::Text> singleCost;
    engine::Ref<engine::Image> BgIcon;
    engine::Ref<engine::Image> BoxIcon;
    engine::Ref<engine::Image> DescBg;
    engine::Ref<UITweenButton> AdsBtn;
    engine::Ref<UITweenButton> FreeBtn;
    engine::Ref<UITweenButton> SingleBtn;

    void ShowShopBox(std::shared_ptr<const cfg::tbl::ShopBoxConfig> row, UIShopPage* page);
    const cfg::tbl::ShopBoxConfig* Row() const { return m_ShopBoxConfig.get(); }
    // Free opens left: 0 for a super box, else the record's count (1 without a record).
    int32_t GetFreeCount() const;
    void RefreshBtnState();
    void SetCurrencyState();

    void OnFreeBtnClick();
    void OnAdsBtnClick();
    void OnSingleBtnClick();
    // Openings whose animation still runs.
    std::size_t RunningOpenings() const { return m_openings.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Opens the box now (the shop system grants it) and starts its animation; false when the
    // box has nothing to give.
    bool Open(const char* buyType);
    void OnAdsWatched(bool success);
    void OnUpdateRewardNextTime();
    void OnItemUpdate(ResSave res);
    void ShowFreeTime();
    void Listen(bool on);

    struct Opening {
        double startedAt = 0;
        int step = 0;
    };

    std::shared_ptr<const cfg::tbl::ShopBoxConfig> m_ShopBoxConfig;
    engine::Ref<UIShopPage> m_shopPage;
    int32_t m_BoxLevel = 0;
    std::vector<Opening> m_openings;
    bool m_ShowTipTime = false;
    bool listening_ = false;
    ImageModel bg_;
    ImageModel icon_;
    ImageModel desc_;
};

// The second box card, of the same role with fewer abilities (the shop page makes
// ShopExpBoxItem): the free button while free opens are left, else the advert button with the
// time to the daily refresh, and the price. A free open uses up one free open and grants the
// box through the shop system in one step, at the click (OpenShopBox is raised then); the box
// animation only shows it, and at its end calls the card's callback with the number of boxes.
// Its advert and buy buttons do nothing.
class ShopBoxItem : public engine::MonoBehaviour {
public:
    ShopBoxItem() = default;
    ShopBoxItem(const ShopBoxItem& other)
        : engine::MonoBehaviour(other),
          BoxName(other.BoxName),
          SafeTip(other.SafeTip),
          BoxDes(other.BoxDes),
          AdsRefreshTimeText(other.AdsRefreshTimeText),
          SingBtnDiamondCountText(other.SingBtnDiamondCountText),
          SingleBtnCountText(other.SingleBtnCountText),
          BgIcon(other.BgIcon),
          ShopIcon(other.ShopIcon),
          BoxIcon(other.BoxIcon),
          SingleBtnKeyIcon(other.SingleBtnKeyIcon),
          AdsBtn(other.AdsBtn),
          FreeBuyBtn(other.FreeBuyBtn),
          SingleBuyBtn(other.SingleBuyBtn),
          FreeBtnRedPoint(other.FreeBtnRedPoint),
          SingleBtnRedPoint(other.SingleBtnRedPoint),
          SingleKeyRootObj(other.SingleKeyRootObj),
          SingleDiamondRootObj(other.SingleDiamondRootObj) {}

    engine::Ref<engine::Text> BoxName;
    engine::Ref<engine::Text> SafeTip;
    engine::Ref<engine::Text> BoxDes;
    engine::Ref<engine::Text> AdsRefreshTimeText;
    engine::Ref<engine::Text> SingBtnDiamondCountText;
    engine::Ref<engine::Text> SingleBtnCountText;
    engine::Ref<engine::Image> BgIcon;
    engine::Ref<engine::Image> ShopIcon;
    engine::Ref<engine::Image> BoxIcon;
    engine::Ref<engine::Image> SingleBtnKeyIcon;
    engine::Ref<UITweenButton> AdsBtn;
    engine::Ref<UITweenButton> FreeBuyBtn;
    engine::Ref<UITweenButton> SingleBuyBtn;
    engine::Ref<engine::GameObject> FreeBtnRedPoint;
    engine::Ref<engine::GameObject> SingleBtnRedPoint;
    engine::Ref<engine::GameObject> SingleKeyRootObj;
    engine::Ref<engine::GameObject> SingleDiamondRootObj;

    void ShowShopBox(std::shared_ptr<const cfg::tbl::ShopBoxConfig> row, UIShopPage* page);
    void RefreshBtnState();
    void OnFreeBtnClick();
    void OnAbsBtnClick() {}
    void OnSingleBuyBtnClick() {}
    void OnFreeAcquireBox(int32_t count);
    void OnSeeAdsAcquireBox(int32_t count);
    bool CanSeeAds() const;
    // The box animation runs.
    bool Opening() const { return openingSince_ >= 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void GetReward(int32_t count, lang::Action<int32_t> callback);
    void ListenTime(bool on);
    void OnItemUpdate(ResSave res);
    void OnUpdateRewardNextTime();

    std::shared_ptr<const cfg::tbl::ShopBoxConfig> m_ShopBoxConfig;
    engine::Ref<UIShopPage> m_shopPage;
    lang::Action<int32_t> OnAcquireBoxEvent;
    int32_t openingCount_ = 0;
    int openingStep_ = 0;
    double openingSince_ = -1;
    bool listeningTime_ = false;
    ImageModel bg_;
    ImageModel icon_;
};

// The box level page (22301): the contents of both boxes at the level it opens with.
class UIShopBoxLevelPage : public UIPageBase<int32_t> {
public:
    UIShopBoxLevelPage() = default;
    UIShopBoxLevelPage(const UIShopBoxLevelPage& other)
        : UIPageBase<int32_t>(other),
          NormalBoxInfoContent(other.NormalBoxInfoContent),
          SuperBoxInfoContent(other.SuperBoxInfoContent),
          ShopBoxInfo(other.ShopBoxInfo),
          txtLevel(other.txtLevel),
          CloseBtn(other.CloseBtn) {}

    engine::Ref<engine::RectTransform> NormalBoxInfoContent;
    engine::Ref<engine::RectTransform> SuperBoxInfoContent;
    engine::Ref<::ShopBoxInfo> ShopBoxInfo;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<UITweenButton> CloseBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_ShopBoxLevelPage; }
    using UIPageBase<int32_t>::OnOpen;
    void OnOpen(const int32_t& level) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void OpenBoxInfo(int32_t level);
    int32_t InfoLevel() const { return infoLevel; }
    const ShopBoxPreview& NormalSide() const { return normal_; }
    const ShopBoxPreview& SuperSide() const { return super_; }

private:
    int32_t infoLevel = 0;
    ShopBoxPreview normal_;
    ShopBoxPreview super_{{}, {}, false, {}, {}};
};
