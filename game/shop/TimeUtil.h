#pragma once
// TimeUtil: the clock arithmetic and the countdown texts of the meta systems (the daily reset
// of the game system module, the task, power and shop countdowns). "Local" is the device's
// clock (lang::Clock, which tests replace); the UTC+8 clock of daily offers is
// Korvo::DataTimeUtil's.

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/DateTime.h"

// The unit of a time value.
enum class ETimeUnit : int32_t {
    MILLISECONDS = 0,
    SECONDS = 1,
    MINUTES = 2,
    HOURS = 3,
    DAYS = 4,
};

class TimeUtil {
public:
    TimeUtil() = delete;

    // 1970-01-01 00:00:00 UTC.
    static constexpr lang::DateTime UTC_START_TIME = lang::DateTime::UnixEpoch;
    static constexpr std::string_view m_d1 = "D1";
    static constexpr std::string_view m_d2 = "D2";
    static constexpr std::string_view m_colon = ":";
    // The language key of the day mark written after the day count of a countdown.
    static constexpr const char* kDayTextKey = "196";

    // The time from UTC_START_TIME to the current UTC time in `unit`, truncated; -1 for a value
    // that is no unit.
    static int64_t GetCurrentTime(ETimeUnit unit);
    // For HOURS the local hour of the day (0 to 23); -1 for any other unit.
    static int64_t GetCurrentTimeHours(ETimeUnit unit);
    // True when the local hour has reached resetDayHour and timeStamp_Day (a UTC day number) lies
    // before today's UTC day number: the test of the daily reset.
    static bool IsNewDayAndHour(int32_t resetDayHour, int64_t timeStamp_Day);

    // Whole seconds from the local now to the next local targetHour:00:00: today's while the local
    // hour is below targetHour, else tomorrow's (at 05:00:00 with target 5: 86400).
    static int64_t GetSecondsToTargetTime(int32_t targetHour);
    // Whole seconds to the next targetHour:00:00 on weekday dayInWeek (Sunday 0 to Saturday 6):
    // today's while today is that weekday and the local hour is below targetHour, else the next
    // such weekday's; never negative. ArgumentOutOfRangeException ("dayInWeek") outside 0 .. 6.
    static int64_t GetSecondsToTargetTime(int32_t targetHour, int32_t dayInWeek);
    // Whole seconds from now to the first moment at which the daily reset's test
    // (IsNewDayAndHour with resetDayHour and lastResetDay) passes: the local hour at or past
    // resetDayHour on a UTC day after lastResetDay. 0 when it passes already; for an hour
    // outside 0 .. 23 (a reset that never runs) the time to the next local resetDayHour % 24.
    static int64_t GetSecondsToNextReset(int32_t resetDayHour, int64_t lastResetDay);
    // targetHour minus the local hour, plus 24 when that is negative.
    static int32_t GetHourToTargetTime(int32_t targetHour);

    // The countdown text of every countdown display: "dd<day text>" from one day on, "hh:" from
    // one hour on, then "mm:ss" (at least two digits each; the day text is the language text of
    // kDayTextKey, written without a separator). 3725 gives "01:02:05", 86459 "01<day>00:59".
    // A negative time reads as 0.
    static std::string SecondToStringV2(int64_t second);
    // Hours (from one hour on, unbounded), minutes and seconds: 90000 gives "25:00:00", 125
    // "02:05". A negative time reads as 0.
    static std::string SecondToString(int64_t second);
    // UTC_START_TIME plus `time` in `timeUnit`, in local time, written with the date-time pattern
    // `format`; for a value that is no unit, the smallest date-time.
    static std::string GetFormatTime(std::string_view format, int64_t time, ETimeUnit timeUnit);
    // The week of the local year: ceil((weekday of January 1st, Sunday 0, + whole days since
    // January 1st 00:00) / 7).
    static int32_t GetTheWeekNum();
    // The countdown from the UTC+8 clock to `date` as "hh:mm:ss" (total hours) in msg; true
    // while `date` lies ahead.
    static bool GetDifference(const lang::DateTime& date, std::string& msg);
};
