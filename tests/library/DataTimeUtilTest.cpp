/*
 * Checks conversions between DateTime values and millisecond stamps, along with the text forms
 * built from them. The fixture freezes the process-wide clock before each of its tests and
 * restores it afterwards, so calls that read the current time give fixed results. The unit
 * constants need no clock and are tested without the fixture.
 */
#include "library/DataTimeUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "library/E_Time.h"

using Korvo::DataTimeUtil;
using lang::DateTime;
using lang::TimeSpan;

namespace {

class DataTimeUtilTest : public ::testing::Test {
protected:
    // UTC 2026-03-01 10:00:00, local clock at UTC+2.
    void SetUp() override {
        lang::Clock::SetForTests(DateTime(2026, 3, 1, 10, 0, 0), TimeSpan::FromHours(2));
    }
    void TearDown() override { lang::Clock::Reset(); }
};

}  // namespace

TEST_F(DataTimeUtilTest, StampsRoundTrip) {
    EXPECT_EQ(DataTimeUtil::ToDateTime(0), DataTimeUtil::DateTimeZero());
    for (int64_t n : {int64_t{0}, int64_t{1}, int64_t{1772359200123}, int64_t{-5}})
        EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::ToDateTime(n)), n);
    // Half a millisecond rounds to even.
    EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::DateTimeZero().AddTicks(5000)), 0);
    // With 10,000 ticks to a millisecond, 15000 ticks are 1.5 and go to the even 2, while 5000
    // ticks are 0.5 and go to 0. One tick to either side settles the tie.
    EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::DateTimeZero().AddTicks(15000)), 2);
    EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::DateTimeZero().AddTicks(15001)), 2);
    EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::DateTimeZero().AddTicks(14999)), 1);
}

TEST_F(DataTimeUtilTest, LocalStampAndTheUtc8Clock) {
    EXPECT_EQ(DataTimeUtil::Utc8Now().Hour(), 18);
    // The local clock (UTC+2) is 6 hours behind UTC+8.
    EXPECT_EQ(DataTimeUtil::GetTimeStamp(DataTimeUtil::Utc8Now()) - DataTimeUtil::GetTimeStamp(),
              6 * static_cast<int64_t>(Korvo::Enum::E_Time::Hour));
}

TEST_F(DataTimeUtilTest, FormatTime) {
    struct Case {
        int64_t stamp;
        const char* text;
    };
    // Minutes don't roll over into hours, so 3600000 gives "60:00". Leftover milliseconds are cut,
    // not rounded: 9999 shows 9 seconds.
    for (const Case c : {Case{65000, "1:05"}, Case{5000, "0:05"}, Case{600000, "10:00"},
                         Case{3600000, "60:00"}, Case{9999, "0:09"}, Case{10000, "0:10"}, Case{0, "0:00"}})
        EXPECT_EQ(DataTimeUtil::FormatTime(c.stamp), c.text) << c.stamp;
}

TEST_F(DataTimeUtilTest, GetDifference) {
    std::string msg;
    const DateTime now = DataTimeUtil::Utc8Now();
    EXPECT_FALSE(DataTimeUtil::GetDifference(now, msg));
    EXPECT_EQ(msg, "00:00:00");
    EXPECT_TRUE(DataTimeUtil::GetDifference(now.AddSeconds(3723), msg));
    EXPECT_EQ(msg, "01:02:03");
    // Hours are a total, not a clock reading, so 30 hours don't become one day and 6 hours.
    EXPECT_TRUE(DataTimeUtil::GetDifference(now.AddHours(30), msg));
    EXPECT_EQ(msg, "30:00:00");
    EXPECT_TRUE(DataTimeUtil::GetDifference(now.AddHours(123), msg));
    EXPECT_EQ(msg, "123:00:00");
    // A moment in the past returns false but still fills the message, with the sign on each
    // nonzero part: -90 seconds are -1 minute and -30 seconds.
    EXPECT_FALSE(DataTimeUtil::GetDifference(now.AddSeconds(-90), msg));
    EXPECT_EQ(msg, "00:-01:-30");
}

TEST(TimeUnits, MillisecondsAndTicks) {
    using Korvo::Enum::E_Time;
    using Korvo::Enum::E_TimeL;
    EXPECT_EQ(static_cast<int32_t>(E_Time::Day), 86400000);
    EXPECT_EQ(static_cast<int64_t>(E_TimeL::Second), TimeSpan::TicksPerSecond);
    EXPECT_EQ(static_cast<int64_t>(E_TimeL::Year), 365 * TimeSpan::TicksPerDay);
    // Month and year are fixed lengths, so twelve months make 360 days, not one year.
    EXPECT_EQ(static_cast<int64_t>(E_TimeL::Month), 30 * TimeSpan::TicksPerDay);
}
