#pragma once

#include <cstdint>

namespace Korvo {

// Type codes of the value unions (the managed runtime's numbering; the unions only
// ever produce Empty, Boolean, Int32, Single and String).
enum class TypeCode : int32_t {
    Empty = 0,
    Object = 1,
    DBNull = 2,
    Boolean = 3,
    Char = 4,
    SByte = 5,
    Byte = 6,
    Int16 = 7,
    UInt16 = 8,
    Int32 = 9,
    UInt32 = 10,
    Int64 = 11,
    UInt64 = 12,
    Single = 13,
    Double = 14,
    Decimal = 15,
    DateTime = 16,
    String = 18,
};

}  // namespace Korvo
