#pragma once
// Time units: E_Time in milliseconds (32-bit), E_TimeL in ticks of 100 ns (64-bit;
// NS is one tick, not one nanosecond; a month is 30 days and a year 365).

#include <cstdint>

namespace Korvo::Enum {

enum class E_Time : int32_t {
    Ms = 1,
    Second = 1000,
    Minute = 60000,
    Hour = 3600000,
    Day = 86400000,
};

enum class E_TimeL : int64_t {
    NS = 1,
    MS = 10000,
    Second = 10000000,
    Minute = 600000000,
    Hour = 36000000000,
    Day = 864000000000,
    Week = 6048000000000,
    Month = 25920000000000,
    Year = 315360000000000,
};

}  // namespace Korvo::Enum
