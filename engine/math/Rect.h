#pragma once
// Axis-aligned 2D rectangle of floats (x, y, width, height) with the component
// engine's semantics: xMin/yMin setters keep the opposite edge, Contains includes the
// min edges and excludes the max edges, Overlaps is strict (touching edges do not
// overlap), == is exact. Width and height may be negative.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x_(x), y_(y), width_(width), height_(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    static const Rect zero;
    // The rectangle from (xmin, ymin) to (xmax, ymax).
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float x() const noexcept { return x_; }
    constexpr float y() const noexcept { return y_; }
    constexpr float width() const noexcept { return width_; }
    constexpr float height() const noexcept { return height_; }
    void SetX(float v) noexcept { x_ = v; }
    void SetY(float v) noexcept { y_ = v; }
    void SetWidth(float v) noexcept { width_ = v; }
    void SetHeight(float v) noexcept { height_ = v; }
    void Set(float x, float y, float width, float height) noexcept { *this = {x, y, width, height}; }

    // Edges. Setting xMin or yMin moves that edge and keeps the opposite one; setting
    // xMax or yMax changes only the width or height.
    constexpr float xMin() const noexcept { return x_; }
    constexpr float yMin() const noexcept { return y_; }
    constexpr float xMax() const noexcept { return width_ + x_; }
    constexpr float yMax() const noexcept { return height_ + y_; }
    void SetXMin(float v) noexcept;
    void SetYMin(float v) noexcept;
    void SetXMax(float v) noexcept { width_ = v - x_; }
    void SetYMax(float v) noexcept { height_ = v - y_; }

    Vector2 position() const noexcept { return {x_, y_}; }
    void SetPosition(const Vector2& v) noexcept {
        x_ = v.x;
        y_ = v.y;
    }
    Vector2 size() const noexcept { return {width_, height_}; }
    void SetSize(const Vector2& v) noexcept {
        width_ = v.x;
        height_ = v.y;
    }
    Vector2 center() const noexcept { return {x_ + width_ / 2.0F, y_ + height_ / 2.0F}; }
    // Moves the rectangle so that its centre is v (size unchanged).
    void SetCenter(const Vector2& v) noexcept {
        x_ = v.x - width_ / 2.0F;
        y_ = v.y - height_ / 2.0F;
    }
    Vector2 min() const noexcept { return {xMin(), yMin()}; }
    void SetMin(const Vector2& v) noexcept {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    Vector2 max() const noexcept { return {xMax(), yMax()}; }
    void SetMax(const Vector2& v) noexcept {
        SetXMax(v.x);
        SetYMax(v.y);
    }

    // True when xMin <= p.x < xMax and yMin <= p.y < yMax (a Vector3's z is ignored).
    bool Contains(const Vector2& point) const noexcept;
    bool Contains(const Vector3& point) const noexcept { return Contains(Vector2(point.x, point.y)); }
    // With allowInverse, a negative width or height is accepted: the edge at x (or y)
    // is then the inclusive one.
    bool Contains(const Vector3& point, bool allowInverse) const noexcept;
    // True when the interiors intersect; touching edges do not overlap.
    bool Overlaps(const Rect& other) const noexcept;
    // With allowInverse, both rectangles are put in min/max order first.
    bool Overlaps(const Rect& other, bool allowInverse) const noexcept;

    // "(x:1.00, y:2.00, width:3.00, height:4.00)".
    std::string ToString() const;

    // The point at normalised coordinates (0..1, clamped) inside the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rectangle,
                                     const Vector2& normalizedRectCoordinates) noexcept;
    // The normalised coordinates (clamped to 0..1) of a point.
    static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point) noexcept;

    friend constexpr bool operator==(const Rect& a, const Rect& b) noexcept {
        return a.x_ == b.x_ && a.y_ == b.y_ && a.width_ == b.width_ && a.height_ == b.height_;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) noexcept { return !(a == b); }

private:
    float x_ = 0.0F;
    float y_ = 0.0F;
    float width_ = 0.0F;
    float height_ = 0.0F;
};

inline constexpr Rect Rect::zero{0.0F, 0.0F, 0.0F, 0.0F};

}  // namespace engine
