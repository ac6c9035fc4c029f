#pragma once
// An ordered set that gives every distinct element a dense position: a list holds
// the elements in order of first addition and a dictionary maps each element to its
// position, so the set interns values into small stable integers. Removal swaps the
// last element into the freed position (one element moves, positions stay dense).
// Element identity is the element type's own equality and hash. One thread owns a set.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "library/ArrayUtil.h"
#include "library/KeyHash.h"
#include "library/RawList.h"

namespace Korvo {

template <class T>
class MapListSet {
public:
    MapListSet() : _list(0) {}

    // The position of item: its existing one when present, otherwise the next
    // position (Count()), where it is appended. A null item raises ArgumentNullException("key").
    int32_t TryAdd(const T& item) {
        detail::CheckKey(item);
        auto [it, inserted] = _map.try_emplace(item, _list.Count());
        if (inserted) _list.Add(item);
        return it->second;
    }
    void Add(const T& item) { TryAdd(item); }

    // The position of item, or -1.
    int32_t IndexOf(const T& item) const {
        auto it = _map.find(item);
        return it == _map.end() ? -1 : it->second;
    }
    bool Contains(const T& item) const { return _map.find(item) != _map.end(); }

    // The element at `index`; outside 0 ... Count() - 1 raises ArgumentOutOfRangeException("index").
    const T& operator[](int32_t index) const {
        if (index < 0 || index >= _list.Count()) throw lang::ArgumentOutOfRangeException("index");
        return _list[index];
    }
    int32_t Count() const { return _list.Count(); }

    // Removes item: the last element takes its position. An absent item changes nothing.
    void Remove(const T& item) {
        auto it = _map.find(item);
        if (it == _map.end()) return;
        const int32_t p = it->second;
        const int32_t last = _list.Count() - 1;
        if (p != last) _map[_list[last]] = p;
        ArrayUtil::SwapAndRemoveLast(_list, p);
        _map.erase(it);
    }
    void Clear() {
        _list.Clear();
        _map.clear();
    }

    // The elements in position order.
    std::vector<T> ToArray() const {
        auto span = _list.ReadOnlySpan();
        return std::vector<T>(span.begin(), span.end());
    }

    // A walk over positions 0 ... Count() - 1 that fails on its next step once the set
    // gains or loses an element.
    typename RawList<T>::Enumerator GetEnumerator() const { return _list.GetEnumerator(); }
    typename RawList<T>::Iterator begin() const { return _list.begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    RawList<T> _list;
    std::unordered_map<T, int32_t, detail::KeyHash<T>, detail::KeyEqual<T>> _map;
};

}  // namespace Korvo
