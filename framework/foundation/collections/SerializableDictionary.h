#pragma once
// A key-value hash table whose whole state is plain arrays and integer counters, so that
// it can be stored with a scene object or an asset and restored without rebuilding:
//   - slots are filled in order; a removed slot goes on a free list (last freed, first
//     reused), so adding A, B, C, removing B and adding D enumerates A, D, C;
//   - the table grows only when every slot is live, through the sizes of PrimeHelper
//     (3, 7, 17, 37, ...; a capacity of 100 asks for 107 slots);
//   - every insertion, replacement, successful removal and Clear of a used table moves
//     a version counter, and an enumerator made before that fails on its next step.
// The table itself is a lang::Dictionary (the same slot, chain and growth algorithm);
// this class adds the stored form, the copying helpers, the views and the enumerators
// with their own failure texts.
//
// Stored form (StoredForm, and the JSON form under the same names): m_Buckets,
// m_HashCodes, m_Next, m_Count, m_Version, m_FreeList, m_FreeCount, m_Keys, m_Values.
// Restoring puts them back as they are (nothing is rehashed, relinked or resized) after
// checking that they are consistent, since a bad index in stored data would otherwise be
// read out of bounds: equal array lengths, every live slot on the chain of its bucket with
// the hash its key has in this run, a free list of exactly the other used slots. A
// restored table uses the default comparer; the comparer is never stored.
//
// Null arguments: keys of pointer, shared_ptr and optional type are checked
// (ArgumentNullException "key"); the copy targets are references, which cannot be null.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/foundation/collections/IEqualityComparer.h"
#include "framework/foundation/collections/PrimeHelper.h"
#include "lang/Dictionary.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace KorvoCommon {

namespace detail {

template <class T>
struct IsSharedOrOptional : std::false_type {};
template <class T>
struct IsSharedOrOptional<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsSharedOrOptional<std::optional<T>> : std::true_type {};

// Whether a key counts as null (only pointer-like keys can be).
template <class K>
bool IsNullKey(const K& key) {
    if constexpr (std::is_pointer_v<K>) {
        return key == nullptr;
    } else if constexpr (IsSharedOrOptional<K>::value) {
        return !key;
    } else {
        (void)key;
        return false;
    }
}

template <class K>
std::string KeyTextOf(const K& key) {
    if constexpr (lang::HasText<K>) {
        return lang::ToText(key);
    } else {
        (void)key;
        return {};
    }
}

}  // namespace detail

template <class TKey, class TValue>
class SerializableDictionary {
    using Hash = detail::ComparerHash<TKey>;
    using Equal = detail::ComparerEqual<TKey>;
    using Table = lang::Dictionary<TKey, TValue, Hash, Equal>;

public:
    using KeyValuePair = std::pair<TKey, TValue>;
    using Comparer = std::shared_ptr<const IEqualityComparer<TKey>>;

    // The nine stored fields, as the stored form names them.
    struct StoredForm {
        std::vector<std::int32_t> m_Buckets;
        std::vector<std::int32_t> m_HashCodes;
        std::vector<std::int32_t> m_Next;
        std::int32_t m_Count = 0;
        std::int32_t m_Version = 0;
        std::int32_t m_FreeList = -1;
        std::int32_t m_FreeCount = 0;
        std::vector<TKey> m_Keys;
        std::vector<TValue> m_Values;
    };

    template <class Item, class Derived>
    class EnumeratorBase;
    class KeyEnumerator;
    class ValueEnumerator;
    class KeyValuePairEnumerator;
    class KeyCollection;
    class ValueCollection;

    // A table of 3 slots with the default comparer.
    SerializableDictionary() : SerializableDictionary(0, nullptr) {}
    explicit SerializableDictionary(std::int32_t capacity) : SerializableDictionary(capacity, nullptr) {}
    explicit SerializableDictionary(Comparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    // GetPrime(capacity) slots; ArgumentOutOfRangeException ("capacity") below 0. A null
    // comparer means the default one.
    SerializableDictionary(std::int32_t capacity, Comparer comparer)
        : m_Comparer(std::move(comparer)),
          m_Table(CheckedCapacity(capacity), Hash{m_Comparer.get()}, Equal{m_Comparer.get()}) {
        m_Table.EnsureCapacity(capacity);  // a new table has its arrays at once
    }
    // Sized for the pairs of `dictionary`, then Add of each in that map's enumeration
    // order (a duplicate key fails as Add does).
    template <class Map, class = decltype(std::declval<const Map&>().begin())>
    explicit SerializableDictionary(const Map& dictionary, Comparer comparer = nullptr)
        : SerializableDictionary(SizeOf(dictionary), std::move(comparer)) {
        for (const auto& pair : dictionary)
            Add(pair.first, pair.second);
    }

    SerializableDictionary(const SerializableDictionary& o) : m_Comparer(o.m_Comparer), m_Table(o.m_Table) {}
    SerializableDictionary(SerializableDictionary&& o) noexcept
        : m_Comparer(std::move(o.m_Comparer)), m_Table(std::move(o.m_Table)) {}
    SerializableDictionary& operator=(const SerializableDictionary& o) {
        if (this != &o) {
            m_Comparer = o.m_Comparer;
            m_Table = o.m_Table;
        }
        return *this;
    }
    SerializableDictionary& operator=(SerializableDictionary&& o) noexcept {
        if (this != &o) {
            m_Comparer = std::move(o.m_Comparer);
            m_Table = std::move(o.m_Table);
        }
        return *this;
    }
    ~SerializableDictionary() = default;

    // The value of `key`; KeyNotFoundException whose message is the key's text when absent.
    // The reference lives until the table changes.
    const TValue& operator[](const TKey& key) const {
        const TValue* v = m_Table.Find(CheckKey(key));
        if (!v) throw lang::KeyNotFoundException(detail::KeyTextOf(key));
        return *v;
    }
    // The indexer assignment: adds `key`, or replaces its value (the stored key stays).
    void Set(const TKey& key, TValue value) { m_Table.Set(CheckKey(key), std::move(value)); }
    // The value of `key`, or `defaultValue` when absent.
    TValue GetOrDefault(const TKey& key, TValue defaultValue) const {
        return m_Table.GetValueOrDefault(CheckKey(key), std::move(defaultValue));
    }

    bool ContainsKey(const TKey& key) const { return m_Table.FindIndex(CheckKey(key)) >= 0; }
    // Linear scan of the live values in slot order, by operator==.
    bool ContainsValue(const TValue& value) const { return m_Table.ContainsValue(value); }
    // True and the value when found; false and a default value otherwise.
    bool TryGetValue(const TKey& key, TValue& value) const {
        return m_Table.TryGetValue(CheckKey(key), value);
    }

    // Adds a new key; a present key throws ArgumentException "key已存在: {0}" and changes nothing.
    void Add(const TKey& key, TValue value) {
        if (!m_Table.TryAdd(CheckKey(key), std::move(value))) {
            throw lang::ArgumentException(lang::Format("key已存在: {0}", detail::KeyTextOf(key)));
        }
    }
    void Add(const KeyValuePair& item) { Add(item.first, item.second); }
    // True when an entry was removed; the version moves only then.
    bool Remove(const TKey& key) { return m_Table.Remove(CheckKey(key)); }
    // Removes the entry of the pair's key whatever its value.
    bool Remove(const KeyValuePair& item) { return Remove(item.first); }
    // The pair's key is present with an equal value.
    bool Contains(const KeyValuePair& item) const {
        const TValue* v = m_Table.Find(CheckKey(item.first));
        return v && *v == item.second;
    }
    // Empties a used table (the capacity is kept); an unused one is left alone, version included.
    void Clear() { m_Table.Clear(); }

    std::int32_t Count() const { return m_Table.Count(); }
    bool IsReadOnly() const { return false; }
    // Number of slots (equal to the number of buckets).
    std::int32_t Capacity() const { return m_Table.Capacity(); }
    // The version counter the enumerators check.
    std::int32_t Version() const { return m_Table.Version(); }
    // The comparer given at construction (nullptr: the default one).
    const Comparer& GetComparer() const { return m_Comparer; }

    // Every live pair in slot order, into `dict`: replacing through its Set when
    // `overwrite`, else with its Add (so a key already there fails as that Add fails; the
    // pairs copied before stay).
    template <class Map>
    void CopyTo(Map& dict, bool overwrite = false) const {
        ForEachLive([&](const TKey& k, const TValue& v) {
            if (overwrite) {
                dict.Set(k, v);
            } else {
                dict.Add(k, v);
            }
        });
    }
    // One pair per live slot, in slot order, at array[index], array[index + 1], ...
    void CopyTo(std::span<KeyValuePair> array, std::int32_t index) const {
        std::size_t at = CheckArray(array.size(), index);
        ForEachLive([&](const TKey& k, const TValue& v) { array[at++] = KeyValuePair(k, v); });
    }
    // Appends each live key (value) in slot order with the list's push_back.
    template <class List>
    void CopyKeysTo(List& list) const {
        ForEachLive([&](const TKey& k, const TValue&) { list.push_back(k); });
    }
    template <class List>
    void CopyValuesTo(List& list) const {
        ForEachLive([&](const TKey&, const TValue& v) { list.push_back(v); });
    }
    void CopyKeysTo(std::span<TKey> array, std::int32_t index) const {
        std::size_t at = CheckArray(array.size(), index);
        ForEachLive([&](const TKey& k, const TValue&) { array[at++] = k; });
    }
    void CopyValuesTo(std::span<TValue> array, std::int32_t index) const {
        std::size_t at = CheckArray(array.size(), index);
        ForEachLive([&](const TKey&, const TValue& v) { array[at++] = v; });
    }

    // Read-only views of the keys and of the values (cheap handles on this table).
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

    KeyValuePairEnumerator GetEnumerator() const { return KeyValuePairEnumerator(this); }
    KeyEnumerator GetKeyEnumerator() const { return KeyEnumerator(this); }
    ValueEnumerator GetValueEnumerator() const { return ValueEnumerator(this); }

    // The stored fields of this table.
    StoredForm ToStoredForm() const {
        StoredForm s;
        const auto& entries = m_Table.Entries();
        s.m_Buckets = m_Table.Buckets();
        s.m_HashCodes.reserve(entries.size());
        s.m_Next.reserve(entries.size());
        s.m_Keys.reserve(entries.size());
        s.m_Values.reserve(entries.size());
        for (const auto& e : entries) {
            s.m_HashCodes.push_back(e.hashCode);
            s.m_Next.push_back(e.next);
            s.m_Keys.push_back(e.key);
            s.m_Values.push_back(e.value);
        }
        s.m_Count = m_Table.RawCount();
        s.m_Version = m_Table.Version();
        s.m_FreeList = m_Table.FreeList();
        s.m_FreeCount = m_Table.FreeCount();
        return s;
    }
    // A table made of stored fields exactly as they are, with the default comparer.
    // Inconsistent data throws lang::ArgumentException (parameter "data") naming the fault.
    static SerializableDictionary FromStoredForm(StoredForm s) {
        const std::size_t n = s.m_Buckets.size();
        if (s.m_HashCodes.size() != n || s.m_Next.size() != n || s.m_Keys.size() != n ||
            s.m_Values.size() != n) {
            throw lang::ArgumentException(
                "Stored dictionary data is inconsistent: the five arrays differ in length.", "data");
        }
        std::vector<typename Table::Entry> entries(n);
        for (std::size_t i = 0; i < n; ++i) {
            entries[i].hashCode = s.m_HashCodes[i];
            entries[i].next = s.m_Next[i];
            entries[i].key = std::move(s.m_Keys[i]);
            entries[i].value = std::move(s.m_Values[i]);
        }
        SerializableDictionary d(Restored{});
        d.m_Table = Table::FromRaw(std::move(s.m_Buckets), std::move(entries), s.m_Count, s.m_FreeList,
                                   s.m_FreeCount, s.m_Version, Hash{nullptr}, Equal{nullptr});
        return d;
    }

    // The advance step, Current, Reset and Dispose shared by the three enumerators.
    // They are values: copying one copies its position.
    template <class Item, class Derived>
    class EnumeratorBase {
    public:
        EnumeratorBase() = default;
        explicit EnumeratorBase(const SerializableDictionary* dictionary)
            : _Dictionary(dictionary), _Version(dictionary->Version()) {}

        // Moves to the next live slot; false at the end. InvalidOperationException when
        // the table changed since this enumerator was made.
        bool MoveNext() {
            CheckVersion();
            const auto& entries = _Dictionary->m_Table.Entries();
            const std::int32_t count = _Dictionary->m_Table.RawCount();
            while (_Index < count) {
                const auto& e = entries[static_cast<std::size_t>(_Index)];
                ++_Index;
                if (e.hashCode >= 0) {
                    _Current = Derived::Make(e);
                    return true;
                }
            }
            _Index = count + 1;
            _Current = Item();
            return false;
        }
        // The current item, without a state check (a default item before the first step).
        const Item& Current() const { return _Current; }
        // Back before the first item; fails as MoveNext when the table changed.
        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current = Item();
        }
        void Dispose() {}

    private:
        void CheckVersion() const {
            if (!_Dictionary)
                throw lang::InvalidOperationException("Enumerator is not bound to a dictionary.");
            if (_Version != _Dictionary->Version()) {
                throw lang::InvalidOperationException(
                    lang::Format("迭代器Version值不匹配，字典可能已被修改。迭代器({0})，字典({1})。",
                                 _Version, _Dictionary->Version()));
            }
        }

        const SerializableDictionary* _Dictionary = nullptr;
        std::int32_t _Version = 0;
        std::int32_t _Index = 0;
        Item _Current{};
    };

    class KeyEnumerator : public EnumeratorBase<TKey, KeyEnumerator> {
    public:
        using EnumeratorBase<TKey, KeyEnumerator>::EnumeratorBase;
        static TKey Make(const typename Table::Entry& e) { return e.key; }
    };
    class ValueEnumerator : public EnumeratorBase<TValue, ValueEnumerator> {
    public:
        using EnumeratorBase<TValue, ValueEnumerator>::EnumeratorBase;
        static TValue Make(const typename Table::Entry& e) { return e.value; }
    };
    class KeyValuePairEnumerator : public EnumeratorBase<KeyValuePair, KeyValuePairEnumerator> {
    public:
        using EnumeratorBase<KeyValuePair, KeyValuePairEnumerator>::EnumeratorBase;
        static KeyValuePair Make(const typename Table::Entry& e) { return KeyValuePair(e.key, e.value); }
    };

    // A range-for adapter over an enumerator (its ++ is MoveNext, with its version check).
    template <class E, class Item>
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Item;
        using reference = const Item&;
        using pointer = const Item*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(E e) : e_(std::move(e)), atEnd_(!e_.MoveNext()) {}
        const Item& operator*() const { return e_.Current(); }
        const Item* operator->() const { return &e_.Current(); }
        Iterator& operator++() {
            atEnd_ = !e_.MoveNext();
            return *this;
        }
        bool operator==(const Iterator& o) const { return atEnd_ && o.atEnd_; }

    private:
        E e_{};
        bool atEnd_ = true;
    };
    using iterator = Iterator<KeyValuePairEnumerator, KeyValuePair>;
    iterator begin() const { return iterator(GetEnumerator()); }
    iterator end() const { return iterator(); }

    // Read-only view of the keys; Add, Clear and Remove throw InvalidOperationException.
    class KeyCollection {
    public:
        explicit KeyCollection(const SerializableDictionary* dictionary) : _Dictionary(dictionary) {}
        std::int32_t Count() const { return _Dictionary->Count(); }
        bool IsReadOnly() const { return true; }
        bool Contains(const TKey& item) const { return _Dictionary->ContainsKey(item); }
        void CopyTo(std::span<TKey> array, std::int32_t arrayIndex) const {
            _Dictionary->CopyKeysTo(array, arrayIndex);
        }
        KeyEnumerator GetEnumerator() const { return _Dictionary->GetKeyEnumerator(); }
        void Add(const TKey&) { throw lang::InvalidOperationException(); }
        void Clear() { throw lang::InvalidOperationException(); }
        bool Remove(const TKey&) { throw lang::InvalidOperationException(); }
        Iterator<KeyEnumerator, TKey> begin() const { return Iterator<KeyEnumerator, TKey>(GetEnumerator()); }
        Iterator<KeyEnumerator, TKey> end() const { return {}; }

    private:
        const SerializableDictionary* _Dictionary;
    };

    // Read-only view of the values; Add, Clear and Remove throw InvalidOperationException.
    class ValueCollection {
    public:
        explicit ValueCollection(const SerializableDictionary* dictionary) : _Dictionary(dictionary) {}
        std::int32_t Count() const { return _Dictionary->Count(); }
        bool IsReadOnly() const { return true; }
        bool Contains(const TValue& item) const { return _Dictionary->ContainsValue(item); }
        void CopyTo(std::span<TValue> array, std::int32_t arrayIndex) const {
            _Dictionary->CopyValuesTo(array, arrayIndex);
        }
        ValueEnumerator GetEnumerator() const { return _Dictionary->GetValueEnumerator(); }
        void Add(const TValue&) { throw lang::InvalidOperationException(); }
        void Clear() { throw lang::InvalidOperationException(); }
        bool Remove(const TValue&) { throw lang::InvalidOperationException(); }
        Iterator<ValueEnumerator, TValue> begin() const {
            return Iterator<ValueEnumerator, TValue>(GetEnumerator());
        }
        Iterator<ValueEnumerator, TValue> end() const { return {}; }

    private:
        const SerializableDictionary* _Dictionary;
    };

private:
    struct Restored {};
    explicit SerializableDictionary(Restored) {}

    template <class Map>
    static std::int32_t SizeOf(const Map& map) {
        if constexpr (requires { map.Count(); }) {
            return static_cast<std::int32_t>(map.Count());
        } else {
            return static_cast<std::int32_t>(std::size(map));
        }
    }
    static std::int32_t CheckedCapacity(std::int32_t capacity) {
        if (capacity < 0) throw lang::ArgumentOutOfRangeException("capacity");
        return 0;  // the arrays are made by EnsureCapacity
    }
    static const TKey& CheckKey(const TKey& key) {
        if (detail::IsNullKey(key)) throw lang::ArgumentNullException("key");
        return key;
    }
    // The first index to write; throws when the array cannot take every live entry from `index`.
    std::size_t CheckArray(std::size_t length, std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) > length) {
            const std::string param =
                lang::Format("index越界。index = {0}。传入数组大小 = {1}", index, length);
            throw lang::ArgumentOutOfRangeException(
                param,
                "Specified argument was out of the range of valid values. (Parameter '" + param + "')");
        }
        if (length - static_cast<std::size_t>(index) < static_cast<std::size_t>(Count())) {
            throw lang::ArgumentException(lang::Format(
                "传入的数组太小，无法容纳字典中的数据。字典数据个数({0}) 传入数组大小({1}), 起始index = {2}",
                Count(), length, index));
        }
        return static_cast<std::size_t>(index);
    }
    template <class F>
    void ForEachLive(F&& f) const {
        const auto& entries = m_Table.Entries();
        const std::int32_t count = m_Table.RawCount();
        for (std::int32_t i = 0; i < count; ++i) {
            const auto& e = entries[static_cast<std::size_t>(i)];
            if (e.hashCode >= 0) f(e.key, e.value);
        }
    }

    Comparer m_Comparer;
    Table m_Table;
};

// The JSON form of the stored fields, under their stored names.
template <class K, class V>
void to_json(nlohmann::json& j, const SerializableDictionary<K, V>& d) {
    const auto s = d.ToStoredForm();
    j = nlohmann::json{
        {"m_Buckets", s.m_Buckets},     {"m_HashCodes", s.m_HashCodes}, {"m_Next", s.m_Next},
        {"m_Count", s.m_Count},         {"m_Version", s.m_Version},     {"m_FreeList", s.m_FreeList},
        {"m_FreeCount", s.m_FreeCount}, {"m_Keys", s.m_Keys},           {"m_Values", s.m_Values}};
}
// Restores from the JSON form (FromStoredForm's checks apply); a missing field or a
// value of the wrong kind throws nlohmann::json's own exception.
template <class K, class V>
void from_json(const nlohmann::json& j, SerializableDictionary<K, V>& d) {
    typename SerializableDictionary<K, V>::StoredForm s;
    j.at("m_Buckets").get_to(s.m_Buckets);
    j.at("m_HashCodes").get_to(s.m_HashCodes);
    j.at("m_Next").get_to(s.m_Next);
    j.at("m_Count").get_to(s.m_Count);
    j.at("m_Version").get_to(s.m_Version);
    j.at("m_FreeList").get_to(s.m_FreeList);
    j.at("m_FreeCount").get_to(s.m_FreeCount);
    j.at("m_Keys").get_to(s.m_Keys);
    j.at("m_Values").get_to(s.m_Values);
    d = SerializableDictionary<K, V>::FromStoredForm(std::move(s));
}

}  // namespace KorvoCommon
