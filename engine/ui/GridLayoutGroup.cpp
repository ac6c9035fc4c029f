/*
 * Arranges a layout group's children in equal cells, filling rows from the start offset. SetLayout
 * asks ColumnCount for the width of the grid in cells, sizes the whole block from it, then writes
 * each child's position and size one axis at a time.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace engine {

int32_t GridLayoutGroup::ColumnCount(int32_t childCount) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (childCount + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible:
            break;
    }
    const float width = InnerSize().x;
    const float step = cellSize_.x + spacing_.x;
    if (step <= 0.f) return std::max(1, childCount);
    // N cells have N - 1 gaps, hence the extra spacing: width 320, cell 100, spacing 10 gives 330
    // / 110 = 3. The 0.001 keeps an exact fit from rounding down.
    return std::max(1, static_cast<int32_t>(std::floor((width + spacing_.x + 0.001f) / step)));
}

void GridLayoutGroup::SetLayout() {
    if (!transform()->isRectTransform()) return;
    const std::vector<RectTransform*> children = RectChildren();
    if (children.empty()) return;
    const auto count = static_cast<int32_t>(children.size());
    const int32_t columns = std::min(ColumnCount(count), count);
    const int32_t rows = (count + columns - 1) / columns;
    const float width =
        static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float height = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const float startX = GetStartOffset(0, width);
    const float startY = GetStartOffset(1, height);
    for (int32_t i = 0; i < count; ++i) {
        RectTransform& c = *children[static_cast<size_t>(i)];
        const int32_t col = i % columns;
        const int32_t row = i / columns;
        SetChildAlongAxis(c, 0, startX + static_cast<float>(col) * (cellSize_.x + spacing_.x), cellSize_.x);
        SetChildAlongAxis(c, 1, startY + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_.y);
    }
}

}  // namespace engine
