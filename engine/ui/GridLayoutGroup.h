#pragma once
// GridLayoutGroup: places the children in a grid of equal cells, row by row
// from the upper left, the block aligned by childAlignment.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    // Size of every cell (100 x 100 by default).
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value) { cellSize_ = value; }
    // Space between cells.
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value) { spacing_ = value; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { constraint_ = value; }
    // Columns or rows of the fixed constraints (at least 1).
    int32_t constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int32_t value) { constraintCount_ = value < 1 ? 1 : value; }

    // Columns the grid uses for `childCount` children (Flexible: as many as fit, at least 1).
    int32_t ColumnCount(int32_t childCount) const;
    void SetLayout() override;

private:
    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

}  // namespace engine
