/*
 * Shows the player's cards in two groups, the carried ones in fixed slots and the others in a
 * sorted list, and lets the player equip, remove or swap them. Each card runs two independent
 * states: an interaction state that decides what a tap does, and a level state that sets its look
 * from the saved progress. A tap goes from the card's state to the page, which keeps the single
 * selected card and moves cards between the lists. List order, slot position, isCarry and
 * carryIndex describe one arrangement and have to change together, along with BonusCardsMgr.
 */
#include "game/ui/BagSelectPage.h"

#include <algorithm>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Motion.h"
#include "engine/tween/MotionBindings.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusCardsMgr.h"
#include "game/ui/CardInfoPanel.h"

namespace {

// Bag cards are the board rows above this id.
constexpr int32_t kLastBoardId = 10;
// The bag shows the price of levels 1 to 9; from level 9 on it reads "Max".
constexpr int32_t kBagLastPricedIndex = 8;

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void SetParentAtZero(CardMono* card, engine::Transform* parent) {
    card->transform()->SetParent(parent, false);
    // Without this the card would keep its old local offset under the new parent.
    card->transform()->SetLocalPosition(engine::Vector3::zero);
}

}  // namespace

// ---- CardSlider ----

void CardSlider::Set(float newValue, float newMax) {
    maxValue = newMax;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. 3 of 10 fills 0.3, 15 of 10 is held at 10 and fills 1, and a maximum of 0 or less
    // gives an empty bar instead of a division by zero.
    value = std::clamp(newValue, 0.F, std::max(0.F, newMax));
    if (fill) fill->SetFillAmount(newMax > 0.F ? value / newMax : 0.F);
}

// ---- the card tables ----

bool BagCardRows::Read(int32_t cardId, BagCardRows& rows) {
    auto& tables = cfg::Tables::Instance();
    rows.card = tables.TblBonusBoard().Inited() ? tables.TblBonusBoard().GetById(cardId) : nullptr;
    const GameSaveData* save = SaveDataModule::GameSave();
    rows.progress = save ? save->GetRes(cfg::E_ResType::BoardCard, cardId) : ResSave(cfg::E_ResType::BoardCard, cardId, 0, 0, -1);
    rows.progress.id = cardId;
    // A card reuses one rows object for each update, so the pointers are cleared before the early
    // return; otherwise an unknown id would keep the level and cost rows of the previous read.
    rows.level = nullptr;
    rows.costs = nullptr;
    if (!rows.card) return false;
    if (tables.TblBonusBoardCardLv().Inited())
        rows.level = tables.TblBonusBoardCardLv().Get(rows.card->Key, rows.progress.lv);
    // Costs are shared by all cards of one rarity, while the level row above belongs to the card's
    // own key and its current level.
    if (tables.TblCardLevelUp().Inited()) rows.costs = tables.TblCardLevelUp().GetOrDefault(rows.card->Rare);
    return true;
}

int32_t BagCardRows::CardCost(int32_t lv) const {
    // Levels count from 1 and the array from 0, so level 1 reads entry 0. A missing cost row or a
    // level outside the array gives -1, which callers have to tell apart from a real price.
    if (!costs || lv < 1 || static_cast<std::size_t>(lv - 1) >= costs->CardCostNum.size()) return -1;
    return costs->CardCostNum[static_cast<std::size_t>(lv - 1)];
}

int32_t BagCardRows::GoldCost(int32_t lv) const {
    if (!costs || lv < 1 || static_cast<std::size_t>(lv - 1) >= costs->GoldCostNum.size()) return -1;
    return costs->GoldCostNum[static_cast<std::size_t>(lv - 1)];
}

// ---- interaction states ----

void NormalState::EnterState(CardMono& card) {
    gcm = &card;
    // The listener only reports the tap; the page decides whether it selects or deselects.
    // ExitState removes it again, which keeps one tap from being reported twice after a change of
    // state.
    if (card.cardButton)
        card.cardButton->onClick().AddListener(lang::Action<>(&card, [&card] {
            if (card.bgspMgr) card.bgspMgr->ClickButton(&card);
        }));
}

void NormalState::ExitState(CardMono& card) {
    if (card.cardButton) card.cardButton->onClick().RemoveAllListeners();
    gcm = nullptr;
}

void SelectState::EnterState(CardMono& card) {
    // The normal tap listener stays active while selected, so a second tap on the card reaches
    // ClickButton as the same card and ends the selection.
    NormalState::EnterState(card);
    // The selected card is drawn above its neighbours, because its enlarged background reaches
    // beyond its own cell; ExitState puts the order back to -1.
    if (card.cardCanvas) card.cardCanvas->SetSortingOrder(1);
    if (card.backImage) {
        auto* rect = static_cast<engine::RectTransform*>(card.backImage->transform());
        rect->SetSizeDelta(showV2);
        rect->SetLocalPosition(engine::Vector3(0.F, -60.F, 0.F));
    }
    card.isOpen = true;
    engine::Transform* t = card.transform();
    const float back = duration;
    // The completion callback stores the shrinking motion in the same handle as the growing one,
    // so ExitState can cancel whichever of the two is running.
    engine::MotionHandle* motion = &_motion;
    _motion = engine::BindToLocalScale(
        std::move(engine::Motion::Create(t->localScale(), engine::Vector3::one * scaleAmount, duration)
                      .WithOnComplete(lang::Action<>(&card, [t, back, motion] {
                          *motion = engine::BindToLocalScale(
                              engine::Motion::Create(t->localScale(), engine::Vector3::one, back), t);
                      }))),
        t);
}

void SelectState::ExitState(CardMono& card) {
    NormalState::ExitState(card);
    // The cancel has to come before the state is destroyed, since the callback writes through a
    // pointer to this state's handle. It also has to precede the scale reset below, which a
    // running motion would overwrite.
    _motion.Cancel();
    card.isOpen = false;
    if (card.cardCanvas) card.cardCanvas->SetSortingOrder(-1);
    if (card.backImage) {
        auto* rect = static_cast<engine::RectTransform*>(card.backImage->transform());
        rect->SetSizeDelta(engine::Vector2::zero);
        rect->SetLocalPosition(engine::Vector3::zero);
    }
    card.transform()->SetLocalScale(engine::Vector3::one);
}

void CantTouchState::EnterState(CardMono& card) {
    // The button stays visible but refuses taps while a swap is pending; ExitState makes it usable
    // again.
    if (card.cardButton) card.cardButton->SetInteractable(false);
}

void CantTouchState::ExitState(CardMono& card) {
    if (card.cardButton) card.cardButton->SetInteractable(true);
}

void SwitchWaitState::EnterState(CardMono& card) {
    gcgm = &card;
    bgsp = card.bgspMgr;
    if (card.cardButton)
        card.cardButton->onClick().AddListener(lang::Action<>(&card, [&card] {
            // isCarry is read at the tap and not on entry, so the page gets the card's current
            // slot number, counted from 1.
            if (card.bgspMgr) card.bgspMgr->SwitchCard(card.isCarry);
        }));
    card.transform()->SetLocalScale(engine::Vector3::one * 0.9F);
}

void SwitchWaitState::UpdateState(CardMono& card) {
    const float dt = engine::Time::deltaTime();
    // The card pulses: its scale changes steadily until kBreath seconds of game time have
    // gathered, then one frame only flips the direction and restarts the count. Multiplying by the
    // frame time keeps the pace independent of the frame rate.
    if (limitTime < kBreath) {
        limitTime += dt;
        const engine::Vector3 s = card.transform()->localScale();
        const float step = speed * dt;
        card.transform()->SetLocalScale(engine::Vector3(s.x + step, s.y + step, s.z + step));
    } else {
        limitTime = 0.F;
        speed = -speed;
    }
}

void SwitchWaitState::ExitState(CardMono& card) {
    if (card.cardButton) card.cardButton->onClick().RemoveAllListeners();
    // The pulse can stop at any size, so the scale is set back explicitly.
    card.transform()->SetLocalScale(engine::Vector3::one);
    gcgm = nullptr;
    bgsp = nullptr;
}

// ---- level states ----

void LockCardState::EnterState(CardMono& card) {
    if (card.lockGameObject) card.lockGameObject->SetActive(true);
    if (card.cardButton) card.cardButton->SetEnabled(false);
    SetShown(card.lvUpImage, false);
    if (card.redPoint) card.redPoint->gameObject()->SetActive(false);
}

void LockCardState::ExitState(CardMono& card) {
    if (card.lockGameObject) card.lockGameObject->SetActive(false);
    if (card.cardButton) card.cardButton->SetEnabled(true);
    SetShown(card.lvUpImage, true);
    if (card.redPoint) card.redPoint->gameObject()->SetActive(true);
}

void CantLvUpState::EnterState(CardMono& card) {
    if (card.lockGameObject) card.lockGameObject->SetActive(false);
    if (card.cardButton) card.cardButton->SetEnabled(true);
    card.canLvUp = false;
    SetShown(card.shardImage, true);
    SetShown(card.lvUpImage, false);
    if (card.sliderNum.fill) card.sliderNum.fill->SetColor(CardColors::kWhite);
}

void LevelUpState::EnterState(CardMono& card) {
    if (card.lockGameObject) card.lockGameObject->SetActive(false);
    if (card.cardButton) card.cardButton->SetEnabled(true);
    card.canLvUp = true;
    SetShown(card.shardImage, false);
    SetShown(card.lvUpImage, true);
    if (card.sliderNum.fill) card.sliderNum.fill->SetColor(CardColors::kYellow);
}

// ---- CardMono ----

CardMono::CardMono(const CardMono& other)
    : engine::MonoBehaviour(other),
      backImage(other.backImage),
      iconImage(other.iconImage),
      shardImage(other.shardImage),
      lvUpImage(other.lvUpImage),
      sliderNum(other.sliderNum),
      cardNumText(other.cardNumText),
      lvText(other.lvText),
      nameText(other.nameText),
      lockText(other.lockText),
      redPoint(other.redPoint),
      cardButton(other.cardButton),
      lockGameObject(other.lockGameObject),
      cardCanvas(other.cardCanvas),
      buttonPanel(other.buttonPanel) {}

void CardMono::UpdateCardInfo(int32_t cardId) {
    // The result is not needed here: for an unknown id rows.card is null, which skips the icon and
    // texts below, while the progress is still filled and drives the count and the level.
    BagCardRows::Read(cardId, rows);
    const int32_t lv = rows.progress.lv;
    if (rows.card) {
        if (iconImage) {
            _icon.Init(iconImage.Get());
            _icon.SetNativeSize(true);
            _icon.SetResPath(rows.card->Icon);
            iconImage->transform()->SetLocalScale(engine::Vector3::one * 1.4F);
        }
        // The background depends on the page's sprite list, so bgspMgr has to be set before this
        // method runs; CreateCard does it in that order.
        if (backImage && bgspMgr) {
            _back.Init(backImage.Get());
            _back.SetResPath(bgspMgr->BackSprite(static_cast<int32_t>(rows.card->Rare)));
        }
        if (nameText) nameText->SetText(LanguageUtil::GetText(rows.card->Name));
        if (lockText) lockText->SetText(LanguageUtil::GetFormatText("Tower_Lock_Tip", rows.card->UnLockNum));
    }
    if (redPoint) {
        redPoint->rootKey = E_RedPoint::Bag_Root;
        redPoint->nodeKey = E_RedPoint::Bag_Item;
        // The card id as child key gives each card its own node under the shared bag item key.
        redPoint->childKey = cardId;
        redPoint->Bind();
    }
    // Level 3 gives k = 2 and so the price of level 3. A locked card at level 0 is clamped to k =
    // 0 and shows the price of level 1, and level 9 or more ends at k = 8, the "Max" case. A
    // missing price (-1) counts as 0.
    const int32_t k = std::clamp(lv - 1, 0, kBagLastPricedIndex);
    const int32_t need = std::max(0, rows.CardCost(k + 1));
    if (k < kBagLastPricedIndex) {
        sliderNum.Set(static_cast<float>(rows.progress.count), static_cast<float>(need));
        if (cardNumText) cardNumText->SetText(std::to_string(rows.progress.count) + "/" + std::to_string(need));
    } else {
        sliderNum.Set(static_cast<float>(need), static_cast<float>(need));
        // Set leaves the bar empty when the price is 0, so the full bar is forced here.
        if (sliderNum.fill) sliderNum.fill->SetFillAmount(1.F);
        if (cardNumText) cardNumText->SetText("Max");
    }
    if (lvText) lvText->SetText("Lv." + std::to_string(lv));
    if (lv < 1)
        SetLevelState(std::make_unique<LockCardState>());
    else if (rows.progress.count < 1 || rows.progress.count < need)
        SetLevelState(std::make_unique<CantLvUpState>());
    else
        SetLevelState(std::make_unique<LevelUpState>());
}

void CardMono::SetLevelState(std::unique_ptr<ICardState> state) {
    // The level state is replaced without leaving the previous one: each entry sets all it
    // touches.
    _lvState = std::move(state);
    _lvState->EnterState(*this);
}

void CardMono::ChangeState(std::unique_ptr<ICardState> state) {
    // The old state leaves before the new one enters, because leaving removes all listeners of the
    // button and would take the new state's listener with them.
    if (_state) _state->ExitState(*this);
    _state = std::move(state);
    if (_state) _state->EnterState(*this);
}

int32_t CardMono::CompareTo(const CardMono& other) const {
    // A negative result puts this card first: higher levels lead, and equal levels go by the
    // smaller UnLockNum. A card without a table row counts as 0 there.
    if (rows.progress.lv != other.rows.progress.lv) return rows.progress.lv > other.rows.progress.lv ? -1 : 1;
    const int32_t mine = rows.card ? rows.card->UnLockNum : 0;
    const int32_t theirs = other.rows.card ? other.rows.card->UnLockNum : 0;
    if (mine != theirs) return mine < theirs ? -1 : 1;
    return 0;
}

void CardMono::Update() {
    if (_state) _state->UpdateState(*this);
}

void CardMono::OnEnable() {
    // Each enabling starts from the normal state. A state left from before is exited first, so its
    // listener is not added a second time.
    ChangeState(std::make_unique<NormalState>());
}

// ---- BagSelectPage ----

BagSelectPage::BagSelectPage(const BagSelectPage& other)
    : UIPageBase<>(other),
      slotTransforms(other.slotTransforms),
      slotImageBack(other.slotImageBack),
      otherCardFaTrans(other.otherCardFaTrans),
      cardTemplate(other.cardTemplate),
      backSpArray(other.backSpArray),
      buttonHomeTrans(other.buttonHomeTrans),
      buttonPanelTrans(other.buttonPanelTrans),
      contentTrans(other.contentTrans),
      desButton(other.desButton),
      useButton(other.useButton),
      useButtonText(other.useButtonText) {}

const std::string& BagSelectPage::BackSprite(int32_t rare) const {
    static const std::string none;
    // The method returns a reference, so the result for a rarity outside the list is a static
    // string that outlives the call.
    return rare >= 0 && rare < static_cast<int32_t>(backSpArray.size()) ? backSpArray[static_cast<std::size_t>(rare)]
                                                                          : none;
}

void BagSelectPage::OnOpen() {
    UpDateBagCard();
    // The flag keeps a page opened again without a close from subscribing twice.
    if (!_listening) {
        KorvoEventSystem::On(E_CustomEvent::playerGearLevelUpEvent,
                             lang::Action<ResSave>(this, &BagSelectPage::ListenGetCard));
        _listening = true;
    }
}

void BagSelectPage::OnClose() {
    ClearCardBag();
    if (_listening) {
        KorvoEventSystem::Off(E_CustomEvent::playerGearLevelUpEvent,
                              lang::Action<ResSave>(this, &BagSelectPage::ListenGetCard));
        _listening = false;
    }
}

void BagSelectPage::OnDestroy() {
    // Covers a page destroyed without OnClose; after a normal close the flag is already false and
    // nothing happens.
    if (_listening) {
        KorvoEventSystem::Off(E_CustomEvent::playerGearLevelUpEvent,
                              lang::Action<ResSave>(this, &BagSelectPage::ListenGetCard));
        _listening = false;
    }
}

void BagSelectPage::UpDateBagCard() {
    ClearCardBag();
    const BonusCardsMgr& cards = BonusCardsMgr::Instance();
    // Both lists are rebuilt from BonusCardsMgr, so changes made elsewhere while the page was
    // closed show up on the next opening.
    CreateCardByList(cards.GetList(true), true);
    CreateCardByList(cards.GetList(false), false);
    UpDateSlotGrid();
    SortOtherCard();
}

void BagSelectPage::ClearCardBag() {
    // The button panel is shared and may sit inside the selected card. It is moved home first, or
    // it would be destroyed together with that card.
    if (buttonPanelTrans && buttonHomeTrans) buttonPanelTrans->SetParent(buttonHomeTrans.Get(), false);
    for (CardMono* card : cardListCarry)
        engine::Object::Destroy(card->gameObject());
    for (CardMono* card : cardListOther)
        engine::Object::Destroy(card->gameObject());
    cardListCarry.clear();
    cardListOther.clear();
    // The dictionary and gcgmNow point at the destroyed cards too, so they are emptied with the
    // lists.
    cardMonoDic.clear();
    carryIndex = 0;
    gcgmNow = nullptr;
    _swapMode = false;
}

void BagSelectPage::CreateCardByList(const std::vector<int32_t>& ids, bool isCarry) {
    const auto& boards = cfg::Tables::Instance().TblBonusBoard();
    for (int32_t id : ids) {
        const auto row = boards.Inited() ? boards.GetById(id) : nullptr;
        if (!row || row->Id <= kLastBoardId) continue;
        // Carried ids beyond the last slot get no card at all; they do not move to the other list.
        if (isCarry && carryIndex >= kSlotCount) continue;
        CardMono* card = CreateCard(id);
        if (!card) continue;
        if (isCarry) {
            cardListCarry.push_back(card);
            // The slot index counts from 0 and isCarry from 1, so that 0 can mean "not carried".
            // The first card goes to slot 0 with isCarry 1.
            PlaceInSlot(card, carryIndex);
            card->isCarry = carryIndex + 1;
            carryIndex += 1;
        } else {
            cardListOther.push_back(card);
            card->transform()->SetParent(otherCardFaTrans.Get(), false);
            card->transform()->SetLocalScale(engine::Vector3::one);
            card->isCarry = 0;
        }
    }
}

CardMono* BagSelectPage::CreateCard(int32_t cardId) {
    if (!cardTemplate) return nullptr;
    engine::GameObject* go = engine::Object::Instantiate(cardTemplate.Get());
    go->SetName("Card" + std::to_string(cardId));
    go->SetActive(true);
    CardMono* card = go->GetComponent<CardMono>();
    // A template without the card component gives no usable card, so the new object is destroyed
    // instead of staying in the scene.
    if (!card) {
        engine::Object::Destroy(go);
        return nullptr;
    }
    card->bgspMgr = this;
    card->UpdateCardInfo(cardId);
    cardMonoDic[cardId] = card;
    return card;
}

void BagSelectPage::PlaceInSlot(CardMono* card, int32_t slotIndex) {
    if (slotIndex < 0 || slotIndex >= kSlotCount || !slotTransforms[static_cast<std::size_t>(slotIndex)]) return;
    SetParentAtZero(card, slotTransforms[static_cast<std::size_t>(slotIndex)].Get());
}

void BagSelectPage::UpDateSlotGrid() {
    // All empty-slot images are turned on first, then those under cards off. Counting from the
    // front is enough because carried cards fill the slots without gaps: with two carried, images
    // 0 and 1 go off.
    for (const auto& image : slotImageBack)
        if (image) image->SetEnabled(true);
    const std::size_t n = std::min(cardListCarry.size(), slotImageBack.size());
    for (std::size_t i = 0; i < n; ++i)
        if (slotImageBack[i]) slotImageBack[i]->SetEnabled(false);
}

void BagSelectPage::SortOtherCard() {
    // The stable sort keeps cards that compare equal in their previous order, so they do not jump
    // around between two sorts.
    std::stable_sort(cardListOther.begin(), cardListOther.end(),
                     [](const CardMono* a, const CardMono* b) { return a->CompareTo(*b) < 0; });
    // The sibling order is brought in line with the list, since SwitchCard later uses a card's
    // sibling index as its place in the list.
    for (std::size_t i = 0; i < cardListOther.size(); ++i)
        cardListOther[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
}

void BagSelectPage::ClickButton(CardMono* card) {
    if (gcgmNow) {
        // The comparison is made before RecoveryButton, which clears gcgmNow. A tap on the
        // selected card only deselects it, also during a pending swap; a tap on another card goes
        // on to select that one.
        const bool same = gcgmNow == card;
        RecoveryButton();
        if (same) return;
    }
    if (!card) return;
    gcgmNow = card;
    if (desButton) desButton->onClick().AddListener(lang::Action<>(this, &BagSelectPage::OpenDesPanel));
    if (useButton) {
        useButton->onClick().AddListener(lang::Action<>(this, &BagSelectPage::UpOrDown));
        // UpOrDown turns this button off for a swap, so each new selection has to turn it on
        // again.
        useButton->SetInteractable(true);
    }
    if (buttonPanelTrans && card->buttonPanel) {
        buttonPanelTrans->SetParent(card->buttonPanel.Get(), false);
        buttonPanelTrans->SetLocalPosition(engine::Vector3::zero);
    }
    if (useButtonText) useButtonText->SetText(LanguageUtil::GetText(card->isCarry == 0 ? "Card_Use" : "Card_Down"));
    card->ChangeState(std::make_unique<SelectState>());
}

void BagSelectPage::RecoveryButton() {
    // Returning each card to the normal state also ends a pending swap, as it stops the pulsing
    // and unblocks the other cards.
    for (auto& [id, card] : cardMonoDic)
        card->ChangeState(std::make_unique<NormalState>());
    if (gcgmNow) gcgmNow->ChangeState(std::make_unique<NormalState>());
    if (buttonPanelTrans && buttonHomeTrans) {
        buttonPanelTrans->SetParent(buttonHomeTrans.Get(), false);
        buttonPanelTrans->SetLocalPosition(engine::Vector3::zero);
    }
    if (desButton) desButton->onClick().RemoveAllListeners();
    if (useButton) useButton->onClick().RemoveAllListeners();
    gcgmNow = nullptr;
    _swapMode = false;
}

void BagSelectPage::OpenDesPanel() {
    CardMono* card = gcgmNow;
    if (!card) return;
    if (UIModule* ui = UIModule::Instance())
        ui->OpenPageWithBlock(E_UIPageType::UI_CardInfoPage, true, card->CardId(), engine::Ref<CardMono>(card),
                              engine::Ref<BagSelectPage>(this))
            .Forget();
    // The info page gets its own references to the card and this page, so the selection can end
    // without waiting for it to open.
    RecoveryButton();
}

void BagSelectPage::UpOrDown() {
    CardMono* card = gcgmNow;
    if (!card) return;
    // A free slot, or a card that is already carried, settles the tap at once. Only full slots
    // with an uncarried card lead to the swap below, where the selection stays until a carried
    // card is tapped.
    if (static_cast<int32_t>(cardListCarry.size()) < kSlotCount || card->isCarry != 0) {
        if (card->isCarry != 0)
            DownCard(card);
        else
            EquipCard(card);
        // The button panel goes home from the moved card first, and the layout is rebuilt last,
        // when the cards have their final parents.
        RecoveryButton();
        UpDateSlotGrid();
        UpDateLayout();
        return;
    }
    _swapMode = true;
    if (useButton) useButton->SetInteractable(false);
    for (CardMono* other : cardListOther)
        if (other != card) other->ChangeState(std::make_unique<CantTouchState>());
    // From here a tap on a carried card calls SwitchCard with its slot number instead of selecting
    // it.
    for (CardMono* carried : cardListCarry)
        carried->ChangeState(std::make_unique<SwitchWaitState>());
    if (contentTrans) {
        const engine::Vector3 p = contentTrans->position();
        contentTrans->SetPosition(engine::Vector3(p.x, kSwapContentY, p.z));
    }
}

void BagSelectPage::EquipCard(CardMono* card) {
    cardListCarry.push_back(card);
    std::erase(cardListOther, card);
    BonusCardsMgr::Instance().EquipCard(card->CardId());
    // carryIndex is the first free slot. With two cards carried it is 2, so the new card goes to
    // slot 2, gets isCarry 3 and leaves carryIndex at 3.
    PlaceInSlot(card, carryIndex);
    card->isCarry = carryIndex + 1;
    carryIndex += 1;
}

void BagSelectPage::DownCard(CardMono* card) {
    // The slot is read before isCarry is reset below, as it tells where the gap begins.
    const int32_t from = card->isCarry - 1;
    card->transform()->SetParent(otherCardFaTrans.Get(), false);
    std::erase(cardListCarry, card);
    cardListOther.push_back(card);
    BonusCardsMgr::Instance().DownCard(card->CardId());
    // The cards behind the gap move up one slot. With A, B, C carried and B removed, the loop
    // starts at index 1, where C now stands: it goes to slot 1 and its isCarry falls from 3 to 2.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, from)); i < cardListCarry.size(); ++i) {
        PlaceInSlot(cardListCarry[i], static_cast<int32_t>(i));
        cardListCarry[i]->isCarry -= 1;
    }
    card->isCarry = 0;
    carryIndex -= 1;
    SortOtherCard();
}

void BagSelectPage::SwitchCard(int32_t slot) {
    CardMono* fresh = gcgmNow;
    if (!fresh || slot < 1 || slot > static_cast<int32_t>(cardListCarry.size())) return;
    CardMono* old = cardListCarry[static_cast<std::size_t>(slot - 1)];
    // The new card takes over the old one's number. With A, B, C carried and slot 2 tapped, the
    // selected X gets isCarry 2 and is inserted at index 1, giving A, X, C; the other numbers and
    // carryIndex stay as they are.
    fresh->isCarry = old->isCarry;
    old->isCarry = 0;
    std::erase(cardListOther, fresh);
    std::erase(cardListCarry, old);
    cardListCarry.insert(cardListCarry.begin() + (fresh->isCarry - 1), fresh);
    old->transform()->SetParent(otherCardFaTrans.Get(), false);
    // The card taken out goes before the first other card with a higher id, or to the end when
    // there is none.
    const auto at = std::find_if(cardListOther.begin(), cardListOther.end(),
                                 [old](const CardMono* c) { return c->CardId() > old->CardId(); });
    if (at == cardListOther.end()) {
        cardListOther.push_back(old);
        old->transform()->SetAsLastSibling();
    } else {
        // The old card is already a child here, so giving it this index pushes the found card one
        // place back, matching the insertion into the list.
        const int32_t sibling = (*at)->transform()->GetSiblingIndex();
        cardListOther.insert(at, old);
        old->transform()->SetSiblingIndex(sibling);
    }
    PlaceInSlot(fresh, fresh->isCarry - 1);
    BonusCardsMgr::Instance().EquipCard(fresh->CardId());
    BonusCardsMgr::Instance().DownCard(old->CardId());
    // Ends the swap: the selection is cleared and the cards take normal taps again.
    RecoveryButton();
}

void BagSelectPage::UpDateLayout() {
    engine::Transform* t = otherCardFaTrans.Get();
    // Rebuilds the card container and up to two parents above it, innermost first, so that each
    // parent measures children that already have their new size.
    for (int i = 0; i < 3 && t; ++i, t = t->parent())
        if (t->isRectTransform()) engine::LayoutGroup::ForceRebuildLayoutImmediate(static_cast<engine::RectTransform*>(t));
}

void BagSelectPage::ListenGetCard(ResSave res) {
    const auto it = cardMonoDic.find(res.id);
    // Only the id of the event is used; the card reads its progress again from the save record. An
    // id without a card on the page is ignored.
    if (it != cardMonoDic.end()) it->second->UpdateCardInfo(res.id);
}
