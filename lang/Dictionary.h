#pragma once
// An insertion-ordered hash map with the managed runtime's own table algorithm, so that
// enumeration order, which game rules show (texts, pool clearing, task order), is the
// same as there:
//   - entries live in one array of slots (hash code, next, key, value) in the order
//     they were filled; buckets hold the first slot of their chain (-1: empty);
//   - a removed slot goes on a free list (newest first) and the next add takes it, so
//     adding A, B, C, removing B and adding D enumerates A, D, C;
//   - the table grows only when every slot is live, to the next prime at or above
//     twice the count (3, 7, 17, 37, ...; see lang/HashHelpers.h);
//   - a version counter moves with every add, replacement, removal and non-empty
//     Clear, and an enumeration that sees it move throws InvalidOperationException
//     "Collection was modified; enumeration operation may not execute.".
// Entries are stored by value in arrays: no allocation per entry.
//
// Indexing: operator[] reads (KeyNotFoundException when absent); Set is the indexer
// assignment (adds, or replaces the value of a present key).
//
// The raw state (buckets, entries, count, free list, version) can be read and a table
// rebuilt from it (FromRaw), for containers that store a table and restore it without
// rehashing.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"
#include "lang/Format.h"
#include "lang/HashHelpers.h"
#include "lang/Hasher.h"

namespace lang {

namespace detail {

inline const char* const kCollectionModified =
    "Collection was modified; enumeration operation may not execute.";

template <class K>
std::string KeyText(const K& key) {
    if constexpr (HasText<K>) {
        return ToText(key);
    } else {
        return {};
    }
}

// Arrow support for iterators whose element is a pair of references.
template <class P>
struct ArrowProxy {
    P pair;
    const P* operator->() const { return &pair; }
};

}  // namespace detail

template <class K, class V, class Hash = Hasher<K>, class Eq = std::equal_to<K>>
class Dictionary {
public:
    // One slot. hashCode: the key's hash with the sign bit cleared, -1 on a free slot.
    // next: the next slot of the same chain, or of the free list on a free slot; -1 ends it.
    struct Entry {
        std::int32_t hashCode = 0;
        std::int32_t next = 0;
        K key{};
        [[no_unique_address]] V value{};
    };

    template <bool Const>
    class BasicIterator;
    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;
    class KeyCollection;
    class ValueCollection;

    // An empty table; its arrays are made at the first add (3 slots).
    Dictionary() = default;
    // A table of GetPrime(capacity) slots. ArgumentOutOfRangeException ("capacity") below 0.
    explicit Dictionary(std::int32_t capacity, Hash hash = Hash(), Eq equal = Eq())
        : hash_(std::move(hash)), equal_(std::move(equal)) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        if (capacity > 0) Initialize(capacity);
    }
    // The pairs added in order; a duplicate key throws as Add does.
    Dictionary(std::initializer_list<std::pair<K, V>> pairs) {
        if (pairs.size() > 0) Initialize(static_cast<std::int32_t>(pairs.size()));
        for (const auto& p : pairs)
            Add(p.first, p.second);
    }

    // Number of live entries.
    std::int32_t Count() const { return count_ - freeCount_; }
    // Number of slots (0 before the first add).
    std::int32_t Capacity() const { return static_cast<std::int32_t>(entries_.size()); }

    // Adds a new key. A present key throws ArgumentException (parameter "key") and
    // changes nothing.
    void Add(const K& key, V value) {
        if (!Insert(key, std::move(value), InsertMode::Add)) {
            const std::string text = detail::KeyText(key);
            throw ArgumentException(text.empty()
                                        ? "An item with the same key has already been added."
                                        : "An item with the same key has already been added. Key: " + text,
                                    "key");
        }
    }
    // Adds a new key; false (and nothing changes) when it is present.
    bool TryAdd(const K& key, V value) { return Insert(key, std::move(value), InsertMode::TryAdd); }
    // The indexer assignment: adds the key, or replaces its value (the stored key stays).
    void Set(const K& key, V value) { Insert(key, std::move(value), InsertMode::Set); }

    // The value of a key; KeyNotFoundException "The given key 'k' was not present in the
    // dictionary." when absent. The reference lives until the table changes.
    const V& operator[](const K& key) const {
        return entries_[static_cast<std::size_t>(IndexOrThrow(key))].value;
    }
    V& operator[](const K& key) { return entries_[static_cast<std::size_t>(IndexOrThrow(key))].value; }

    // True and the value when present; false and a default value otherwise.
    bool TryGetValue(const K& key, V& value) const {
        const std::int32_t i = FindIndex(key);
        if (i >= 0) {
            value = entries_[static_cast<std::size_t>(i)].value;
            return true;
        }
        value = V();
        return false;
    }
    // The value, or `fallback` when absent.
    V GetValueOrDefault(const K& key, V fallback = V()) const {
        const std::int32_t i = FindIndex(key);
        return i >= 0 ? entries_[static_cast<std::size_t>(i)].value : std::move(fallback);
    }
    // A pointer to the value, or nullptr; valid until the table changes.
    const V* Find(const K& key) const {
        const std::int32_t i = FindIndex(key);
        return i >= 0 ? &entries_[static_cast<std::size_t>(i)].value : nullptr;
    }
    V* Find(const K& key) {
        const std::int32_t i = FindIndex(key);
        return i >= 0 ? &entries_[static_cast<std::size_t>(i)].value : nullptr;
    }

    bool ContainsKey(const K& key) const { return FindIndex(key) >= 0; }
    // Linear scan of the live values in slot order.
    bool ContainsValue(const V& value) const {
        for (std::int32_t i = 0; i < count_; ++i) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode >= 0 && e.value == value) return true;
        }
        return false;
    }

    // Removes a key; false when it was absent (nothing changes then).
    bool Remove(const K& key) { return RemoveEntry(key, nullptr); }
    // Removes a key and hands its value out; false and a default value when absent.
    bool Remove(const K& key, V& value) {
        if (RemoveEntry(key, &value)) return true;
        value = V();
        return false;
    }

    // Removes every entry and keeps the capacity. On an empty table (no slot ever used
    // since the last Clear) nothing happens, not even a version change.
    void Clear() {
        if (count_ <= 0) return;
        std::fill(buckets_.begin(), buckets_.end(), -1);
        for (std::int32_t i = 0; i < count_; ++i)
            entries_[static_cast<std::size_t>(i)] = Entry();
        freeList_ = -1;
        count_ = 0;
        freeCount_ = 0;
        BumpVersion();
    }

    // Makes room for at least `capacity` entries without growth; returns the capacity.
    // A table without arrays gets GetPrime(capacity) slots. ArgumentOutOfRangeException below 0.
    std::int32_t EnsureCapacity(std::int32_t capacity) {
        if (capacity < 0) throw ArgumentOutOfRangeException("capacity", "Non-negative number required.");
        if (entries_.empty()) {
            Initialize(capacity);
            return Capacity();
        }
        if (Capacity() >= capacity) return Capacity();
        Resize(HashHelpers::GetPrime(capacity));
        BumpVersion();
        return Capacity();
    }

    // Enumeration in slot order, yielding std::pair<const K&, V&>. Advancing after the
    // table changed throws InvalidOperationException.
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, count_, true); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count_, true); }

    // Read-only views of the keys and of the values, in slot order.
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

    // The slot of a key, or -1.
    std::int32_t FindIndex(const K& key) const {
        if (buckets_.empty()) return -1;
        const std::int32_t hashCode = HashOf(key);
        for (std::int32_t i = buckets_[Bucket(hashCode)]; i >= 0;
             i = entries_[static_cast<std::size_t>(i)].next) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode == hashCode && equal_(e.key, key)) return i;
        }
        return -1;
    }
    // The key's hash code as stored in a slot (sign bit cleared).
    std::int32_t HashOf(const K& key) const { return detail::ToHash32(hash_(key)) & 0x7FFFFFFF; }

    // Raw state, for containers that store the table as it is.
    const std::vector<std::int32_t>& Buckets() const { return buckets_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    std::int32_t RawCount() const { return count_; }  // slots used so far, live and free
    std::int32_t FreeList() const { return freeList_; }
    std::int32_t FreeCount() const { return freeCount_; }
    std::int32_t Version() const { return version_; }
    const Hash& HashFunction() const { return hash_; }
    const Eq& KeyEquality() const { return equal_; }

    // A table made of stored raw state, used as it is (nothing is rehashed or relinked)
    // after checking that it is consistent: equal array lengths, every live slot below
    // `count` on exactly the chain of its bucket, with the hash code its key has now and
    // no duplicate key, and the free list holding exactly the other slots below `count`.
    // Inconsistent state throws ArgumentException (parameter "data") naming the fault.
    static Dictionary FromRaw(std::vector<std::int32_t> buckets, std::vector<Entry> entries,
                              std::int32_t count, std::int32_t freeList, std::int32_t freeCount,
                              std::int32_t version, Hash hash = Hash(), Eq equal = Eq()) {
        Dictionary d(0, std::move(hash), std::move(equal));
        d.buckets_ = std::move(buckets);
        d.entries_ = std::move(entries);
        d.count_ = count;
        d.freeList_ = freeList;
        d.freeCount_ = freeCount;
        d.version_ = version;
        d.Validate();
        return d;
    }

    template <bool Const>
    class BasicIterator {
    public:
        using Owner = std::conditional_t<Const, const Dictionary, Dictionary>;
        using ValueRef = std::conditional_t<Const, const V&, V&>;
        using iterator_category = std::input_iterator_tag;
        using value_type = std::pair<const K&, ValueRef>;
        using reference = value_type;
        using pointer = void;
        using difference_type = std::ptrdiff_t;

        BasicIterator() = default;
        BasicIterator(Owner* owner, std::int32_t index, bool atEnd = false)
            : owner_(owner), index_(index), version_(owner->version_) {
            if (!atEnd) SkipFree();
        }

        value_type operator*() const {
            auto& e = owner_->entries_[static_cast<std::size_t>(index_)];
            return value_type(e.key, e.value);
        }
        detail::ArrowProxy<value_type> operator->() const { return {**this}; }
        BasicIterator& operator++() {
            if (version_ != owner_->version_) throw InvalidOperationException(detail::kCollectionModified);
            ++index_;
            SkipFree();
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator before = *this;
            ++*this;
            return before;
        }
        // The slot the iterator stands on.
        std::int32_t Index() const { return index_; }
        bool operator==(const BasicIterator& o) const {
            if (owner_ != o.owner_) return false;
            if (!owner_) return true;
            const std::int32_t a = index_ < owner_->count_ ? index_ : owner_->count_;
            const std::int32_t b = o.index_ < owner_->count_ ? o.index_ : owner_->count_;
            return a == b;
        }

    private:
        void SkipFree() {
            while (index_ < owner_->count_ && owner_->entries_[static_cast<std::size_t>(index_)].hashCode < 0)
                ++index_;
        }
        Owner* owner_ = nullptr;
        std::int32_t index_ = 0;
        std::int32_t version_ = 0;
    };

private:
    // Iterator over one member of the entries (the keys or the values), in slot order.
    template <class T, bool Keys>
    class MemberIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using reference = const T&;
        using pointer = const T*;
        using difference_type = std::ptrdiff_t;
        MemberIterator() = default;
        explicit MemberIterator(const_iterator it) : it_(it) {}
        const T& operator*() const {
            if constexpr (Keys) return (*it_).first;
            else return (*it_).second;
        }
        const T* operator->() const { return &**this; }
        MemberIterator& operator++() {
            ++it_;
            return *this;
        }
        MemberIterator operator++(int) {
            MemberIterator before = *this;
            ++it_;
            return before;
        }
        bool operator==(const MemberIterator& o) const { return it_ == o.it_; }

    private:
        const_iterator it_;
    };

public:
    // View of the keys; Contains is ContainsKey.
    class KeyCollection {
    public:
        using Iterator = MemberIterator<K, true>;
        explicit KeyCollection(const Dictionary* owner) : owner_(owner) {}
        std::int32_t Count() const { return owner_->Count(); }
        bool Contains(const K& key) const { return owner_->ContainsKey(key); }
        Iterator begin() const { return Iterator(owner_->begin()); }
        Iterator end() const { return Iterator(owner_->end()); }

    private:
        const Dictionary* owner_;
    };

    // View of the values; Contains is ContainsValue.
    class ValueCollection {
    public:
        using Iterator = MemberIterator<V, false>;
        explicit ValueCollection(const Dictionary* owner) : owner_(owner) {}
        std::int32_t Count() const { return owner_->Count(); }
        bool Contains(const V& value) const { return owner_->ContainsValue(value); }
        Iterator begin() const { return Iterator(owner_->begin()); }
        Iterator end() const { return Iterator(owner_->end()); }

    private:
        const Dictionary* owner_;
    };

private:
    enum class InsertMode { Add, TryAdd, Set };

    std::size_t Bucket(std::int32_t hashCode) const {
        return static_cast<std::size_t>(hashCode % static_cast<std::int32_t>(buckets_.size()));
    }

    void BumpVersion() { version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u); }

    void Initialize(std::int32_t capacity) {
        const std::int32_t size = HashHelpers::GetPrime(capacity);
        buckets_.assign(static_cast<std::size_t>(size), -1);
        entries_ = std::vector<Entry>(static_cast<std::size_t>(size));
        freeList_ = -1;
    }

    std::int32_t IndexOrThrow(const K& key) const {
        const std::int32_t i = FindIndex(key);
        if (i < 0) {
            const std::string text = detail::KeyText(key);
            throw KeyNotFoundException(text.empty() ? "The given key was not present in the dictionary."
                                                    : "The given key '" + text +
                                                          "' was not present in the dictionary.");
        }
        return i;
    }

    // False when the key is present and the mode does not replace.
    bool Insert(const K& key, V&& value, InsertMode mode) {
        if (buckets_.empty()) Initialize(0);
        const std::int32_t hashCode = HashOf(key);
        std::size_t bucket = Bucket(hashCode);
        for (std::int32_t i = buckets_[bucket]; i >= 0; i = entries_[static_cast<std::size_t>(i)].next) {
            Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode == hashCode && equal_(e.key, key)) {
                if (mode != InsertMode::Set) return false;
                e.value = std::move(value);
                BumpVersion();
                return true;
            }
        }
        std::int32_t index;
        if (freeCount_ > 0) {
            index = freeList_;
            freeList_ = entries_[static_cast<std::size_t>(index)].next;
            freeCount_--;
        } else {
            if (count_ == Capacity()) {
                Resize(HashHelpers::ExpandPrime(count_));
                bucket = Bucket(hashCode);
            }
            index = count_;
            count_++;
        }
        Entry& e = entries_[static_cast<std::size_t>(index)];
        e.hashCode = hashCode;
        e.next = buckets_[bucket];
        e.key = key;
        e.value = std::move(value);
        buckets_[bucket] = index;
        BumpVersion();
        return true;
    }

    // Grows to `newSize` slots; slots keep their indexes and live ones are rechained
    // in increasing slot order (a free slot keeps its free-list link).
    void Resize(std::int32_t newSize) {
        std::vector<Entry> entries(static_cast<std::size_t>(newSize));
        for (std::int32_t i = 0; i < count_; ++i) {
            entries[static_cast<std::size_t>(i)] = std::move(entries_[static_cast<std::size_t>(i)]);
        }
        buckets_.assign(static_cast<std::size_t>(newSize), -1);
        entries_ = std::move(entries);
        for (std::int32_t i = 0; i < count_; ++i) {
            Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode < 0) continue;
            const std::size_t b = Bucket(e.hashCode);
            e.next = buckets_[b];
            buckets_[b] = i;
        }
    }

    bool RemoveEntry(const K& key, V* removed) {
        if (buckets_.empty()) return false;
        const std::int32_t hashCode = HashOf(key);
        const std::size_t bucket = Bucket(hashCode);
        std::int32_t last = -1;
        for (std::int32_t i = buckets_[bucket]; i >= 0;
             last = i, i = entries_[static_cast<std::size_t>(i)].next) {
            Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode == hashCode && equal_(e.key, key)) {
                if (last < 0) {
                    buckets_[bucket] = e.next;
                } else {
                    entries_[static_cast<std::size_t>(last)].next = e.next;
                }
                if (removed) *removed = std::move(e.value);
                e.hashCode = -1;
                e.next = freeList_;
                e.key = K();
                e.value = V();
                freeList_ = i;
                freeCount_++;
                BumpVersion();
                return true;
            }
        }
        return false;
    }

    [[noreturn]] static void Inconsistent(const std::string& what) {
        throw ArgumentException("Stored dictionary data is inconsistent: " + what + ".", "data");
    }

    void Validate() const {
        const std::size_t capacity = entries_.size();
        if (buckets_.size() != capacity) Inconsistent("bucket and entry arrays differ in length");
        if (capacity > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            Inconsistent("too many slots");
        if (count_ < 0 || static_cast<std::size_t>(count_) > capacity)
            Inconsistent("count outside the slots");
        if (freeCount_ < 0 || freeCount_ > count_) Inconsistent("free count outside the used slots");
        if (capacity == 0 && freeList_ != -1) Inconsistent("free list in an empty table");
        std::vector<bool> seen(capacity, false);
        std::int32_t live = 0;
        for (std::size_t b = 0; b < capacity; ++b) {
            for (std::int32_t i = buckets_[b]; i != -1; i = entries_[static_cast<std::size_t>(i)].next) {
                if (i < 0 || i >= count_) Inconsistent("chain link outside the used slots");
                const Entry& e = entries_[static_cast<std::size_t>(i)];
                if (seen[static_cast<std::size_t>(i)]) Inconsistent("slot on a chain twice");
                seen[static_cast<std::size_t>(i)] = true;
                if (e.hashCode < 0) Inconsistent("free slot on a chain");
                if (Bucket(e.hashCode) != b) Inconsistent("slot on the chain of another bucket");
                if (HashOf(e.key) != e.hashCode) Inconsistent("stored hash code differs from the key's hash");
                ++live;
            }
        }
        std::int32_t free = 0;
        for (std::int32_t i = freeList_; i != -1; i = entries_[static_cast<std::size_t>(i)].next) {
            if (i < 0 || i >= count_) Inconsistent("free-list link outside the used slots");
            if (seen[static_cast<std::size_t>(i)]) Inconsistent("slot on the free list twice or also live");
            seen[static_cast<std::size_t>(i)] = true;
            if (entries_[static_cast<std::size_t>(i)].hashCode != -1)
                Inconsistent("live slot on the free list");
            ++free;
        }
        if (free != freeCount_) Inconsistent("free count differs from the free list");
        if (live + free != count_) Inconsistent("used slot neither live nor free");
        for (std::int32_t i = 0; i < count_; ++i) {
            const Entry& e = entries_[static_cast<std::size_t>(i)];
            if (e.hashCode >= 0 && FindIndex(e.key) != i) Inconsistent("duplicate key");
        }
    }

    std::vector<std::int32_t> buckets_;
    std::vector<Entry> entries_;
    std::int32_t count_ = 0;
    std::int32_t freeList_ = -1;
    std::int32_t freeCount_ = 0;
    std::int32_t version_ = 0;
    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] Eq equal_{};
};

}  // namespace lang
