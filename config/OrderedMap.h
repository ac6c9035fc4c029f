#pragma once
// Insertion-ordered map used for the table maps (DataMap) and for map fields:
// iteration follows the order of the JSON text, lookups are hashed. The tables
// only ever add entries while reading, so removal is not offered.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace cfg {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Adds the entry unless the key is present; returns whether it was added.
    bool TryAdd(const K& key, V value) {
        if (index_.find(key) != index_.end()) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    // The value under key, or nullptr.
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found == nullptr) return false;
        value = *found;
        return true;
    }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }

    // The value under key; raises KeyNotFoundException when the key is absent.
    const V& at(const K& key) const {
        const V* found = Find(key);
        if (found == nullptr) throw lang::KeyNotFoundException();
        return *found;
    }
    const V& operator[](const K& key) const { return at(key); }

    std::size_t Count() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }

    void Reserve(std::size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace cfg
