#pragma once
// GameShopItem: one slot of the gear shop page (UI_GameShopPage). It shows an inner shop row,
// a gear or a gate, with its price (halved, rounded up, when the slot is offered at the
// discount) or, for an advertisement slot, with the advert badge. The player buys it by
// dragging its picture out of the slot: a gear onto a cell of the gear board, a gate onto a
// free belt gate. The drag goes through the gear drag hub (GameDragEventMgr<GearDragParams>);
// the slot's picture is hidden while it is dragged and put back when the drop buys nothing.
//
// A drop buys only where a target took it: a board cell that placed the gear (TryAddDriven) or
// a belt gate that took the gate. Any other drop (nowhere, the recycle area, a cell that
// refuses) puts the picture back, refreshes the page's prices, takes no gold and shows no
// advert. An advertisement slot asks for the advert first and places its gear only once the
// advert was watched, so an unwatched advert leaves the board as it was (a gear it would have
// merged with stays). Gold is the gameplay page's battle gold (UI_GamePlay_Page).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Shop.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/core/GearDragParams.h"

class UI_GamePlay_Page;
class UI_GameShopPage;
namespace TransmissionBelt::Gate {
class GateBuff;
}

class GameShopItem : public engine::MonoBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Row = std::shared_ptr<const cfg::TblInnerShopConfig>;

    // The price factor of a discounted slot.
    static constexpr float discount = 0.5F;
    // The advert a placed advertisement slot asks for.
    static inline const std::string kAdEvent = "shop_get_one";

    GameShopItem() = default;
    // A copy keeps the template's references and settings, not the offer.
    GameShopItem(const GameShopItem& other);

    // ---- template settings ----
    engine::Ref<engine::GameObject> ItemAdsIcon;
    // The picture: the image is the gear wheel; its first child image is the gear or gate icon.
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<engine::RectTransform> ItemPrice;
    engine::Ref<engine::RectTransform> Discount;
    engine::Ref<engine::Text> ItemPriceText;
    engine::Ref<engine::Text> DicountText;
    engine::Ref<engine::Image> itemPriceIcon;
    engine::Ref<engine::Image> ItemCoinIcon;
    engine::Ref<engine::Image> itemDicountIcon;
    float maxIconWidth = 170.0F;

    // Finds the shop page and the gameplay page when not known yet.
    void Init();

    // ---- the offer ----
    const Row& item() const { return _item; }
    // Shows `row` as an ordinary slot at its price (the discount kept as set); an empty row
    // logs "item == null" and leaves the slot undraggable.
    void SetItem(Row row);
    // Shows `row` as an advertisement slot: free, no discount, the advert badge on.
    void SetAdsItem(Row row);
    void SetDiscount();
    void CloseDiscount();
    // Price 0 (a slot already sold stays as it is).
    void SetFree();
    void SetPrice(int32_t price);
    // Draggable and white when the battle gold covers the price, otherwise grey and fixed.
    void CanBuy();
    // Sold: the price hidden, the price taken from the battle gold.
    void Buy();
    // The end of a placed advertisement slot's advert.
    void WatchAds(bool watched);

    bool IsAdsItem() const { return isAdsItem; }
    bool IsDiscount() const { return isDiscount; }
    int32_t Price() const { return _price; }
    bool BePlaced() const { return _bePlaced; }
    bool IsDispose() const { return isDispose; }
    bool Greyed() const { return _greyed; }
    const GearDragParams& DragParams() const { return gearDragParams; }
    engine::Vector2Int Loc() const { return loc; }
    TransmissionBelt::Gate::GateBuff* CurrentGate() const;
    // The addresses the picture shows (wheel and icon; empty for none).
    const std::string& WheelShown() const { return _wheelPath; }
    const std::string& IconShown() const { return _iconPath; }
    // Whether the picture object is shown.
    bool PictureShown() const;

    // ---- dragging the slot ----
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    // A drag cut short (the page closed under the finger) gives the hub's pointer back and
    // turns the gate hints off.
    void OnDisable() override;

private:
    void ShowPicture(bool shown);
    void ShowPrice();
    // Picture back and the page's prices again: a drop that bought nothing.
    void PutBack();
    void RefreshPagePrices();
    bool IsGate() const { return gearDragParams.type == GearDragParams::E_Type::DragShopGate; }
    void OnAdClosed(bool watched);
    UI_GamePlay_Page* PlayPage();
    UI_GameShopPage* ShopPage();

    engine::Ref<UI_GamePlay_Page> play_Page;
    engine::Ref<UI_GameShopPage> gameShopPage;
    bool isAdsItem = false;
    engine::Ref<TransmissionBelt::Gate::GateBuff> currentGate;
    engine::Vector2Int loc{-1, -1};
    Row _item;
    GearDragParams gearDragParams;
    bool isDiscount = false;
    int32_t _price = 0;
    bool _bePlaced = false;
    bool isDispose = true;
    bool _greyed = false;
    bool _dragging = false;
    // An advertisement slot waits for its advert (the drop is kept until it ends).
    bool _waitingAd = false;
    std::string _wheelPath;
    std::string _iconPath;
    ImageModel _wheelModel;
    ImageModel _iconModel;
};
