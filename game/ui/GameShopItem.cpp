/*
 * Turns a shop row into something the player can drag and settles what a drop costs. SetItem fills
 * the drag parameters, the two picture paths and the price; CanBuy then folds gold, row and advert
 * wait into isDispose, the flag OnBeginDrag tests. OnEndDrag puts the picture back, buys at once,
 * or, for an advert slot, leaves the sale to OnAdClosed and WatchAds. _dragging and the hub's
 * pointer id tie the begin, move and end calls to one finger, and _bePlaced freezes a sold slot
 * until SetItem gets a new row.
 */
#include "game/ui/GameShopItem.h"

#include <cmath>

#include "config/gen/Gear.h"
#include "engine/LogConsole.h"
#include "engine/input/PointerEventData.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/GateBuff.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/SaveDataModule.h"
#include "game/core/TableUtil.h"
#include "game/core/UIUtil.h"
#include "game/gears/GearManager.h"
#include "game/gears/GridMono.h"
#include "game/modes/BonusMap.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GamePlay_Page.h"
#include "game/ui/UI_GameShopPage.h"

namespace {

using Korvo::Engine::GameObjUitl;
using TransmissionBelt::Gate::GateBuff;
using DragHub = GameDragEventMgr<GearDragParams>;

template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) GameObjUitl::SetObjActive(c->gameObject(), active);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    GameObjUitl::SetObjActive(object.Get(), active);
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

// The second event also carries the selected level: at level 7 the value is "shop_get_one_7", and
// without a save the suffix is 0.
void SendPublisherEvents(const std::string& name) {
    using Korvo::Analytics::LunvikEvent;
    using Korvo::Analytics::Manager;
    const GameSaveData* save = SaveDataModule::GameSave();
    Manager::SendLunvikEvent(LunvikEvent::Video, name);
    Manager::SendLunvikEvent(LunvikEvent::Pay, name + "_" + std::to_string(save ? save->playerSelectedLv : 0));
}

void SetGateHints(bool on) {
    if (BattleSys_ConveyBelt* belt = BattleSys_ConveyBelt::Instance()) belt->SetTip(on);
}

}  // namespace

// Members left out of this list take their in-class initial values, so a copy starts with no row
// and isDispose true and cannot be dragged until SetItem runs. The page references are left out
// too and are looked up afresh. A new template setting must be added here or copies lose it.
GameShopItem::GameShopItem(const GameShopItem& other)
    : engine::MonoBehaviour(other),
      ItemAdsIcon(other.ItemAdsIcon),
      ItemIcon(other.ItemIcon),
      ItemPrice(other.ItemPrice),
      Discount(other.Discount),
      ItemPriceText(other.ItemPriceText),
      DicountText(other.DicountText),
      itemPriceIcon(other.itemPriceIcon),
      ItemCoinIcon(other.ItemCoinIcon),
      itemDicountIcon(other.itemDicountIcon),
      maxIconWidth(other.maxIconWidth) {}

void GameShopItem::Init() {
    ShopPage();
    PlayPage();
}

UI_GameShopPage* GameShopItem::ShopPage() {
    if (!gameShopPage.Get()) gameShopPage = engine::Ref(GetComponentInParent<UI_GameShopPage>(true));
    return gameShopPage.Get();
}

UI_GamePlay_Page* GameShopItem::PlayPage() {
    if (!play_Page.Get())
        if (UIModule* ui = UIModule::Instance()) play_Page = engine::Ref(ui->GetPage<UI_GamePlay_Page>());
    return play_Page.Get();
}

GateBuff* GameShopItem::CurrentGate() const {
    return currentGate.Get();
}

bool GameShopItem::PictureShown() const {
    const engine::Image* image = ItemIcon.Get();
    return image && image->gameObject()->activeSelf();
}

void GameShopItem::ShowPicture(bool shown) {
    SetActive(ItemIcon, shown);
}

void GameShopItem::ShowPrice() {
    SetText(ItemPriceText, std::to_string(_price));
}

// ---- the offer ----

void GameShopItem::SetItem(Row row) {
    _item = std::move(row);
    if (!_item) {
        engine::Debug::LogError("item == null");
        gearDragParams = GearDragParams{};
        isDispose = true;
        // An empty slot shows nothing of an earlier offer.
        ShowPicture(false);
        SetActive(ItemPrice, false);
        SetActive(ItemAdsIcon, false);
        isAdsItem = false;
        return;
    }
    isAdsItem = false;
    SetActive(ItemAdsIcon, false);

    // The slot is reused for later rows, so paths and parameters are emptied first; a row whose
    // config reference is missing then ends with empty paths, not those of the row before.
    _wheelPath.clear();
    _iconPath.clear();
    gearDragParams = GearDragParams{};
    if (_item->Type == cfg::E_InnerShopItemType::Gate) {
        gearDragParams.type = GearDragParams::E_Type::DragShopGate;
        gearDragParams.gateConfig = _item->GateConfig_Ref();
        if (gearDragParams.gateConfig) _iconPath = gearDragParams.gateConfig->GateIcon;
    } else if (_item->Type == cfg::E_InnerShopItemType::Gear) {
        gearDragParams.type = GearDragParams::E_Type::DragShopGear;
        if (const auto card = _item->GearCardConfig_Ref()) gearDragParams.gearConfig = TableUtil::GetGear(*card);
        if (gearDragParams.gearConfig) {
            _wheelPath = gearDragParams.gearConfig->Gear;
            _iconPath = gearDragParams.gearConfig->Image;
        }
    }
    if (engine::Image* wheel = ItemIcon.Get()) {
        _wheelModel.Init(wheel);
        if (_wheelPath.empty()) {
            // Only the image component goes off, not its object: the icon is a child of that
            // object and would disappear with it. Gates take this path, as they have an icon but
            // no wheel.
            wheel->SetEnabled(false);
        } else {
            _wheelModel.SetResPath(_wheelPath);
        }
        if (wheel->transform()->childCount() > 0)
            if (auto* icon = wheel->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()) {
                _iconModel.Init(icon);
                _iconModel.SetNativeSize(true);
                GameObjUitl::SetObjActive(icon->gameObject(), !_iconPath.empty());
                if (!_iconPath.empty()) _iconModel.SetResPath(_iconPath);
            }
    }

    // Cleared before CanBuy, which returns at once for a sold slot and would leave the new offer
    // undecided.
    _bePlaced = false;
    isDispose = false;
    // With the factor 0.5 a cost of 15 gives 7.5 and so 8, and a cost of 1 stays 1: rounding up
    // keeps a positive cost from becoming free.
    _price = isDiscount ? static_cast<int32_t>(std::ceil(static_cast<double>(_item->Cost) * discount))
                        : _item->Cost;
    CanBuy();
    SetActive(ItemPrice, true);
    ShowPrice();
    ShowPicture(true);
}

void GameShopItem::SetAdsItem(Row row) {
    SetItem(std::move(row));
    if (!_item) return;
    // These settings must follow SetItem, which clears the advert flag, hides the badge and shows
    // the row's own price.
    isAdsItem = true;
    SetActive(ItemAdsIcon, true);
    SetActive(ItemPrice, false);
    ShowPicture(true);
    _price = 0;
    SetText(ItemPriceText, "0");
    CanBuy();
    CloseDiscount();
}

// Sets the flag and the label only. SetItem reads the flag when it works out the price, so call
// this before it. The factor 0.5 is shown as 50%.
void GameShopItem::SetDiscount() {
    isDiscount = true;
    SetActive(Discount, true);
    SetText(DicountText, std::to_string(static_cast<int32_t>(std::lround((1.0F - discount) * 100.0F))) + "%");
}

void GameShopItem::CloseDiscount() {
    isDiscount = false;
    SetActive(Discount, false);
}

void GameShopItem::SetFree() {
    if (_bePlaced) return;
    _price = 0;
    ShowPrice();
    CloseDiscount();
    CanBuy();
}

void GameShopItem::SetPrice(int32_t price) {
    if (_bePlaced) return;
    _price = price;
    ShowPrice();
    CanBuy();
}

void GameShopItem::CanBuy() {
    if (_bePlaced) return;
    const UI_GamePlay_Page* page = PlayPage();
    // Without the gameplay page the gold counts as 0, so a slot at price 0 can still be dragged
    // and a dearer one cannot.
    const int32_t gold = page ? page->Gold() : 0;
    const bool affordable = gold >= _price;
    _greyed = !affordable;
    // The row test keeps an empty slot fixed even when the gold covers its leftover price, and
    // _waitingAd stops a price refresh from unlocking the slot while its advert runs.
    isDispose = !affordable || !_item || _waitingAd;
    const engine::Color colour = affordable ? engine::Color(1.0F, 1.0F, 1.0F, 1.0F) : engine::Color(0.5F, 0.5F, 0.5F, 1.0F);
    for (const engine::Ref<engine::Text>* label : {&ItemPriceText, &DicountText})
        if (engine::Text* text = label->Get()) text->SetColor(colour);
    for (const engine::Ref<engine::Image>* icon : {&itemPriceIcon, &ItemCoinIcon, &itemDicountIcon})
        UIUtil::SetGrayColor(!affordable, icon->Get());
}

void GameShopItem::Buy() {
    // Set before the gold is taken, so that any CanBuy from here on returns early and cannot make
    // the sold slot draggable again.
    _bePlaced = true;
    isDispose = true;
    SetActive(ItemPrice, false);
    if (UI_GamePlay_Page* page = PlayPage()) page->Buy(_price);
}

void GameShopItem::RefreshPagePrices() {
    if (UI_GameShopPage* page = ShopPage()) {
        page->RefreashPriceCanBuy();
    } else {
        CanBuy();
    }
}

void GameShopItem::PutBack() {
    ShowPicture(true);
    RefreshPagePrices();
}

// ---- dragging ----

void GameShopItem::OnBeginDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    if (!hub || hub->Press() || _waitingAd) return;
    // A sold or empty slot stays silent; the tip is for an unsold row that is locked.
    if (isDispose) {
        if (!_bePlaced && _item)
            if (UI_GameShopPage* page = ShopPage()) page->NotEnoughCoinTip();
        return;
    }
    // From here the drag belongs to this finger: OnDrag and OnEndDrag ignore other pointer ids,
    // and OnEndDrag or OnDisable must give the id back.
    hub->SetPointerId(eventData.pointerId());
    _dragging = true;
    ShowPicture(false);
    const engine::Vector2 screen = eventData.position;
    if (IsGate()) {
        SetGateHints(true);
        KorvoEventSystem::Emit(E_CustomEvent::BeginDragGate, gearDragParams.gateConfig, screen);
    } else {
        KorvoEventSystem::Emit(E_CustomEvent::BeginDragGear, gearDragParams.gearConfig, screen);
    }
    hub->OnDragBegin(BonusMap::ScreenToWorld(screen), gearDragParams);
}

void GameShopItem::OnDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    if (!_dragging || !hub || hub->PointerId() != eventData.pointerId()) return;
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, eventData.position);
    hub->OnDrag(BonusMap::ScreenToWorld(eventData.position), gearDragParams);
}

void GameShopItem::OnEndDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // _dragging is tested before ClearPointerId, so a slot that is not being dragged cannot
    // release the pointer another slot holds.
    if (!_dragging || !hub || !hub->ClearPointerId(eventData.pointerId())) return;
    _dragging = false;
    if (IsGate()) SetGateHints(false);
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
    const engine::Vector2 world = BonusMap::ScreenToWorld(eventData.position);
    IGameDragEvent<GearDragParams>* target = hub->OnDragEnd(world, gearDragParams);

    if (dynamic_cast<GridMono*>(target) && !IsGate()) {
        GearManager* board = GearManager::Instance();
        // Kept in a field because an advert slot places its gear only later, in WatchAds, at this
        // cell.
        loc = board ? board->WorldToLoc(world) : engine::Vector2Int(-1, -1);
        if (isAdsItem) {
            // Placed only once the advert was watched, so nothing on the board is at stake.
            if (!board || !board->CanAddDriven(gearDragParams.gearConfig, loc)) {
                PutBack();
                return;
            }
        } else {
            const bool placed = board && board->TryAddDriven(gearDragParams.gearConfig, loc);
            engine::Debug::Log("GearConfig : " +
                               (gearDragParams.gearConfig ? gearDragParams.gearConfig->ToString() : std::string()));
            engine::Debug::Log("购买结果: " + std::string(placed ? "True" : "False") + " 位置：" + loc.ToString() +
                               " isAdsItem :False");
            if (!placed) {
                PutBack();
                return;
            }
        }
    } else if (auto* gate = dynamic_cast<GateBuff*>(target); gate && IsGate()) {
        // The belt gate took the dragged gate when it accepted the drop.
        currentGate = engine::Ref(gate);
    } else {
        // Nowhere, the recycle area, or a target of the other kind: nothing is bought.
        PutBack();
        return;
    }

    if (isAdsItem) {
        // Both flags are set before the request because the callbacks can run inside the call: an
        // installed requester may answer at once, and OnAdClosed ignores an answer while
        // _waitingAd is false.
        _waitingAd = true;
        isDispose = true;
        LevelPageUtil::OpenRewardAd(kAdEvent, std::string(),
                                    lang::Action<bool>::Lambda([self = engine::Ref<GameShopItem>(this)](bool watched) {
                                        if (GameShopItem* item = self.Get()) item->OnAdClosed(watched);
                                    }),
                                    lang::Action<>::Lambda([self = engine::Ref<GameShopItem>(this)] {
                                        // A request that never reached an advert ends as not watched.
                                        if (GameShopItem* item = self.Get(); item && item->_waitingAd)
                                            item->OnAdClosed(false);
                                    }));
        return;
    }
    Buy();
    RefreshPagePrices();
}

void GameShopItem::OnAdClosed(bool watched) {
    // Both callbacks can arrive for one advert. The first clears _waitingAd and the second stops
    // here, so a watched advert followed by the end of its flow buys once.
    if (!_waitingAd) return;
    // Cleared before WatchAds, which may call SetFree and so CanBuy; a flag still set would keep
    // the slot locked.
    _waitingAd = false;
    WatchAds(watched);
}

void GameShopItem::WatchAds(bool watched) {
    if (watched && !IsGate()) {
        GearManager* board = GearManager::Instance();
        const bool placed = board && board->TryAddDriven(gearDragParams.gearConfig, loc);
        engine::Debug::Log("GearConfig : " +
                           (gearDragParams.gearConfig ? gearDragParams.gearConfig->ToString() : std::string()));
        engine::Debug::Log("购买结果: " + std::string(placed ? "True" : "False") + " 位置：" + loc.ToString() +
                           " isAdsItem :True");
        if (!placed) {
            // The cell changed while the advert ran: the slot stays on offer, now free.
            isAdsItem = false;
            SetActive(ItemAdsIcon, false);
            // isAdsItem is already off and the price becomes 0, so the next drop of this gear is
            // placed straight away and asks for no advert.
            SetFree();
            PutBack();
            return;
        }
    }
    if (watched) {
        Buy();
        SendPublisherEvents(kAdEvent);
        SetActive(ItemAdsIcon, false);
    } else {
        // Only a gate has to be undone when the advert was not watched; a gear has not reached the
        // board yet.
        if (IsGate()) {
            if (GateBuff* gate = currentGate.Get()) gate->SetNull();
            currentGate = {};
        }
        SetActive(ItemAdsIcon, true);
        ShowPicture(true);
    }
    RefreshPagePrices();
}

void GameShopItem::OnDisable() {
    if (!_dragging) return;
    // Cleared first, so an end of drag that still arrives afterwards returns early and buys
    // nothing.
    _dragging = false;
    if (IsGate()) SetGateHints(false);
    if (DragHub* hub = DragHub::Instance()) hub->ClearPointerId(hub->PointerId());
    ShowPicture(true);
}
