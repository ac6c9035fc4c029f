#pragma once
// AddCoinInfo: the payload of OnAddCoin. Gold was granted during a run and the open pages
// fly `Count` coins from the screen point `screenPos` (pixels) to the gold display.

#include <cstdint>

#include "engine/math/Vector2.h"

struct AddCoinInfo {
    engine::Vector2 screenPos;
    int32_t Count = 0;
};
