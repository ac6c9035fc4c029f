#pragma once
// A keyed min-priority queue: a binary min-heap of items ordered by a float
// priority (least at the top), plus a dictionary from a unique key to the item, so
// that the top is read and taken in O(log n) and any item is found and removed by
// its key. Every item records its heap position, which makes removal by key direct.
//
// The heap is 1-based behind a sentinel at position 0. Items of equal priority do
// not come out first-in first-out: an equal child is never exchanged with its
// parent, so the order depends on the history of additions and removals.
// One thread owns a queue.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "lang/Dictionary.h"
#include "lang/Hasher.h"
#include "library/KeyHash.h"

namespace Korvo {

template <class KeyType, class ValueType>
class PriorityQueue {
public:
    // One queued entry; shared between the heap and the dictionary.
    class Item {
    public:
        Item(float priority, KeyType key, ValueType value, int32_t index)
            : priority(priority), key(std::move(key)), value(std::move(value)), index(index) {}

        float priority;  // least priority is at the top
        KeyType key;     // unique among the queued items
        ValueType value;
        int32_t index;  // current heap position; -1 for the sentinel
    };
    using ItemPtr = std::shared_ptr<Item>;

    // An empty queue with room for `capacity` items.
    explicit PriorityQueue(int32_t capacity = 0) {
        const auto room = static_cast<std::size_t>(capacity < 0 ? 0 : capacity);
        list.reserve(room + 1);
        list.push_back(std::make_shared<Item>(0.0f, KeyType{}, ValueType{}, -1));
        if (room > 0) dict.EnsureCapacity(static_cast<int32_t>(room));
    }

    // Number of queued items.
    int32_t Count() const { return static_cast<int32_t>(list.size()) - 1; }

    // Adds `item` under item->key; false (and no change) when the key is queued. The
    // item's index is set to the position it is appended at (Count() + 1). A null
    // item or key raises ArgumentNullException.
    bool TryAdd(ItemPtr item) {
        if (!item) throw lang::ArgumentNullException("item");
        detail::CheckKey(item->key);
        if (!dict.TryAdd(item->key, item.get())) return false;
        item->index = static_cast<int32_t>(list.size());
        list.push_back(std::move(item));
        BottomToTopHeapify();
        return true;
    }
    // Makes Item(priority, key, value, index = current list count) and adds it.
    bool TryAdd(float priority, KeyType key, ValueType value) {
        return TryAdd(std::make_shared<Item>(priority, std::move(key), std::move(value),
                                             static_cast<int32_t>(list.size())));
    }

    // The top item (least priority), still queued; null when empty. Valid until the
    // queue changes.
    Item* Peek() const { return list.size() > 1 ? list[1].get() : nullptr; }
    // Takes the top item out and returns it; null when empty.
    ItemPtr Pop() {
        if (list.size() <= 1) return nullptr;
        return TakeAt(1);
    }
    // Takes the top item out and adds it again with a new priority, exactly as Pop
    // followed by TryAdd of the same item would (the same heap moves), but keeps its
    // key's dictionary entry. Returns the item; null (and no change) when empty.
    ItemPtr RequeueTop(float priority) {
        if (list.size() <= 1) return nullptr;
        ItemPtr top = std::move(list[1]);
        Close(1);
        top->priority = priority;
        top->index = static_cast<int32_t>(list.size());
        list.push_back(top);
        BottomToTopHeapify();
        return top;
    }
    // Removes the item queued under `key`; nothing when there is none.
    void Remove(const KeyType& key) {
        Item* const* found = dict.Find(key);
        if (!found) return;
        const Item* item = *found;
        const int32_t index = item->index;
        if (index >= 0 && index < static_cast<int32_t>(list.size()) &&
            list[static_cast<std::size_t>(index)].get() == item)
            TakeAt(index);
    }
    bool Contains(const KeyType& key) const { return dict.ContainsKey(key); }
    // Removes every item; the sentinel stays.
    void Clear() {
        list.erase(list.begin() + 1, list.end());
        dict.Clear();
    }

    // Restores the heap downward from position `prev` (equal priorities stay; on equal
    // children the left one is taken).
    void TopToBottomHeapify(int32_t prev) {
        const auto n = static_cast<int32_t>(list.size());
        while (true) {
            int32_t child = 2 * prev;
            if (child >= n) return;
            if (child + 1 < n && At(child).priority > At(child + 1).priority) child = child + 1;
            if (At(child).priority >= At(prev).priority) return;
            Exchange(prev, child);
            prev = child;
        }
    }
    // Restores the heap upward from position `prev` (equal priorities are not exchanged).
    void BottomToTopHeapify(int32_t prev) {
        while (prev > 1) {
            const int32_t parent = prev / 2;
            if (At(parent).priority <= At(prev).priority) return;
            Exchange(parent, prev);
            prev = parent;
        }
    }
    void BottomToTopHeapify() { BottomToTopHeapify(Count()); }

private:
    Item& At(int32_t position) { return *list[static_cast<std::size_t>(position)]; }

    void Exchange(int32_t a, int32_t b) {
        std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
        At(a).index = a;
        At(b).index = b;
    }

    // Removal at a position (1 ... Count()): the item leaves the dictionary and the
    // heap, and is handed back.
    ItemPtr TakeAt(int32_t index) {
        ItemPtr taken = std::move(list[static_cast<std::size_t>(index)]);
        dict.Remove(taken->key);
        Close(index);
        return taken;
    }
    // Fills the emptied position `index` with the last item and restores the heap
    // upward and then downward from there; the last position needs no restoring.
    void Close(int32_t index) {
        const int32_t last = static_cast<int32_t>(list.size()) - 1;
        if (index < last) {
            list[static_cast<std::size_t>(index)] = std::move(list[static_cast<std::size_t>(last)]);
            At(index).index = index;
            list.pop_back();
            BottomToTopHeapify(index);
            TopToBottomHeapify(index);
        } else {
            list.pop_back();
        }
    }

    std::vector<ItemPtr> list;
    lang::Dictionary<KeyType, Item*, lang::Hasher<KeyType>, detail::KeyEqual<KeyType>> dict;
};

}  // namespace Korvo
