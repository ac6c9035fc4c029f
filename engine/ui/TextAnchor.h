#pragma once
// TextAnchor: the nine places a text, or a layout's arrangement, can sit in its box (row from
// the top, column from the left).

#include <cstdint>

namespace engine {

enum class TextAnchor : int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

}  // namespace engine
