#pragma once
// Weighted pick from two parallel arrays: running weight sums and items. A draw
// takes a float in the closed range 0 .. last sum and returns the first item
// whose running sum is at least that number, so each item comes with
// probability proportional to its weight.
//
// The draws come from PoolRandom, a replaceable float source (tests seed it or
// install their own); the game wires the engine's global random generator in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/TextForm.h"
#include "lang/Exceptions.h"

namespace cfg {

// The float source of the pools: a function returning a value in [min, max], both ends included.
class PoolRandom {
public:
    using Source = std::function<float(float min, float max)>;

    // Replaces the source; an empty function restores the built-in generator.
    static void SetSource(Source source);
    // Restores the built-in generator (xorshift128) with the given seed.
    static void Reset(uint32_t seed = 0x1234567u);
    // A float in [min, max] from the current source.
    static float Range(float min, float max);
};

template <class TItem>
class RandomPool {
public:
    // An empty pool (a field not read yet); Random on it raises InvalidOperationException.
    RandomPool() = default;

    // Takes the running sums and the items as they are. Different lengths raise
    // ArgumentException "Weights must have the same length", empty ones "Weights must not be empty".
    RandomPool(std::vector<float> sumArray, std::vector<TItem> items)
        : sumArray_(std::move(sumArray)), items_(std::move(items)) {
        if (sumArray_.size() != items_.size())
            throw lang::ArgumentException("Weights must have the same length");
        if (sumArray_.empty()) throw lang::ArgumentException("Weights must not be empty");
    }

    // A pool from raw weights (turned into running sums).
    static RandomPool CreateByWeights(const std::vector<float>& weights, std::vector<TItem> items) {
        std::vector<float> sums(weights.size());
        float total = 0;
        for (std::size_t i = 0; i < weights.size(); ++i)
            sums[i] = total += weights[i];
        return RandomPool(std::move(sums), std::move(items));
    }

    // One weighted pick. A total weight of 0 or less has no item to give: ArgumentOutOfRangeException.
    const TItem& Random() const {
        if (items_.empty()) throw lang::InvalidOperationException("the pool is empty");
        const float total = sumArray_.back();
        if (!(total > 0))
            throw lang::ArgumentOutOfRangeException("index", "the pool's total weight is not above 0");
        const float r = PoolRandom::Range(0, total);
        std::size_t index = sumArray_.size();
        if (sumArray_.size() <= 8) {
            for (std::size_t i = 0; i < sumArray_.size(); ++i) {
                if (sumArray_[i] >= r) {
                    index = i;
                    break;
                }
            }
        } else {
            std::size_t lo = 0;
            std::size_t hi = sumArray_.size();
            while (lo < hi) {
                const std::size_t mid = lo + (hi - lo) / 2;
                if (sumArray_[mid] >= r) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            index = lo;
        }
        if (index >= items_.size()) index = items_.size() - 1;  // r above the last sum only by rounding
        return items_[index];
    }

    const std::vector<float>& sumArray() const noexcept { return sumArray_; }
    const std::vector<TItem>& items() const noexcept { return items_; }

    // {sumArray:[...],items:[...]}
    std::string ToString() const {
        std::string out = "{sumArray:";
        detail::AppendText(out, sumArray_);
        out += ",items:";
        detail::AppendText(out, items_);
        out += "}";
        return out;
    }

private:
    std::vector<float> sumArray_;
    std::vector<TItem> items_;
};

}  // namespace cfg
