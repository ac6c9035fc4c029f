/*
 * Exercises calendar dates, durations, their binary and text forms, and the replaceable clock
 * behind the current time. Dates and spans are both counted in ticks of 100 nanoseconds, so many
 * checks compare raw tick counts to catch rounding that a calendar comparison would hide. The
 * clock also supplies the zone offset, which is why local times, binary storage of local values
 * and offset formats are tested after Clock::SetForTests. That setting is shared by whatever runs
 * next, so the fixture resets it after each test.
 */
#include "lang/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace {

using lang::DateTime;
using lang::DateTimeKind;
using lang::TimeSpan;

// Tests that touch the clock must use this fixture. TearDown runs even when a fatal assertion
// leaves the test body early, so a fixed time or offset does not leak into the next test.
class DateTimeTest : public ::testing::Test {
protected:
    void TearDown() override { lang::Clock::Reset(); }
};

TEST_F(DateTimeTest, CalendarComponents) {
    const DateTime dt(2024, 2, 29, 13, 4, 5, 678);
    EXPECT_EQ(dt.Year(), 2024);
    EXPECT_EQ(dt.Month(), 2);
    EXPECT_EQ(dt.Day(), 29);
    EXPECT_EQ(dt.Hour(), 13);
    EXPECT_EQ(dt.Minute(), 4);
    EXPECT_EQ(dt.Second(), 5);
    EXPECT_EQ(dt.Millisecond(), 678);
    EXPECT_EQ(dt.DayOfWeek(), lang::DayOfWeek::Thursday);
    // 31 days of January plus 29 of February make day 60, counted from 1.
    EXPECT_EQ(dt.DayOfYear(), 60);
    EXPECT_EQ(dt.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(dt.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(dt.TimeOfDay(), TimeSpan(0, 13, 4, 5, 678));

    // 719162 days lie between 0001-01-01 and 1970-01-01; times 864000000000 ticks per day this
    // gives the expected number.
    EXPECT_EQ(DateTime::UnixEpoch.Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch.Ticks());
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), lang::DayOfWeek::Monday);
    const DateTime max = DateTime::MaxValue;
    EXPECT_EQ(max.Year(), 9999);
    EXPECT_EQ(max.Month(), 12);
    EXPECT_EQ(max.Day(), 31);
    EXPECT_EQ(max.Millisecond(), 999);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST_F(DateTimeTest, UnrepresentableValuesThrow) {
    // The calls are wrapped in lambdas so that nothing is evaluated while the array is built; each
    // exception is then raised inside its own EXPECT_THROW. The index is printed because the
    // lambdas carry no name, so new rows are best added at the end.
    const std::function<void()> bad[] = {
        [] { DateTime(2023, 2, 29); },
        [] { DateTime(0, 1, 1); },
        [] { DateTime(10000, 1, 1); },
        [] { DateTime(2024, 13, 1); },
        [] { DateTime(2024, 1, 0); },
        [] { DateTime(2024, 1, 1, 24, 0, 0); },
        [] { DateTime(2024, 1, 1, 0, 60, 0); },
        [] { DateTime(2024, 1, 1, 0, 0, 60); },
        [] { DateTime(2024, 1, 1, 0, 0, 0, 1000); },
        [] { DateTime(-1); },
        [] { DateTime(DateTime::MaxTicks + 1); },
        [] { DateTime::MaxValue.AddTicks(1); },
        [] { DateTime::MinValue.AddSeconds(-1); },
        [] { DateTime::MinValue.AddDays(std::nan("")); },
        [] { DateTime::MaxValue.AddMonths(1); },
        [] { DateTime(2024, 1, 1).AddYears(10001); },
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_THROW(bad[i](), lang::ArgumentOutOfRangeException) << i;
    }
    // Zero ticks is a valid date, so the exception has to come from the kind value.
    EXPECT_THROW(DateTime(0, static_cast<DateTimeKind>(3)), lang::ArgumentException);
}

TEST_F(DateTimeTest, Arithmetic) {
    const DateTime start(2024, 1, 31, 10, 0, 0);
    // 1.5 days are 36 hours: 10:00 on January 31 becomes 22:00 on February 1.
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(start.AddSeconds(0.0000001).Ticks(), start.Ticks() + 1);  // full tick precision
    // A millisecond has 10000 ticks, so -1.25 ms is -12500 ticks. Rounding the argument to whole
    // milliseconds would fail here.
    EXPECT_EQ(start.AddMilliseconds(-1.25).Ticks(), start.Ticks() - 12500);
    EXPECT_EQ(start.AddHours(-10), DateTime(2024, 1, 31));
    EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));  // day clamped
    // Thirteen months back from January 2024 crosses two year boundaries and lands in December
    // 2022, where day 31 exists and needs no clamping.
    EXPECT_EQ(start.AddMonths(-13), DateTime(2022, 12, 31, 10, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 31).AddMonths(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(start + TimeSpan::FromMinutes(90), DateTime(2024, 1, 31, 11, 30, 0));
    EXPECT_EQ(start - TimeSpan::FromDays(31), DateTime(2023, 12, 31, 10, 0, 0));
    // The span runs over February 29: twelve hours to the end of the 28th plus the whole leap day,
    // hence 1 day and 12 hours.
    const TimeSpan diff = DateTime(2024, 3, 1) - DateTime(2024, 2, 28, 12, 0, 0);
    EXPECT_EQ(diff, TimeSpan(1, 12, 0, 0));
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Unspecified);

    // Comparison ignores the kind.
    const DateTime utc = DateTime::SpecifyKind(start, DateTimeKind::Utc);
    const DateTime local = DateTime::SpecifyKind(start, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(start, start.AddTicks(1));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, BinaryFormRoundTripsEveryKind) {
    // The offset must be set before ToBinary is called on a local value, since the stored number
    // depends on it.
    lang::Clock::SetForTests(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(8));
    const std::int64_t t = DateTime(2024, 5, 1, 10, 30, 0).Ticks();

    const DateTime unspecified(t, DateTimeKind::Unspecified);
    // The top two bits hold the kind. Unspecified leaves both clear, so the binary form equals the
    // tick count; Utc sets bit 62 and Local sets bit 63.
    EXPECT_EQ(unspecified.ToBinary(), t);
    const DateTime utc(t, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), t | (std::int64_t(1) << 62));
    const DateTime local(t, DateTimeKind::Local);
    // A local value is stored as its UTC instant: 10:30 at +08:00 is written as the ticks of 02:30
    // with bit 63 set. The check compares unsigned values because that bit makes the signed number
    // negative.
    const std::int64_t localBinary = local.ToBinary();
    EXPECT_EQ(static_cast<std::uint64_t>(localBinary),
              static_cast<std::uint64_t>(t - TimeSpan::FromHours(8).Ticks()) | 0x8000000000000000ULL);

    // This loop has to run while the offset is still +08:00; under another offset the local value
    // would come back with different ticks, as the next block shows.
    for (const DateTime& d : {unspecified, utc, local}) {
        const DateTime back = DateTime::FromBinary(d.ToBinary());
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }

    // A local value is the same instant when read in another zone.
    lang::Clock::SetForTests(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(1));
    // 10:30 at +08:00 is 02:30 UTC, which reads as 03:30 at +01:00. The kind stays Local while the
    // clock reading changes.
    const DateTime elsewhere = DateTime::FromBinary(localBinary);
    EXPECT_EQ(elsewhere, DateTime(2024, 5, 1, 3, 30, 0));
    EXPECT_EQ(elsewhere.Kind(), DateTimeKind::Local);

    // A local time whose UTC instant lies before 0001-01-01 is stored below 2^62.
    lang::Clock::SetForTests(DateTime(2024, 5, 1, DateTimeKind::Utc), TimeSpan::FromHours(8));
    const DateTime early(1, 1, 1, 2, 0, 0, DateTimeKind::Local);
    const std::int64_t earlyBinary = early.ToBinary();
    // 02:00 on the first day at +08:00 is six hours before tick 0. Those negative ticks wrap
    // within the low 62 bits to 2^62 minus six hours, and FromBinary must recognise so large a
    // number as negative to recover the original ticks.
    EXPECT_EQ(earlyBinary & 0x3FFFFFFFFFFFFFFFLL, 0x4000000000000000LL - TimeSpan::FromHours(6).Ticks());
    EXPECT_EQ(DateTime::FromBinary(earlyBinary).Ticks(), early.Ticks());

    // MaxTicks + 1 is still below 2^62, so the kind bits are clear and the tick range is what gets
    // rejected.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), lang::ArgumentException);
}

TEST_F(DateTimeTest, InjectableClock) {
    // The time passed in is taken as UTC although its kind is Unspecified: UtcNow returns it
    // unchanged and marked Utc, and Now adds the eight hours.
    lang::Clock::SetForTests(DateTime(2024, 5, 1, 12, 0, 0), TimeSpan::FromHours(8));
    EXPECT_TRUE(lang::Clock::IsForTests());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 1, 20, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 1));
    // Five hours later it is 17:00 UTC and 01:00 local time on May 2. Today has to follow the
    // local date, since the UTC date is still May 1.
    lang::Clock::Advance(TimeSpan::FromHours(5));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 2, 1, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 2));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

    const DateTime utc(2024, 5, 1, 23, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2024, 5, 2, 7, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(utc.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2024, 5, 1).ToUniversalTime(),
              DateTime(2024, 4, 30, 16, 0, 0));                           // unspecified counts as local
    // At +08:00 the UTC instant would fall eight hours before the first representable tick, so the
    // result stays at MinValue and nothing is thrown.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);  // clamped
    EXPECT_THROW(lang::Clock::SetForTests(DateTime(), TimeSpan::FromHours(15)),
                 lang::ArgumentOutOfRangeException);

    lang::Clock::Reset();
    EXPECT_FALSE(lang::Clock::IsForTests());
    EXPECT_THROW(lang::Clock::Advance(TimeSpan::FromSeconds(1)), lang::InvalidOperationException);
    // The real clock is read twice, here and through UtcNow, so the two readings can differ; five
    // seconds of tolerance keep a slow machine from failing the test.
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    const auto systemSeconds = std::chrono::duration_cast<std::chrono::seconds>(system).count();
    const std::int64_t clockSeconds =
        (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    EXPECT_LE(std::llabs(clockSeconds - systemSeconds), 5);
}

TEST_F(DateTimeTest, TimeSpanValues) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15000000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 0);  // half a tick is truncated
    EXPECT_EQ(TimeSpan::FromHours(-1.5), TimeSpan(-1, -30, 0));
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), lang::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), lang::OverflowException);

    const TimeSpan s(1, 2, 3, 4, 5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 2);
    EXPECT_EQ(s.Minutes(), 3);
    EXPECT_EQ(s.Seconds(), 4);
    EXPECT_EQ(s.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 26.0 + 3.0 / 60 + 4.005 / 3600);
    const TimeSpan n = -s;
    // The components of a negative span are each negative, not just the leading one, so they still
    // add up to the span.
    EXPECT_EQ(n.Days(), -1);
    EXPECT_EQ(n.Minutes(), -3);
    EXPECT_EQ(n.Duration(), s);
    EXPECT_EQ(TimeSpan(-1, -30, 0).Minutes(), -30);
    EXPECT_EQ(s + n, TimeSpan::Zero);
    EXPECT_LT(n, s);

    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days appear only when they are nonzero, and the fraction is either absent or written with
    // all seven digits. MinValue matters because its magnitude is one tick more than a signed
    // 64-bit number can hold, so its text cannot be made by negating the tick count first.
    const Case texts[] = {
        {TimeSpan::Zero, "00:00:00"},
        {s, "1.02:03:04.0050000"},
        {TimeSpan(0, 0, -1), "-00:00:01"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MaxValue, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(c.span.ToString(), c.text);

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), lang::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), lang::OverflowException);
    // The positive counterpart would be 2^63 ticks, one more than MaxValue.
    EXPECT_THROW(-TimeSpan::MinValue, lang::OverflowException);
    // Dividing the ticks by 10000 gives 922337203685477.5807, yet the whole number is expected. A
    // double could hold part of that fraction, so plain division would not pass.
    EXPECT_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
}

TEST_F(DateTimeTest, TextForms) {
    const DateTime dt(2024, 2, 29, 13, 4, 5, 678);
    struct Case {
        const char* format;
        const char* text;
    };
    // A single letter selects a standard format, so "d" gives the whole short date while "%d"
    // gives the day alone. Quotes and a backslash make the next characters literal. Fractions are
    // cut, not rounded: 678 ms under "ss.f" is 05.6, not 05.7. Empty text means the default
    // format.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-02-29 13:04:05"},
        {"", "02/29/2024 13:04:05"},
        {"M/d/yy h:mm tt", "2/29/24 1:04 PM"},
        {"HH:mm:ss.fff", "13:04:05.678"},
        {"ss.f", "05.6"},
        {"ddd, dd MMM", "Thu, 29 Feb"},
        {"dddd d MMMM", "Thursday 29 February"},
        {"yyyy'T'HH", "2024T13"},
        {"\\d d", "d 29"},
        {"%d", "29"},
        {"d", "02/29/2024"},
        {"T", "13:04:05"},
        {"s", "2024-02-29T13:04:05"},
        {"o", "2024-02-29T13:04:05.6780000"},
    };
    for (const auto& c : cases) {
        // A format that is wrongly rejected is reported with its text, and the remaining rows
        // still run.
        try {
            EXPECT_EQ(dt.ToString(c.format), c.text) << c.format;
        } catch (const lang::FormatException&) {
            ADD_FAILURE() << c.format;
        }
    }
    EXPECT_EQ(dt.ToString(), "02/29/2024 13:04:05");
    // Capital F drops trailing zeros; with no fraction at all, the decimal point before it goes as
    // well.
    EXPECT_EQ(DateTime(2024, 2, 29, 13, 4, 5).ToString("HH:mm:ss.FFF"), "13:04:05");
    EXPECT_EQ(DateTime::SpecifyKind(dt, DateTimeKind::Utc).ToString("o"), "2024-02-29T13:04:05.6780000Z");
    // Hour 0 is written as 12 on the twelve-hour clock, and a single t keeps just the first letter
    // of AM or PM.
    EXPECT_EQ(DateTime(2024, 1, 2, 0, 5, 0).ToString("h:mm t"), "12:05 A");
    // Ticks give seven decimal digits, so eight are refused.
    EXPECT_THROW(dt.ToString("ffffffff"), lang::FormatException);
    EXPECT_THROW(dt.ToString("Q"), lang::FormatException);  // no such standard format
    EXPECT_THROW(dt.ToString("'open"), lang::FormatException);

    // The offset specifiers read the zone from the clock, so it is fixed before a local value is
    // formatted. For a Utc value K gives Z whatever the offset is.
    lang::Clock::SetForTests(DateTime(2024, 5, 1), TimeSpan::FromHours(8));
    const DateTime local = DateTime::SpecifyKind(dt, DateTimeKind::Local);
    EXPECT_EQ(local.ToString("zzz"), "+08:00");
    EXPECT_EQ(local.ToString("zz"), "+08");
    EXPECT_EQ(local.ToString("%K"), "+08:00");
    EXPECT_EQ(DateTime::SpecifyKind(dt, DateTimeKind::Utc).ToString("%K"), "Z");

    // The text after the colon in a placeholder acts as the format of that argument; a placeholder
    // without one gives the same text as ToString().
    EXPECT_EQ(lang::Format("{0:yyyy-MM-dd} {1}", dt, TimeSpan::FromMinutes(90)), "2024-02-29 01:30:00");
    EXPECT_EQ(lang::ToText(dt), "02/29/2024 13:04:05");
}

}  // namespace
