#pragma once
// The containers and reading steps of the four table kinds, shared by every
// generated table class: a one-row table, a map table (key field -> row, plus
// the row list), an indexed list table (row list plus one map per index field,
// built after every row was read) and a composite-key list table (one map keyed
// by a tuple of fields). Every Init reads into fresh containers and swaps them
// in only when the whole text was read, so a failed Init changes nothing.

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/Json.h"
#include "config/JsonRead.h"
#include "config/OrderedMap.h"
#include "config/TableLoadException.h"
#include "config/TextForm.h"

namespace cfg::detail {

template <class R>
using RowPtr = std::shared_ptr<const R>;

// Whether rows of R hold reference caches (generated records say so with kHasRefs).
template <class R>
constexpr bool RowHasRefs() {
    if constexpr (requires { R::kHasRefs; }) {
        return R::kHasRefs;
    } else {
        return false;
    }
}

// Rows a table dropped (on Init or Clear) that may still be alive; kept weakly so that
// their reference caches can be released when the table set goes away.
template <class R>
class RetiredRows {
public:
    void Retire(const std::vector<RowPtr<R>>& rows) {
        if constexpr (RowHasRefs<R>()) {
            std::erase_if(rows_, [](const std::weak_ptr<const R>& row) { return row.expired(); });
            for (const auto& row : rows)
                rows_.push_back(row);
        }
    }
    void Retire(const RowPtr<R>& row) {
        if constexpr (RowHasRefs<R>()) {
            if (row) Retire(std::vector<RowPtr<R>>{row});
        }
    }
    void ReleaseAll() {
        for (const auto& weak : rows_) {
            if (const auto row = weak.lock()) row->ReleaseRefs();
        }
        rows_.clear();
    }

private:
    std::vector<std::weak_ptr<const R>> rows_;
};

// CheckRefs of every row, each line prefixed with the table and the row index.
template <class R>
void CheckRows(const std::string& table, const std::vector<RowPtr<R>>& rows,
               std::vector<std::string>& problems) {
    if constexpr (RowHasRefs<R>()) {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            found.clear();
            rows[i]->CheckRefs("", found);
            for (const auto& line : found) {
                problems.push_back("table \"" + table + "\", row " + std::to_string(i) + ", " + line);
            }
        }
    }
}

template <class R>
void ReleaseRows(const std::vector<RowPtr<R>>& rows) {
    if constexpr (RowHasRefs<R>()) {
        for (const auto& row : rows)
            row->ReleaseRefs();
    }
}

// The number of rows in a table text: the children of an array or object root, 0 otherwise.
inline std::size_t RowCount(const Json& root) {
    return root.is_array() || root.is_object() ? root.size() : 0;
}

// Calls read(row, index) for every row in order; a failure gets the table and the row index.
template <class F>
void ForEachRow(const std::string& table, const Json& root, F&& read) {
    std::size_t index = 0;
    try {
        if (root.is_array()) {
            for (const Json& row : root.get_ref<const Json::array_t&>()) {
                read(row, index);
                ++index;
            }
        } else if (root.is_object()) {
            for (const auto& member : root.get_ref<const Json::object_t&>()) {
                read(member.second, index);
                ++index;
            }
        } else {
            TableLoadException e(TableLoadException::ErrorKind::Serialization,
                                 "expected a JSON array of rows");
            e.SetLocation(table, std::nullopt);
            throw e;
        }
    } catch (TableLoadException& e) {
        e.SetLocation(table, index);
        throw;
    }
}

template <class R>
std::vector<RowPtr<R>> ReadRows(const std::string& table, const Json& root) {
    std::vector<RowPtr<R>> rows;
    rows.reserve(RowCount(root));
    ForEachRow(table, root,
               [&](const Json& row, std::size_t) { rows.push_back(std::make_shared<const R>(row)); });
    return rows;
}

// "fire" for a string key, the number (or member name) otherwise.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return "\"" + key + "\"";
    } else {
        return Text(key);
    }
}

[[noreturn]] void ThrowDuplicateRow(const std::string& table, std::size_t row, const char* label,
                                    const std::string& keyText);

// The I-th of a pack of constants.
template <std::size_t I, auto First, auto... Rest>
constexpr auto Nth() {
    if constexpr (I == 0) {
        return First;
    } else {
        return Nth<I - 1, Rest...>();
    }
}

template <class R, auto Field>
using FieldType = std::remove_cvref_t<decltype(std::declval<const R&>().*Field)>;

template <class R>
class OneRowStore {
public:
    explicit OneRowStore(std::string table) : table_(std::move(table)) {}

    void Init(const Json& root) {
        if (RowCount(root) != 1) {
            TableLoadException e(TableLoadException::ErrorKind::Serialization,
                                 "table mode=one, but size != 1");
            e.SetLocation(table_, std::nullopt);
            throw e;
        }
        auto rows = ReadRows<R>(table_, root);
        retired_.Retire(_data);
        _data = std::move(rows.front());
        inited_ = true;
    }
    void Clear() {
        retired_.Retire(_data);
        _data.reset();
        inited_ = false;
    }
    void ReleaseRefs() {
        if (_data) ReleaseRows<R>({_data});
        retired_.ReleaseAll();
    }
    void CheckRefs(std::vector<std::string>& problems) const {
        if (_data) CheckRows<R>(table_, {_data}, problems);
    }
    bool Inited() const noexcept { return inited_; }
    const RowPtr<R>& Data() const noexcept { return _data; }
    // The row; raises InvalidOperationException when the table holds none.
    const R& Need() const {
        if (!_data) throw lang::InvalidOperationException("table \"" + table_ + "\" is not loaded");
        return *_data;
    }

private:
    std::string table_;
    RowPtr<R> _data;
    bool inited_ = false;
    RetiredRows<R> retired_;
};

// The row list, the load state and the retired rows that the map, indexed and composite
// key stores share; each adds its own maps, built from the fully read list.
template <class R>
class RowListStore {
public:
    void ReleaseRefs() {
        ReleaseRows<R>(_dataList);
        retired_.ReleaseAll();
    }
    void CheckRefs(std::vector<std::string>& problems) const { CheckRows<R>(table_, _dataList, problems); }
    bool Inited() const noexcept { return inited_; }
    const std::vector<RowPtr<R>>& DataList() const noexcept { return _dataList; }

protected:
    explicit RowListStore(std::string table) : table_(std::move(table)) {}

    // Swaps in a fully read list; the rows it replaces are retired.
    void AdoptList(std::vector<RowPtr<R>> list) {
        retired_.Retire(_dataList);
        _dataList = std::move(list);
        inited_ = true;
    }
    // Drops the list (the rows are retired) and marks the table unloaded.
    void ClearList() {
        retired_.Retire(_dataList);
        _dataList.clear();
        inited_ = false;
    }

    const std::string& TableName() const noexcept { return table_; }

private:
    std::string table_;
    std::vector<RowPtr<R>> _dataList;
    bool inited_ = false;
    RetiredRows<R> retired_;
};

template <class R, auto KeyField>
class MapStore : public RowListStore<R> {
public:
    using Key = FieldType<R, KeyField>;
    using Map = OrderedMap<Key, RowPtr<R>>;

    MapStore(std::string table, const char* keyLabel)
        : RowListStore<R>(std::move(table)), keyLabel_(keyLabel) {}

    // A repeated key fails at the row that repeats it.
    void Init(const Json& root) {
        std::vector<RowPtr<R>> list;
        Map map;
        list.reserve(RowCount(root));
        map.EnsureCapacity(static_cast<int32_t>(RowCount(root)));
        ForEachRow(this->TableName(), root, [&](const Json& json, std::size_t index) {
            auto row = std::make_shared<const R>(json);
            if (!map.TryAdd((*row).*KeyField, row))
                ThrowDuplicateRow(this->TableName(), index, keyLabel_, KeyText((*row).*KeyField));
            list.push_back(std::move(row));
        });
        this->AdoptList(std::move(list));
        _dataMap = std::move(map);
    }
    void Clear() {
        this->ClearList();
        _dataMap.Clear();
    }
    const Map& DataMap() const noexcept { return _dataMap; }
    RowPtr<R> GetOrDefault(const Key& key) const {
        const RowPtr<R>* found = _dataMap.Find(key);
        return found ? *found : nullptr;
    }
    // Raises KeyNotFoundException for an absent key.
    const RowPtr<R>& Get(const Key& key) const {
        const RowPtr<R>* found = _dataMap.Find(key);
        if (found == nullptr) {
            throw lang::KeyNotFoundException("The given key '" + Text(key) +
                                             "' was not present in the dictionary.");
        }
        return *found;
    }

private:
    const char* keyLabel_;
    Map _dataMap;
};

template <class R, auto... IndexFields>
class IndexedListStore : public RowListStore<R> {
public:
    static constexpr std::size_t IndexCount = sizeof...(IndexFields);
    template <std::size_t I>
    using Key = FieldType<R, Nth<I, IndexFields...>()>;
    using Maps = std::tuple<std::unordered_map<FieldType<R, IndexFields>, RowPtr<R>>...>;

    // labels: the JSON key of each index field, in the order of IndexFields.
    IndexedListStore(std::string table, std::array<const char*, IndexCount> labels)
        : RowListStore<R>(std::move(table)), labels_(labels) {}

    // Every row is read first; the index maps are built afterwards, in row order, the last
    // declared index first. A repeated index value fails at the row that repeats it.
    void Init(const Json& root) {
        auto list = ReadRows<R>(this->TableName(), root);
        Maps maps;
        std::apply([&](auto&... map) { (map.reserve(list.size()), ...); }, maps);
        for (std::size_t i = 0; i < list.size(); ++i) {
            AddReversed(maps, list[i], i, std::make_index_sequence<IndexCount>());
        }
        this->AdoptList(std::move(list));
        maps_ = std::move(maps);
    }
    // Forgets the rows and the index maps.
    void Clear() {
        this->ClearList();
        std::apply([](auto&... map) { (map.clear(), ...); }, maps_);
    }

    template <std::size_t I>
    RowPtr<R> GetBy(const Key<I>& key) const {
        const auto& map = std::get<I>(maps_);
        const auto it = map.find(key);
        return it == map.end() ? nullptr : it->second;
    }

private:
    template <std::size_t... I>
    void AddReversed(Maps& maps, const RowPtr<R>& row, std::size_t index, std::index_sequence<I...>) {
        (AddOne<IndexCount - 1 - I>(maps, row, index), ...);
    }
    template <std::size_t J>
    void AddOne(Maps& maps, const RowPtr<R>& row, std::size_t index) {
        constexpr auto field = Nth<J, IndexFields...>();
        const auto& key = (*row).*field;
        if (!std::get<J>(maps).emplace(key, row).second)
            ThrowDuplicateRow(this->TableName(), index, labels_[J], KeyText(key));
    }

    std::array<const char*, IndexCount> labels_;
    Maps maps_;
};

struct TupleHash {
    template <class... T>
    std::size_t operator()(const std::tuple<T...>& key) const {
        std::size_t seed = 0;
        std::apply(
            [&](const auto&... part) {
                ((seed ^= std::hash<std::remove_cvref_t<decltype(part)>>()(part) + 0x9e3779b97f4a7c15ull +
                          (seed << 6) + (seed >> 2)),
                 ...);
            },
            key);
        return seed;
    }
};

template <class R, auto... KeyFields>
class UnionListStore : public RowListStore<R> {
public:
    using Key = std::tuple<FieldType<R, KeyFields>...>;

    UnionListStore(std::string table, const char* keyLabel)
        : RowListStore<R>(std::move(table)), keyLabel_(keyLabel) {}

    // As the indexed list: all rows first, then the tuple map in row order.
    void Init(const Json& root) {
        auto list = ReadRows<R>(this->TableName(), root);
        std::unordered_map<Key, RowPtr<R>, TupleHash> map;
        map.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const R& row = *list[i];
            Key key{row.*KeyFields...};
            if (!map.emplace(key, list[i]).second) {
                std::string text = "(";
                std::apply(
                    [&](const auto&... part) {
                        bool first = true;
                        ((text += (first ? "" : ", ") + KeyText(part), first = false), ...);
                    },
                    key);
                ThrowDuplicateRow(this->TableName(), i, keyLabel_, text + ")");
            }
        }
        this->AdoptList(std::move(list));
        _dataMapUnion = std::move(map);
    }
    void Clear() {
        this->ClearList();
        _dataMapUnion.clear();
    }
    RowPtr<R> Get(const FieldType<R, KeyFields>&... keys) const {
        const auto it = _dataMapUnion.find(Key{keys...});
        return it == _dataMapUnion.end() ? nullptr : it->second;
    }

private:
    const char* keyLabel_;
    std::unordered_map<Key, RowPtr<R>, TupleHash> _dataMapUnion;
};

}  // namespace cfg::detail
