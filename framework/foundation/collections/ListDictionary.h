#pragma once
// A map that also remembers the order in which keys were first added: every entry sits
// both in a list (order of first insertion, reachable by position) and in a hash map
// from key to entry. GetAt, RemoveByValue and the pair enumeration (begin/end) follow
// the list; Keys and Values follow the map's own order, which after removals may differ
// (the map refills freed slots).
//
// Entries are small shared objects. A removed entry is released (key and value reset to
// defaults), so a caller that kept one from the enumeration sees defaults.
//
// Changing the dictionary while the list enumeration, Keys or Values is walked makes the
// walk fail on its next step with lang::InvalidOperationException.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "lang/Dictionary.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

// The key and value of one entry of a ListDictionary.
template <class TKey, class TValue>
class IListDictionaryKeyValuePair {
public:
    virtual ~IListDictionaryKeyValuePair() = default;
    virtual const TKey& key() const = 0;
    virtual const TValue& val() const = 0;
};

template <class TKey, class TValue>
class ListDictionary {
public:
    // One entry, shared by the list and the map.
    class ValueWrapper : public IListDictionaryKeyValuePair<TKey, TValue> {
    public:
        explicit ValueWrapper(TKey k) : m_Key(std::move(k)) {}
        const TKey& key() const override { return m_Key; }
        const TValue& val() const override { return m_Val; }
        void SetVal(TValue v) { m_Val = std::move(v); }
        // Resets key and value to their defaults.
        void Release() {
            m_Key = TKey();
            m_Val = TValue();
        }

    private:
        TKey m_Key;
        TValue m_Val{};
    };
    using Entry = std::shared_ptr<ValueWrapper>;
    using Map = lang::Dictionary<TKey, Entry>;

    // Walks the list in order; each item is an entry seen through its pair interface.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::shared_ptr<const IListDictionaryKeyValuePair<TKey, TValue>>;
        using reference = value_type;
        using pointer = void;
        using difference_type = std::ptrdiff_t;
        Iterator(const ListDictionary* owner, std::size_t index)
            : owner_(owner), index_(index), version_(owner->m_Version) {}
        value_type operator*() const { return owner_->m_InnerList.at(index_); }
        Iterator& operator++() {
            if (version_ != owner_->m_Version) {
                throw lang::InvalidOperationException(
                    "Collection was modified; enumeration operation may not execute.");
            }
            ++index_;
            return *this;
        }
        bool operator==(const Iterator& o) const {
            return std::min(index_, owner_->m_InnerList.size()) ==
                   std::min(o.index_, o.owner_->m_InnerList.size());
        }

    private:
        const ListDictionary* owner_;
        std::size_t index_;
        std::uint32_t version_;
    };

    // The entries' values in the map's own order; each walk starts afresh over the map.
    class ValueView {
    public:
        class ValueIterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = TValue;
            using reference = const TValue&;
            using pointer = const TValue*;
            using difference_type = std::ptrdiff_t;
            explicit ValueIterator(typename Map::const_iterator it) : it_(it) {}
            const TValue& operator*() const { return (*it_).second->val(); }
            ValueIterator& operator++() {
                ++it_;
                return *this;
            }
            bool operator==(const ValueIterator& o) const { return it_ == o.it_; }

        private:
            typename Map::const_iterator it_;
        };
        explicit ValueView(const Map* map) : map_(map) {}
        ValueIterator begin() const { return ValueIterator(map_->begin()); }
        ValueIterator end() const { return ValueIterator(map_->end()); }

    private:
        const Map* map_;
    };

    ListDictionary() = default;
    ListDictionary(const ListDictionary&) = delete;  // entries are shared objects
    ListDictionary& operator=(const ListDictionary&) = delete;

    // The value of `key`; lang::KeyNotFoundException when absent.
    const TValue& operator[](const TKey& key) const { return m_InnerDict[key]->val(); }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_InnerList.size()); }

    // Appends a new entry; a present key throws lang::ArgumentException before anything changes.
    void Add(const TKey& key, TValue val) {
        auto entry = std::make_shared<ValueWrapper>(key);
        entry->SetVal(std::move(val));
        m_InnerDict.Add(key, entry);
        m_InnerList.push_back(std::move(entry));
        ++m_Version;
    }
    // Replaces the value of a present key (its position stays), or appends a new entry.
    void Set(const TKey& key, TValue val) {
        if (Entry* e = m_InnerDict.Find(key)) {
            (*e)->SetVal(std::move(val));
            return;
        }
        Add(key, std::move(val));
    }
    bool ContainsKey(const TKey& key) const { return m_InnerDict.ContainsKey(key); }
    // Whether some entry's value equals `val`.
    bool Contains(const TValue& val) const { return IndexOfValue(val) >= 0; }
    // The value at list position `index`; ArgumentOutOfRangeException ("index") outside 0 .. Count - 1.
    const TValue& GetAt(std::int32_t index) const { return m_InnerList[CheckIndex(index)]->val(); }
    bool TryGetValue(const TKey& key, TValue& val) const {
        if (const Entry* e = m_InnerDict.Find(key)) {
            val = (*e)->val();
            return true;
        }
        val = TValue();
        return false;
    }

    // Removes and releases the entry of `key`; false when absent.
    bool RemoveByKey(const TKey& key) {
        Entry entry;
        if (!m_InnerDict.Remove(key, entry)) return false;
        m_InnerList.erase(std::find(m_InnerList.begin(), m_InnerList.end(), entry));
        ++m_Version;
        entry->Release();
        return true;
    }
    // Removes and releases the first entry in list order whose value equals `val`.
    bool RemoveByValue(const TValue& val) {
        const std::int32_t i = IndexOfValue(val);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    // Removes and releases the entry at list position `index`;
    // ArgumentOutOfRangeException ("index") outside 0 .. Count - 1, before anything changes.
    void RemoveAt(std::int32_t index) {
        const std::size_t i = CheckIndex(index);
        Entry entry = m_InnerList[i];
        m_InnerList.erase(m_InnerList.begin() + static_cast<std::ptrdiff_t>(i));
        m_InnerDict.Remove(entry->key());
        ++m_Version;
        entry->Release();
    }
    // Empties both containers; the entries are not released.
    void Clear() {
        m_InnerDict.Clear();
        m_InnerList.clear();
        ++m_Version;
    }

    // The map's live key view, in the map's own order.
    typename Map::KeyCollection Keys() const { return m_InnerDict.Keys(); }
    ValueView Values() const { return ValueView(&m_InnerDict); }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_InnerList.size()); }

private:
    std::size_t CheckIndex(std::int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw lang::ArgumentOutOfRangeException(
                "index",
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        return static_cast<std::size_t>(index);
    }
    std::int32_t IndexOfValue(const TValue& val) const {
        for (std::size_t i = 0; i < m_InnerList.size(); ++i) {
            if (m_InnerList[i]->val() == val) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    std::vector<Entry> m_InnerList;
    Map m_InnerDict;
    std::uint32_t m_Version = 0;
};

}  // namespace KorvoCommon
