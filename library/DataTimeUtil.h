#pragma once
// The game's reference clock (UTC plus 8 hours), millisecond time stamps counted
// from 1970-01-01 00:00:00, and the two time texts the interface shows. Date-times
// carry no time-zone conversion here: every subtraction is a plain difference of
// wall-clock values. "Now" comes from lang::Clock, which tests replace.

#include <cstdint>
#include <string>

#include "lang/DateTime.h"

namespace Korvo {

class DataTimeUtil {
public:
    DataTimeUtil() = delete;

    // The format that writes an integer with at least two digits.
    static constexpr const char* m_d2 = "D2";

    // 1970-01-01 00:00:00, made fresh on each use.
    static lang::DateTime DateTimeZero() { return lang::DateTime(1970, 1, 1); }
    // The current UTC time plus 8 hours: the clock of refresh times and countdowns.
    static lang::DateTime Utc8Now();

    // Milliseconds from 1970-01-01 to dateTime, to the nearest whole millisecond
    // (ties to even).
    static int64_t GetTimeStamp(const lang::DateTime& dateTime);
    // The same for the device's current local time (not UTC, not Utc8Now).
    static int64_t GetTimeStamp();
    // 1970-01-01 plus `stamp` milliseconds.
    static lang::DateTime ToDateTime(int64_t stamp);

    // A duration as minutes and seconds, "m:ss": minutes unpadded and unbounded
    // (65000 gives "1:05", 3600000 gives "60:00").
    static std::string FormatTime(int64_t stamp);
    // The countdown from Utc8Now to `date` as "hh:mm:ss" (total hours, at least two
    // digits each, minus signs for a date in the past) in msg; true while `date` is ahead.
    static bool GetDifference(const lang::DateTime& date, std::string& msg);
};

}  // namespace Korvo
