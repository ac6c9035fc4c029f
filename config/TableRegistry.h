#pragma once
// The registry half of the tables root: table objects by registry name, in
// registration order, and the loading operations over them. The generated
// cfg::Tables derives from it and registers its 50 tables in its constructor.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ITable.h"
#include "config/Json.h"

namespace cfg {

class TableRegistry {
public:
    TableRegistry(const TableRegistry&) = delete;
    TableRegistry& operator=(const TableRegistry&) = delete;

    // Parses text and hands it to the table registered under name; an unregistered name is
    // ignored. Invalid JSON and every table error raise TableLoadException naming the table.
    void InitTable(std::string_view name, std::string_view text);
    // As InitTable, with a parsed JSON root.
    void InitTableJson(std::string_view name, const Json& root);
    // InitTable for each (name, text) pair in order; the first error ends the call (the tables
    // before it stay loaded, the failing one keeps what it had, the later ones are not read).
    void InitTables(std::span<const std::pair<std::string, std::string>> pairs);
    // Clear of the table registered under name; an unregistered name is ignored.
    void ClearTable(std::string_view name);
    void ClearTables(std::span<const std::string> names);

    // The table registered under name, or nullptr.
    ITable* Find(std::string_view name) const;
    // (name, table) in registration order.
    const std::vector<std::pair<std::string, ITable*>>& Registry() const noexcept { return itTables; }

    // Reads every reference of every loaded row; one line per key that names no row.
    std::vector<std::string> CheckReferences() const;

    // For tests and shutdown: clears every table and drops the reference caches of every row
    // the tables handed out, so nothing from an earlier table set survives.
    void Reset();

protected:
    TableRegistry() = default;
    ~TableRegistry() = default;
    // Drops the reference caches of every row (rows that refer to each other in a ring are
    // freed then); the root calls it from its destructor, while its tables still exist.
    void ReleaseAllRefs();
    // Registers table under name; called by the constructor of the root, in the fixed order.
    void Register(std::string name, ITable& table);

private:
    std::vector<std::pair<std::string, ITable*>> itTables;
    std::unordered_map<std::string_view, ITable*> byName_;
};

}  // namespace cfg
