#include "config/TableRegistry.h"

#include <fmt/format.h>

#include "config/JsonRead.h"
#include "config/TableLoadException.h"

namespace cfg {

void TableRegistry::ReleaseAllRefs() {
    for (auto& [name, table] : itTables)
        table->ReleaseRefs();
}

void TableRegistry::Register(std::string name, ITable& table) {
    itTables.emplace_back(std::move(name), &table);
    byName_.clear();
    for (const auto& [registered, t] : itTables)
        byName_.emplace(registered, t);
}

ITable* TableRegistry::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void TableRegistry::InitTable(std::string_view name, std::string_view text) {
    ITable* table = Find(name);
    if (table == nullptr) return;
    if (const auto deep = detail::FindExcessNesting(text, detail::kMaxJsonDepth)) {
        TableLoadException error(TableLoadException::ErrorKind::Syntax,
                                 fmt::format("values nested deeper than {} levels (at byte {})",
                                             detail::kMaxJsonDepth, deep->offset));
        error.SetLocation(std::string(name), deep->row);
        throw error;
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        TableLoadException error(TableLoadException::ErrorKind::Syntax, e.what());
        error.SetLocation(std::string(name), std::nullopt);
        throw error;
    }
    table->Init(root);
}

void TableRegistry::InitTableJson(std::string_view name, const Json& root) {
    if (ITable* table = Find(name)) table->Init(root);
}

void TableRegistry::InitTables(std::span<const std::pair<std::string, std::string>> pairs) {
    for (const auto& [name, text] : pairs)
        InitTable(name, text);
}

void TableRegistry::ClearTable(std::string_view name) {
    if (ITable* table = Find(name)) table->Clear();
}

void TableRegistry::ClearTables(std::span<const std::string> names) {
    for (const auto& name : names)
        ClearTable(name);
}

void TableRegistry::Reset() {
    for (auto& [name, table] : itTables) {
        table->Clear();
        table->ReleaseRefs();
    }
}

}  // namespace cfg

namespace cfg {

std::vector<std::string> TableRegistry::CheckReferences() const {
    std::vector<std::string> problems;
    for (const auto& [name, table] : itTables)
        table->CheckRefs(problems);
    return problems;
}

}  // namespace cfg
