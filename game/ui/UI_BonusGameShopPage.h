#pragma once
// The board game's shop page (UI_BonusGameShop, 30100), under the map during the shop phase:
// a row of offers, each a board the player drags onto a free cell to buy it; buttons that
// refresh the offers (for gold, or for an advert on a boss wave), make every offer free for an
// advert, buy an extra ball, and start the battle; and the sell bin that takes boards dragged
// off the map. On a boss wave the last offer is an advert offer: a board the player has not
// unlocked, placed for watching an advert instead of gold.
//
//   BonusUIBoard         the picture of an offered board (background, icon, picks)
//   BonusGameShopItem    one offer: its price, discount badge, advert marker and the drag
//   BonusCheckRecycleUI  the sell bin, a drop target of the board drag hub
//   UI_BonusGameShopPage the page; its five virtual operations are the derived shops' hooks
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusMap.h"
#include "game/ui/UI_TemplatePage.h"

// The picture of a board: an offer's, and the overlay's picture of the board being dragged.
class BonusUIBoard : public engine::MonoBehaviour, public IBonusBoardPicture {
public:
    BonusUIBoard() = default;
    BonusUIBoard(const BonusUIBoard& other)
        : engine::MonoBehaviour(other), bg(other.bg), icon(other.icon), pickParent(other.pickParent) {}

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    // One child per side (up, right, down, left), shown where the board carries a pick.
    engine::Ref<engine::Transform> pickParent;

    void Init(const BonusBoardParam& param) override;
    // What the pictures show (read by tests and the template page).
    const std::string& BgShown() const { return _bgPath; }
    const std::string& IconShown() const { return _iconPath; }

private:
    ImageModel _bgModel;
    ImageModel _iconModel;
    std::string _bgPath;
    std::string _iconPath;
};

class BonusGameShopItem : public engine::MonoBehaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
public:
    static inline const std::string kAdPlaceEvent = "BoinginGame";
    static inline const std::string kAdTapEvent = "BonusGameShopItem";
    // The click block held while an offer is dragged (one drag at a time).
    static inline const std::string kDragBlockReason = "BonusGameShopItem_Drag";

    BonusGameShopItem() = default;
    BonusGameShopItem(const BonusGameShopItem& other)
        : engine::MonoBehaviour(other),
          objItem(other.objItem),
          board(other.board),
          goldCost(other.goldCost),
          objDiscount(other.objDiscount),
          textDiscount(other.textDiscount),
          adTag(other.adTag) {}

    engine::Ref<engine::GameObject> objItem;
    engine::Ref<BonusUIBoard> board;
    // The price label (its object is hidden for an advert offer).
    engine::Ref<engine::Text> goldCost;
    engine::Ref<engine::GameObject> objDiscount;
    engine::Ref<engine::Text> textDiscount;
    engine::Ref<engine::GameObject> adTag;

    // The run's offer at `index`.
    void Init(int32_t index);
    // A board the player has not unlocked, for an advert (the run's offer when every board
    // is unlocked); nothing in the hole-digging mode.
    void InitAd(int32_t index);
    void Clear();
    void RefreshCost();

    // ceil(Cost × level × factor); the factor is 1 for an advert offer, else the card
    // discount × the offer's own factor.
    int32_t Cost() const;
    float CostScale() const;
    void SetCostScale(float value);
    bool IsAd() const { return _isAd; }
    void SetIsAd(bool value);
    bool Inited() const { return inited; }
    const DragBoardEventParam& Param() const { return _bonusBoardParam; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    // A drag cut short (the page closed under the finger) gives back its click block and
    // pointer.
    void OnDisable() override;

private:
    void Show(bool shown);
    void SetBoard(BonusBoardParam param, bool isAd);
    void OnPlaceAdClosed(bool success);
    void OnTapAdClosed(bool success);

    DragBoardEventParam _bonusBoardParam;
    bool inited = false;
    float _costScale = 1.0F;
    bool _isAd = false;
    bool _dragging = false;
    // Where an advert offer was dropped, while its advert plays.
    engine::Vector2Int _adDropLoc;
};

// The sell bin: takes every board from the map dropped inside it (the map sells it).
class BonusCheckRecycleUI : public engine::MonoBehaviour,
                            public IGameDragEvent<DragBoardEventParam>,
                            public IBonusSellBin {
public:
    BonusCheckRecycleUI() = default;
    BonusCheckRecycleUI(const BonusCheckRecycleUI& other) : engine::MonoBehaviour(other) {}

    engine::Rect AABB() const override;
    void OnDragStart(DragBoardEventParam info) override;
    void OnDragEnd(DragBoardEventParam info) override;
    void OnPointEnter(DragBoardEventParam info) override;
    void OnPointExit(DragBoardEventParam info) override;
    bool OnDragClick(DragBoardEventParam) override { return true; }

    // Whether a board from the map is over the bin (the bin is drawn larger).
    bool Highlighted() const { return _highlighted; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHighlight(bool on);

    mutable bool _hasAabb = false;
    mutable engine::Rect _aabb;
    bool _highlighted = false;
    GameDragEventMgr<DragBoardEventParam>* _hub = nullptr;
};

class UI_BonusGameShopPage : public UIPageBase<> {
public:
    static inline const std::string kRefreshAdEvent = "RefreshinGame";
    static inline const std::string kAllFreeAdEvent = "FreeAll";
    static inline const std::string kBuyBallAdEvent = "AddBoddy";
    static inline const std::string kNotEnoughGoldKey = "Tips_GameNotEnoughGold";
    static inline const std::string kNoDamageKey = "Other_4";
    static constexpr float kTipSeconds = 3.0F;

    UI_BonusGameShopPage() = default;
    UI_BonusGameShopPage(const UI_BonusGameShopPage& other)
        : UIPageBase<>(other),
          gameShopItems(other.gameShopItems),
          refreshCost(other.refreshCost),
          refreshCostObj(other.refreshCostObj),
          refreshAdTag(other.refreshAdTag),
          btnRefresh(other.btnRefresh),
          btnAllFree(other.btnAllFree),
          btnBuyBall(other.btnBuyBall),
          btnStartBattle(other.btnStartBattle),
          _allFreeCount(other._allFreeCount) {}

    std::vector<engine::Ref<BonusGameShopItem>> gameShopItems;
    engine::Ref<engine::Text> refreshCost;
    engine::Ref<engine::GameObject> refreshCostObj;
    engine::Ref<engine::GameObject> refreshAdTag;
    engine::Ref<engine::Button> btnRefresh;
    engine::Ref<engine::Button> btnAllFree;
    engine::Ref<engine::Button> btnBuyBall;
    engine::Ref<engine::Button> btnStartBattle;

    E_UIPageType PageType() const override { return E_UIPageType::UI_BonusGameShop; }
    void OnOpen() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override {}

    int32_t AllFreeCount() const { return _allFreeCount; }
    void SetAllFreeCount(int32_t value) {
        _allFreeCount = value;
        RefreshButton();
    }
    void RefreshShopItem();
    void RefreshShop();
    void OnRefreshShopCost(E_CustomEvent::BonusChooseRow choice);
    void OnClickAllFree();
    void CloseBuyBallBtn();

    virtual void RefreshButton();
    virtual void RefreshBtnBuyBall() {}
    virtual void OnClickBuyBall();
    virtual void OnClickRefreshShop();
    virtual void OnClickStartBattle();

    // The current wave of the running loop is a boss wave.
    static bool RefreshNeedAd();

private:
    void Bind(bool on);
    void OnAllFreeAdClosed(bool success);
    void OnRefreshAdClosed(bool success);
    void OnBuyBallAdClosed(bool success);
    void AddBall();

    int32_t _allFreeCount = 1;
    bool _listening = false;
};
