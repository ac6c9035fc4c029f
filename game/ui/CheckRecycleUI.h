#pragma once
// CheckRecycleUI: the recycle area of the gear shop page. It is a drop target of the gear drag
// hub (GameDragEventMgr<GearDragParams>) that takes gears lifted off the board and gates lifted
// off the belt (never the shop's own drags); the source discards what it took (GridMono,
// GateBuff), and nothing is refunded. It grows to 1.5 times its size while such a drag is over
// it. PriceDic maps every gear row of a shop card (at the card's saved level) and every shop
// gate to its price, for the recycling value (RecyclePercent, from the global table).
//
// Main thread only.

#include <cstdint>
#include <map>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/gears/GridMono.h"

class CheckRecycleUI : public engine::MonoBehaviour,
                       public IGameDragEvent<GearDragParams>,
                       public IGearRecycleArea {
public:
    static constexpr float kHoverScale = 1.5F;

    CheckRecycleUI() = default;
    CheckRecycleUI(const CheckRecycleUI& other) : engine::MonoBehaviour(other) {}

    float RecyclePercent = 0.5F;
    const std::map<int32_t, int32_t>& PriceDic() const { return _priceDic; }

    // The screen rectangle in world units, computed at the first request made while a main
    // camera exists and kept from then on.
    engine::Rect AABB() const override;
    void OnDragStart(GearDragParams) override {}
    void OnDragEnd(GearDragParams info) override;
    void OnPointEnter(GearDragParams info) override;
    void OnPointExit(GearDragParams info) override;
    bool OnDragClick(GearDragParams info) override;
    void Reycle(int32_t) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScale(float scale);

    engine::Ref<engine::RectTransform> rectTransform;
    std::map<int32_t, int32_t> _priceDic;
    mutable bool _hasRect = false;
    mutable engine::Rect rect;
    GameDragEventMgr<GearDragParams>* _hub = nullptr;
};
