/*
 * Places equal cells in a grid by arithmetic alone, without touching any objects. Calc turns the
 * settings into step, counts, content size and first cell position, and has to run again after a
 * setting changes. The index conversions, GetRect and VisibleRange only read those results.
 */
#include "framework/runtime/views/GridLayoutWeight.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Vector2Int;

namespace {

// Adds one only for a remainder, so 7 / 3 gives 2 + 1 = 3; the usual n + d - 1 could overflow for
// a large n.
int32_t CeilDiv(int32_t n, int32_t d) {
    return n / d + (n % d > 0 ? 1 : 0);
}

// The largest k with k * k <= n.
int32_t IntSqrt(int32_t n) {
    // The rounded double root is only a first guess, which the two loops correct by whole steps;
    // 64 bits keep the squares from overflowing.
    auto k = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (k * k > n)
        --k;
    while ((k + 1) * (k + 1) <= n)
        ++k;
    return static_cast<int32_t>(k);
}

// floor(v), with non-finite values (a zero step) read as "nothing".
int64_t FloorIndex(double v, bool& ok) {
    if (!std::isfinite(v)) {
        ok = false;
        return 0;
    }
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined.
    const double clamped = std::clamp(std::floor(v), -2147483648.0, 2147483647.0);
    return static_cast<int64_t>(clamped);
}

}  // namespace

void GridLayoutWeight::Calc() {
    const auto c = static_cast<int32_t>(startCorner);
    // The enum counts along rows of three from the bottom: UpperMid is 7, giving column 7 % 3 = 1
    // and row 7 / 3 = 2.
    corner = Vector2Int(c % 3, c / 3);

    // A middle alignment steps like a left or lower one; a right or upper one steps back.
    const float dirX = corner.x < 2 ? 1.F : -1.F;
    const float dirY = corner.y < 2 ? 1.F : -1.F;
    offset = Vector2((cellSize.x + spacing.x) * dirX, (cellSize.y + spacing.y) * dirY);

    const int32_t n = std::max(rectChildrenCount, 0);
    const int32_t fixed = std::max(m_ConstraintCount, 1);
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            // An empty list still gets one row here, while the flexible grid below becomes 0 x 0.
            cellCount = Vector2Int(fixed, n <= fixed ? 1 : CeilDiv(n, fixed));
            break;
        case Constraint::FixedRowCount:
            cellCount = Vector2Int(n <= fixed ? 1 : CeilDiv(n, fixed), fixed);
            break;
        case Constraint::Flexible:
        default: {
            // Seven entries give k = 2, and 4 is not 7, so a horizontal grid has 3 columns and
            // CeilDiv(7, 3) = 3 rows.
            const int32_t k = IntSqrt(n);
            if (k * k == n) {
                cellCount = Vector2Int(k, k);
            } else if (startAxis == Axis::Horizontal) {
                cellCount = Vector2Int(k + 1, CeilDiv(n, k + 1));
            } else {
                cellCount = Vector2Int(CeilDiv(n, k + 1), k + 1);
            }
            break;
        }
    }

    // Needs cellCount from above, and start below needs this size, so the order of these steps
    // matters.
    size.x = (cellSize.x + spacing.x) * static_cast<float>(cellCount.x) + static_cast<float>(padding.left()) +
             static_cast<float>(padding.right());
    size.y = (cellSize.y + spacing.y) * static_cast<float>(cellCount.y) + static_cast<float>(padding.top()) +
             static_cast<float>(padding.bottom());

    // The content's low edge is at -size * corner / 2 and its high edge at
    // size * (1 - corner / 2); the first cell sits inside the padding of the
    // edge it starts from.
    const float lowX = -size.x * static_cast<float>(corner.x) * 0.5F;
    const float lowY = -size.y * static_cast<float>(corner.y) * 0.5F;
    // start is a cell's lower left corner, so counting from the high edge also takes off one cell.
    // For LowerRight with size.x 560, right padding 10 and cells 100 wide, lowX is -560 and
    // start.x is -560 + 560 - 10 - 100 = -110.
    start.x = dirX > 0.F ? lowX + static_cast<float>(padding.left())
                         : lowX + size.x - static_cast<float>(padding.right()) - cellSize.x;
    start.y = dirY > 0.F ? lowY + static_cast<float>(padding.bottom())
                         : lowY + size.y - static_cast<float>(padding.top()) - cellSize.y;
}

Vector2Int GridLayoutWeight::IdxToV2(int32_t i) const {
    // With 3 columns, index 7 is column 7 % 3 = 1, row 7 / 3 = 2, and V2ToIdx returns 3 * 2 + 1 =
    // 7.
    if (startAxis == Axis::Horizontal) {
        if (cellCount.x <= 0) return Vector2Int(0, 0);
        return Vector2Int(i % cellCount.x, i / cellCount.x);
    }
    if (cellCount.y <= 0) return Vector2Int(0, 0);
    return Vector2Int(i / cellCount.y, i % cellCount.y);
}

int32_t GridLayoutWeight::V2ToIdx(int32_t x, int32_t y) const {
    return startAxis == Axis::Vertical ? cellCount.y * x + y : cellCount.x * y + x;
}

engine::Rect GridLayoutWeight::GetRect(int32_t x, int32_t y) const {
    return engine::Rect(start.x + offset.x * static_cast<float>(x),
                        start.y + offset.y * static_cast<float>(y), cellSize.x, cellSize.y);
}

std::pair<int32_t, int32_t> GridLayoutWeight::VisibleRange(const engine::Rect& visible, int axis) const {
    const int32_t count = axis == 0 ? cellCount.x : cellCount.y;
    if (count <= 0) return {0, 0};
    const double step = axis == 0 ? offset.x : offset.y;
    // Measured from the edge of cell 0 nearest the start corner, in steps,
    // cell i covers [i, i + 1) (the cell and the spacing after it).
    const double lead =
        (axis == 0 ? start.x : start.y) + (step < 0.0 ? (axis == 0 ? cellSize.x : cellSize.y) : 0.0);
    const double vmin = axis == 0 ? visible.xMin() : visible.yMin();
    const double vmax = axis == 0 ? visible.xMax() : visible.yMax();
    // A zero step makes these infinite or NaN, which FloorIndex reports through ok. A negative
    // step swaps their order, hence the min and max below.
    const double a = (vmin - lead) / step;
    const double b = (vmax - lead) / step;
    bool ok = true;
    const int64_t first = FloorIndex(std::min(a, b), ok);
    const int64_t last = FloorIndex(std::max(a, b), ok);
    if (!ok) return {0, 0};
    // last is inclusive, so one is added for the open end. With lead 0, step 110 and five columns,
    // a view from 150 to 340 gives 1.36 and 3.09, hence [1, 4). A view wholly outside clamps both
    // ends to the same value, an empty range.
    const auto lo = static_cast<int32_t>(std::clamp<int64_t>(first, 0, count));
    const auto hi = static_cast<int32_t>(std::clamp<int64_t>(last + 1, 0, count));
    return {lo, std::max(lo, hi)};
}

std::string GridLayoutWeight::ToString() const {
    std::string s;
    s += "cellSize:::" + cellSize.ToString() + "\n";
    s += "spacing:::" + spacing.ToString() + "\n";
    s += "padding:::" + padding.ToString() + "\n";
    s += "start:::" + start.ToString() + "\n";
    s += "offset:::" + offset.ToString() + "\n";
    s += "size:::" + size.ToString() + "\n";
    s += "cellCount:::" + cellCount.ToString() + "\n";
    return s;
}
