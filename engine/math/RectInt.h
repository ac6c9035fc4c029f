#pragma once
// Axis-aligned rectangle of int32 cells (x, y, width, height). xMin/xMax are the
// smaller and larger edge even for a negative width; Contains includes the min
// edges and excludes the max edges; == is exact.

#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

class RectInt {
public:
    constexpr RectInt() = default;
    constexpr RectInt(int32_t x, int32_t y, int32_t width, int32_t height)
        : x_(x), y_(y), width_(width), height_(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    int32_t x() const noexcept { return x_; }
    int32_t y() const noexcept { return y_; }
    int32_t width() const noexcept { return width_; }
    int32_t height() const noexcept { return height_; }
    void SetX(int32_t v) noexcept { x_ = v; }
    void SetY(int32_t v) noexcept { y_ = v; }
    void SetWidth(int32_t v) noexcept { width_ = v; }
    void SetHeight(int32_t v) noexcept { height_ = v; }

    int32_t xMin() const noexcept;
    int32_t yMin() const noexcept;
    int32_t xMax() const noexcept;
    int32_t yMax() const noexcept;
    // Moves one edge and keeps the opposite one.
    void SetXMin(int32_t v) noexcept;
    void SetYMin(int32_t v) noexcept;
    void SetXMax(int32_t v) noexcept { width_ = intmath::Sub(v, x_); }
    void SetYMax(int32_t v) noexcept { height_ = intmath::Sub(v, y_); }

    Vector2Int position() const noexcept { return {x_, y_}; }
    void SetPosition(const Vector2Int& v) noexcept {
        x_ = v.x;
        y_ = v.y;
    }
    Vector2Int size() const noexcept { return {width_, height_}; }
    void SetSize(const Vector2Int& v) noexcept {
        width_ = v.x;
        height_ = v.y;
    }
    Vector2Int min() const noexcept { return {xMin(), yMin()}; }
    Vector2Int max() const noexcept { return {xMax(), yMax()}; }
    void SetMinMax(const Vector2Int& minPosition, const Vector2Int& maxPosition) noexcept;
    Vector2 center() const noexcept;

    // True when xMin <= p.x < xMax and yMin <= p.y < yMax.
    bool Contains(const Vector2Int& position) const noexcept;
    // True when the interiors intersect; touching edges do not overlap.
    bool Overlaps(const RectInt& other) const noexcept;
    // Moves and shrinks this rectangle so that it lies within bounds.
    void ClampToBounds(const RectInt& bounds) noexcept;
    // "(x:1, y:2, width:3, height:4)".
    std::string ToString() const;

    friend bool operator==(const RectInt& a, const RectInt& b) noexcept {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
    }
    friend bool operator!=(const RectInt& a, const RectInt& b) noexcept { return !(a == b); }

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace engine
