#pragma once
// A cache of at most Capacity() entries that evicts the least recently used one when a
// new key arrives at a full cache (telling OnRemoveCacheNode), and, with a time-to-live,
// forgets entries whose last write is older than it (without telling anyone).
//
// Eviction reuses the evicted entry's node. The evicted entry has left the cache when
// OnRemoveCacheNode hears of it. An add evicts at most as many entries as the cache held
// beyond room for one more when it began: a callback that adds keys of its own cannot keep
// the eviction going, and may leave the cache above capacity until the next add.
//
// Recency: an add, or a write to a present key, moves the entry to the head; a read moves
// it only with `refreshEntries`. Writes stamp LastAccessed with lang::DateTime::UtcNow()
// (the injectable lang::Clock); reads never do, so the list is not ordered by LastAccessed
// and an expired entry nearer the head than a fresh one waits until everything behind it
// has expired.
//
// Threads: the expiry sweep runs on a timer thread (first after the time-to-live, then
// every 5 s) for as long as the cache lives; the destructor stops and joins it. Every
// access to the entries, the list, the values and the count happens under one recursive
// lock of the cache, so OnRemoveCacheNode, which runs under that lock, may call back into
// the cache from its own thread (never block on another thread that uses the cache).

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/platform/PeriodicTimer.h"
#include "framework/foundation/logging/DL.h"
#include "lang/DateTime.h"
#include "lang/Dictionary.h"

namespace KorvoCommon {

template <class K, class V>
class LRUCache {
public:
    static constexpr std::int32_t PurgePeriodMilliseconds = 5000;

    // One entry: its neighbours in the recency list, key, value and last write time (UTC).
    class CacheNode {
    public:
        CacheNode* Next = nullptr;
        CacheNode* Prev = nullptr;
        K Key{};
        V Value{};
        lang::DateTime LastAccessed;
    };
    using RemoveCallback = std::function<void(const K& key, const V& value)>;

    // A capacity below 1 is taken as 1 (with a warning): eviction needs a slot. The
    // time-to-live is hours:minutes:seconds; 0 or less means no expiry and no timer.
    LRUCache(std::int32_t capacity, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
             bool refreshEntries)
        : _capacity(capacity < 1 ? 1 : capacity),
          _entries(_capacity),
          _ttl(hours, minutes, seconds),
          _refreshEntries(refreshEntries) {
        if (capacity < 1) DL::Warn("LRUCache: capacity {0} is below 1, using 1.", capacity);
        if (_ttl > lang::TimeSpan::Zero) {
            const auto firstDelay =
                std::chrono::milliseconds(static_cast<std::int64_t>(_ttl.TotalMilliseconds()));
            _timer = std::make_unique<engine::PeriodicTimer>(
                [this] { Purge(); }, std::chrono::milliseconds(PurgePeriodMilliseconds), firstDelay);
        }
    }
    // Stops the sweep timer and waits for a sweep in progress.
    ~LRUCache() {
        if (_timer) _timer->Stop();
    }
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;

    // True and the value when present (moving it to the head with refreshEntries); false and
    // a default value otherwise. LastAccessed is not touched.
    bool TryGetValue(const K& key, V& value) {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        value = V();
        auto* slot = _entries.Find(key);
        if (!slot) return false;
        CacheNode* node = slot->get();
        if (_refreshEntries) MoveToHead(node);
        value = node->Value;
        return true;
    }

    // Writes the value of a present key (LastAccessed unchanged) or adds the key, evicting
    // the least recently used entry of a full cache; the entry goes to the head. Always true.
    bool TryAdd(const K& key, V value) {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (auto* slot = _entries.Find(key)) {
            CacheNode* node = slot->get();
            node->Value = std::move(value);
            MoveToHead(node);
            return true;
        }
        // Evict from the tail until there is room, but no more than were in the way at the
        // start. The entry is taken out before the callback hears of it, so a callback that
        // uses the cache sees a consistent one.
        std::unique_ptr<CacheNode> node;
        for (std::int32_t over = _count - _capacity + 1; over > 0 && _tail; --over) {
            CacheNode* tail = _tail;
            RemoveFromLL(tail);
            _entries.Remove(K(tail->Key), node);  // the evicted node is reused
            --_count;
            if (_onRemoveCacheNode) _onRemoveCacheNode(node->Key, node->Value);
        }
        if (auto* again = _entries.Find(key)) {  // the callback added this very key
            (*again)->Value = std::move(value);
            MoveToHead(again->get());
            return true;
        }
        if (!node) node = std::make_unique<CacheNode>();
        ++_count;
        node->Key = key;
        node->Value = std::move(value);
        node->LastAccessed = lang::DateTime::UtcNow();
        CacheNode* raw = node.get();
        _entries.Add(key, std::move(node));
        AddToHead(raw);
        return true;
    }
    void Add(const K& key, V value) { TryAdd(key, std::move(value)); }

    // Forgets every entry (OnRemoveCacheNode is not told). Always true.
    bool Clear() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        _entries.Clear();
        _head = _tail = nullptr;
        _count = 0;
        return true;
    }

    // The expiry sweep (run by the timer; callable directly): from the tail towards the
    // head, every entry whose last write is older than the time-to-live is dropped,
    // stopping at the first that is not.
    void Purge() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (_ttl <= lang::TimeSpan::Zero || _count == 0) return;
        const lang::DateTime now = lang::DateTime::UtcNow();
        CacheNode* node = _tail;
        while (node && now - node->LastAccessed > _ttl) {
            CacheNode* before = node->Prev;
            RemoveFromLL(node);
            _entries.Remove(K(node->Key));  // the copy: the key dies with the node
            --_count;
            node = before;
        }
    }

    std::int32_t Count() const {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        return _entries.Count();
    }
    std::int32_t Capacity() const { return _capacity; }
    bool IsFull() const {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        return _count == _capacity;
    }
    // Whether the expiry sweep timer runs (a time-to-live above 0).
    bool HasExpiryTimer() const { return _timer != nullptr; }

    // A snapshot of the entries (key and value), in the table's slot order.
    std::vector<std::pair<K, V>> Entries() const {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        std::vector<std::pair<K, V>> out;
        for (const auto& [k, node] : _entries)
            out.emplace_back(k, node->Value);
        return out;
    }
    // The keys from the most to the least recently used.
    std::vector<K> KeysByRecency() const {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        std::vector<K> out;
        for (CacheNode* n = _head; n; n = n->Next)
            out.push_back(n->Key);
        return out;
    }

    // Told the key and value of every entry evicted for capacity; may be empty.
    void SetOnRemoveCacheNode(RemoveCallback callback) {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        _onRemoveCacheNode = std::move(callback);
    }

private:
    // The list steps; the caller holds the lock.
    void MoveToHead(CacheNode* entry) {
        if (entry == _head) return;
        RemoveFromLL(entry);
        AddToHead(entry);
    }
    void AddToHead(CacheNode* entry) {
        entry->Prev = nullptr;
        entry->Next = _head;
        if (_head) _head->Prev = entry;
        _head = entry;
        if (!_tail) _tail = entry;
    }
    void RemoveFromLL(CacheNode* entry) {
        if (entry->Prev) entry->Prev->Next = entry->Next;
        if (entry->Next) entry->Next->Prev = entry->Prev;
        if (entry == _head) _head = entry->Next;
        if (entry == _tail) _tail = entry->Prev;
        entry->Next = entry->Prev = nullptr;
    }

    const std::int32_t _capacity;
    lang::Dictionary<K, std::unique_ptr<CacheNode>> _entries;
    CacheNode* _head = nullptr;
    CacheNode* _tail = nullptr;
    const lang::TimeSpan _ttl;
    std::int32_t _count = 0;
    const bool _refreshEntries;
    RemoveCallback _onRemoveCacheNode;
    mutable std::recursive_mutex _lock;
    std::unique_ptr<engine::PeriodicTimer> _timer;  // last: stopped before the rest goes
};

}  // namespace KorvoCommon
