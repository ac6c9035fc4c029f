/*
 * Rebuilds the price table on each enable, joins the drag hub and from then on reacts to the hub's
 * calls. OnDragClick answers by where the drag came from, while the pointer and end events change
 * nothing but the scale. The hub pointer stored by OnEnable is what OnDisable uses to leave.
 */
#include "game/ui/CheckRecycleUI.h"

#include <array>

#include "config/gen/Gear.h"
#include "config/gen/Tables.h"
#include "engine/render/Camera.h"
#include "game/core/TableUtil.h"
#include "game/modes/BonusMap.h"

namespace {

using DragHub = GameDragEventMgr<GearDragParams>;

bool FromBoardOrBelt(const GearDragParams& info) {
    return info.type == GearDragParams::E_Type::DragGear || info.type == GearDragParams::E_Type::DragGate;
}

}  // namespace

void CheckRecycleUI::OnEnable() {
    rectTransform = engine::Ref(static_cast<engine::RectTransform*>(transform()));
    RecyclePercent = cfg::Tables::Instance().TblGlobal().RecyclePercent();
    _priceDic.clear();
    const auto& shop = cfg::Tables::Instance().TblInnerShop();
    if (shop.Inited())
        for (const auto& row : shop.DataList()) {
            if (!row) continue;
            if (row->Type == cfg::E_InnerShopItemType::Gear) {
                const auto card = row->GearCardConfig_Ref();
                // The key is the id of the gear row found for the card, not the shop row's, and a
                // card without a gear gets no entry. A later row with the same id replaces the
                // earlier price.
                if (const auto gear = card ? TableUtil::GetGear(*card) : nullptr) _priceDic[gear->Id] = row->Cost;
            } else if (row->Type == cfg::E_InnerShopItemType::Gate) {
                if (const auto gate = row->GateConfig_Ref()) _priceDic[gate->Id] = row->Cost;
            }
        }
    SetScale(1.0F);
    _hub = DragHub::Instance();
    if (_hub) _hub->On(this);
}

void CheckRecycleUI::OnDisable() {
    // The pointer is compared before it is used: if another hub has taken its place since
    // OnEnable, the old one is not touched.
    if (_hub && _hub == DragHub::Instance()) _hub->Off(this);
    _hub = nullptr;
}

engine::Rect CheckRecycleUI::AABB() const {
    if (!_hasRect && engine::Camera::main()) {
        std::array<engine::Vector3, 4> corners{};
        static_cast<const engine::RectTransform*>(transform())->GetWorldCorners(corners);
        // Two opposite corners are enough: world points (1, 2) and (4, 3) give a rectangle at (1,
        // 2), 3 wide and 1 high.
        const engine::Vector2 low = BonusMap::ScreenToWorld({corners[0].x, corners[0].y});
        const engine::Vector2 high = BonusMap::ScreenToWorld({corners[2].x, corners[2].y});
        rect = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        _hasRect = true;
    }
    return _hasRect ? rect : engine::Rect();
}

void CheckRecycleUI::SetScale(float scale) {
    transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0F));
}

bool CheckRecycleUI::OnDragClick(GearDragParams info) {
    return FromBoardOrBelt(info);
}

void CheckRecycleUI::OnPointEnter(GearDragParams) {
    SetScale(kHoverScale);
}

void CheckRecycleUI::OnPointExit(GearDragParams) {
    SetScale(1.0F);
}

void CheckRecycleUI::OnDragEnd(GearDragParams) {
    SetScale(1.0F);
}
