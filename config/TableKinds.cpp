/*
 * Raises the DuplicateKey failure for the table stores, putting the repeated key in the reason and
 * the key's label in the field path.
 */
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

}  // namespace cfg::detail
