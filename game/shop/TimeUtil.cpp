/*
 * Turns clock readings into unit counts, waiting times until a local hour, and countdown texts.
 * Two clocks meet here: day numbers are counted in UTC while hours of the day are local, and the
 * daily reset needs both. Spans are computed in whole ticks and divided at the end. No state is
 * kept between calls.
 */
#include "game/shop/TimeUtil.h"

#include <algorithm>

#include "framework/runtime/language/LanguageUtil.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"
#include "library/DataTimeUtil.h"

namespace {

using lang::TimeSpan;

// Ticks in one `unit`, 0 for a value that is no unit.
int64_t TicksPerUnit(ETimeUnit unit) {
    switch (unit) {
        case ETimeUnit::MILLISECONDS:
            return TimeSpan::TicksPerMillisecond;
        case ETimeUnit::SECONDS:
            return TimeSpan::TicksPerSecond;
        case ETimeUnit::MINUTES:
            return TimeSpan::TicksPerMinute;
        case ETimeUnit::HOURS:
            return TimeSpan::TicksPerHour;
        case ETimeUnit::DAYS:
            return TimeSpan::TicksPerDay;
    }
    // Reached by a number cast to ETimeUnit that matches no enumerator. Callers must test for 0
    // before dividing.
    return 0;
}

std::string TwoDigits(int64_t value) {
    return lang::FormatNumber(value, TimeUtil::m_d2);
}

// Whole seconds from the local now to `target` (local).
int64_t SecondsUntil(const lang::DateTime& target) {
    return (target - lang::DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
}

}  // namespace

int64_t TimeUtil::GetCurrentTime(ETimeUnit unit) {
    const int64_t perUnit = TicksPerUnit(unit);
    if (perUnit == 0) return -1;
    return (lang::DateTime::UtcNow().Ticks() - UTC_START_TIME.Ticks()) / perUnit;
}

int64_t TimeUtil::GetCurrentTimeHours(ETimeUnit unit) {
    if (unit != ETimeUnit::HOURS) return -1;
    return lang::DateTime::Now().Hour();
}

// The day changes at UTC midnight, not local midnight. On a UTC+8 device with reset hour 5, local
// 07:00 is still 23:00 UTC of the day before, so the test can first pass at 08:00.
bool TimeUtil::IsNewDayAndHour(int32_t resetDayHour, int64_t timeStamp_Day) {
    return GetCurrentTimeHours(ETimeUnit::HOURS) >= resetDayHour &&
           timeStamp_Day < GetCurrentTime(ETimeUnit::DAYS);
}

int64_t TimeUtil::GetSecondsToTargetTime(int32_t targetHour) {
    const lang::DateTime now = lang::DateTime::Now();
    lang::DateTime target = now.Date().AddHours(targetHour);
    if (now.Hour() >= targetHour) target = target.AddDays(1);
    return SecondsUntil(target);
}

int64_t TimeUtil::GetSecondsToTargetTime(int32_t targetHour, int32_t dayInWeek) {
    if (dayInWeek < 0 || dayInWeek > 6)
        throw lang::ArgumentOutOfRangeException("dayInWeek", "a weekday is 0 (Sunday) to 6 (Saturday)");
    const lang::DateTime now = lang::DateTime::Now();
    // Adding 7 keeps the remainder from going negative: from Wednesday (3) to Monday (1) it is (1
    // - 3 + 7) % 7 = 5 days.
    int32_t daysAhead = (dayInWeek - static_cast<int32_t>(now.DayOfWeek()) + 7) % 7;
    if (daysAhead == 0 && now.Hour() >= targetHour) daysAhead = 7;
    return SecondsUntil(now.Date().AddDays(daysAhead).AddHours(targetHour));
}

int64_t TimeUtil::GetSecondsToNextReset(int32_t resetDayHour, int64_t lastResetDay) {
    // The double remainder folds negative hours as well: -1 becomes 23, and 25 becomes 1.
    if (resetDayHour < 0 || resetDayHour > 23) return GetSecondsToTargetTime(((resetDayHour % 24) + 24) % 24);
    const int64_t nowUtc = lang::Clock::UtcNowTicks();
    // The UTC day must have moved past the stored one ...
    const int64_t nextUtcDay = UTC_START_TIME.Ticks() + (lastResetDay + 1) * TimeSpan::TicksPerDay;
    // The earliest moment, in UTC ticks, that satisfies the day condition; the hour condition can
    // only push it later.
    int64_t at = std::max(nowUtc, nextUtcDay);
    // ... and the local hour must have reached the reset hour.
    const int64_t offset = lang::Clock::LocalOffsetAtUtc(at).Ticks();
    const int64_t local = at + offset;
    const int64_t localHour = (local / TimeSpan::TicksPerHour) % 24;
    // At offset 0 with reset hour 5 the new UTC day starts at local hour 0, so the moment moves on
    // to 05:00. At offset +8 it starts at 08:00, past the reset hour, and stays.
    if (localHour < resetDayHour) {
        const int64_t localTarget = local - local % TimeSpan::TicksPerDay + resetDayHour * TimeSpan::TicksPerHour;
        // The offset is looked up again for the target, since a daylight saving change may lie
        // between the two moments.
        at = localTarget - lang::Clock::LocalOffsetAtLocal(localTarget).Ticks();
    }
    // Rounds up so that a wait of this length does not end before the reset: 1.2 seconds left
    // gives 2, and exactly 0 stays 0.
    return (at - nowUtc + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond;
}

int32_t TimeUtil::GetHourToTargetTime(int32_t targetHour) {
    const int32_t hours = targetHour - lang::DateTime::Now().Hour();
    // At hour 23 a target of 5 gives -18 + 24 = 6; the target hour itself gives 0, not 24.
    return hours < 0 ? hours + 24 : hours;
}

std::string TimeUtil::SecondToStringV2(int64_t second) {
    // Each step takes the larger unit off the rest: 90061 is 1 day, leaving 3661, then 1 hour,
    // leaving 61, then 1 minute and 1 second.
    const int64_t s = std::max<int64_t>(second, 0);
    const int64_t d = s / 86400;
    const int64_t r = s - 86400 * d;
    const int64_t h = r / 3600;
    const int64_t r2 = r - 3600 * h;
    const int64_t m = r2 / 60;
    const int64_t x = r2 - 60 * m;
    std::string text;
    if (s >= 86400) {
        text += TwoDigits(d);
        text += LanguageUtil::GetText(kDayTextKey);
    }
    if (h >= 1) {
        text += TwoDigits(h);
        text += m_colon;
    }
    text += TwoDigits(m);
    text += m_colon;
    text += TwoDigits(x);
    return text;
}

std::string TimeUtil::SecondToString(int64_t second) {
    const int64_t s = std::max<int64_t>(second, 0);
    std::string text;
    if (s >= 3600) {
        text += TwoDigits(s / 3600);
        text += m_colon;
    }
    // Total minutes less those already shown as hours: 7500 seconds are 125 minutes, less 120,
    // giving 05.
    text += TwoDigits(s / 60 - 60 * (s / 3600));
    text += m_colon;
    text += TwoDigits(s % 60);
    return text;
}

std::string TimeUtil::GetFormatTime(std::string_view format, int64_t time, ETimeUnit timeUnit) {
    const int64_t perUnit = TicksPerUnit(timeUnit);
    if (perUnit == 0) return lang::DateTime::MinValue.ToString(format);
    // The time is added in UTC and converted afterwards, so the local offset is that of the moment
    // shown, not of now.
    return UTC_START_TIME.AddTicks(time * perUnit).ToLocalTime().ToString(format);
}

int32_t TimeUtil::GetTheWeekNum() {
    const lang::DateTime now = lang::DateTime::Now();
    const lang::DateTime newYear(now.Year(), 1, 1, lang::DateTimeKind::Local);
    const int64_t days = (now - newYear).Ticks() / TimeSpan::TicksPerDay;
    const int64_t count = static_cast<int64_t>(newYear.DayOfWeek()) + days;
    // Adding 6 before dividing rounds up, so the number changes on Mondays. If January 1st is a
    // Wednesday (3), Sunday the 5th counts 7 and is week 1, and Monday the 6th counts 8 and is
    // week 2.
    return static_cast<int32_t>((count + 6) / 7);
}

bool TimeUtil::GetDifference(const lang::DateTime& date, std::string& msg) {
    return Korvo::DataTimeUtil::GetDifference(date, msg);
}
