#include "config/TableKinds.h"

namespace cfg::detail {

void ThrowDuplicateRow(const std::string& table, std::size_t row, const char* label,
                       const std::string& keyText) {
    TableLoadException e(TableLoadException::ErrorKind::DuplicateKey,
                         "An item with the same key has already been added. Key: " + keyText);
    e.PrependField(label);
    e.SetLocation(table, row);
    throw e;
}

void PendingStore::Init(const Json& root) {
    if (!(root.is_array() || root.is_object()) || root.size() != 0) {
        TableLoadException e(
            TableLoadException::ErrorKind::NotBuilt,
            "the record class " + record_ + " is not built yet: only an empty array is accepted");
        e.SetLocation(table_, std::nullopt);
        throw e;
    }
    inited_ = true;
}

}  // namespace cfg::detail
