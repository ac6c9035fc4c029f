#pragma once
// An insertion-ordered hash set: the table of lang/Dictionary.h without values, so it
// enumerates in slot order (a removed slot is refilled by the next add), grows through
// the same primes and fails an enumeration that sees the set change.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "lang/Dictionary.h"

namespace lang {

namespace detail {
struct NoValue {
    bool operator==(const NoValue&) const = default;
};
}  // namespace detail

template <class T, class Hash = Hasher<T>, class Eq = std::equal_to<T>>
class HashSet {
    using Table = Dictionary<T, detail::NoValue, Hash, Eq>;

public:
    // The items in slot order: the table's key iterator. Its ++ throws
    // InvalidOperationException when the set changed since the iterator was made.
    using Iterator = typename Table::KeyCollection::Iterator;

    HashSet() = default;
    // A set of GetPrime(capacity) slots. ArgumentOutOfRangeException ("capacity") below 0.
    explicit HashSet(std::int32_t capacity, Hash hash = Hash(), Eq equal = Eq())
        : table_(capacity, std::move(hash), std::move(equal)) {}
    HashSet(std::initializer_list<T> items) {
        for (const T& item : items)
            Add(item);
    }

    std::int32_t Count() const { return table_.Count(); }
    std::int32_t Capacity() const { return table_.Capacity(); }

    // Adds the item; false when it was present (nothing changes then).
    bool Add(const T& item) { return table_.TryAdd(item, {}); }
    // Removes the item; false when it was absent.
    bool Remove(const T& item) { return table_.Remove(item); }
    bool Contains(const T& item) const { return table_.ContainsKey(item); }
    // Empties the set and keeps its capacity (no version change when nothing was ever added).
    void Clear() { table_.Clear(); }
    std::int32_t EnsureCapacity(std::int32_t capacity) { return table_.EnsureCapacity(capacity); }

    // Adds every item of `other`, in its order.
    template <class Range>
    void UnionWith(const Range& other) {
        if (static_cast<const void*>(&other) == static_cast<const void*>(this)) return;
        for (const auto& item : other)
            Add(item);
    }
    // Removes every item of `other`, in its order; the set itself empties it.
    template <class Range>
    void ExceptWith(const Range& other) {
        if (static_cast<const void*>(&other) == static_cast<const void*>(this)) {
            Clear();
            return;
        }
        for (const auto& item : other)
            Remove(item);
    }
    // Keeps only the items also in `other`, removing the others in slot order.
    template <class Range>
    void IntersectWith(const Range& other) {
        if (static_cast<const void*>(&other) == static_cast<const void*>(this)) return;
        if constexpr (std::is_same_v<Range, HashSet>) {
            RemoveWhereNot([&](const T& item) { return other.Contains(item); });
        } else {
            HashSet keep;
            for (const auto& item : other)
                keep.Add(item);
            RemoveWhereNot([&](const T& item) { return keep.Contains(item); });
        }
    }

    // Enumeration in slot order.
    Iterator begin() const { return Iterator(table_.begin()); }
    Iterator end() const { return Iterator(table_.end()); }

    // The underlying table, for code that stores the set's raw state.
    const Table& Raw() const { return table_; }

private:
    template <class Keep>
    void RemoveWhereNot(Keep&& keep) {
        const auto& entries = table_.Entries();
        for (std::int32_t i = 0; i < table_.RawCount(); ++i) {
            const auto& e = entries[static_cast<std::size_t>(i)];
            if (e.hashCode >= 0 && !keep(e.key)) {
                const T item = e.key;
                table_.Remove(item);
            }
        }
    }

    Table table_;
};

}  // namespace lang
