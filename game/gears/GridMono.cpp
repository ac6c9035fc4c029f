/*
 * Makes a board cell both a drop target and the source of gear drags. Init registers the cell with
 * the drag hub, which then calls the target methods for drags from the shop or from other cells. A
 * drag started here takes the gear off the board and keeps its config in _dragGearParam until Drop
 * places it, so begin, move and end must come from the same pointer. The hub tracks that pointer,
 * and _isDragging tells whether this cell owns the drag.
 */
#include "game/gears/GridMono.h"

#include <memory>

#include "engine/core/Transform.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearManager.h"
#include "game/modes/BonusMap.h"

namespace {

using DragHub = GameDragEventMgr<GearDragParams>;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

GridMono::~GridMono() {
    LeaveDragHub();
}

void GridMono::OnDestroy() {
    LeaveDragHub();
}

void GridMono::LeaveDragHub() {
    // Runs from both OnDestroy and the destructor; the flag makes the second call do nothing.
    if (!registered_) return;
    registered_ = false;
    if (DragHub* hub = DragHub::Instance()) hub->Off(this);
}

void GridMono::Init(engine::Vector2Int location, float size) {
    _location = location;
    _size = size;
    // Init may be called again to move or resize the cell without a second registration. If there
    // was no hub the flag stays false, so a later Init can still register.
    if (DragHub* hub = DragHub::Instance(); hub && !registered_) {
        hub->On(this);
        registered_ = true;
    }
}

// ---- drop target ----

engine::Rect GridMono::AABB() const {
    // The position is taken as the centre: size 100 at scale 0.5 around (10, 20) gives a 50 × 50
    // rectangle with its corner at (−15, −5).
    const engine::Vector3 centre = transform()->position();
    const engine::Vector3 scale = transform()->lossyScale();
    const float w = _size * scale.x;
    const float h = _size * scale.y;
    return engine::Rect(centre.x - w * 0.5F, centre.y - h * 0.5F, w, h);
}

void GridMono::OnDragEnd(GearDragParams info) {
    if (!info.gearConfig) return;
    SetActive(areaBlue, false);
    SetActive(areaGreen, false);
    SetActive(areaRed, false);
}

void GridMono::ShowUpgradeMark(const GearDragParams& info, bool show) {
    if (!info.gearConfig) return;
    const GearManager* board = GearManager::Instance();
    GearDriven* gear = board ? board->DrivenAt(_location) : nullptr;
    if (!gear || !gear->Config()) return;
    // The mark needs the same config object on both sides and a named upgrade, so a different gear
    // or one at its last level shows nothing.
    if (gear->Config()->Upgrade.value_or("").empty() || gear->Config() != info.gearConfig) return;
    gear->ShowCanUpgrade(show);
}

void GridMono::OnPointEnter(GearDragParams info) {
    ShowUpgradeMark(info, true);
}

void GridMono::OnPointExit(GearDragParams info) {
    ShowUpgradeMark(info, false);
}

bool GridMono::OnDragClick(GearDragParams info) {
    return info.type == GearDragParams::E_Type::DragShopGear || info.type == GearDragParams::E_Type::DragGear;
}

// ---- pointer drags ----

void GridMono::OnBeginDrag(engine::PointerEventData& eventData) {
    // A config still held means a drag from this cell is under way, and a second finger must not
    // replace it.
    if (_dragGearParam.gearConfig || GameSys_GearMainLoop::CurPhase() != E_Phase::Main) return;
    GearManager* board = GearManager::Instance();
    DragHub* hub = DragHub::Instance();
    GearDriven* gear = board ? board->DrivenAt(_location) : nullptr;
    if (!gear || !gear->Config() || !gear->CanMove() || !hub || hub->Press()) return;
    hub->SetPointerId(eventData.pointerId());
    // The config is stored before the removal, because from then on this parameter is the cell's
    // record of the gear, and the gear pointer is not used again.
    _dragGearParam = GearDragParams{GearDragParams::E_Type::DragGear, gear->Config(), nullptr};
    board->RemoveGearDriven(_location);
    _isDragging = true;
    const engine::Vector2 screen = eventData.position;
    hub->OnDragBegin(BonusMap::ScreenToWorld(screen), _dragGearParam);
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragGear, _dragGearParam.gearConfig, screen);
}

void GridMono::OnDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    if (!_isDragging || !hub || hub->PointerId() != eventData.pointerId()) return;
    const engine::Vector2 screen = eventData.position;
    hub->OnDrag(BonusMap::ScreenToWorld(screen), _dragGearParam);
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, screen);
}

void GridMono::OnEndDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // Another pointer's release is ignored here, so it cannot drop the gear that the first finger
    // is still holding.
    if (!_isDragging || !hub || !hub->ClearPointerId(eventData.pointerId())) return;
    // Drop reads _dragGearParam, so the reset has to follow it; the reset also lets the next drag
    // begin.
    Drop(BonusMap::ScreenToWorld(eventData.position));
    _dragGearParam = GearDragParams{};
    _isDragging = false;
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
}

void GridMono::Drop(engine::Vector2 world) {
    DragHub* hub = DragHub::Instance();
    IGameDragEvent<GearDragParams>* target = hub ? hub->OnDragEnd(world, _dragGearParam) : nullptr;
    std::shared_ptr<const cfg::GearConfig> carried = _dragGearParam.gearConfig;
    GearManager* board = GearManager::Instance();
    if (!carried || !board) return;
    // Returning without adding the gear back is what recycling means here: it left the board when
    // the drag began.
    if (dynamic_cast<IGearRecycleArea*>(target)) return;
    if (dynamic_cast<GridMono*>(target)) {
        // The cell comes from the drop point, not from the target's own location.
        const engine::Vector2Int l = board->WorldToLoc(world);
        if (board->TryAddDriven(carried, l)) return;
        GearDriven* there = board->DrivenAt(l);
        // When the cell does not accept the gear, a movable gear there is swapped. Dragging A from
        // (0, 0) onto B at (1, 0) puts A at (1, 0), and B becomes the carried one, placed at (0,
        // 0) by the last line. Its config is held first so that it survives the removal.
        if (there && there->CanMove() && there->Config()) {
            std::shared_ptr<const cfg::GearConfig> theirs = there->Config();
            board->RemoveGearDriven(l);
            board->AddGearDriven(carried, l);
            carried = std::move(theirs);
        }
    }
    // Also reached with no target, a target of another kind or a gear that cannot move; the
    // dragged gear then returns to the cell it came from.
    board->AddGearDriven(carried, _location);
}
