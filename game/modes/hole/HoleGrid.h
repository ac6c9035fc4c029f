#pragma once
// HoleGrid: a cell of the hole-digging game's pipe map. It is the board game's cell
// (BonusGrid) except for picking a board up: that needs the hole loop's Main phase (the
// hole's shop) and works on a cell of any type, so a board standing on a pipe of the hole's
// map can be dragged off it like one on a board cell.

#include "game/modes/BonusGrid.h"

class HoleGrid : public BonusGrid {
public:
    HoleGrid() = default;
    HoleGrid(const HoleGrid&) = default;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
};
