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
//
// Storage: items live in a pooled slot array (a freed slot is reused by the next
// addition) and the heap is an array of (priority, slot) pairs, so heap moves
// touch 8-byte entries and the item's position field; the dictionary maps a key
// to its slot. Nothing is allocated per item once the arrays have grown.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "lang/Dictionary.h"
#include "lang/Hasher.h"
#include "library/KeyHash.h"

namespace Korvo {

template <class KeyType, class ValueType>
class PriorityQueue {
public:
    // One queued entry.
    class Item {
    public:
        Item(float priority, KeyType key, ValueType value, int32_t index)
            : priority(priority), key(std::move(key)), value(std::move(value)), index(index) {}

        float priority;  // least priority is at the top
        KeyType key;     // unique among the queued items
        ValueType value;
        int32_t index;  // current heap position (1 ... Count())
    };

    // Names a queued item across changes of the queue; it reads as gone once the
    // item has left (Get returns null), even if its storage serves another item.
    struct Handle {
        int32_t slot = -1;
        uint32_t generation = 0;
    };

    // An empty queue with room for `capacity` items.
    explicit PriorityQueue(int32_t capacity = 0) {
        const auto room = static_cast<std::size_t>(capacity < 0 ? 0 : capacity);
        heap.reserve(room + 1);
        heap.push_back(HeapEntry{0.0f, -1});  // the sentinel
        slots.reserve(room);
        if (room > 0) dict.EnsureCapacity(static_cast<int32_t>(room));
    }

    // Number of queued items.
    int32_t Count() const { return static_cast<int32_t>(heap.size()) - 1; }

    // Adds `item` under item.key; false (and no change) when the key is queued. The
    // item's index is set to the position it is appended at (Count() + 1). A null
    // key raises ArgumentNullException.
    bool TryAdd(Item item) {
        detail::CheckKey(item.key);
        const int32_t slot = FreeSlot();
        if (!dict.TryAdd(item.key, slot)) return false;
        const auto position = static_cast<int32_t>(heap.size());
        item.index = position;
        heap.push_back(HeapEntry{item.priority, slot});
        Place(slot, std::move(item));
        BottomToTopHeapify();
        return true;
    }
    // Makes Item(priority, key, value, index = current list count) and adds it.
    bool TryAdd(float priority, KeyType key, ValueType value) {
        return TryAdd(Item(priority, std::move(key), std::move(value), static_cast<int32_t>(heap.size())));
    }

    // The top item (least priority), still queued; null when empty. Valid until the
    // queue changes.
    Item* Peek() { return heap.size() > 1 ? &ItemAt(1) : nullptr; }
    const Item* Peek() const { return heap.size() > 1 ? &ItemAt(1) : nullptr; }
    // The top item's priority; only when the queue is not empty.
    float TopPriority() const { return heap[1].priority; }
    // Takes the top item out and returns it; nothing when empty.
    std::optional<Item> Pop() {
        if (heap.size() <= 1) return std::nullopt;
        return TakeAt(1);
    }
    // Takes the top item out and adds it again with a new priority, exactly as Pop
    // followed by TryAdd of the same item would (the same heap moves), but keeps its
    // key's dictionary entry and its storage. Returns its handle; an empty handle
    // (and no change) when the queue is empty.
    Handle RequeueTop(float priority) {
        if (heap.size() <= 1) return Handle{};
        const int32_t slot = heap[1].slot;
        Close(1);
        const auto position = static_cast<int32_t>(heap.size());
        heap.push_back(HeapEntry{priority, slot});
        Item& item = *slots[static_cast<std::size_t>(slot)].item;
        item.priority = priority;
        item.index = position;
        BottomToTopHeapify();
        return Handle{slot, slots[static_cast<std::size_t>(slot)].generation};
    }
    // The queued item a handle names, or null once it has left.
    Item* Get(Handle handle) {
        if (handle.slot < 0 || static_cast<std::size_t>(handle.slot) >= slots.size()) return nullptr;
        Slot& s = slots[static_cast<std::size_t>(handle.slot)];
        return s.generation == handle.generation && s.item ? &*s.item : nullptr;
    }
    // Removes the item queued under `key`; nothing when there is none.
    void Remove(const KeyType& key) {
        const int32_t* found = dict.Find(key);
        if (!found) return;
        const int32_t slot = *found;
        const int32_t index = slots[static_cast<std::size_t>(slot)].item->index;
        if (index >= 1 && index < static_cast<int32_t>(heap.size()) &&
            heap[static_cast<std::size_t>(index)].slot == slot)
            TakeAt(index);
    }
    bool Contains(const KeyType& key) const { return dict.ContainsKey(key); }
    // Removes every item; the sentinel stays.
    void Clear() {
        for (std::size_t i = 1; i < heap.size(); ++i)
            Free(heap[i].slot);
        heap.resize(1);
        dict.Clear();
    }

    // Restores the heap downward from position `prev` (equal priorities stay; on equal
    // children the left one is taken).
    void TopToBottomHeapify(int32_t prev) {
        const auto n = static_cast<std::size_t>(heap.size());
        auto p = static_cast<std::size_t>(prev);
        const HeapEntry moving = heap[p];
        while (true) {
            std::size_t child = 2 * p;
            if (child >= n) break;
            if (child + 1 < n && heap[child].priority > heap[child + 1].priority) child = child + 1;
            if (heap[child].priority >= moving.priority) break;
            Move(child, p);
            p = child;
        }
        Set(p, moving);
    }
    // Restores the heap upward from position `prev` (equal priorities are not exchanged).
    void BottomToTopHeapify(int32_t prev) {
        auto p = static_cast<std::size_t>(prev);
        const HeapEntry moving = heap[p];
        while (p > 1) {
            const std::size_t parent = p / 2;
            if (heap[parent].priority <= moving.priority) break;
            Move(parent, p);
            p = parent;
        }
        Set(p, moving);
    }
    void BottomToTopHeapify() { BottomToTopHeapify(Count()); }

private:
    struct HeapEntry {
        float priority;
        int32_t slot;
    };
    struct Slot {
        std::optional<Item> item;  // empty while the slot is free
        uint32_t generation = 0;   // counts the times the slot was freed
    };

    Item& ItemAt(std::size_t position) { return *slots[static_cast<std::size_t>(heap[position].slot)].item; }
    const Item& ItemAt(std::size_t position) const {
        return *slots[static_cast<std::size_t>(heap[position].slot)].item;
    }
    // The entry at `from` moves to `to` (a step of a restore).
    void Move(std::size_t from, std::size_t to) { Set(to, heap[from]); }
    void Set(std::size_t position, const HeapEntry& entry) {
        heap[position] = entry;
        slots[static_cast<std::size_t>(entry.slot)].item->index = static_cast<int32_t>(position);
    }

    int32_t FreeSlot() const {
        return freeSlots.empty() ? static_cast<int32_t>(slots.size()) : freeSlots.back();
    }
    void Place(int32_t slot, Item&& item) {
        if (static_cast<std::size_t>(slot) == slots.size()) {
            slots.emplace_back();
        } else {
            freeSlots.pop_back();
        }
        slots[static_cast<std::size_t>(slot)].item.emplace(std::move(item));
    }
    void Free(int32_t slot) {
        Slot& s = slots[static_cast<std::size_t>(slot)];
        s.item.reset();
        ++s.generation;
        freeSlots.push_back(slot);
    }

    // Removal at a position (1 ... Count()): the item leaves the dictionary and the
    // heap, and is handed back.
    Item TakeAt(int32_t index) {
        const int32_t slot = heap[static_cast<std::size_t>(index)].slot;
        Item taken = std::move(*slots[static_cast<std::size_t>(slot)].item);
        dict.Remove(taken.key);
        Close(index);
        Free(slot);
        return taken;
    }
    // Fills the emptied position `index` with the last entry and restores the heap
    // upward and then downward from there; the last position needs no restoring.
    void Close(int32_t index) {
        const auto last = static_cast<int32_t>(heap.size()) - 1;
        if (index < last) {
            Set(static_cast<std::size_t>(index), heap[static_cast<std::size_t>(last)]);
            heap.pop_back();
            BottomToTopHeapify(index);
            TopToBottomHeapify(index);
        } else {
            heap.pop_back();
        }
    }

    std::vector<HeapEntry> heap;
    std::vector<Slot> slots;
    std::vector<int32_t> freeSlots;
    lang::Dictionary<KeyType, int32_t, lang::Hasher<KeyType>, detail::KeyEqual<KeyType>> dict;
};

}  // namespace Korvo
