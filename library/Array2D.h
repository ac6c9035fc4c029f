#pragma once
// A rectangular two-dimensional array (first index = row, second = column), the
// shape the array utilities' two-index guards read.

#include <cstdint>
#include <vector>

#include "lang/Exceptions.h"

namespace Korvo {

template <class T>
class Array2D {
public:
    Array2D() = default;
    // rows x columns elements, each the element type's default. Negative sizes are refused.
    Array2D(int32_t rows, int32_t columns) : rows_(rows), columns_(columns) {
        if (rows < 0) throw lang::ArgumentOutOfRangeException("rows");
        if (columns < 0) throw lang::ArgumentOutOfRangeException("columns");
        items_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    }

    // Length of dimension 0 (rows) or 1 (columns); any other dimension is out of range.
    int32_t GetLength(int32_t dimension) const {
        if (dimension == 0) return rows_;
        if (dimension == 1) return columns_;
        throw lang::IndexOutOfRangeException();
    }
    int32_t Length() const { return rows_ * columns_; }

    // The element at (row, column); outside the bounds raises IndexOutOfRangeException.
    T& operator()(int32_t row, int32_t column) { return items_[Offset(row, column)].value; }
    const T& operator()(int32_t row, int32_t column) const { return items_[Offset(row, column)].value; }

private:
    std::size_t Offset(int32_t row, int32_t column) const {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            throw lang::IndexOutOfRangeException();
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    // A wrapper cell keeps std::vector<bool>'s packing away from bool arrays.
    struct Cell {
        T value{};
    };

    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<Cell> items_;
};

}  // namespace Korvo
