/*
 * Stores one corner and a signed size, so the far edges are sums worked out on demand. Setters
 * that move the stored corner must therefore rebuild the size to hold the opposite edge. The
 * overlap test that accepts negative sizes puts copies of both rectangles in min/max order, then
 * runs the plain strict test on them.
 */
#include "engine/math/Rect.h"

#include "engine/math/FloatText.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The rectangle with min <= max on both axes.
Rect OrderMinMax(Rect rect) noexcept {
    if (rect.xMin() > rect.xMax()) {
        float temp = rect.xMin();
        // At x 5 and width -3 this gives x 2 and width 0, then SetXMax(5) gives width 3; temp
        // holds the 5 that this call overwrites.
        rect.SetXMin(rect.xMax());
        rect.SetXMax(temp);
    }
    if (rect.yMin() > rect.yMax()) {
        float temp = rect.yMin();
        rect.SetYMin(rect.yMax());
        rect.SetYMax(temp);
    }
    return rect;
}

}  // namespace

void Rect::SetXMin(float v) noexcept {
    // Read before x_ changes, because xMax is computed from x_ and would move with it.
    float oldXMax = xMax();
    x_ = v;
    width_ = oldXMax - x_;
}

void Rect::SetYMin(float v) noexcept {
    float oldYMax = yMax();
    y_ = v;
    height_ = oldYMax - y_;
}

bool Rect::Contains(const Vector2& point) const noexcept {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point, bool allowInverse) const noexcept {
    if (!allowInverse) return Contains(point);
    // At x 5 and width -3 this accepts 2 < x <= 5; a zero width accepts nothing.
    bool xAxis = (width_ < 0.0F && point.x <= xMin() && point.x > xMax()) ||
                 (width_ >= 0.0F && point.x >= xMin() && point.x < xMax());
    bool yAxis = (height_ < 0.0F && point.y <= yMin() && point.y > yMax()) ||
                 (height_ >= 0.0F && point.y >= yMin() && point.y < yMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& other) const noexcept {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const noexcept {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

std::string Rect::ToString() const {
    return "(x:" + FormatFixed(x_, 2) + ", y:" + FormatFixed(y_, 2) + ", width:" + FormatFixed(width_, 2) +
           ", height:" + FormatFixed(height_, 2) + ")";
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& n) noexcept {
    // With x 10 and width 20, n.x 0.25 gives 15, which PointToNormalized maps back to 0.25.
    return {Mathf::Lerp(rectangle.x(), rectangle.xMax(), n.x),
            Mathf::Lerp(rectangle.y(), rectangle.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) noexcept {
    return {Mathf::InverseLerp(rectangle.x(), rectangle.xMax(), point.x),
            Mathf::InverseLerp(rectangle.y(), rectangle.yMax(), point.y)};
}

}  // namespace engine
