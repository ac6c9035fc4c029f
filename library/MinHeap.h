#pragma once
// A plain binary min-heap of (key, value) pairs with a float key, stored by value:
// values go in with a key and come out in ascending key order. It has no key
// lookup, allows repeated pairs and removes only at the top; an empty heap answers
// with defaults. Ties follow the same rules as PriorityQueue (an equal child is
// never exchanged), so equal keys do not come out first-in first-out.
// One thread owns a heap.

#include <cstdint>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace Korvo {

template <class ValueType>
class MinHeap {
public:
    using Pair = std::pair<float, ValueType>;

    // An empty heap with room for `capacity` pairs.
    explicit MinHeap(int32_t capacity = 0) {
        _list.reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity) + 1);
        _list.emplace_back(0.0f, ValueType{});
    }
    // The pairs of `collection` (a range of (key, value) pairs), brought into heap order.
    template <class Range>
    requires requires(const Range& r) {
        r.begin();
        r.end();
    }
    explicit MinHeap(const Range& collection) : MinHeap(0) {
        for (const auto& pair : collection)
            _list.emplace_back(pair.first, pair.second);
        for (int32_t i = 2; i <= Count(); ++i)
            BottomToTopHeapify(i);
    }

    // Number of stored pairs.
    int32_t Count() const { return static_cast<int32_t>(_list.size()) - 1; }

    void Add(float key, ValueType value) {
        _list.emplace_back(key, std::move(value));
        BottomToTopHeapify();
    }

    // The value with the least key; the default when empty.
    ValueType Peek() const { return Count() > 0 ? _list[1].second : ValueType{}; }
    // The pair with the least key; (0, default) when empty.
    Pair PeekTuple() const { return Count() > 0 ? _list[1] : Pair(0.0f, ValueType{}); }
    // Takes out the value with the least key; the default (and no change) when empty.
    ValueType Pop() { return PopTuple().second; }
    Pair PopTuple() {
        if (Count() <= 0) return Pair(0.0f, ValueType{});
        Pair top = std::move(_list[1]);
        _RemoveAt(1);
        return top;
    }
    // Removes every pair; the heap stays usable.
    void Clear() { _list.erase(_list.begin() + 1, _list.end()); }

    // A stored pair in storage (heap) order, counted from 0 over the live pairs;
    // outside 0 ... Count() - 1 raises ArgumentOutOfRangeException("index").
    const Pair& operator[](int32_t index) const {
        if (index < 0 || index >= Count()) throw lang::ArgumentOutOfRangeException("index");
        return _list[static_cast<std::size_t>(index) + 1];
    }

    // Restores the heap downward from the top.
    void TopToBottomHeapify() {
        const auto n = static_cast<std::size_t>(_list.size());
        std::size_t a = 1, b = 2;
        while (b < n) {
            if (b + 1 < n && _list[b].first > _list[b + 1].first) b = b + 1;
            if (_list[b].first >= _list[a].first) return;
            std::swap(_list[a], _list[b]);
            a = b;
            b = 2 * a;
        }
    }
    // Restores the heap upward from position `prev` (1-based).
    void BottomToTopHeapify(int32_t prev) {
        auto p = static_cast<std::size_t>(prev);
        while (p > 1) {
            const std::size_t parent = p / 2;
            if (_list[parent].first <= _list[p].first) return;
            std::swap(_list[parent], _list[p]);
            p = parent;
        }
    }
    void BottomToTopHeapify() { BottomToTopHeapify(Count()); }

private:
    void _RemoveAt(int32_t index) {
        if (index <= 0 || index > Count()) return;
        const std::size_t last = _list.size() - 1;
        if (static_cast<std::size_t>(index) != last)
            _list[static_cast<std::size_t>(index)] = std::move(_list[last]);
        _list.pop_back();
        TopToBottomHeapify();
    }

    std::vector<Pair> _list;
};

}  // namespace Korvo
