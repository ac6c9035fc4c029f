#pragma once

#include <cstdint>
#include <type_traits>

namespace Korvo {

class EnumUtil {
public:
    EnumUtil() = delete;

    // The enumeration value's underlying value as a 32-bit integer.
    template <class TEnum>
    requires std::is_enum_v<TEnum>
    static int32_t ToInt(TEnum value) {
        return static_cast<int32_t>(static_cast<std::underlying_type_t<TEnum>>(value));
    }
};

}  // namespace Korvo
