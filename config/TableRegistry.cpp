/*
 * Finds tables by name, parses their JSON text under a nesting limit and passes the root to the
 * table's Init. Text goes through ParseWithinDepth, whose builder stops the parser at the first
 * bracket that is too deep; syntax errors and excess depth both leave as a TableLoadException of
 * kind Syntax, before the table is touched. itTables owns the names in registration order and
 * byName_ holds views into them, so the two must change together. Tables are held by plain pointer
 * and must outlive their use here.
 */
#include "config/TableRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/JsonRead.h"
#include "config/TableLoadException.h"

namespace cfg {

namespace {

// The parser's own value builder, stopped at the first array or object nested deeper than
// the limit: the depth is checked in the same pass that builds the value.
class DepthLimitedBuilder {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    DepthLimitedBuilder(Json& root, std::size_t maxDepth) : builder_(root), maxDepth_(maxDepth) {}

    bool null() { return builder_.null(); }
    bool boolean(bool value) { return builder_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return builder_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return builder_.string(value); }
    bool binary(Json::binary_t& value) { return builder_.binary(value); }
    bool key(Json::string_t& value) { return builder_.key(value); }
    bool start_object(std::size_t size) {
        // With a limit of 2, the third bracket of [[[ raises depth_ to 3 and is refused before
        // builder_ sees it; returning false ends the parse.
        if (++depth_ > maxDepth_) return tooDeep();
        return builder_.start_object(size);
    }
    bool end_object() {
        --depth_;
        return builder_.end_object();
    }
    bool start_array(std::size_t size) {
        if (++depth_ > maxDepth_) return tooDeep();
        return builder_.start_array(size);
    }
    bool end_array() {
        // Counting down on close keeps siblings from adding up: [[],[]] reaches depth 2, not 3.
        --depth_;
        return builder_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // The wrapped builder throws here, as it is constructed with exceptions allowed by
        // default, so a syntax error leaves sax_parse as an exception and not as false.
        return builder_.parse_error(position, token, error);
    }

    bool TooDeep() const { return tooDeep_; }

private:
    bool tooDeep() {
        tooDeep_ = true;
        return false;
    }

    Builder builder_;
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
};

// Parses `text` into `root` in one pass; false when it nests deeper than `maxDepth` (root is
// then incomplete). A syntax error throws the parser's exception.
bool ParseWithinDepth(std::string_view text, std::size_t maxDepth, Json& root) {
    DepthLimitedBuilder builder(root, maxDepth);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    // Tested before parsed, because a stop for depth also makes sax_parse return false.
    if (builder.TooDeep()) return false;
    if (!parsed) throw std::logic_error("the table parser stopped without a reason");
    return true;
}

}  // namespace

void TableRegistry::ReleaseAllRefs() {
    for (auto& [name, table] : itTables)
        table->ReleaseRefs();
}

void TableRegistry::Register(std::string name, ITable& table) {
    itTables.emplace_back(std::move(name), &table);
    // Growing the vector can move the name strings, and a short string keeps its characters inside
    // the object, so earlier views may dangle; the whole index is rebuilt. For a name registered
    // twice, emplace keeps the first table.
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
    // Returns before parsing, so the text of an unregistered name is not even checked for syntax.
    if (table == nullptr) return;
    Json root;
    bool withinDepth = true;
    try {
        withinDepth = ParseWithinDepth(text, detail::kMaxJsonDepth, root);
    } catch (const nlohmann::json::exception& e) {
        TableLoadException error(TableLoadException::ErrorKind::Syntax, e.what());
        error.SetLocation(std::string(name), std::nullopt);
        throw error;
    }
    if (!withinDepth) {
        // The parse stopped at the first bracket past the limit; the scan finds where it is
        // (the text up to it is well formed, so the scan counts as the parser did).
        const detail::ExcessNesting deep =
            detail::FindExcessNesting(text, detail::kMaxJsonDepth).value_or(detail::ExcessNesting{});
        TableLoadException error(TableLoadException::ErrorKind::Syntax,
                                 fmt::format("values nested deeper than {} levels (at byte {})",
                                             detail::kMaxJsonDepth, deep.offset));
        error.SetLocation(std::string(name), deep.row);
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
        // With the stores of TableKinds.h, Clear retires the rows and ReleaseRefs then reaches
        // those still held elsewhere through weak pointers.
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
