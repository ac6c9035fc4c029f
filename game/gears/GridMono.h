#pragma once
// GridMono: one cell of the gear board. It is a drop target of the gear drag hub
// (GameDragEventMgr<GearDragParams>): it takes dropped gears (from the shop or from another
// cell, never gates) and shows the can-upgrade mark of its gear while an equal gear is dragged
// over it. It is also the drag source of the gear standing on it: in the main phase a gear that
// is not frozen can be picked up, and dropped on another cell (placed, merged, or swapped with
// the gear there), on the recycle area (gone), or anywhere else (back home).
//
// The board sets each cell up (Init) with its location and side; a cell leaves the drag hub
// when it is destroyed. Authored fields are copied by Instantiate.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"

// The drop target that takes gears off the board for good (the shop page's recycle area).
class IGearRecycleArea {
public:
    virtual ~IGearRecycleArea() = default;
};

class GridMono : public engine::MonoBehaviour,
                 public IGameDragEvent<GearDragParams>,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    GridMono() = default;
    GridMono(const GridMono& other)
        : engine::MonoBehaviour(other),
          areaBlue(other.areaBlue),
          areaGreen(other.areaGreen),
          areaRed(other.areaRed) {}
    ~GridMono() override;

    // Authored highlight areas.
    engine::Ref<engine::GameObject> areaBlue;
    engine::Ref<engine::GameObject> areaGreen;
    engine::Ref<engine::GameObject> areaRed;

    // Keeps the location and side and joins the drag hub.
    void Init(engine::Vector2Int location, float size);
    engine::Vector2Int Location() const { return _location; }
    float Size() const { return _size; }
    bool IsDragging() const { return _isDragging; }

    // ---- drop target ----
    // A square of side _size × the lossy scale, centred on the cell.
    engine::Rect AABB() const override;
    void OnDragStart(GearDragParams) override {}
    void OnDragEnd(GearDragParams info) override;
    void OnPointEnter(GearDragParams info) override;
    void OnPointExit(GearDragParams info) override;
    bool OnDragClick(GearDragParams info) override;

    // ---- pointer drags of the gear on this cell ----
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The drag that started from a cell and is in progress (shared by every cell).
    static const GearDragParams& DragGearParam() { return _dragGearParam; }
    // Back to no drag (the gear mode's start).
    static void ResetDrag() { _dragGearParam = {}; }
    // Stops taking drops at once (a board built anew drops its old cells before they are
    // destroyed at the end of the frame).
    void LeaveDragHub();

protected:
    void OnDestroy() override;

private:
    void ShowUpgradeMark(const GearDragParams& info, bool show);
    // The drop at world point `world` of the gear carried off this cell.
    void Drop(engine::Vector2 world);

    static inline GearDragParams _dragGearParam{};

    engine::Vector2Int _location;
    float _size = 1.0F;
    bool _isDragging = false;
    bool registered_ = false;
};
