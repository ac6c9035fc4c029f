/*
 * Turns date-times into millisecond stamps and back by tick arithmetic from one fixed epoch, and
 * builds the duration and countdown texts from truncated parts.
 */
#include "library/DataTimeUtil.h"

#include "lang/Format.h"

namespace Korvo {

namespace {

// Ticks to whole milliseconds, the half rounded to even.
int64_t RoundTicksToMilliseconds(int64_t ticks) {
    constexpr int64_t kTicksPerMs = lang::TimeSpan::TicksPerMillisecond;
    int64_t q = ticks / kTicksPerMs;
    int64_t r = ticks % kTicksPerMs;
    // Moves the remainder into 0..kTicksPerMs-1 so that the tie test also holds before the epoch:
    // -15000 ticks give q = -2, r = 5000, a tie that stays at the even -2.
    if (r < 0) {  // floor division
        r += kTicksPerMs;
        --q;
    }
    if (r * 2 > kTicksPerMs || (r * 2 == kTicksPerMs && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace

lang::DateTime DataTimeUtil::Utc8Now() {
    return lang::DateTime::UtcNow().AddHours(8);
}

int64_t DataTimeUtil::GetTimeStamp(const lang::DateTime& dateTime) {
    return RoundTicksToMilliseconds((dateTime - DateTimeZero()).Ticks());
}

int64_t DataTimeUtil::GetTimeStamp() {
    return GetTimeStamp(lang::DateTime::Now());
}

lang::DateTime DataTimeUtil::ToDateTime(int64_t stamp) {
    return DateTimeZero().AddTicks(stamp * lang::TimeSpan::TicksPerMillisecond);
}

std::string DataTimeUtil::FormatTime(int64_t stamp) {
    const int64_t minutes = stamp / 60000;
    const int64_t rest = stamp % 60000;
    const int64_t seconds = rest / 1000;
    std::string text = lang::ToText(minutes);
    text += ":";
    // A rest of 9999 still truncates to 9 seconds and needs the zero; 10000 is the first with two
    // digits.
    if (rest <= 9999) text += "0";
    text += lang::ToText(seconds);
    return text;
}

bool DataTimeUtil::GetDifference(const lang::DateTime& date, std::string& msg) {
    const lang::TimeSpan span = date - Utc8Now();
    // Total hours take in whole days: 30 hours ahead shows 30, not 6.
    const auto hours = static_cast<int64_t>(span.TotalHours());  // truncated towards zero
    msg = lang::FormatNumber(hours, m_d2) + ":" + lang::FormatNumber(span.Minutes(), m_d2) + ":" +
          lang::FormatNumber(span.Seconds(), m_d2);
    // Fractions count here: half a second ahead writes "00:00:00" yet returns true.
    return span.TotalSeconds() > 0;
}

}  // namespace Korvo
