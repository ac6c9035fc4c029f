#pragma once
// GridLayoutWeight: the arithmetic of a grid of equal cells for a virtualised
// list: how many columns and rows hold `rectChildrenCount` entries, the size
// of the whole content, where each cell sits, and which cells a visible
// rectangle overlaps.
//
// Coordinates are those of the content rectangle with its pivot at the start
// corner (pivot = corner / 2 per axis: 0 left or bottom, 0.5 middle, 1 right
// or top), which is where the virtual layout's items are anchored: the
// content spans [-size * corner / 2, size * (1 - corner / 2)] on each axis.
// The first cell sits in the start corner inside the padding and the cells
// step away from it: rightwards and upwards from a left or lower corner and
// from a middle one (a middle alignment fills like the lower left one, the
// content being exactly as large as the cells), leftwards and downwards from
// a right or upper one.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

struct GridLayoutWeight {
    enum class Corner : int32_t {
        LowerLeft = 0,
        LowerMid = 1,
        LowerRight = 2,
        MidLeft = 3,
        Mid = 4,
        MidRight = 5,
        UpperLeft = 6,
        UpperMid = 7,
        UpperRight = 8
    };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    // Set by the caller.
    engine::Vector2 cellSize;
    engine::Vector2 spacing;  // gap after each cell, the last one included
    engine::RectOffset padding;
    Corner startCorner = Corner::LowerLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int32_t m_ConstraintCount = 1;  // read as at least 1
    int32_t rectChildrenCount = 0;  // entries; read as at least 0
    engine::Vector2 origin;         // carried along, not read

    // Derived by Calc.
    engine::Vector2Int corner;     // column and row of startCorner in a 3 x 3 grid
    engine::Vector2 offset;        // step from one cell to the next, with its sign
    engine::Vector2 start;         // lower left corner of cell (0, 0)
    engine::Vector2 size;          // size of the whole content
    engine::Vector2Int cellCount;  // columns (x) and rows (y)

    // Derives corner, offset, cellCount, size and start, in this order. The
    // counts always hold every entry: a fixed count c gives ceil(n / c) of the
    // other; a flexible grid has ceil(sqrt(n)) columns (startAxis Horizontal)
    // or rows (Vertical) and as many of the other as the entries need.
    void Calc();

    // The cell of data index `i`: rows are filled first with startAxis
    // Horizontal (x = i mod columns), columns first with Vertical.
    engine::Vector2Int IdxToV2(int32_t i) const;
    // The data index of cell (x, y): the inverse of IdxToV2.
    int32_t V2ToIdx(int32_t x, int32_t y) const;

    // A cell's rectangle: start + offset * (x, y), of cellSize.
    engine::Rect GetRect(const engine::Vector2Int& v) const { return GetRect(v.x, v.y); }
    engine::Rect GetRect(int32_t x, int32_t y) const;
    engine::Rect GetRect(int32_t i) const { return GetRect(IdxToV2(i)); }

    // The cells overlapping `visible` on one axis (0 x, 1 y) as [first, end):
    // every cell whose span from its edge nearest the start corner up to the
    // next cell's reaches into the visible span. Empty for a grid without
    // cells on that axis or a zero step.
    std::pair<int32_t, int32_t> VisibleRange(const engine::Rect& visible, int axis) const;

    // "cellSize:::<v>\nspacing:::<v>\npadding:::<p>\nstart:::<v>\noffset:::<v>\nsize:::<v>\ncellCount:::<v>\n".
    std::string ToString() const;
};
