/*
 * Does calendar arithmetic, formatting and time zone conversion on 64-bit counts of 100-nanosecond
 * ticks, where tick 0 is midnight on 1 January of year 1. Dates are turned into ticks by
 * DateToTicks and back by PartsOf, and both text overloads end in FormatCustom. The current time
 * and the local offset come from Clock, which answers from the system or from values set for
 * tests, shared by the whole process behind one mutex. Results are checked or clamped to the
 * DateTime range before they reach the constructor that takes Unchecked.
 */
#include "lang/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <mutex>

#include "lang/Exceptions.h"

namespace lang {

namespace {

const char* const kTimeSpanTooLong = "TimeSpan overflowed because the duration is too long.";
const char* const kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";

// Entry m is the number of days before month m + 1, so entry m minus entry m - 1 is the length of
// month m, and the thirteenth entry is the length of the year.
constexpr std::int32_t kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::int32_t kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// The binary form keeps ticks in the low 62 bits and the kind in the top two. This ceiling, 2^62,
// is also what a negative count is wrapped by in ToBinary.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;
constexpr std::uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr std::uint64_t kUtcFlag = 0x4000000000000000ULL;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool Leap(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t DateToTicks(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (year >= 1 && year <= 9999 && month >= 1 && month <= 12) {
        const std::int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
        if (day >= 1 && day <= days[month] - days[month - 1]) {
            const std::int64_t y = year - 1;
            // Counts the days before the date: 365 for each full year, one for each leap day among
            // them, then the days of the current year. For 1 March 2024, y is 2023 and the sum is
            // 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945.
            const std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }
    }
    throw ArgumentOutOfRangeException(
        "", "Year, Month, and Day parameters describe an un-representable DateTime.");
}

std::int64_t TimeToTicks(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    // Hour 24 and second 60 are refused, so the result stays below one day and can be added to a
    // date without moving it.
    if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60) {
        return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    }
    throw ArgumentOutOfRangeException(
        "", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
}

// An enum can be cast from any integer, so the value itself has to be compared.
void CheckKind(DateTimeKind kind) {
    if (kind != DateTimeKind::Unspecified && kind != DateTimeKind::Utc && kind != DateTimeKind::Local) {
        throw ArgumentException("Invalid DateTimeKind value.", "kind");
    }
}

// Year, month, day and day of year (1-based) of a tick count.
struct DateParts {
    std::int32_t year, month, day, dayOfYear;
};

// Splits the day number into cycles of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and
// 365 days. ticks must not be negative, or the remainders would be negative too.
DateParts PartsOf(std::int64_t ticks) {
    auto n = static_cast<std::int32_t>(ticks / TimeSpan::TicksPerDay);
    const std::int32_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int32_t y100 = n / 36524;
    // The last day of a 400-year cycle would start a fifth century, since its last century is a
    // day longer. For 31 December 400, n is 146096 and n / 36524 is 4; capped at 3, it leaves
    // 36524 days to the steps below.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int32_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int32_t y1 = n / 365;
    // The same cap for 31 December of a leap year, where n is 1460 and 1460 / 365 is 4. With 3, n
    // ends as 365, the 366th day.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    DateParts p{};
    p.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    p.dayOfYear = n + 1;
    // The fourth year of a group is a leap year unless it closes a century (y4 is 24), and then
    // only the fourth century qualifies: 1900 fails, 2000 passes.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const std::int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so n / 32 + 1 never overshoots and the loop only moves
    // forward. In a common year n = 59 starts at month 2, moves to 3 because days[2] is 59, and
    // gives 1 March.
    std::int32_t m = (n >> 5) + 1;
    while (n >= days[m])
        m++;
    p.month = m;
    p.day = n - days[m - 1] + 1;
    return p;
}

// Casting a double outside the 64-bit range is undefined, so the limits are tested first. The
// largest int64 has no exact double and rounds up to 2^63, which is why that one value maps to
// MaxValue instead of throwing. Other values lose their fraction toward zero.
TimeSpan FromDoubleTicks(double ticks) {
    constexpr double kTwo63 = 9223372036854775808.0;
    if (std::isnan(ticks) || ticks > kTwo63 || ticks < -kTwo63) throw OverflowException(kTimeSpanTooLong);
    if (ticks == kTwo63) return TimeSpan::MaxValue;
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan Interval(double value, double scale) {
    // NaN as input is an argument error; the NaN test in FromDoubleTicks would report it as an
    // overflow.
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    return FromDoubleTicks(value * scale);
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// --- clock state ---

struct ClockState {
    std::mutex mutex;
    bool forTests = false;
    std::int64_t utcTicks = 0;
    std::int64_t offsetTicks = 0;
};

ClockState& State() {
    // A function-local static is built on first use, even when several threads or the initializers
    // of other globals arrive first.
    static ClockState state;
    return state;
}

std::int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // The ratio 1/10000000 makes one count equal to one tick, so the epoch offset can be added
    // directly.
    const auto since = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(
        system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + since.count();
}

// The system time zone's offset at a UTC instant.
std::int64_t SystemOffsetAt(std::int64_t utcTicks) {
    std::int64_t seconds = (utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC. tm_gmtoff is in seconds, positive
    // east of Greenwich.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// --- text ---

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// The sign comes before the zeros and does not count toward minDigits: -5 with 2 gives -05. Longer
// numbers are never cut.
void AppendPadded(std::string& out, std::int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out.push_back('-');
    for (int i = static_cast<int>(digits.size()); i < minDigits; ++i)
        out.push_back('0');
    out += digits;
}

// Length of the run of equal letters starting at pos, at least 1. pos must lie inside format.
std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t n = 1;
    while (pos + n < format.size() && format[pos + n] == format[pos])
        ++n;
    return n;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, std::size_t tokenLen) {
    out.push_back(offsetTicks < 0 ? '-' : '+');
    // Working on the magnitude keeps the minus sign out of the minutes. An offset of -3:30 prints
    // as -3, -03 or -03:30 for token lengths 1, 2 and 3 or more.
    const std::int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    const std::int64_t hours = magnitude / TimeSpan::TicksPerHour;
    const std::int64_t minutes = (magnitude / TimeSpan::TicksPerMinute) % 60;
    if (tokenLen <= 1) {
        AppendPadded(out, hours, 1);
    } else {
        AppendPadded(out, hours, 2);
        if (tokenLen >= 3) {
            out.push_back(':');
            AppendPadded(out, minutes, 2);
        }
    }
}

// Expands a one-letter format into the custom pattern that FormatCustom then runs. Quoted parts
// are copied literally, so the GMT in 'R' and the Z in 'u' are plain text and no shift to UTC
// takes place.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'O':
        case 'o':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R':
        case 'r':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            throw FormatException("Input string was not in a correct format.");
    }
}

// Walks the pattern one token at a time. Each case sets len to the characters it used and the loop
// advances by that much, so a new case must leave len at 1 or more.
std::string FormatCustom(const DateTime& dt, std::string_view format) {
    std::string out;
    const DateParts date = PartsOf(dt.Ticks());
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t len = 1;
        switch (ch) {
            case 'h': {
                len = RepeatCount(format, i);
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                const std::int32_t h12 = dt.Hour() % 12 == 0 ? 12 : dt.Hour() % 12;
                AppendPadded(out, h12, len >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                len = RepeatCount(format, i);
                AppendPadded(out, dt.Hour(), len >= 2 ? 2 : 1);
                break;
            case 'm':
                len = RepeatCount(format, i);
                AppendPadded(out, dt.Minute(), len >= 2 ? 2 : 1);
                break;
            case 's':
                len = RepeatCount(format, i);
                AppendPadded(out, dt.Second(), len >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                len = RepeatCount(format, i);
                // A second has seven decimal digits of ticks, so a longer run has nothing to
                // print.
                if (len > 7) throw FormatException("Input string was not in a correct format.");
                std::int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
                // Drops the digits that were not asked for, without rounding. For 0.05 s the
                // fraction is 500000; with ff it is divided five times to 5 and padded to 05.
                for (std::size_t k = len; k < 7; ++k)
                    fraction /= 10;
                std::string digits;
                AppendPadded(digits, fraction, static_cast<int>(len));
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0')
                        digits.pop_back();
                    // When no digits remain, the point written just before goes too, so ss.FFF at
                    // a whole second prints only the seconds.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                len = RepeatCount(format, i);
                const char* marker = dt.Hour() < 12 ? "AM" : "PM";
                out += len == 1 ? std::string(1, marker[0]) : std::string(marker);
                break;
            }
            case 'd':
                len = RepeatCount(format, i);
                if (len <= 2) {
                    AppendPadded(out, date.day, static_cast<int>(len));
                } else {
                    const std::string name = kDayNames[static_cast<int>(dt.DayOfWeek())];
                    out += len == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'M':
                len = RepeatCount(format, i);
                if (len <= 2) {
                    AppendPadded(out, date.month, static_cast<int>(len));
                } else {
                    const std::string name = kMonthNames[date.month - 1];
                    out += len == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'y':
                len = RepeatCount(format, i);
                if (len <= 2) {
                    // One or two letters keep the last two digits of the year: 2005 gives 5 for y
                    // and 05 for yy. Longer runs print the whole year, padded to the run length.
                    AppendPadded(out, date.year % 100, static_cast<int>(len));
                } else {
                    AppendPadded(out, date.year, static_cast<int>(len));
                }
                break;
            case 'g':
                len = RepeatCount(format, i);
                out += "A.D.";
                break;
            case 'z': {
                len = RepeatCount(format, i);
                // Unspecified times are treated as local here, whereas K below prints nothing for
                // them.
                const std::int64_t offset =
                    dt.Kind() == DateTimeKind::Utc ? 0 : Clock::LocalOffsetAtLocal(dt.Ticks()).Ticks();
                AppendOffset(out, offset, len);
                break;
            }
            case 'K':
                if (dt.Kind() == DateTimeKind::Utc) {
                    out.push_back('Z');
                } else if (dt.Kind() == DateTimeKind::Local) {
                    AppendOffset(out, Clock::LocalOffsetAtLocal(dt.Ticks()).Ticks(), 3);
                }
                break;
            case '\'':
            case '"': {
                std::size_t j = i + 1;
                // Copies text up to the same kind of quote that opened it, so the other kind can
                // appear inside. A backslash makes the next character literal, even a closing
                // quote. Running off the end means the quote was never closed.
                while (j < format.size() && format[j] != ch) {
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    out.push_back(format[j++]);
                }
                if (j >= format.size()) throw FormatException("Input string was not in a correct format.");
                len = j - i + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size())
                    throw FormatException("Input string was not in a correct format.");
                out.push_back(format[i + 1]);
                len = 2;
                break;
            case '%':
                // "%d": a one-letter custom specifier; the letter is handled on the next pass.
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    throw FormatException("Input string was not in a correct format.");
                }
                // Only the percent sign is consumed, which lets a single specifier be written in
                // two characters so that ToString does not take it for a standard format.
                len = 1;
                break;
            default:
                out.push_back(ch);  // ':' and '/' are the invariant separators themselves
                break;
        }
        i += len;
    }
    return out;
}

}  // namespace

// --- TimeSpan ---

TimeSpan::TimeSpan(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    const std::int64_t total =
        static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    // The limit is divided rather than the total multiplied, so the test itself cannot overflow.
    // The sum of three 32-bit arguments fits easily in 64 bits.
    if (total > INT64_MAX / TicksPerSecond || total < INT64_MIN / TicksPerSecond) {
        throw ArgumentOutOfRangeException("", kTimeSpanTooLong);
    }
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                   std::int32_t milliseconds) {
    // The days are widened before multiplying; the largest 32-bit day count in milliseconds is
    // about 1.9 * 10^17, still within 64 bits. Parts may have mixed signs, as only the total is
    // checked.
    const std::int64_t total =
        (static_cast<std::int64_t>(days) * 86400 + static_cast<std::int64_t>(hours) * 3600 +
         static_cast<std::int64_t>(minutes) * 60 + seconds) *
            1000 +
        milliseconds;
    if (total > INT64_MAX / TicksPerMillisecond || total < INT64_MIN / TicksPerMillisecond) {
        throw ArgumentOutOfRangeException("", kTimeSpanTooLong);
    }
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) {
    // Fractions of a unit count, so 1.5 days gives 36 hours. The product is rounded as a double
    // and then truncated to whole ticks.
    return Interval(value, static_cast<double>(TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, static_cast<double>(TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, static_cast<double>(TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, static_cast<double>(TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, static_cast<double>(TicksPerMillisecond));
}

double TimeSpan::TotalMilliseconds() const {
    const double ms = static_cast<double>(ticks_) / TicksPerMillisecond;
    // Limits the result to the whole milliseconds that a tick count can hold, so values at either
    // extreme come back slightly closer to zero.
    constexpr double kMax = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double kMin = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    if (ms > kMax) return kMax;
    if (ms < kMin) return kMin;
    return ms;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw OverflowException(kTimeSpanTooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw OverflowException(kTimeSpanTooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // The minimum has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks_ == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const {
    // Splitting into days and remainder before changing the sign keeps the minimum value
    // printable: both parts are small enough to negate, while ticks_ itself is not.
    std::int64_t day = ticks_ / TicksPerDay;
    std::int64_t time = ticks_ % TicksPerDay;
    std::string out;
    if (ticks_ < 0) {
        out.push_back('-');
        day = -day;
        time = -time;
    }
    // Days appear only when there are some, and the fraction always has seven digits: 1.5 seconds
    // prints as 00:00:01.5000000, and a day more as 1.00:00:01.5000000.
    if (day != 0) {
        out += std::to_string(day);
        out.push_back('.');
    }
    AppendPadded(out, time / TicksPerHour % 24, 2);
    out.push_back(':');
    AppendPadded(out, time / TicksPerMinute % 60, 2);
    out.push_back(':');
    AppendPadded(out, time / TicksPerSecond % 60, 2);
    const std::int64_t fraction = time % TicksPerSecond;
    if (fraction != 0) {
        out.push_back('.');
        AppendPadded(out, fraction, 7);
    }
    return out;
}

// --- DateTime ---

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException(
            "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    CheckKind(kind);
}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {
    CheckKind(kind);
}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                   std::int32_t minute, std::int32_t second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
    CheckKind(kind);
}

DateTime::DateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                   std::int32_t minute, std::int32_t second, std::int32_t millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), kind_(kind) {
    // The date and time were already checked in the initializer list, so their errors come before
    // this one. Fewer than 1000 milliseconds cannot carry into the next second.
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    CheckKind(kind);
    ticks_ += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    return DateTime(Clamp(Clock::UtcNowTicks()), DateTimeKind::Utc, Unchecked{});
}

DateTime DateTime::Now() {
    // The instant is read once, so the offset is looked up for the same moment it is added to.
    // Near the ends of the range the sum could leave it, hence the clamp.
    const std::int64_t utc = Clock::UtcNowTicks();
    return DateTime(Clamp(utc + Clock::LocalOffsetAtUtc(utc).Ticks()), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(std::int32_t year) {
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return Leap(year);
}

std::int32_t DateTime::DaysInMonth(std::int32_t year, std::int32_t month) {
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    // The year is checked inside IsLeapYear, after the month. February 2024 gives 60 - 31 = 29.
    const std::int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

std::int32_t DateTime::Year() const {
    return PartsOf(ticks_).year;
}
std::int32_t DateTime::Month() const {
    return PartsOf(ticks_).month;
}
std::int32_t DateTime::Day() const {
    return PartsOf(ticks_).day;
}
std::int32_t DateTime::DayOfYear() const {
    return PartsOf(ticks_).dayOfYear;
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    std::int64_t result = 0;
    // Overflow has to be tested first, because a wrapped result could fall back inside the valid
    // range. The kind is carried over unchanged.
    if (__builtin_add_overflow(ticks_, value, &result) || result < MinTicks || result > MaxTicks) {
        throw ArgumentOutOfRangeException("value", kUnrepresentable);
    }
    return DateTime(result, kind_, Unchecked{});
}

DateTime DateTime::Add(TimeSpan value) const {
    return AddTicks(value.Ticks());
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit) const {
    const double maxUnits = static_cast<double>(MaxTicks / ticksPerUnit);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well. The bound also keeps the multiplication below within 64 bits.
    if (!(std::fabs(value) <= maxUnits)) throw ArgumentOutOfRangeException("value", kUnrepresentable);
    // Whole units are multiplied as integers and stay exact; only the fraction goes through
    // floating point, truncated to a tick. AddDays(1.5) adds one exact day plus half a day of
    // ticks.
    const double integral = std::trunc(value);
    const double fraction = value - integral;
    const std::int64_t ticks = static_cast<std::int64_t>(integral) * ticksPerUnit +
                               static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
    return AddTicks(ticks);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(std::int32_t months) const {
    if (months < -120000 || months > 120000) {
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    }
    const DateParts p = PartsOf(ticks_);
    std::int32_t y = p.year, m;
    // A zero-based month index, counted from January of the current year; negative values reach
    // into earlier years.
    const std::int32_t i = p.month - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative indexes need their own formulas. One month
        // before January, i is -1, giving month 12 and -12 / 12 = -1 year; for i = -12 the month
        // is 1 and the year again moves by -1.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw ArgumentOutOfRangeException("months", kUnrepresentable);
    const std::int32_t days = DaysInMonth(y, m);
    // A day that the target month lacks becomes its last day: 31 January 2024 plus one month is 29
    // February. The time of day is added back from the remainder.
    const std::int32_t d = p.day > days ? days : p.day;
    return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(std::int32_t years) const {
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    // The limit above keeps the product within the range AddMonths accepts. 29 February 2024 plus
    // one year becomes 28 February 2025 through the day cap there.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // Only Utc values are returned as they are; Unspecified ones are taken as local time.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(ticks_ - Clock::LocalOffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc,
                    Unchecked{});
}

DateTime DateTime::ToLocalTime() const {
    // Here Unspecified is taken as UTC, the reverse of ToUniversalTime, so calling both on such a
    // value shifts it once each way.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + Clock::LocalOffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local,
                    Unchecked{});
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Local times are stored as their UTC instant, so a reader in another zone gets the same
        // moment in its own local time.
        std::int64_t stored = ticks_ - Clock::LocalOffsetAtLocal(ticks_).Ticks();
        // Close to year 1 an offset east of Greenwich makes the instant negative. At tick 0 with
        // +2 hours, -2 hours is stored as 2^62 minus 2 hours, which keeps the kind bits clear.
        if (stored < 0) stored = kTicksCeiling + stored;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
    }
    if (kind_ == DateTimeKind::Utc)
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kUtcFlag);
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t dateData) {
    const char* const bad =
        "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
        "DateTime.MaxValue.Ticks.";
    if ((static_cast<std::uint64_t>(dateData) & kLocalMask) != 0) {
        std::int64_t ticks = dateData & kTicksMask;
        // Valid tick counts end far below this last day under 2^62, so a value there can only be a
        // wrapped negative one.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay)
            ticks -= kTicksCeiling;  // a stored negative UTC tick count
        std::int64_t offset;
        // An instant outside the DateTime range is not looked up itself; the offset at the nearest
        // limit is used.
        if (ticks < MinTicks) {
            offset = Clock::LocalOffsetAtLocal(MinTicks).Ticks();
        } else if (ticks > MaxTicks) {
            offset = Clock::LocalOffsetAtLocal(MaxTicks).Ticks();
        } else {
            offset = Clock::LocalOffsetAtUtc(ticks).Ticks();
        }
        ticks += offset;
        // A local time still before tick 0 moves up one day and keeps its time of day: -2 hours
        // with a zero offset becomes 22:00 on the first day.
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
        if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentException(bad, "dateData");
        return DateTime(ticks, DateTimeKind::Local, Unchecked{});
    }
    const std::int64_t ticks = dateData & kTicksMask;
    if (ticks < MinTicks || ticks > MaxTicks) throw ArgumentException(bad, "dateData");
    const bool utc = (static_cast<std::uint64_t>(dateData) & kUtcFlag) != 0;
    return DateTime(ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified, Unchecked{});
}

std::string DateTime::ToString() const {
    return FormatCustom(*this, "MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // A single character is always a standard format. For 5 March 2024, d gives 03/05/2024, while
    // %d reaches FormatCustom directly and gives 5.
    if (format.size() == 1) return FormatCustom(*this, StandardPattern(format[0]));
    return FormatCustom(*this, format);
}

// --- Clock ---

void Clock::SetForTests(DateTime utcNow, TimeSpan localOffset) {
    // Checked before the lock is taken, so a refused offset leaves the clock as it was.
    if (localOffset > TimeSpan::FromHours(14) || localOffset < TimeSpan::FromHours(-14)) {
        throw ArgumentOutOfRangeException("localOffset", "The local offset must lie within +/-14 hours.");
    }
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.forTests = true;
    s.utcTicks = utcNow.Ticks();
    s.offsetTicks = localOffset.Ticks();
}

void Clock::Advance(TimeSpan delta) {
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.forTests) throw InvalidOperationException("Only a test clock can be advanced.");
    // Add throws if the 64-bit sum overflows, before anything is stored; a sum that only leaves
    // the DateTime range stops at its limit.
    s.utcTicks = Clamp(TimeSpan(s.utcTicks).Add(delta).Ticks());
}

void Clock::Reset() {
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // From here on, readers go back to the system clock and time zone.
    s.forTests = false;
    s.utcTicks = 0;
    s.offsetTicks = 0;
}

bool Clock::IsForTests() {
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.forTests;
}

std::int64_t Clock::UtcNowTicks() {
    ClockState& s = State();
    {
        // The lock covers only the read of the shared state and is released before the system
        // clock is asked. The test time stands still until Advance or SetForTests changes it.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.forTests) return s.utcTicks;
    }
    return SystemUtcTicks();
}

TimeSpan Clock::LocalOffsetAtUtc(std::int64_t utcTicks) {
    ClockState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // A test clock has one fixed offset, whatever instant is asked about.
        if (s.forTests) return TimeSpan(s.offsetTicks);
    }
    return TimeSpan(SystemOffsetAt(utcTicks));
}

TimeSpan Clock::LocalOffsetAtLocal(std::int64_t localTicks) {
    // The offset that applies at the UTC instant this wall time stands for.
    const TimeSpan guess = LocalOffsetAtUtc(localTicks);
    // The first lookup reads the wall time as if it were UTC, and the second corrects it near a
    // clock change. Say the offset goes from -5 to -4 at 07:00 UTC: for 04:00 local the guess is
    // -5, the second lookup is at 09:00 UTC, and the answer is -4.
    return LocalOffsetAtUtc(localTicks - guess.Ticks());
}

}  // namespace lang
