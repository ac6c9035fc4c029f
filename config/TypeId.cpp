#include "config/TypeId.h"

#include <string>

#include <utf8cpp/utf8.h>

namespace cfg {

int32_t TypeIdOf(std::string_view className) {
    std::u16string units;
    utf8::utf8to16(className.begin(), className.end(), std::back_inserter(units));
    uint32_t hash = 0;
    for (const char16_t unit : units) hash = hash * 31u + static_cast<uint32_t>(unit);
    return static_cast<int32_t>(hash);
}

}  // namespace cfg
