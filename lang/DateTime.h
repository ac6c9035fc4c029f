#pragma once
// Calendar time with the managed runtime's model: 100-nanosecond ticks, TimeSpan as a
// signed tick count, DateTime as ticks since 0001-01-01 00:00 (proleptic Gregorian)
// plus a kind (Unspecified, Utc, Local), and an injectable Clock as the source of "now".
//
// Conversions between UTC and local time use the clock's local offset: the system time
// zone's offset at that instant by default, or a fixed offset set by tests. Other time
// zones (the game's UTC+8 reference clock) are derived from UTC by their users.
//
// Texts are invariant: the default DateTime text is "MM/dd/yyyy HH:mm:ss", TimeSpan's
// is "[-][d.]hh:mm:ss[.fffffff]".

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace lang {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 600000000;
    static constexpr std::int64_t TicksPerHour = 36000000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // ArgumentOutOfRangeException when the total does not fit.
    TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
    TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
             std::int32_t milliseconds = 0);

    // The value times the unit, truncated to whole ticks. NaN throws ArgumentException;
    // a result past the tick range throws OverflowException.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, each with the sign of the span: Days whole, the others within their unit.
    constexpr std::int32_t Days() const { return static_cast<std::int32_t>(ticks_ / TicksPerDay); }
    constexpr std::int32_t Hours() const { return static_cast<std::int32_t>((ticks_ / TicksPerHour) % 24); }
    constexpr std::int32_t Minutes() const {
        return static_cast<std::int32_t>((ticks_ / TicksPerMinute) % 60);
    }
    constexpr std::int32_t Seconds() const {
        return static_cast<std::int32_t>((ticks_ / TicksPerSecond) % 60);
    }
    constexpr std::int32_t Milliseconds() const {
        return static_cast<std::int32_t>((ticks_ / TicksPerMillisecond) % 1000);
    }
    // The whole span in one unit, with its fraction.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const;

    // Arithmetic; a result past the tick range throws OverflowException.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // the absolute value
    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": days only when not zero, seven fraction digits only
    // when the fraction is not zero ("1.02:03:04.5000000", "-00:00:01").
    std::string ToString() const;
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks_) ^
                                         static_cast<std::uint32_t>(ticks_ >> 32));
    }

private:
    std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

    // 0001-01-01 00:00:00, unspecified kind.
    constexpr DateTime() = default;
    // ArgumentOutOfRangeException ("ticks") outside MinTicks .. MaxTicks; ArgumentException
    // ("kind") for a kind that is none of the three.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // A calendar date and time. ArgumentOutOfRangeException for a year outside 1 .. 9999,
    // a month or day that does not exist, an hour, minute or second out of range, or a
    // millisecond outside 0 .. 999.
    DateTime(std::int32_t year, std::int32_t month, std::int32_t day,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, std::int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // Now, from the clock: UtcNow has kind Utc, Now (UTC plus the local offset) kind Local,
    // Today is Now's date.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(std::int32_t year);                               // "year" outside 1 .. 9999
    static std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);  // "month" outside 1 .. 12
    // The same instant with another kind.
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    std::int32_t Year() const;
    std::int32_t Month() const;
    std::int32_t Day() const;
    std::int32_t DayOfYear() const;
    lang::DayOfWeek DayOfWeek() const {
        return static_cast<lang::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
    }
    std::int32_t Hour() const { return static_cast<std::int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    std::int32_t Minute() const {
        return static_cast<std::int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60);
    }
    std::int32_t Second() const {
        return static_cast<std::int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60);
    }
    std::int32_t Millisecond() const {
        return static_cast<std::int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000);
    }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Shifts keep the kind. A result outside MinValue .. MaxValue throws
    // ArgumentOutOfRangeException "The added or subtracted value results in an
    // un-representable DateTime.". Fractional units keep full tick precision
    // (the fraction of the unit is truncated to whole ticks).
    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar shifts; the day is clamped to the length of the target month.
    DateTime AddMonths(std::int32_t months) const;
    DateTime AddYears(std::int32_t years) const;
    DateTime Subtract(TimeSpan value) const { return Add(value.Negate()); }
    TimeSpan Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }

    // Comparison by ticks alone: the kind is ignored, as two kinds of the same wall time
    // compare equal.
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // Local to UTC (Utc stays; Unspecified counts as local) and UTC to local (Local
    // stays; Unspecified counts as UTC) through the clock's local offset, clamped to the
    // representable range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The 64-bit form of save records. Unspecified: the ticks; Utc: the ticks with bit 62
    // set; Local: the UTC ticks of the instant with bit 63 set (a UTC instant before
    // 0001-01-01 is stored as 2^62 plus its negative ticks), so that reading it in another
    // time zone gives the same instant in that zone's local time.
    std::int64_t ToBinary() const;
    // The inverse of ToBinary; a Local value is converted to the clock's local time.
    // ArgumentException ("dateData") when the ticks fall outside the range.
    static DateTime FromBinary(std::int64_t dateData);

    // The invariant default form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Custom formats: yyyy, yy, y, MM, M, MMM, MMMM, dd, d, ddd, dddd, HH, H, hh, h, mm,
    // m, ss, s, f to fffffff, F to FFFFFFF, tt, t, K, zzz, zz, z, ':' and '/', quoted
    // literals ('...' or "...") and '\' escapes; any other character is copied.
    // One-letter standard formats: d, D, f, F, g, G, M/m, O/o, R/r, s, t, T, u, Y/y.
    // FormatException for an unknown one-letter format or more than seven f's.
    std::string ToString(std::string_view format) const;
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks_) ^
                                         static_cast<std::uint32_t>(ticks_ >> 32));
    }

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}
    DateTime AddUnits(double value, std::int64_t ticksPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified,
                                             DateTime::Unchecked{}};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc,
                                              DateTime::Unchecked{}};

// The source of "now" for DateTime::UtcNow / Now / Today, and of the local offset.
// By default it reads the system clock and the system time zone. Tests replace it
// with a fixed clock (SetForTests), move it (Advance) and restore it (Reset).
// All operations are thread-safe.
class Clock {
public:
    // From now on, UtcNow is `utcNow` (its kind is ignored) until moved, and the local
    // offset is `localOffset` at every instant. ArgumentOutOfRangeException
    // ("localOffset") beyond +/-14 hours.
    static void SetForTests(DateTime utcNow, TimeSpan localOffset);
    // Moves a test clock; InvalidOperationException on the system clock.
    static void Advance(TimeSpan delta);
    // Back to the system clock and time zone.
    static void Reset();
    static bool IsForTests();

    // The current UTC ticks.
    static std::int64_t UtcNowTicks();
    // The local offset at a UTC instant, and at a local wall time.
    static TimeSpan LocalOffsetAtUtc(std::int64_t utcTicks);
    static TimeSpan LocalOffsetAtLocal(std::int64_t localTicks);
};

}  // namespace lang
