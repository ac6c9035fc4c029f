/*
 * Checks the grid arithmetic of GridLayoutWeight without a scene: how many columns and rows hold a
 * number of entries, where each cell's rectangle lies for the nine start corners, how an index
 * maps to a cell and back, and which cells a rectangle touches. Inputs are plain fields, and Calc
 * turns them into cell counts, size, start and offset, so a test that changes a field calls Calc
 * again before it reads a result. The last test puts a GridVirtualLayout on top of such a grid,
 * with no scroll view, to see that unfilled cells are left out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/runtime/views/GridLayoutWeight.h"
#include "framework/runtime/views/GridVirtualLayout.h"
#include "tests/support/EngineTest.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using Corner = GridLayoutWeight::Corner;
using Axis = GridLayoutWeight::Axis;
using Constraint = GridLayoutWeight::Constraint;

namespace {

// Returns a grid already calculated, with a step of 110 x 55 from cell to cell (cell plus
// spacing). The corner and padding keep their defaults; a caller that sets them afterwards has to
// run Calc again.
GridLayoutWeight Weight(Constraint constraint, int32_t count, int32_t entries, Axis axis = Axis::Horizontal) {
    GridLayoutWeight w;
    w.cellSize = Vector2(100, 50);
    w.spacing = Vector2(10, 5);
    w.m_Constraint = constraint;
    w.m_ConstraintCount = count;
    w.rectChildrenCount = entries;
    w.startAxis = axis;
    w.Calc();
    return w;
}

TEST(GridLayoutWeightTest, CellCountsHoldEveryEntry) {
    struct Case {
        Constraint constraint;
        int32_t count;
        Axis axis;
        int32_t entries;
        Vector2Int cells;
    };
    // The flexible results agree with rounding the square root up along the start axis and then
    // dividing up for the other one: 10 entries give 4 columns and 10 / 4, so 3 rows, and the
    // vertical axis swaps the two. A fixed count divides the same way: 5 entries in 2 rows need 3
    // columns. With no entries a fixed column count still reports one row, while the flexible grid
    // reports none.
    const Case cases[] = {
        {Constraint::FixedColumnCount, 3, Axis::Horizontal, 7, {3, 3}},
        {Constraint::FixedColumnCount, 3, Axis::Horizontal, 3, {3, 1}},
        {Constraint::FixedColumnCount, 3, Axis::Horizontal, 0, {3, 1}},
        {Constraint::FixedRowCount, 2, Axis::Horizontal, 5, {3, 2}},
        {Constraint::FixedColumnCount, 0, Axis::Horizontal, 4, {1, 4}},  // a count below 1 reads as 1
        {Constraint::Flexible, 0, Axis::Horizontal, 9, {3, 3}},
        {Constraint::Flexible, 0, Axis::Horizontal, 10, {4, 3}},
        {Constraint::Flexible, 0, Axis::Horizontal, 13, {4, 4}},  // 4 x 3 would hold 12
        {Constraint::Flexible, 0, Axis::Vertical, 13, {4, 4}},
        {Constraint::Flexible, 0, Axis::Vertical, 10, {3, 4}},
        {Constraint::Flexible, 0, Axis::Horizontal, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const GridLayoutWeight w = Weight(c.constraint, c.count, c.entries, c.axis);
        EXPECT_EQ(w.cellCount, c.cells)
            << c.entries << " entries, constraint " << static_cast<int>(c.constraint);
    }
    // The table holds hand-picked counts; this sweep looks for a rounding error at a count nobody
    // picked. The 7 is used by the two fixed constraints.
    for (Constraint constraint :
         {Constraint::Flexible, Constraint::FixedColumnCount, Constraint::FixedRowCount})
        for (Axis axis : {Axis::Horizontal, Axis::Vertical})
            for (int32_t n = 0; n <= 300; ++n) {
                const GridLayoutWeight w = Weight(constraint, 7, n, axis);
                ASSERT_GE(w.cellCount.x * w.cellCount.y, n) << n << " entries";
            }
}

TEST(GridLayoutWeightTest, EveryStartCornerFillsTheContentFromThatCorner) {
    // The corner's number encodes both directions: c % 3 is left, middle, right and c / 3 is
    // bottom, middle, top. UpperRight is therefore 8, or (2, 2).
    for (int32_t c = 0; c < 9; ++c) {
        GridLayoutWeight w = Weight(Constraint::FixedColumnCount, 3, 6);
        w.startCorner = static_cast<Corner>(c);
        // The order is left, right, top, bottom, as the bounds below show: 1 from the left, 2 from
        // the right, 3 from the top and 4 from the bottom.
        w.padding = engine::RectOffset(1, 2, 3, 4);
        w.Calc();
        SCOPED_TRACE("corner " + std::to_string(c));
        // The size counts the spacing after the last column and row too: 3 x 110 + (1 + 2) = 333
        // wide and 2 x 55 + (3 + 4) = 117 high.
        ASSERT_EQ(w.size, Vector2(3 * 110 + 3, 2 * 55 + 7));
        // The content in its own coordinates, pivot at the start corner.
        const float lowX = -w.size.x * static_cast<float>(c % 3) * 0.5F;
        // The y axis points up, so a corner at the top puts the low edge a whole height below the
        // pivot: row 0 gives 0, row 1 gives -58.5 and row 2 gives -117.
        const float lowY = -w.size.y * static_cast<float>(c / 3) * 0.5F;
        const Rect content(lowX, lowY, w.size.x, w.size.y);
        std::set<std::pair<float, float>> seen;
        for (int32_t i = 0; i < 6; ++i) {
            const Rect cell = w.GetRect(i);
            EXPECT_GE(cell.xMin(), content.xMin() + 1);
            EXPECT_LE(cell.xMax(), content.xMax() - 2);
            EXPECT_GE(cell.yMin(), content.yMin() + 4);
            EXPECT_LE(cell.yMax(), content.yMax() - 3);
            EXPECT_TRUE(seen.insert({cell.x(), cell.y()}).second) << "two cells on one spot";
        }
        // Cell 0 sits inside the padding of its corner's edges (a middle one from the left or bottom).
        const Rect first = w.GetRect(0);
        if (c % 3 < 2)
            EXPECT_FLOAT_EQ(first.xMin(), content.xMin() + 1);
        else
            EXPECT_FLOAT_EQ(first.xMax(), content.xMax() - 2);
        if (c / 3 < 2)
            EXPECT_FLOAT_EQ(first.yMin(), content.yMin() + 4);
        else
            EXPECT_FLOAT_EQ(first.yMax(), content.yMax() - 3);
    }

    GridLayoutWeight w = Weight(Constraint::FixedColumnCount, 3, 6);
    w.startCorner = Corner::UpperRight;
    w.padding = engine::RectOffset(1, 2, 3, 4);
    w.Calc();
    EXPECT_EQ(w.corner, Vector2Int(2, 2));
    // The offset is the signed step to the next cell; from the upper right corner cells run left
    // and down, so both parts are negative.
    EXPECT_EQ(w.offset, Vector2(-110, -55));
    // The start is the lower left point of cell 0: the padding and then the cell's own size back
    // from the corner, (-102, -53).
    EXPECT_EQ(w.start, Vector2(-2 - 100, -3 - 50));
}

TEST(GridLayoutWeightTest, IndexToCellRunsRowsOrColumnsFirst) {
    // With 3 columns, index 5 is 1 x 3 + 2, so column 2 of row 1. In the column-first grid of 4
    // rows below, it is 1 x 4 + 1, so row 1 of column 1.
    const GridLayoutWeight rows = Weight(Constraint::FixedColumnCount, 3, 9, Axis::Horizontal);
    EXPECT_EQ(rows.IdxToV2(5), Vector2Int(2, 1));
    const GridLayoutWeight columns = Weight(Constraint::FixedRowCount, 4, 8, Axis::Vertical);
    EXPECT_EQ(columns.IdxToV2(5), Vector2Int(1, 1));
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(columns.V2ToIdx(columns.IdxToV2(i).x, columns.IdxToV2(i).y), i);
        EXPECT_EQ(rows.V2ToIdx(rows.IdxToV2(i).x, rows.IdxToV2(i).y), i);
    }
    EXPECT_EQ(rows.ToString(),
              "cellSize:::" + Vector2(100, 50).ToString() + "\nspacing:::" + Vector2(10, 5).ToString() +
                  "\npadding:::" + engine::RectOffset().ToString() + "\nstart:::" + rows.start.ToString() +
                  "\noffset:::" + rows.offset.ToString() + "\nsize:::" + rows.size.ToString() +
                  "\ncellCount:::" + rows.cellCount.ToString() + "\n");
}

TEST(GridLayoutWeightTest, VisibleRangesFromEitherSide) {
    GridLayoutWeight w;
    w.cellSize = Vector2(100, 100);
    w.m_Constraint = Constraint::FixedColumnCount;
    w.m_ConstraintCount = 5;
    w.rectChildrenCount = 5;
    w.Calc();  // one row of 5 from (0, 0), step 100
    // The range is half open, first to one past the last. The rectangle spans x 50 to 250 and
    // touches cells 0, 1 and 2, hence (0, 3). A rectangle beside the grid gives an empty range at
    // the nearer end, (0, 0) or (5, 5), so a loop over it does nothing.
    EXPECT_EQ(w.VisibleRange(Rect(50, 0, 200, 10), 0), (std::pair<int32_t, int32_t>(0, 3)));
    EXPECT_EQ(w.VisibleRange(Rect(-300, 0, 100, 10), 0), (std::pair<int32_t, int32_t>(0, 0)));
    EXPECT_EQ(w.VisibleRange(Rect(600, 0, 100, 10), 0), (std::pair<int32_t, int32_t>(5, 5)));
    EXPECT_EQ(w.VisibleRange(Rect(-50, 0, 2000, 10), 0), (std::pair<int32_t, int32_t>(0, 5)));

    // From the right the cells run leftwards from x = 0: cell 0 is [-100, 0].
    w.startCorner = Corner::LowerRight;
    w.Calc();
    // The span -250 to -50 touches cells 0, 1 and 2, since cell 2 is [-300, -200]. The next one,
    // -450 to -440, lies inside cell 4 alone.
    EXPECT_EQ(w.VisibleRange(Rect(-250, 0, 200, 10), 0), (std::pair<int32_t, int32_t>(0, 3)));
    EXPECT_EQ(w.VisibleRange(Rect(-450, 0, 10, 10), 0), (std::pair<int32_t, int32_t>(4, 5)));

    // A zero step (spacing cancelling the cell) shows nothing rather than failing.
    w.spacing = Vector2(-100, 0);
    w.Calc();
    EXPECT_EQ(w.VisibleRange(Rect(-250, 0, 200, 10), 0), (std::pair<int32_t, int32_t>(0, 0)));
}

class Cell : public engine::MonoBehaviour {};

TEST(GridLayoutWeightTest, OverlapsSkipsCellsPastTheLastEntry) {
    GridVirtualLayout<Cell, std::string> layout;
    GridLayoutWeight w;
    w.cellSize = Vector2(10, 10);
    w.rectChildrenCount = 13;  // flexible: 4 x 4 cells, 13 entries
    w.Calc();
    auto data = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < 13; ++i)
        data->push_back("e" + std::to_string(i));
    layout.Init(nullptr, nullptr, w, nullptr);  // no scroll view: the grid alone
    layout.SetData(data);
    // The rectangle covers the whole 40 x 40 grid, so the three cells after entry 12 would turn up
    // here if they were not skipped.
    const auto& all = layout.Overlaps(Rect(-100, -100, 1000, 1000));
    ASSERT_EQ(all.size(), 13U);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(all[static_cast<std::size_t>(i)].second, "e" + std::to_string(i));  // columns innermost
    EXPECT_EQ(all[5].first, Vector2(15, 15));                                         // cell (1, 1)'s centre
}

}  // namespace
