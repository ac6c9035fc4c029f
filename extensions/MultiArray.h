#pragma once
// An array of any rank with lengths known at run time, stored in row-major order
// (the last index varies fastest). Rank 2 is the usual grid: `At(row, column)`.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "lang/Exceptions.h"

namespace EngineExtensions {

template <class T>
class MultiArray {
public:
    MultiArray() = default;
    // An array with the given length per dimension (at least one dimension), every
    // element `T{}`. A negative length raises ArgumentOutOfRangeException.
    explicit MultiArray(std::vector<int32_t> lengths) : lengths_(std::move(lengths)) {
        if (lengths_.empty())
            throw lang::ArgumentException("An array needs at least one dimension.", "lengths");
        std::size_t total = 1;
        for (int32_t n : lengths_) {
            if (n < 0) throw lang::ArgumentOutOfRangeException("lengths");
            total *= static_cast<std::size_t>(n);
        }
        data_.assign(total, T{});
    }
    MultiArray(std::initializer_list<int32_t> lengths) : MultiArray(std::vector<int32_t>(lengths)) {}

    // A rank-2 array from its rows (every row as long as the first).
    static MultiArray FromRows(const std::vector<std::vector<T>>& rows) {
        const auto r = static_cast<int32_t>(rows.size());
        const auto c = r > 0 ? static_cast<int32_t>(rows[0].size()) : 0;
        MultiArray m({r, c});
        for (int32_t i = 0; i < r; ++i) {
            if (static_cast<int32_t>(rows[static_cast<std::size_t>(i)].size()) != c)
                throw lang::ArgumentException("Rows differ in length.", "rows");
            for (int32_t j = 0; j < c; ++j)
                m.At(i, j) = rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        }
        return m;
    }

    int32_t Rank() const { return static_cast<int32_t>(lengths_.size()); }
    // Length of dimension `d`; ArgumentOutOfRangeException outside the rank.
    int32_t GetLength(int32_t d) const {
        if (d < 0 || d >= Rank()) throw lang::ArgumentOutOfRangeException("dimension");
        return lengths_[static_cast<std::size_t>(d)];
    }
    // Total number of elements.
    int32_t Length() const { return static_cast<int32_t>(data_.size()); }

    // Element by index vector (one index per dimension); IndexOutOfRangeException
    // for a wrong count or an index outside its dimension.
    T& At(const std::vector<int32_t>& indices) { return data_[Offset(indices)]; }
    const T& At(const std::vector<int32_t>& indices) const { return data_[Offset(indices)]; }
    T& At(int32_t row, int32_t column) { return data_[Offset({row, column})]; }
    const T& At(int32_t row, int32_t column) const { return data_[Offset({row, column})]; }

    // The elements in row-major order.
    const std::vector<T>& Data() const { return data_; }

    bool operator==(const MultiArray& o) const { return lengths_ == o.lengths_ && data_ == o.data_; }

private:
    std::size_t Offset(const std::vector<int32_t>& indices) const {
        if (indices.size() != lengths_.size()) throw lang::IndexOutOfRangeException();
        std::size_t offset = 0;
        for (std::size_t d = 0; d < lengths_.size(); ++d) {
            if (indices[d] < 0 || indices[d] >= lengths_[d]) throw lang::IndexOutOfRangeException();
            offset = offset * static_cast<std::size_t>(lengths_[d]) + static_cast<std::size_t>(indices[d]);
        }
        return offset;
    }

    std::vector<int32_t> lengths_;
    std::vector<T> data_;
};

}  // namespace EngineExtensions
