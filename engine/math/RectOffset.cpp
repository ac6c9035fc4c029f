/*
 * Grows or shrinks a float rectangle by integer side offsets, returning a new rectangle and
 * leaving the input unchanged.
 */
#include "engine/math/RectOffset.h"

namespace engine {

Rect RectOffset::Add(const Rect& rect) const noexcept {
    // The size takes both offsets because the corner moves too: left 2 and right 3 turn x 10,
    // width 20 into x 8, width 25.
    return {rect.x() - static_cast<float>(left_), rect.y() - static_cast<float>(top_),
            rect.width() + static_cast<float>(horizontal()), rect.height() + static_cast<float>(vertical())};
}

Rect RectOffset::Remove(const Rect& rect) const noexcept {
    return {rect.x() + static_cast<float>(left_), rect.y() + static_cast<float>(top_),
            rect.width() - static_cast<float>(horizontal()), rect.height() - static_cast<float>(vertical())};
}

std::string RectOffset::ToString() const {
    return "RectOffset (l:" + std::to_string(left_) + " r:" + std::to_string(right_) +
           " t:" + std::to_string(top_) + " b:" + std::to_string(bottom_) + ")";
}

}  // namespace engine
