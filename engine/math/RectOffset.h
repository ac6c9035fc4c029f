#pragma once
// Integer margins or paddings around a rectangle (UI borders and layout padding).
// y grows downward in this convention: top is subtracted from y by Add.

#include <cstdint>
#include <string>

#include "engine/math/IntMath.h"
#include "engine/math/Rect.h"

namespace engine {

class RectOffset {
public:
    constexpr RectOffset() = default;
    constexpr RectOffset(int32_t left, int32_t right, int32_t top, int32_t bottom)
        : left_(left), right_(right), top_(top), bottom_(bottom) {}

    int32_t left() const noexcept { return left_; }
    int32_t right() const noexcept { return right_; }
    int32_t top() const noexcept { return top_; }
    int32_t bottom() const noexcept { return bottom_; }
    void SetLeft(int32_t v) noexcept { left_ = v; }
    void SetRight(int32_t v) noexcept { right_ = v; }
    void SetTop(int32_t v) noexcept { top_ = v; }
    void SetBottom(int32_t v) noexcept { bottom_ = v; }
    // left + right.
    int32_t horizontal() const noexcept { return intmath::Add(left_, right_); }
    // top + bottom.
    int32_t vertical() const noexcept { return intmath::Add(top_, bottom_); }

    // The rectangle grown by these offsets on each side.
    Rect Add(const Rect& rect) const noexcept;
    // The rectangle shrunk by these offsets on each side.
    Rect Remove(const Rect& rect) const noexcept;
    // "RectOffset (l:0 r:0 t:0 b:0)".
    std::string ToString() const;

    friend bool operator==(const RectOffset& a, const RectOffset& b) noexcept {
        return a.left_ == b.left_ && a.right_ == b.right_ && a.top_ == b.top_ && a.bottom_ == b.bottom_;
    }
    friend bool operator!=(const RectOffset& a, const RectOffset& b) noexcept { return !(a == b); }

private:
    int32_t left_ = 0;
    int32_t right_ = 0;
    int32_t top_ = 0;
    int32_t bottom_ = 0;
};

}  // namespace engine
