#pragma once
// The payloads of the drag hubs (GameDragEventMgr.h): what is dragged in the gear game (a gear
// or gate, from the shop or from the grid; its hub is GameDragEventMgr<>) and in the board
// games (a board piece, from the shop or the grid).

#include <cstdint>
#include <memory>

namespace cfg {
class GearConfig;
class GateConfig;
}  // namespace cfg

class BonusBoardParam;

struct GearDragParams {
    enum class E_Type : int32_t {
        DragShopGear = 0,
        DragShopGate = 1,
        DragGear = 2,
        DragGate = 3,
    };
    E_Type type = E_Type::DragShopGear;
    std::shared_ptr<const cfg::GearConfig> gearConfig;
    std::shared_ptr<const cfg::GateConfig> gateConfig;
};

struct DragBoardEventParam {
    // The dragged board's parameters (the board game owns their kind).
    std::shared_ptr<BonusBoardParam> board;
    // Picked up from the board grid rather than from the shop.
    bool FromGrid = false;
};
