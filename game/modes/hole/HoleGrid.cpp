/*
 * Refuses a new drag when a board is already dragged or outside Main.
 */
#include "game/modes/hole/HoleGrid.h"

#include "game/modes/hole/HoleDigGameLoop.h"

void HoleGrid::OnBeginDrag(engine::PointerEventData& eventData) {
    if (DraggedParam().board || HoleDigGameLoop::CurPhase() != E_Phase::Main) return;
    PickUpBoard(eventData);
}
