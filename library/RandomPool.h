#pragma once
// Value types for a single weighted pick from two parallel arrays: RandomPool keeps
// prefix sums (a pick is one search), RandomWeightPool raw weights (the sums are
// rebuilt in the shared scratch list on every pick). A pick needs a positive total
// weight; otherwise it raises IndexOutOfRangeException rather than returning an item.

#include <string>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"

namespace Korvo {

namespace detail {

inline void CheckPoolArrays(std::size_t weights, std::size_t items) {
    if (weights != items) throw lang::ArgumentException("Weights must have the same length");
    if (weights == 0) throw lang::ArgumentException("Weights must not be empty");
}

template <class TItem>
const TItem& PickAt(const std::vector<TItem>& items, int32_t index, const char* pool) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw lang::IndexOutOfRangeException(std::string(pool) +
                                             ": nothing can be drawn, the total weight is not above 0");
    return items[static_cast<std::size_t>(index)];
}

}  // namespace detail

template <class TItem>
struct RandomPool {
    // An empty pool (a table field before it is read); Random on it raises
    // IndexOutOfRangeException like a pool whose weights add up to 0.
    RandomPool() = default;
    // Takes the prefix sums and the items (moved in). Different lengths raise
    // ArgumentException("Weights must have the same length"), else two empty arrays
    // ArgumentException("Weights must not be empty").
    RandomPool(std::vector<float> sumArray, std::vector<TItem> items)
        : sumArray(std::move(sumArray)), items(std::move(items)) {
        detail::CheckPoolArrays(this->sumArray.size(), this->items.size());
    }

    // A pool built from raw weights (their prefix sums) and items, with the same checks.
    static RandomPool CreateByWeights(const std::vector<float>& weights, std::vector<TItem> items) {
        return RandomPool(ArrayUtil::GetFloatSumArray(weights), std::move(items));
    }

    // The item whose prefix sum is the first >= r, r drawn in 0 ... last sum.
    const TItem& Random() const {
        return detail::PickAt(items, ArrayUtil::RandomByFloatSumArray(sumArray), "RandomPool");
    }

    std::vector<float> sumArray;
    std::vector<TItem> items;
};

template <class TItem>
struct RandomWeightPool {
    // The same two checks and messages as RandomPool.
    RandomWeightPool(std::vector<float> weights, std::vector<TItem> items)
        : weights(std::move(weights)), items(std::move(items)) {
        detail::CheckPoolArrays(this->weights.size(), this->items.size());
    }

    const TItem& Random() const {
        return detail::PickAt(items, ArrayUtil::RandomByFloatWeight(weights), "RandomWeightPool");
    }

    std::vector<float> weights;
    std::vector<TItem> items;
};

}  // namespace Korvo
