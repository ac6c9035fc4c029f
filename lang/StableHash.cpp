#include "lang/StableHash.h"

#include "lang/Text16.h"

namespace lang {

std::int32_t Hash31Utf16(std::string_view text) {
    std::uint32_t h = 0;  // unsigned arithmetic: the wrap-around is defined
    for (char16_t unit : ToUtf16(text))
        h = 31u * h + unit;
    return static_cast<std::int32_t>(h);
}

}  // namespace lang
