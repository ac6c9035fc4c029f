/*
 * Passes the class name unchanged to the shared UTF-16 31-hash.
 */
#include "config/TypeId.h"

#include "lang/StableHash.h"

namespace cfg {

int32_t TypeIdOf(std::string_view className) {
    return lang::Hash31Utf16(className);
}

}  // namespace cfg
