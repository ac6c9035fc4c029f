/*
 * Derives ordered edges from a stored corner and a signed size, and builds the tests and clamping
 * on those edges. Since the stored corner may be the larger edge, code here compares through the
 * edge methods instead of reading x_ as the minimum.
 */
#include "engine/math/RectInt.h"

#include "engine/math/Mathf.h"

namespace engine {

int32_t RectInt::xMin() const noexcept {
    return Mathf::Min(x_, intmath::Add(x_, width_));
}
int32_t RectInt::yMin() const noexcept {
    return Mathf::Min(y_, intmath::Add(y_, height_));
}
int32_t RectInt::xMax() const noexcept {
    return Mathf::Max(x_, intmath::Add(x_, width_));
}
int32_t RectInt::yMax() const noexcept {
    return Mathf::Max(y_, intmath::Add(y_, height_));
}

void RectInt::SetXMin(int32_t v) noexcept {
    // The larger edge, even for a negative width: x 5 and width -3 give 5, so SetXMin(1) stores x
    // 1 and width 4.
    int32_t oldXMax = xMax();
    x_ = v;
    width_ = intmath::Sub(oldXMax, x_);
}

void RectInt::SetYMin(int32_t v) noexcept {
    int32_t oldYMax = yMax();
    y_ = v;
    height_ = intmath::Sub(oldYMax, y_);
}

void RectInt::SetMinMax(const Vector2Int& minPosition, const Vector2Int& maxPosition) noexcept {
    // The minimums go first because SetXMax and SetYMax measure the size from the stored corner.
    SetXMin(minPosition.x);
    SetYMin(minPosition.y);
    SetXMax(maxPosition.x);
    SetYMax(maxPosition.y);
}

Vector2 RectInt::center() const noexcept {
    return {static_cast<float>(x_) + static_cast<float>(width_) / 2.0F,
            static_cast<float>(y_) + static_cast<float>(height_) / 2.0F};
}

bool RectInt::Contains(const Vector2Int& p) const noexcept {
    return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
}

bool RectInt::Overlaps(const RectInt& other) const noexcept {
    return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
}

void RectInt::ClampToBounds(const RectInt& bounds) noexcept {
    // Position comes first, as the size limit below uses the new corner. Against bounds 0 to 10, x
    // 8 with width 5 keeps x 8 and gets width 2, while x -3 moves to 0 and keeps width 5.
    SetPosition({Mathf::Max(Mathf::Min(bounds.xMax(), x_), bounds.xMin()),
                 Mathf::Max(Mathf::Min(bounds.yMax(), y_), bounds.yMin())});
    SetSize({Mathf::Min(intmath::Sub(bounds.xMax(), x_), width_),
             Mathf::Min(intmath::Sub(bounds.yMax(), y_), height_)});
}

std::string RectInt::ToString() const {
    return "(x:" + std::to_string(x_) + ", y:" + std::to_string(y_) + ", width:" + std::to_string(width_) +
           ", height:" + std::to_string(height_) + ")";
}

}  // namespace engine
