#pragma once
// GearCargoSpawnEvent: what an acting driven gear announces (the GearSpawnEvent key) and
// the conveyor belt turns into a falling cargo.

#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Battle.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

struct GearCargoSpawnEvent {
    // World position of the firing gear; the cargo starts here.
    engine::Vector3 pos;
    // Grid location of the gear.
    engine::Vector2Int loc;
    // The unit the cargo will become.
    std::shared_ptr<const cfg::UnitConfig> unitConfig;
    // Asset path of the picture shown on the cargo.
    std::string goodsImg;
    // Level of the gear, passed on to the spawned units.
    int32_t lv = 1;
};
