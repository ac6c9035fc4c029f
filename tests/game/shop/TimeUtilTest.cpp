// TimeUtil: countdown texts, the times to a target hour and weekday, and the clock units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/shop/TimeUtil.h"
#include "lang/DateTime.h"
#include "lang/Exceptions.h"
#include "tests/config/TableTestUtil.h"

namespace {

class TimeUtilTest : public ::testing::Test {
protected:
    void TearDown() override { lang::Clock::Reset(); }
    // The local clock at a wall time, at UTC+8.
    static void SetLocal(const lang::DateTime& local) {
        lang::Clock::SetForTests(local - lang::TimeSpan(8, 0, 0), lang::TimeSpan(8, 0, 0));
    }
};

TEST_F(TimeUtilTest, CountdownTexts) {
    const std::string day = LanguageUtil::GetText(TimeUtil::kDayTextKey);
    const std::vector<std::pair<int64_t, std::string>> v2 = {
        {0, "00:00"},
        {59, "00:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {86400, "01" + day + "00:00"},
        {86459, "01" + day + "00:59"},  // no hour part when it is 0
        {90061, "01" + day + "01:01:01"},
        {-5, "00:00"},
    };
    for (const auto& [seconds, text] : v2)
        EXPECT_EQ(TimeUtil::SecondToStringV2(seconds), text) << seconds;
    const std::vector<std::pair<int64_t, std::string>> plain = {
        {90000, "25:00:00"}, {125, "02:05"}, {3599, "59:59"}, {0, "00:00"}};
    for (const auto& [seconds, text] : plain)
        EXPECT_EQ(TimeUtil::SecondToString(seconds), text) << seconds;
}

TEST_F(TimeUtilTest, SecondsToTheNextTargetHour) {
    SetLocal(lang::DateTime(2024, 3, 6, 5, 0, 0));
    EXPECT_EQ(TimeUtil::GetSecondsToTargetTime(5), 86400);
    SetLocal(lang::DateTime(2024, 3, 6, 4, 59, 30));
    EXPECT_EQ(TimeUtil::GetSecondsToTargetTime(5), 30);
}

// The next occurrence of the weekday and hour, never a time in the past.
TEST_F(TimeUtilTest, SecondsToTheNextWeekdayAndHour) {
    SetLocal(lang::DateTime(2024, 3, 6, 10, 0, 0));  // a Wednesday (3)
    struct Case {
        int hour;
        int day;
        int64_t seconds;
    };
    constexpr int64_t h = 3600;
    const std::vector<Case> cases = {
        {5, 5, 43 * h},    // Friday 05:00, not today's 05:00 five hours ago
        {12, 3, 2 * h},    // today, later
        {10, 3, 168 * h},  // today, this very hour: next week
        {5, 3, 163 * h},   // today, earlier: next week
        {5, 1, 115 * h},   // Monday, past in this week
        {0, 0, 86 * h},    // Sunday midnight
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::GetSecondsToTargetTime(c.hour, c.day), c.seconds) << c.hour << " " << c.day;
    EXPECT_THROW(TimeUtil::GetSecondsToTargetTime(5, 7), lang::ArgumentOutOfRangeException);
}

TEST_F(TimeUtilTest, ClockUnitsHoursAndWeeks) {
    SetLocal(lang::DateTime(2024, 3, 6, 10, 30, 0));  // 02:30 UTC
    const int64_t days = (lang::DateTime(2024, 3, 6).Ticks() - lang::DateTime::UnixEpochTicks) / 864000000000;
    EXPECT_EQ(TimeUtil::GetCurrentTime(ETimeUnit::DAYS), days);
    EXPECT_EQ(TimeUtil::GetCurrentTime(ETimeUnit::HOURS), days * 24 + 2);
    EXPECT_EQ(TimeUtil::GetCurrentTime(ETimeUnit::MILLISECONDS), (days * 24 + 2) * 3600000 + 1800000);
    EXPECT_EQ(TimeUtil::GetCurrentTime(static_cast<ETimeUnit>(9)), -1);
    EXPECT_EQ(TimeUtil::GetCurrentTimeHours(ETimeUnit::HOURS), 10);
    EXPECT_EQ(TimeUtil::GetCurrentTimeHours(ETimeUnit::DAYS), -1);
    EXPECT_FALSE(TimeUtil::IsNewDayAndHour(24, 0));  // the hour test never passes
    EXPECT_TRUE(TimeUtil::IsNewDayAndHour(10, days - 1));
    EXPECT_FALSE(TimeUtil::IsNewDayAndHour(10, days));
    EXPECT_EQ(TimeUtil::GetHourToTargetTime(5), 19);
    EXPECT_EQ(TimeUtil::GetHourToTargetTime(12), 2);
    EXPECT_EQ(TimeUtil::GetFormatTime("yyyy-MM-dd HH:mm", 1, ETimeUnit::DAYS), "1970-01-02 08:00");  // local
    EXPECT_EQ(TimeUtil::GetFormatTime("yyyy-MM-dd", 1, static_cast<ETimeUnit>(9)), "0001-01-01");
    // 2024-01-01 was a Monday (1); 65 whole days later: ceil(66 / 7).
    EXPECT_EQ(TimeUtil::GetTheWeekNum(), 10);
}

}  // namespace

namespace {

TEST(TimeUtilContentTest, TheDayMarkOfCountdownsHasItsTexts) {
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTableJson("tbllanguage", cfgtest::ContentRows("tbllanguage"));
    const auto row = cfg::Tables::Instance().TblLanguage().GetOrDefault(TimeUtil::kDayTextKey);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->ZHCN.empty());
    EXPECT_FALSE(row->ZHHK.empty());
    EXPECT_FALSE(row->EN.empty());
    cfg::Tables::Instance().Reset();
}

}  // namespace
