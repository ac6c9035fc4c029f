#pragma once
// The card bag page (UI_GameMode_GearBagMenu, 10202): eight carry slots above a grid of the
// other bag cards; a card is selected by a click, then used (carried), taken off, swapped
// with a carried card when eight are carried, or opened in the details page (CardInfoPanel).
//
//   CardMono    one card view: its picture, level, copies against the next level's price,
//               lock, badge; driven by an interaction state and a level state;
//   ICardState  the states: NormalState, SelectState, CantTouchState, SwitchWaitState
//               (interaction), LockCardState, CantLvUpState, LevelUpState (level).
//
// Page order and record order part at a swap: on the page the new card takes the old card's
// slot, in the record (BonusCardsMgr) the new id is appended to the carried list, so the next
// opening lays it into the last slot. Bag cards are the board rows with an id above 10.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ResSave.h"
#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/MotionHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/RedPointUIItem.h"

class BagSelectPage;
class CardMono;

namespace CardColors {
inline const engine::Color kYellow(1.F, 235.F / 255.F, 4.F / 255.F, 1.F);
inline const engine::Color kWhite(1.F, 1.F, 1.F, 1.F);
}  // namespace CardColors

// The card's progress bar: a filled image with a maximum and a value.
struct CardSlider {
    engine::Ref<engine::Image> fill;
    float maxValue = 1.F;
    float value = 0.F;
    void Set(float newValue, float newMax);
};

class ICardState {
public:
    virtual ~ICardState() = default;
    virtual void EnterState(CardMono& card) = 0;
    virtual void UpdateState(CardMono& card) = 0;
    virtual void ExitState(CardMono& card) = 0;
};

class NormalState : public ICardState {
public:
    void EnterState(CardMono& card) override;
    void UpdateState(CardMono&) override {}
    void ExitState(CardMono& card) override;

protected:
    CardMono* gcm = nullptr;
};

class SelectState : public NormalState {
public:
    engine::Vector2 showV2{0.F, 120.F};
    float scaleAmount = 1.06F;
    float duration = 0.1F;

    void EnterState(CardMono& card) override;
    void ExitState(CardMono& card) override;

private:
    engine::MotionHandle _motion;
};

class CantTouchState : public ICardState {
public:
    void EnterState(CardMono& card) override;
    void UpdateState(CardMono&) override {}
    void ExitState(CardMono& card) override;
};

class SwitchWaitState : public ICardState {
public:
    float speed = 0.3F;
    float limitTime = 0.F;
    static constexpr float kBreath = 0.3F;

    void EnterState(CardMono& card) override;
    void UpdateState(CardMono& card) override;
    void ExitState(CardMono& card) override;

private:
    CardMono* gcgm = nullptr;
    BagSelectPage* bgsp = nullptr;
};

class LockCardState : public ICardState {
public:
    void EnterState(CardMono& card) override;
    void UpdateState(CardMono&) override {}
    void ExitState(CardMono& card) override;
};

class CantLvUpState : public ICardState {
public:
    void EnterState(CardMono& card) override;
    void UpdateState(CardMono&) override {}
    void ExitState(CardMono&) override {}
};

class LevelUpState : public ICardState {
public:
    void EnterState(CardMono& card) override;
    void UpdateState(CardMono&) override {}
    void ExitState(CardMono&) override {}
};

// The card tables a bag card reads: its board row, its level row, the costs of its rarity.
struct BagCardRows {
    std::shared_ptr<const cfg::BonusBoardConfig> card;
    std::shared_ptr<const cfg::BonusBoardCardLvConfig> level;
    std::shared_ptr<const cfg::TblCardLevelUpConfig> costs;
    ResSave progress;
    // The board row, the player's progress, the level row of that level (null beyond the
    // table) and the costs of the rarity (null without a row); false without a board row.
    static bool Read(int32_t cardId, BagCardRows& rows);
    // Copies and coins for the level after `lv` (element lv - 1), or -1 beyond the tables.
    int32_t CardCost(int32_t lv) const;
    int32_t GoldCost(int32_t lv) const;
};

class CardMono : public engine::MonoBehaviour {
public:
    CardMono() = default;
    CardMono(const CardMono& other);

    // Authored.
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> shardImage;
    engine::Ref<engine::Image> lvUpImage;
    CardSlider sliderNum;
    engine::Ref<engine::Text> cardNumText;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> lockText;
    engine::Ref<RedPointUIItem> redPoint;
    engine::Ref<engine::Button> cardButton;
    engine::Ref<engine::GameObject> lockGameObject;
    engine::Ref<engine::Canvas> cardCanvas;
    engine::Ref<engine::Transform> buttonPanel;

    // Run-time.
    BagSelectPage* bgspMgr = nullptr;
    BagCardRows rows;
    int32_t isCarry = 0;
    bool isOpen = false;
    bool canLvUp = false;

    void Init(int32_t cardId) { UpdateCardInfo(cardId); }
    void UpdateCardInfo(int32_t cardId);
    void ChangeState(std::unique_ptr<ICardState> state);
    // Higher level first, then lower UnLockNum; equal in both: 0.
    int32_t CompareTo(const CardMono& other) const;

    int32_t CardId() const { return rows.progress.id; }
    const ResSave& cardRes() const { return rows.progress; }
    ICardState* currentCardState() const { return _state.get(); }
    ICardState* currentCardLvState() const { return _lvState.get(); }

protected:
    void Update() override;
    void OnEnable() override;

private:
    void SetLevelState(std::unique_ptr<ICardState> state);

    std::unique_ptr<ICardState> _state;
    std::unique_ptr<ICardState> _lvState;
    ImageModel _icon;
    ImageModel _back;
};

class BagSelectPage : public UIPageBase<> {
public:
    static constexpr int32_t kSlotCount = 8;
    // The scrolled content's world height in swap mode (the carried slots in view).
    static constexpr float kSwapContentY = 1405.47F;

    BagSelectPage() = default;
    BagSelectPage(const BagSelectPage& other);

    // Authored.
    std::array<engine::Ref<engine::Transform>, kSlotCount> slotTransforms;
    std::vector<engine::Ref<engine::Image>> slotImageBack;
    engine::Ref<engine::Transform> otherCardFaTrans;
    engine::Ref<engine::GameObject> cardTemplate;
    // Card backgrounds by rarity (E_Rare), as sprite addresses.
    std::array<std::string, 4> backSpArray;
    engine::Ref<engine::Transform> buttonHomeTrans;
    engine::Ref<engine::Transform> buttonPanelTrans;
    engine::Ref<engine::Transform> contentTrans;
    engine::Ref<engine::Button> desButton;
    engine::Ref<engine::Button> useButton;
    engine::Ref<engine::Text> useButtonText;

    // Run-time.
    std::map<int32_t, CardMono*> cardMonoDic;
    std::vector<CardMono*> cardListCarry;
    std::vector<CardMono*> cardListOther;
    int32_t carryIndex = 0;
    CardMono* gcgmNow = nullptr;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_GearBagMenu; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void UpDateBagCard();
    void ClearCardBag();
    void CreateCardByList(const std::vector<int32_t>& ids, bool isCarry);
    CardMono* CreateCard(int32_t cardId);
    void UpDateSlotGrid();
    void SortOtherCard();
    void ClickButton(CardMono* card);
    void RecoveryButton();
    void OpenDesPanel();
    void UpOrDown();
    void EquipCard(CardMono* card);
    void DownCard(CardMono* card);
    void SwitchCard(int32_t slot);
    void UpDateLayout();
    void ListenGetCard(ResSave res);

    // The sprite address of a rarity's background ("" beyond the array).
    const std::string& BackSprite(int32_t rare) const;
    // True while eight are carried and a card waits to be swapped in.
    bool InSwapMode() const { return _swapMode; }

protected:
    void OnDestroy() override;

private:
    void PlaceInSlot(CardMono* card, int32_t slotIndex);
    bool _listening = false;
    bool _swapMode = false;
};
