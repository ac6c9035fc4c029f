#pragma once
// The position of the n-th cell of a grid laid out from one corner of a rectangle,
// from the layout settings of VirtualLayoutGrid. GridDirection and GridCorner have
// the same fields and the same behaviour.

#include <cstdint>

#include "engine/math/RectOffset.h"
#include "engine/math/Vector2.h"
#include "library/Direction.h"

namespace Korvo {

// Layout settings: the corner the layout starts from, cell size, spacing, padding
// (left, right, top, bottom) and a fixed column or row count.
struct VirtualLayoutGrid {
    E_Direction anchoredPosition = E_Direction::Mid;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    engine::RectOffset padding;
    int32_t fixedColumnCount = 0;
    int32_t fixedRowCount = 0;
};

namespace detail {

struct GridLayout {
    // Sets the signed step, the position of cell 0 and the fill order. The anchor
    // fixes the signs of the step and the start; an anchor that is not a corner lays
    // out from (0, 0) with positive steps. A fixed column count fills along x first,
    // else a fixed row count along y, else one cell per line along x.
    void Init(E_Direction anchoredPosition, engine::Vector2 cellSize, engine::Vector2 spacing,
              const engine::RectOffset& padding, int32_t fixedColumnCount, int32_t fixedRowCount) {
        const float stepX = cellSize.x + spacing.x;
        const float stepY = cellSize.y + spacing.y;
        const float halfX = cellSize.x * 0.5f;
        const float halfY = cellSize.y * 0.5f;
        const auto left = static_cast<float>(padding.left());
        const auto right = static_cast<float>(padding.right());
        const auto top = static_cast<float>(padding.top());
        const auto bottom = static_cast<float>(padding.bottom());
        switch (anchoredPosition) {
            case E_Direction::RightUp:
                interval = {-stepX, -stepY};
                start = {halfX - right, halfY - top};
                break;
            case E_Direction::LeftUp:
                interval = {stepX, -stepY};
                start = {halfX + left, halfY - top};
                break;
            case E_Direction::RightDown:
                interval = {-stepX, stepY};
                start = {halfX - right, halfY + bottom};
                break;
            case E_Direction::LeftDown:
                interval = {stepX, stepY};
                start = {halfX + left, halfY + bottom};
                break;
            default:
                interval = {stepX, stepY};
                start = {0.0f, 0.0f};
                break;
        }
        if (fixedColumnCount > 0) {
            xFirst = true;
            size = fixedColumnCount;
        } else if (fixedRowCount > 0) {
            xFirst = false;
            size = fixedRowCount;
        } else {
            xFirst = true;
            size = 1;
        }
    }
    void Init(const VirtualLayoutGrid& grid) {
        Init(grid.anchoredPosition, grid.cellSize, grid.spacing, grid.padding, grid.fixedColumnCount,
             grid.fixedRowCount);
    }

    // The position of cell `index`: (index mod size, index / size) as (column, row)
    // when filling along x first, else as (row, column). A layout never initialised
    // (size 0) places every cell at the start.
    engine::Vector2 GetPosition(int32_t index) const {
        if (size <= 0) return start;
        const int32_t u = index % size;
        const int32_t v = index / size;
        const int32_t column = xFirst ? u : v;
        const int32_t row = xFirst ? v : u;
        return {start.x + interval.x * static_cast<float>(column),
                start.y + interval.y * static_cast<float>(row)};
    }

    engine::Vector2 interval;  // signed step from one cell to the next
    engine::Vector2 start;     // position of cell 0
    bool xFirst = true;        // cells fill along x first
    int32_t size = 0;          // cells per line
};

}  // namespace detail

struct GridDirection : detail::GridLayout {};
struct GridCorner : detail::GridLayout {};

}  // namespace Korvo
