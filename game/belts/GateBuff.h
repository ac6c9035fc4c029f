#pragma once
// GateBuff (namespace TransmissionBelt::Gate): the gate handler of a belt cell, on the cell's
// own object. It is the cell's drop target for gates dragged from the shop or from other
// cells, and it lets the player pick up the cell's gate by dragging it (main phase only).
//
// A pick-up that began always ends by placing the gate or putting it back, and clears its
// drag state and the placement tips, even when the phase changed or the camera went away
// meanwhile (then the gate goes back to its cell).

#include <memory>

#include "config/gen/Gear.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"

namespace TransmissionBelt {
class BeltGrid;
}

namespace TransmissionBelt::Gate {

class GateBuff : public engine::MonoBehaviour,
                 public IGameDragEvent<GearDragParams>,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr int kTeachCellIndex = 14;

    GateBuff() = default;
    GateBuff(const GateBuff& other) : engine::MonoBehaviour(other) {}

    engine::Ref<BeltGrid> beltGrid;
    engine::Rect rect;
    std::shared_ptr<const cfg::GateConfig> tempConfig;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- drop target ----
    engine::Rect AABB() const override { return rect; }
    void OnDragStart(GearDragParams) override {}
    void OnDragEnd(GearDragParams) override {}
    void OnPointEnter(GearDragParams info) override;
    void OnPointExit(GearDragParams info) override;
    bool OnDragClick(GearDragParams info) override;

    // ---- picking up the cell's gate ----
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void SetNull();
    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool value) { _isDragging = value; }

private:
    static bool InMainPhase();
    static bool IsGateDrag(const GearDragParams& info);

    bool _isDragging = false;
    bool _registered = false;
};

}  // namespace TransmissionBelt::Gate
