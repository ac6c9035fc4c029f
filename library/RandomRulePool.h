#pragma once
// An editable pool of items with float weights whose weights pluggable rules lower
// between picks, so that one draw sequence yields several items under constraints
// ("no duplicates", "at most n of each").
//
// The pool keeps no rules and no sequence state; its owner drives a draw sequence:
//   1. once: fill a template pool with Add and build the rule list;
//   2. per sequence: template.CopyTo(working) restores the full weights, the result
//      list starts empty, and every rule's ApplyRuleStart runs on (working, result);
//   3. per item wanted: every rule's ApplyRuleEvery runs, then working.TryRandom;
//      success appends to the result, failure ends the sequence early;
//   4. the owner copies the result out and clears it.
// Rules write only into Weights, so they touch the working pool, never the template.
// Main thread only.

#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"
#include "library/RandomSource.h"

namespace Korvo {

template <class TItem>
class RandomRulePool {
public:
    // Two empty lists with room for `capacity` entries each.
    explicit RandomRulePool(int32_t capacity = 0) {
        Items.reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity));
        Weights.reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity));
    }
    // Copies two collections; different counts raise ArgumentException("items.Count != weights.Count").
    template <class ItemRange, class WeightRange>
    requires requires(const ItemRange& i, const WeightRange& w) {
        std::begin(i);
        std::begin(w);
    }
    RandomRulePool(const ItemRange& items, const WeightRange& weights) {
        Items.assign(std::begin(items), std::end(items));
        Weights.assign(std::begin(weights), std::end(weights));
        if (Items.size() != Weights.size()) throw lang::ArgumentException("items.Count != weights.Count");
    }
    // A copy of another pool's lists.
    RandomRulePool(const RandomRulePool& target) = default;
    RandomRulePool& operator=(const RandomRulePool&) = default;

    // Appends an item and its weight (meant to be >= 0; 0 takes the item out of the draw).
    void Add(TItem item, float weight) {
        Items.push_back(std::move(item));
        Weights.push_back(weight);
    }
    // Replaces target's lists by this pool's items and weights, in order.
    void CopyTo(RandomRulePool& target) const {
        if (&target == this) return;
        target.Items.clear();
        target.Weights.clear();
        target.Items.insert(target.Items.end(), Items.begin(), Items.end());
        target.Weights.insert(target.Weights.end(), Weights.begin(), Weights.end());
    }
    RandomRulePool Clone() const { return RandomRulePool(Items, Weights); }

    // One weighted pick: r in the closed range 0 ... total; entry i is chosen when
    // r <= Weights[i], else r -= Weights[i]. The default value when nothing is chosen
    // (an empty pool); a pool whose weights are all 0 gives its first item. The pool
    // is not changed.
    TItem Random() const {
        const float total = Total();
        float r = detail::RandomSource::Range(0.0f, total);
        for (std::size_t i = 0; i < Weights.size(); ++i) {
            if (r <= Weights[i]) return Items[i];
            r = r - Weights[i];
        }
        return TItem{};
    }
    // One weighted pick with the strict comparison r < Weights[i], so an entry of
    // weight 0 is never chosen; false with the default value when nothing is.
    bool TryRandom(TItem& item) const {
        const float total = Total();
        float r = detail::RandomSource::Range(0.0f, total);
        for (std::size_t i = 0; i < Weights.size(); ++i) {
            if (r < Weights[i]) {
                item = Items[i];
                return true;
            }
            r = r - Weights[i];
        }
        item = TItem{};
        return false;
    }

    void Clear() {
        Items.clear();
        Weights.clear();
    }
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }

    std::vector<TItem> Items;
    std::vector<float> Weights;

private:
    float Total() const {
        float total = 0.0f;
        for (float w : Weights)
            total = total + w;
        return total;
    }
};

// A rule of a RandomRulePool: ApplyRuleStart runs once at the start of a draw
// sequence, ApplyRuleEvery before each pick; `result` holds the items drawn so far.
// A rule changes nothing but the pool's Weights.
template <class KeyType>
class IRandomPoolRule {
public:
    virtual ~IRandomPoolRule() = default;
    virtual void ApplyRuleStart(RandomRulePool<KeyType>& pool, const std::vector<KeyType>& result) = 0;
    virtual void ApplyRuleEvery(RandomRulePool<KeyType>& pool, const std::vector<KeyType>& result) = 0;
};

// Keeps each item out once the result holds it as many times as its limit.
template <class TItem>
class MaxAppearLimit : public IRandomPoolRule<TItem> {
public:
    // An empty limit function raises ArgumentNullException("funcGetMaxLimit").
    explicit MaxAppearLimit(std::function<int32_t(const TItem&)> funcGetMaxLimit)
        : _funcGetMaxLimit(std::move(funcGetMaxLimit)) {
        if (!_funcGetMaxLimit) throw lang::ArgumentNullException("funcGetMaxLimit");
    }
    void ApplyRuleStart(RandomRulePool<TItem>&, const std::vector<TItem>&) override {}
    void ApplyRuleEvery(RandomRulePool<TItem>& pool, const std::vector<TItem>& result) override {
        for (std::size_t i = 0; i < pool.Items.size(); ++i) {
            if (ArrayUtil::GetAppearCount(result, pool.Items[i]) >= _funcGetMaxLimit(pool.Items[i]))
                pool.Weights[i] = 0.0f;
        }
    }

private:
    std::function<int32_t(const TItem&)> _funcGetMaxLimit;
};

// Keeps every item that the result already holds out of later picks.
template <class TItem>
class EliminateDuplicates : public IRandomPoolRule<TItem> {
public:
    void ApplyRuleStart(RandomRulePool<TItem>&, const std::vector<TItem>&) override {}
    void ApplyRuleEvery(RandomRulePool<TItem>& pool, const std::vector<TItem>& result) override {
        for (std::size_t i = 0; i < pool.Items.size(); ++i) {
            for (const auto& drawn : result) {
                if (detail::DefaultEquals(drawn, pool.Items[i])) {
                    pool.Weights[i] = 0.0f;
                    break;
                }
            }
        }
    }
};

}  // namespace Korvo
