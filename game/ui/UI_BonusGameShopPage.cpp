/*
 * Deals board offers into the shop's slots, prices them, and lets the player drag one onto the
 * grid for gold or after an advert. The page fills the slots from the run data first and then
 * chooses its buttons from the state of those slots. A slot's drag runs through the shared drag
 * hub, which returns the drop target. A placed offer empties its slot and emits
 * BonusRefreshGameShopButton, which brings control back to the page. The sell bin listens to the
 * same hub but reacts only to boards dragged from the grid.
 */
#include "game/ui/UI_BonusGameShopPage.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/PointerEventData.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/Bonus_GameData.h"
#include "game/teach/TeachModule.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/PageLayout.h"
#include "game/ui/TestBall.h"
#include "library/RandomSource.h"

namespace {

using Korvo::Engine::GameObjUitl;
using DragHub = GameDragEventMgr<DragBoardEventParam>;

bool FirstGuidePending() {
    return TeachSaveData::NotComplete(Korvo::Script::TeachModule::GetState(1));
}

bool InHoleDigging() {
    const World* world = World::Current();
    return world && world->CurGameMode() &&
           world->CurGameMode()->GameModeType() == EGameModeType::HoleDigging;
}

std::string Percent(float factor) {
    // Rounds to the nearest whole percent instead of cutting off: a factor of 0.6667 shows as 67%,
    // not 66%.
    return std::to_string(static_cast<int32_t>(std::lround(factor * 100.0F))) + "%";
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    GameObjUitl::SetObjActive(object.Get(), active);
}
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    // The null check must come before gameObject(), since an unassigned component has no object to
    // ask for.
    if (C* c = component.Get()) GameObjUitl::SetObjActive(c->gameObject(), active);
}

}  // namespace

// ---- the board picture ----

void BonusUIBoard::Init(const BonusBoardParam& param) {
    // A param without a config row stands for an empty offer: both paths become empty and no field
    // of the row is read.
    _bgPath = param.config ? param.BgPath() : std::string();
    _iconPath = param.config ? param.config->Icon : std::string();
    if (engine::Image* image = bg.Get()) {
        _bgModel.Init(image);
        _bgModel.SetResPath(_bgPath);
    }
    if (engine::Image* image = icon.Get()) {
        // A board without an icon hides the image, so a slot used again does not keep showing the
        // icon of its previous board.
        GameObjUitl::SetObjActive(image->gameObject(), !_iconPath.empty());
        _iconModel.Init(image);
        if (!_iconPath.empty()) _iconModel.SetResPath(_iconPath);
    }
    if (engine::Transform* picks = pickParent.Get()) {
        // The smaller of four and the child count limits the loop, so a picture with three pick
        // children reads only pick[0] to pick[2].
        const int32_t count = std::min<int32_t>(4, picks->childCount());
        for (int32_t i = 0; i < count; ++i)
            picks->GetChild(i)->gameObject()->SetActive(param.pick[static_cast<std::size_t>(i)]);
    }
}

// ---- one offer ----

void BonusGameShopItem::SetBoard(BonusBoardParam param, bool isAd) {
    // The slot holds its own param object from here on, so the board pointer is non-null after
    // SetBoard even when its config is null. Init relies on this when it tests the config.
    _bonusBoardParam.board = std::make_shared<BonusBoardParam>(std::move(param));
    // Marks the drag as coming from the shop. The sell bin ignores such drags, so an offer that
    // was never bought cannot light it up.
    _bonusBoardParam.FromGrid = false;
    if (BonusUIBoard* view = board.Get()) view->Init(*_bonusBoardParam.board);
    // The advert flag and the slot's own scale must both be set before RefreshCost, because
    // CostScale reads them. Resetting the scale to 1 also ends a free price left from the previous
    // offer.
    _isAd = isAd;
    SetActive(adTag, isAd);
    _costScale = 1.0F;
    RefreshCost();
    Show(true);
    inited = true;
}

void BonusGameShopItem::Init(int32_t index) {
    const Bonus_GameData* data = Bonus_GameData::Instance();
    SetBoard(data ? data->GetShopParam(index) : BonusBoardParam(), false);
    // With no run data or no row for this slot, the empty board has been set only to be hidden
    // again, and the slot stays closed to drags and taps.
    if (!_bonusBoardParam.board->config) Clear();
}

// Fills the slot with a random board the player has not unlocked yet, offered for an advert. In
// the hole digging mode the slot keeps what it already had.
void BonusGameShopItem::InitAd(int32_t index) {
    if (InHoleDigging()) return;
    const GameSaveData* save = SaveDataModule::GameSave();
    std::vector<std::shared_ptr<const cfg::BonusBoardConfig>> locked;
    // Collects the rows that are marked for show and not unlocked as cards. Without save data
    // every shown row counts as locked.
    for (const auto& row : cfg::Tables::Instance().TblBonusBoard().DataList())
        if (row && row->IsShow && !(save && save->IsUnlock(cfg::E_ResType::Card, row->Id)))
            locked.push_back(row);
    // When nothing is left to unlock, the slot takes its normal offer from the run data and only
    // the way of paying changes to an advert.
    if (locked.empty()) {
        Init(index);
        SetIsAd(true);
        return;
    }
    const auto pick =
        locked[static_cast<std::size_t>(Korvo::detail::RandomSource::Range(0, static_cast<int32_t>(locked.size())))];
    SetBoard(BonusBoardParam::WithRandomPick(pick, 1, true), true);
}

void BonusGameShopItem::Clear() {
    inited = false;
    _isAd = false;
    SetActive(adTag, false);
    Show(false);
}

void BonusGameShopItem::Show(bool shown) {
    SetActive(objItem, shown);
}

// Combines the board's own discount with the slot's scale: 0.75 from the board and 1 from the slot
// give 0.75, and a slot scale of 0 makes the offer free. An advert offer ignores both and reports
// 1.
float BonusGameShopItem::CostScale() const {
    if (_isAd) return 1.0F;
    const float discount = _bonusBoardParam.board ? _bonusBoardParam.board->CostScale() : 1.0F;
    return discount * _costScale;
}

void BonusGameShopItem::SetCostScale(float value) {
    // The clamp means a slot can lower a price but never raise it or turn it negative.
    _costScale = std::clamp(value, 0.0F, 1.0F);
    RefreshCost();
}

void BonusGameShopItem::SetIsAd(bool value) {
    _isAd = value;
    SetActive(adTag, value);
    RefreshCost();
}

int32_t BonusGameShopItem::Cost() const {
    if (!_bonusBoardParam.board || !_bonusBoardParam.board->config) return 0;
    // The product is formed in double so that 30 × 2 × 0.75 is 45, not 45.000002 rounded up.
    const double price =
        static_cast<double>(_bonusBoardParam.board->BaseCost()) * static_cast<double>(CostScale());
    // Rounds fractions up, so 22.5 costs 23. The small subtraction absorbs float error: 30 × 0.8F
    // is about 24.0000004 in double, which would otherwise become 25. A free offer still gives 0.
    return static_cast<int32_t>(std::ceil(price - 1e-4));
}

void BonusGameShopItem::RefreshCost() {
    const float factor = CostScale();
    if (engine::Text* text = goldCost.Get()) {
        text->SetText(std::to_string(Cost()));
        GameObjUitl::SetObjActive(text->gameObject(), !_isAd);
    }
    if (engine::Text* text = textDiscount.Get()) text->SetText(Percent(factor));
    // An advert offer has factor 1, so its discount tag is hidden along with its price.
    SetActive(objDiscount, factor < 1.0F);
}

void BonusGameShopItem::OnBeginDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    if (!inited || !hub || hub->Press()) return;
    // The pointer is claimed before the gold check, so even a refused drag holds the hub until
    // OnEndDrag releases it for the same pointer.
    hub->SetPointerId(eventData.pointerId());
    const Bonus_GameData* data = Bonus_GameData::Instance();
    if (!data || data->Gold() < Cost()) {
        UITipsModule::ShowDictTips(UI_BonusGameShopPage::kNotEnoughGoldKey,
                                   UI_BonusGameShopPage::kTipSeconds);
        return;
    }
    // From here the drag is real: the slot's picture is hidden, listeners and the hub are told,
    // and clicks are blocked. OnEndDrag or OnDisable must undo the block under the same reason.
    _dragging = true;
    Show(false);
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragBonus, _bonusBoardParam, eventData.position);
    hub->OnDragBegin(BonusMap::ScreenToWorld(eventData.position), _bonusBoardParam);
    TopBlock::AddBlock(kDragBlockReason);
}

void BonusGameShopItem::OnDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // Only the finger that started the drag moves it; a second finger or a refused drag is
    // ignored.
    if (!hub || hub->PointerId() != eventData.pointerId() || !_dragging) return;
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, eventData.position);
    hub->OnDrag(BonusMap::ScreenToWorld(eventData.position), _bonusBoardParam);
}

void BonusGameShopItem::OnEndDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // ClearPointerId both checks that this pointer owns the drag and releases it, so the end of
    // another finger's gesture stops here.
    if (!hub || !hub->ClearPointerId(eventData.pointerId())) return;
    // A drag refused for want of gold never left its slot.
    if (!_dragging) return;
    _dragging = false;
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
    TopBlock::RemoveBlock(kDragBlockReason);
    const engine::Vector2 world = BonusMap::ScreenToWorld(eventData.position);
    BonusMap* map = BonusMap::Instance();
    // Without a map the cell is (-1, -1). The paid path tests the map again before using the cell.
    const engine::Vector2Int loc = map ? map->WorldPosToLoc(world) : engine::Vector2Int(-1, -1);
    auto* target = hub->OnDragEnd(world, _bonusBoardParam);
    if (_isAd) {
        // The advert's result arrives in a callback, when the pointer position is gone, so the
        // cell is kept for OnPlaceAdClosed. The slot's picture stays hidden until then.
        _adDropLoc = loc;
        BonusAdvert::Open(kAdPlaceEvent, kAdPlaceEvent,
                          lang::Action<bool>(this, &BonusGameShopItem::OnPlaceAdClosed));
        return;
    }
    Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t cost = Cost();
    // TryAddBoard stands last because it changes the map: it may run only once the target is a
    // grid and the gold is enough. Gold is compared again here, as it may have changed during the
    // drag. With 60 gold and a cost of 45, a placed board leaves 15.
    if (dynamic_cast<BonusGrid*>(target) && map && data && data->Gold() >= cost &&
        map->TryAddBoard(*_bonusBoardParam.board, loc)) {
        data->SetGold(data->Gold() - cost);
        Clear();
        KorvoEventSystem::Emit(E_CustomEvent::BonusRefreshGameShopButton);
        return;
    }
    // Dropped elsewhere, too expensive or refused by the map: the offer returns to its slot and no
    // gold is taken.
    Show(true);
}

void BonusGameShopItem::OnDisable() {
    // Covers a slot disabled in the middle of a drag, so that the click block and the claimed
    // pointer do not outlive it.
    if (!_dragging) return;
    _dragging = false;
    TopBlock::RemoveBlock(kDragBlockReason);
    if (DragHub* hub = DragHub::Instance()) hub->ClearPointerId(hub->PointerId());
}

void BonusGameShopItem::OnPlaceAdClosed(bool success) {
    if (!success) {
        // The advert was not completed, so the offer comes back unchanged and still costs an
        // advert.
        Show(true);
        return;
    }
    BonusMap* map = BonusMap::Instance();
    if (map && _bonusBoardParam.board && map->TryAddBoard(*_bonusBoardParam.board, _adDropLoc)) {
        Clear();
    } else {
        // Watched but not placed: the board stays, free.
        SetIsAd(false);
        SetCostScale(0.0F);
        Show(true);
    }
    // Sent on both outcomes, since an emptied slot and a free one can each change which buttons
    // the page shows.
    KorvoEventSystem::Emit(E_CustomEvent::BonusRefreshGameShopButton);
}

void BonusGameShopItem::OnPointerClick(engine::PointerEventData&) {
    // A tap matters only for an advert offer; a priced one can only be dragged.
    if (!inited || !_isAd) return;
    BonusAdvert::Open(kAdTapEvent, std::string(),
                      lang::Action<bool>(this, &BonusGameShopItem::OnTapAdClosed));
}

void BonusGameShopItem::OnTapAdClosed(bool success) {
    // The slot may have been emptied while the advert was open; then there is no offer left to
    // make free.
    if (!success || !inited) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("shop_get_one");
    _isAd = false;
    SetActive(adTag, false);
    // With the advert flag already off, the zero scale takes effect and this call's refresh shows
    // the price as 0. The board stays in the slot and still has to be dragged to the grid.
    SetCostScale(0.0F);
}

// ---- the sell bin ----

engine::Rect BonusCheckRecycleUI::AABB() const {
    // The rectangle is measured at the first call and kept, so later scaling by SetHighlight does
    // not change the drop area. The bin must therefore be in its final place before the first
    // call. Corners 0 and 2 are taken as the low and high ends of the diagonal.
    if (!_hasAabb) {
        std::array<engine::Vector3, 4> corners{};
        static_cast<const engine::RectTransform*>(transform())->GetWorldCorners(corners);
        const engine::Vector2 low = BonusMap::ScreenToWorld({corners[0].x, corners[0].y});
        const engine::Vector2 high = BonusMap::ScreenToWorld({corners[2].x, corners[2].y});
        _aabb = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        _hasAabb = true;
    }
    return _aabb;
}

void BonusCheckRecycleUI::OnEnable() {
    // The hub is remembered so that OnDisable leaves the one it joined. If the current instance is
    // a different one by then, the old pointer is dropped without being used.
    _hub = DragHub::Instance();
    if (_hub) _hub->On(this);
}

void BonusCheckRecycleUI::OnDisable() {
    if (_hub && _hub == DragHub::Instance()) _hub->Off(this);
    _hub = nullptr;
    _highlighted = false;
}

void BonusCheckRecycleUI::SetHighlight(bool on) {
    _highlighted = on;
    const float scale = on ? 1.2F : 1.0F;
    transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0F));
}

void BonusCheckRecycleUI::OnDragStart(DragBoardEventParam) {}

void BonusCheckRecycleUI::OnDragEnd(DragBoardEventParam info) {
    // The highlight and the sell tip belong to boards taken from the grid; offers from the shop
    // have FromGrid false and pass without effect.
    if (!info.FromGrid) return;
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, false);
    SetHighlight(false);
}

void BonusCheckRecycleUI::OnPointEnter(DragBoardEventParam info) {
    if (!info.FromGrid) return;
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, true);
    SetHighlight(true);
}

void BonusCheckRecycleUI::OnPointExit(DragBoardEventParam info) {
    if (!info.FromGrid) return;
    KorvoEventSystem::Emit(E_CustomEvent::BonusShowSellTips, false);
    SetHighlight(false);
}

// ---- the page ----

bool UI_BonusGameShopPage::RefreshNeedAd() {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    // True on a boss wave. The wave count is tested first so that CurWaveInfo is not asked for
    // when there are no waves. The same answer decides whether the last slot is an advert offer
    // and whether a new deal costs an advert.
    return loop && loop->WaveCount() > 0 && loop->CurWaveInfo().BBoss;
}

void UI_BonusGameShopPage::Bind(bool on) {
    using A0 = lang::Action<>;
    // Each pair holds a pointer to the page's own reference, so the button is looked up when the
    // loop runs. The same object and method pairs serve for binding and unbinding.
    const std::pair<engine::Ref<engine::Button>*, A0> buttons[] = {
        {&btnRefresh, A0(this, &UI_BonusGameShopPage::OnClickRefreshShop)},
        {&btnAllFree, A0(this, &UI_BonusGameShopPage::OnClickAllFree)},
        {&btnBuyBall, A0(this, &UI_BonusGameShopPage::OnClickBuyBall)},
        {&btnStartBattle, A0(this, &UI_BonusGameShopPage::OnClickStartBattle)},
    };
    for (const auto& [button, action] : buttons)
        KorvoUI::BindClick(button->Get(), action, on);
    const lang::Action<E_CustomEvent::BonusChooseRow> onChoose(this,
                                                               &UI_BonusGameShopPage::OnRefreshShopCost);
    const A0 onRefresh(this, &UI_BonusGameShopPage::RefreshButton);
    const A0 onCloseBall(this, &UI_BonusGameShopPage::CloseBuyBallBtn);
    // The flag keeps the event subscriptions single: showing the page twice without hiding it adds
    // none, and hiding it twice removes none.
    if (on && !_listening) {
        KorvoEventSystem::On(E_CustomEvent::BonusChooseAdd, onChoose);
        KorvoEventSystem::On(E_CustomEvent::BonusRefreshGameShopButton, onRefresh);
        KorvoEventSystem::On(E_CustomEvent::CloseBuyBallBtn, onCloseBall);
    } else if (!on && _listening) {
        KorvoEventSystem::Off(E_CustomEvent::BonusChooseAdd, onChoose);
        KorvoEventSystem::Off(E_CustomEvent::BonusRefreshGameShopButton, onRefresh);
        KorvoEventSystem::Off(E_CustomEvent::CloseBuyBallBtn, onCloseBall);
    }
    _listening = on;
}

void UI_BonusGameShopPage::OnOpen() {
}

void UI_BonusGameShopPage::OnShow() {
    // The slots are dealt before RefreshButton, which reads them to choose between the all-free
    // button and the refresh button.
    RefreshShopItem();
    Bind(true);
    RefreshButton();
}

void UI_BonusGameShopPage::OnHide() {
    Bind(false);
}

void UI_BonusGameShopPage::RefreshShopItem() {
    const bool boss = RefreshNeedAd();
    const auto count = static_cast<int32_t>(gameShopItems.size());
    for (int32_t i = 0; i < count; ++i) {
        BonusGameShopItem* item = gameShopItems[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        // On a boss wave the last slot becomes the advert offer: with three slots, slots 0 and 1
        // are dealt normally and slot 2 uses InitAd.
        if (i == count - 1 && boss)
            item->InitAd(i);
        else
            item->Init(i);
    }
}

void UI_BonusGameShopPage::RefreshButton() {
    bool anyPriced = false;
    for (const auto& ref : gameShopItems)
        if (const BonusGameShopItem* item = ref.Get())
            anyPriced = anyPriced || (item->Inited() && !item->IsAd() && item->CostScale() > 0.0F);
    // The all-free button needs something to make free: at least one filled slot, not an advert
    // offer, whose factor is above 0. Otherwise the refresh button takes its place, so the two are
    // never switched on together.
    if (anyPriced && _allFreeCount > 0) {
        SetActive(btnAllFree, true);
        SetActive(btnRefresh, false);
    } else {
        const bool boss = RefreshNeedAd();
        SetActive(btnAllFree, false);
        SetActive(btnRefresh, true);
        SetActive(refreshAdTag, boss);
        SetActive(refreshCostObj, !boss);
        if (engine::Text* text = refreshCost.Get())
            text->SetText(
                std::to_string(boss ? 0 : cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost()));
    }
    RefreshBtnBuyBall();
}

void UI_BonusGameShopPage::OnRefreshShopCost(E_CustomEvent::BonusChooseRow choice) {
    if (!choice) return;
    const auto property = static_cast<int32_t>(choice->Property);
    // Only choices from BuyOff1 to BuyOff8 touch prices. The test compares numeric values, so
    // these enumerators must stay in one unbroken run.
    if (property < static_cast<int32_t>(cfg::E_BonusChooseProperty::BuyOff1) ||
        property > static_cast<int32_t>(cfg::E_BonusChooseProperty::BuyOff8))
        return;
    for (const auto& ref : gameShopItems)
        if (BonusGameShopItem* item = ref.Get()) item->RefreshCost();
}

void UI_BonusGameShopPage::RefreshShop() {
    // The run data deals first, because the slots read their offers from it and the buttons then
    // depend on the slots.
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->RefreshShop();
    RefreshShopItem();
    RefreshButton();
}

void UI_BonusGameShopPage::OnClickRefreshShop() {
    if (RefreshNeedAd()) {
        BonusAdvert::Open(kRefreshAdEvent, kRefreshAdEvent,
                          lang::Action<bool>(this, &UI_BonusGameShopPage::OnRefreshAdClosed));
        return;
    }
    Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t cost = cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost();
    if (!data || data->Gold() < cost) {
        UITipsModule::ShowDictTips(kNotEnoughGoldKey, kTipSeconds);
        return;
    }
    // Paid before the new deal; when gold is short, neither the gold nor the offers change.
    data->SetGold(data->Gold() - cost);
    RefreshShop();
}

void UI_BonusGameShopPage::OnRefreshAdClosed(bool success) {
    if (success) RefreshShop();
}

void UI_BonusGameShopPage::OnClickAllFree() {
    BonusAdvert::Open(kAllFreeAdEvent, kAllFreeAdEvent,
                      lang::Action<bool>(this, &UI_BonusGameShopPage::OnAllFreeAdClosed));
}

void UI_BonusGameShopPage::OnAllFreeAdClosed(bool success) {
    if (!success) return;
    // An advert offer also receives the zero scale, but CostScale ignores it while the advert flag
    // is on, so that offer still needs its own advert.
    for (const auto& ref : gameShopItems)
        if (BonusGameShopItem* item = ref.Get()) item->SetCostScale(0.0F);
    // Set to 0 before RefreshButton, which then shows the refresh button instead.
    _allFreeCount = 0;
    RefreshButton();
}

void UI_BonusGameShopPage::AddBall() {
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->SetBallCount(data->BallCount() + 1);
    RefreshBtnBuyBall();
}

void UI_BonusGameShopPage::OnClickBuyBall() {
    // While the first guide is not complete the ball is given at once, so the player is not sent
    // to an advert in the middle of it.
    if (FirstGuidePending()) {
        AddBall();
        return;
    }
    BonusAdvert::Open(kBuyBallAdEvent, kBuyBallAdEvent,
                      lang::Action<bool>(this, &UI_BonusGameShopPage::OnBuyBallAdClosed));
}

void UI_BonusGameShopPage::OnBuyBallAdClosed(bool success) {
    if (success) AddBall();
}

void UI_BonusGameShopPage::OnClickStartBattle() {
    TestBall* ball = TestBall::Instance();
    // The battle starts only when the test ball reports damage above 0. A missing ball counts as
    // no damage and shows the same tip.
    if (ball == nullptr || ball->TestDamage() <= 0.0F) {
        UITipsModule::ShowDictTips(kNoDamageKey, kTipSeconds);
        return;
    }
    GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    // The phase is checked so that a tap outside the main phase does not push the loop a step
    // further.
    if (loop && loop->Phases() && GameSys_GearMainLoop::CurPhase() == E_Phase::Main)
        loop->Phases()->NextPhase();
}

void UI_BonusGameShopPage::CloseBuyBallBtn() {
    SetActive(btnBuyBall, false);
}
