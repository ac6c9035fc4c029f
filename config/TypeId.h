#pragma once
// Type ids of the table rows: the 31-hash of the class name below cfg
// ("AuraConfig", "tbl.SignInConfig") over its UTF-16 code units, with 32-bit
// wrap-around, read as signed. The generator bakes the value into each row
// class as __ID__; this function is the run-time form of the same rule.

#include <cstdint>
#include <string_view>

namespace cfg {

int32_t TypeIdOf(std::string_view className);

}  // namespace cfg
