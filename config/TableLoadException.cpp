/*
 * Builds the message of a table failure while the exception travels outwards. Readers prepend path
 * steps from the innermost value to the row, and each change calls Rebuild so that what() can
 * return a stored string.
 */
#include "config/TableLoadException.h"

#include <fmt/format.h>

namespace cfg {

TableLoadException::TableLoadException(ErrorKind kind, std::string reason)
    : lang::Exception(reason), kind_(kind), reason_(std::move(reason)) {
    Rebuild();
}

void TableLoadException::PrependField(const std::string& key) {
    if (field_.empty()) {
        field_ = key;
    } else if (field_.front() == '[') {
        // The path grows from the right: "bullet", then index 1 gives "[1].bullet", then
        // "emitters" gives "emitters[1].bullet" with no dot before the bracket.
        field_ = key + field_;
    } else {
        field_ = key + "." + field_;
    }
    Rebuild();
}

void TableLoadException::PrependIndex(std::size_t index) {
    std::string step = fmt::format("[{}]", index);
    if (!field_.empty() && field_.front() != '[') {
        step += ".";
    }
    field_ = step + field_;
    Rebuild();
}

void TableLoadException::SetLocation(const std::string& table, std::optional<std::size_t> row) {
    // A failure located without a row keeps it that way, even when an outer handler such as
    // ForEachRow passes an index.
    if (table_.empty()) {
        table_ = table;
        row_ = row;
        Rebuild();
    }
}

void TableLoadException::Rebuild() {
    full_ = reason_;
    if (table_.empty() && !row_ && field_.empty()) {
        return;
    }
    std::string where;
    if (!table_.empty()) {
        where += "table \"" + table_ + "\"";
    }
    if (row_) {
        where += (where.empty() ? "" : ", ") + std::string("row ") + std::to_string(*row_);
    }
    if (!field_.empty()) {
        where += (where.empty() ? "" : ", ") + std::string("field \"") + field_ + "\"";
    }
    full_ += " (" + where + ")";
}

}  // namespace cfg
