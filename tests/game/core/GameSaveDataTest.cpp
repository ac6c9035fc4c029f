// The resource rules of the game record: grants, caps, cards, conversion boxes, spending,
// level-ups, login days and play time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSaveData.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/BtnOnlineRewards.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using cfg::E_ResType;

// Runs grants, spending, level changes, logins and saves on fresh records and checks the result
// from up to three sides: the returned report, the events sent, and what the record then holds. To
// compare these as plain text, an entry is written as type:id:level:count, so "0:4:0:100" is
// currency 4 at level 0 with a count of 100; the guid is left out. The fixture's listeners append
// to one events list, which keeps the order across the different kinds of event. Tests clear that
// list after preparing a record, and set the clock themselves where days or elapsed time matter.
std::string Text(const ResSave& r) {
    return std::to_string(static_cast<int>(r.type)) + ":" + std::to_string(r.id) + ":" +
           std::to_string(r.lv) + ":" + std::to_string(r.count);
}

// Adds the box a line was drawn from, -1 for a direct grant, so two lines that differ only in
// origin stay distinct.
std::vector<std::string> Texts(const std::vector<ResInfo>& report) {
    std::vector<std::string> out;
    for (const auto& line : report)
        out.push_back(Text(line.ToResSave()) + " box " + std::to_string(line.convert));
    return out;
}

class GameSaveDataTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The event carries the entry after the change and the amount really added. With 90 held,
        // a cap of 100 and a grant of 30, it reads "add 0:4:0:100 +10".
        KorvoEventSystem::On(E_CustomEvent::AddCurrency,
                             lang::Action<ResSave, int32_t>::Lambda([this](ResSave r, int32_t n) {
                                 events.push_back("add " + Text(r) + " +" + std::to_string(n));
                             }));
        // Likewise the entry after the change, with the amount taken as a positive number.
        KorvoEventSystem::On(E_CustomEvent::ReduceCurrency,
                             lang::Action<ResSave, int32_t>::Lambda([this](ResSave r, int32_t n) {
                                 events.push_back("reduce " + Text(r) + " -" + std::to_string(n));
                             }));
        KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>::Lambda([this](ResSave r) {
                                 events.push_back("item " + Text(r));
                             }));
        KorvoEventSystem::On(E_CustomEvent::CardLevelChange, lang::Action<ResSave>::Lambda([this](ResSave r) {
                                 events.push_back("level " + Text(r));
                             }));
        KorvoEventSystem::On(E_CustomEvent::PlayerLevelUp,
                             lang::Action<>::Lambda([this] { events.push_back("player level up"); }));
    }
    std::vector<std::string> events;
};

// Each case grants all its lines in one call on a fresh record. The report merges lines of the
// same resource, while the events follow the single lines.
TEST_F(GameSaveDataTest, GrantCases) {
    struct Case {
        const char* name;
        std::vector<ResSave> held;
        std::vector<ResSave> lines;
        bool overLimit;
        // The amounts really granted, after the cap; empty when nothing was.
        std::vector<std::string> report;
        std::vector<std::string> events;
        ResSave after;  // the held entry of the first line afterwards
    };
    // Currencies have no level and no guid, hence the fixed 0 and -1.
    const auto C = [](int32_t id, int32_t count) { return ResSave(E_ResType::Currency, id, 0, count, -1); };
    const auto Card = [](int32_t id, int32_t lv, int32_t count) {
        return ResSave(E_ResType::Card, id, lv, count, -1);
    };
    // Currency 4 is capped at 100, so 90 + 30 reports 10, and at the cap a grant does nothing
    // unless overLimit is set. Two lines of currency 1 give two pairs of events (to 10, then to
    // 30) but one report line of 30. For a card, a higher level replaces the held one and keeps
    // the experience: level 1 with 3 becomes level 3 with 3. Its level event carries the granted
    // count 0, not the held 3. Experience at the held level adds up, 3 + 4 = 7, without an event.
    const Case cases[] = {
        {"below the cap",
         {C(4, 90)},
         {C(4, 30)},
         false,
         {"0:4:0:10 box -1"},
         {"item 0:4:0:100", "add 0:4:0:100 +10"},
         C(4, 100)},
        {"at the cap", {C(4, 100)}, {C(4, 5)}, false, {}, {}, C(4, 100)},
        {"at the cap with overLimit",
         {C(4, 100)},
         {C(4, 5)},
         true,
         {"0:4:0:5 box -1"},
         {"item 0:4:0:105", "add 0:4:0:105 +5"},
         C(4, 105)},
        {"two lines of one currency",
         {},
         {C(1, 10), C(1, 20)},
         false,
         {"0:1:0:30 box -1"},
         {"item 0:1:0:10", "add 0:1:0:10 +10", "item 0:1:0:30", "add 0:1:0:30 +20"},
         C(1, 30)},
        {"a level on a currency line is dropped",
         {},
         {ResSave(E_ResType::Currency, 1, 3, 5, 7)},
         false,
         {"0:1:0:5 box -1"},
         {"item 0:1:0:5", "add 0:1:0:5 +5"},
         C(1, 5)},
        {"a negative id", {}, {C(-1, 5)}, false, {}, {}, ResSave(E_ResType::Currency, -1, 0, 0, -1)},
        {"a zero or negative amount", {C(1, 5)}, {C(1, 0), C(1, -3)}, false, {}, {}, C(1, 5)},
        {"a higher card level with count 0",
         {Card(2, 1, 3)},
         {Card(2, 3, 0)},
         false,
         {"1:2:3:0 box -1"},
         {"level 1:2:3:0"},
         Card(2, 3, 3)},
        {"card experience at the held level",
         {Card(2, 1, 3)},
         {Card(2, 1, 4)},
         false,
         {"1:2:1:4 box -1"},
         {},
         Card(2, 1, 7)},
        {"no card experience at a lower level",
         {Card(2, 2, 3)},
         {Card(2, 1, 0)},
         false,
         {},
         {},
         Card(2, 2, 3)},
        {"a guid entry grants nothing",
         {},
         {ResSave(E_ResType::GUID, 1, 0, 1, 5)},
         false,
         {},
         {},
         ResSave(E_ResType::GUID, 1, 0, 0, -1)},
    };
    for (const Case& c : cases) {
        GameSaveData data;
        for (const ResSave& held : c.held) {
            // The held state is built with the record's own calls, which send events and may mark
            // the save dirty themselves.
            if (held.type == E_ResType::Currency)
                data.ModifyCurrency(held.id, held.count);
            else
                data.AddRes(ResSave(held.type, held.id, held.lv, held.count, -1));
        }
        // Drops the traces of the preparation, so that what follows belongs to the tested grant
        // alone.
        events.clear();
        SaveDataModule::dirty = false;
        const std::vector<ResInfo> report = data.AddRes(c.lines, c.overLimit);
        EXPECT_EQ(Texts(report), c.report) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        // Something not held is returned as an entry with count 0, which is what the negative id
        // and the guid cases expect.
        EXPECT_EQ(Text(data.GetRes(c.lines[0].type, c.lines[0].id)), Text(c.after)) << c.name;
        // The save is marked dirty exactly when something was granted, so a refused or fully
        // capped grant causes no write.
        EXPECT_EQ(SaveDataModule::dirty, !c.report.empty()) << c.name;
    }
}

TEST_F(GameSaveDataTest, ACurrencyWithoutATableRowIsUncappedAndWarned) {
    engine::LogCapture log;
    GameSaveData data;
    // Without a row there is no cap to apply: all 5 are granted and the warning names the id.
    EXPECT_EQ(Texts(data.AddCurrency(999, 5)), (std::vector<std::string>{"0:999:0:5 box -1"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "currency 999"));
}

TEST_F(GameSaveDataTest, ConversionLinesStayApartFromDirectLines) {
    GameSaveData data;
    // For a conversion line the id is the box and the count is the number of draws. The two direct
    // lines of currency 1 merge to 101 although the conversion stands between them.
    const std::vector<ResInfo> report =
        data.AddRes({ResSave(E_ResType::Currency, 1, 0, 100, -1), ResSave(E_ResType::Convert, 1, 0, 2, -1),
                     ResSave(E_ResType::Currency, 1, 0, 1, -1)});
    ASSERT_EQ(report.size(), 2U);
    EXPECT_EQ(report[0].convert, -1);
    EXPECT_EQ(report[0].count, 101);
    EXPECT_EQ(report[1].convert, 1);  // both draws of box 1 in one line
    // What a box gives is drawn, so any of the possible totals of two draws passes.
    EXPECT_TRUE(report[1].count == 200 || report[1].count == 400 || report[1].count == 600)
        << report[1].count;
    // Whatever was drawn, the record must hold exactly what the report says.
    EXPECT_EQ(data.GetCurrency(1).count, 101 + report[1].count);

    engine::LogCapture log;
    // An unknown box grants nothing and is logged; it does not throw.
    EXPECT_TRUE(data.AddRes(ResSave(E_ResType::Convert, 77, 0, 1, -1)).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "conversion box 77"));
}

TEST_F(GameSaveDataTest, ExperiencePastSeveralThresholdsGivesOneLevelUp) {
    GameSaveData data;
    // The record starts at level 1. The three levels cost 850 together, which leaves 900 - 850 =
    // 50 toward the next one.
    data.AddCurrency(GameSaveData::kExpCurrencyId, 900);  // levels 2, 3, 4 cost 100 + 250 + 500
    EXPECT_EQ(data.playerLevel, 4);
    EXPECT_EQ(data.GetCurrency(0).count, 50);
    EXPECT_EQ(data.GetCurrency(1).count, 200 + 500);  // the rewards of levels 2 and 4
    EXPECT_EQ(data.GetCurrency(3).count, 10);
    EXPECT_EQ(data.GetCurrency(7).count, 10);
    // Three levels were gained in one grant, yet listeners hear of it once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "player level up"), 1);
    // Sent last, after the events of the rewards, so a listener finds the record already complete.
    EXPECT_EQ(events.back(), "player level up");

    events.clear();
    // 50 + 10 = 60 stays below the next threshold.
    data.AddCurrency(GameSaveData::kExpCurrencyId, 10);  // not enough for level 5
    EXPECT_EQ(std::count(events.begin(), events.end(), "player level up"), 0);
}

TEST_F(GameSaveDataTest, SpendingTakesWhatIsHeldAndRefusesNegativeCounts) {
    GameSaveData data;
    data.AddCurrency(1, 50);
    data.AddRes(ResSave(E_ResType::Card, 3, 1, 6, -1));
    events.clear();
    // Spending the exact balance is allowed and leaves 0.
    EXPECT_TRUE(data.TryReduceCurrency(1, 50));
    EXPECT_EQ(data.GetCurrency(1).count, 0);
    // The order is the reverse of a grant: the reduce event comes first, then the item event.
    EXPECT_EQ(events, (std::vector<std::string>{"reduce 0:1:0:0 -50", "item 0:1:0:0"}));
    // More than is held is refused as a whole; nothing is taken in part.
    EXPECT_FALSE(data.TryReduceCurrency(1, 1));

    // A negative count would add: refused, nothing changes, nothing is said.
    events.clear();
    EXPECT_FALSE(data.TryReduceCurrency(1, -100));
    EXPECT_FALSE(data.TryReduceCardExp(E_ResType::Card, 3, -100));
    EXPECT_FALSE(data.TryReduceRes(ResSave(E_ResType::Currency, 1, 0, -5, -1)));
    // Without the refusal, taking -100 would have raised the balance to 100.
    EXPECT_EQ(data.GetCurrency(1).count, 0);
    EXPECT_EQ(data.GetRes(E_ResType::Card, 3).count, 6);
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(data.TryReduceCardExp(E_ResType::Card, 3, 6));
    EXPECT_EQ(data.GetRes(E_ResType::Card, 3).count, 0);
    EXPECT_FALSE(data.TryReduceCardExp(E_ResType::BoardCard, 9, 1));  // not held: 0
    // A need of 0 is met even by a card that is not held.
    EXPECT_TRUE(data.CheckCardExp(E_ResType::BoardCard, 9, 0));
    // A guid entry fails the check even with count 0, so it cannot be used as a price.
    EXPECT_FALSE(data.CheckRes(ResSave(E_ResType::GUID, 1, 0, 0, -1)));
    // The experience of card 3 was just spent down to 0, but the card stays unlocked.
    EXPECT_TRUE(data.IsUnlock(E_ResType::Card, 3));
    EXPECT_FALSE(data.IsUnlock(E_ResType::Currency, 1));
}

TEST_F(GameSaveDataTest, CardLevelsAreSetAndRaised) {
    GameSaveData data;
    data.AddRes(ResSave(E_ResType::BoardCard, 5, 1, 0, -1));
    events.clear();
    data.SetInstanceLv(E_ResType::BoardCard, 5, 1);  // the same level: nothing
    EXPECT_TRUE(events.empty());
    // The last argument is a number of levels to add, 1 + 2 = 3, whereas SetInstanceLv takes the
    // level to reach.
    data.UpgradeCardLv(E_ResType::BoardCard, 5, 2);
    // Listeners hear of the new level first and of the changed entry after it.
    EXPECT_EQ(events, (std::vector<std::string>{"level 2:5:3:0", "item 2:5:3:0"}));
    // Goes from 3 straight to 7, with no need to pass the levels between.
    data.SetInstanceLv(E_ResType::BoardCard, 5, 7);
    EXPECT_EQ(data.GetRes(E_ResType::BoardCard, 5).lv, 7);
}

TEST_F(GameSaveDataTest, AFreshRecordHoldsTheStartResources) {
    GameSaveData data;
    // The start resources come from this call, not from the constructor; the other tests rely on a
    // new record being empty.
    data.InitData();
    EXPECT_EQ(data.GetCurrency(1).count, 200);
    EXPECT_EQ(data.GetCurrency(3).count, 20);
    EXPECT_EQ(data.GetCurrency(7).count, 30);
    EXPECT_EQ(data.GetCurrency(8).count, 30);
    EXPECT_EQ(data.GetRes(E_ResType::Card, 1).count, 1);
    EXPECT_EQ(data.RecoverPowerTime, 600);
    ASSERT_EQ(data._instance.size(), 2U);
    // The held currencies stay sorted.
    for (std::size_t i = 1; i < data._currencies.size(); ++i)
        EXPECT_LT(data._currencies[i - 1].CompareTo(data._currencies[i]), 0);
}

TEST_F(GameSaveDataTest, LoginDaysFollowTheLocalCalendar) {
    // In both cases the next day begins 23.5 hours after the first login, so counting full 24-hour
    // spans would miss it. At UTC+9 the three logins fall at 01:00 and 07:00 on 4 March and 00:30
    // on 5 March local time. At UTC-7 they fall at 01:00 and 18:00 on 3 March and 00:30 on 4
    // March, where counting UTC days would already see a new day at the second login.
    struct Case {
        int offsetHours;
        lang::DateTime firstUtc;
        lang::DateTime sameDayUtc;  // later, the same local day (another UTC day in one case)
        lang::DateTime nextDayUtc;  // the next local day
    } cases[] = {
        // UTC+9: 22:00 and 23:30 UTC of 3 March are the early hours of 4 March there.
        {9, lang::DateTime(2024, 3, 3, 16, 0, 0), lang::DateTime(2024, 3, 3, 22, 0, 0),
         lang::DateTime(2024, 3, 4, 15, 30, 0)},
        // UTC-7: 01:00 UTC of 4 March is still 3 March there.
        {-7, lang::DateTime(2024, 3, 3, 8, 0, 0), lang::DateTime(2024, 3, 4, 1, 0, 0),
         lang::DateTime(2024, 3, 4, 7, 30, 0)},
    };
    for (const Case& c : cases) {
        lang::Clock::SetForTests(c.firstUtc, lang::TimeSpan(c.offsetHours, 0, 0));
        GameSaveData data;
        data.Login();
        EXPECT_EQ(data.totalLoginDay, 1) << c.offsetHours;
        ASSERT_TRUE(data.playerGuid.has_value());
        // The usual text form of a guid: 32 hex digits and 4 hyphens.
        EXPECT_EQ(data.playerGuid->size(), 36U);
        const std::string guid = *data.playerGuid;
        // The registration is kept as a local date without the time of day.
        EXPECT_EQ(data.registerTime, lang::DateTime::Today());
        lang::Clock::SetForTests(c.sameDayUtc, lang::TimeSpan(c.offsetHours, 0, 0));
        data.Login();
        EXPECT_EQ(data.totalLoginDay, 1) << c.offsetHours;
        lang::Clock::SetForTests(c.nextDayUtc, lang::TimeSpan(c.offsetHours, 0, 0));
        // Set to a value other than 0, to show that the first login of a new day clears the debug
        // offset.
        data.GM_CarnivalDay = 3;
        data.Login();
        EXPECT_EQ(data.totalLoginDay, 2) << c.offsetHours;
        EXPECT_EQ(data.GM_CarnivalDay, 0);
        EXPECT_EQ(*data.playerGuid, guid);  // made once
        EXPECT_EQ(data.GetLoginDayPhysical(), 2);
    }
}

// A new local day sends the publisher's daily-active event; the same day sends nothing.
TEST_F(GameSaveDataTest, ANewLoginDaySendsTheDailyActiveEvent) {
    std::vector<std::pair<std::string, std::string>> sent;
    // The watcher writes to a local list by reference, so it is taken off again before the list
    // goes out of scope.
    Korvo::Analytics::Manager::SetLunvikWatcher(
        [&sent](const std::string& key, const std::string& text) { sent.emplace_back(key, text); });
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 3, 8, 0, 0), lang::TimeSpan(0, 0, 0));
    GameSaveData data;
    data.Login();
    data.Login();
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 4, 8, 0, 0), lang::TimeSpan(0, 0, 0));
    data.Login();
    Korvo::Analytics::Manager::SetLunvikWatcher({});
    const std::pair<std::string, std::string> dau{"dau", "dau"};
    // Three logins give two events: the very first login counts as a new day, the second falls on
    // the same day.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{dau, dau}));
}

// The online reward's timer: restored from the record on load, stored back on save with the
// milliseconds passed since; never loaded, the record keeps its value.
TEST_F(GameSaveDataTest, TheOnlineRewardTimerIsRestoredOnLoadAndStoredOnSave) {
    GameSaveData fresh;
    // No timer was restored, so saving must leave the default, the largest 32-bit integer, as it
    // is.
    fresh.BeforeSave();
    EXPECT_EQ(fresh.onlineRewardLastLoginTime, 2147483647);
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 3, 8, 0, 0), lang::TimeSpan(0, 0, 0));
    GameSaveData data;
    data.onlineRewardLastLoginTime = 300;
    // Restores the 300 ms and starts counting from the clock's present time.
    data.AfterLoadData();
    lang::Clock::SetForTests(lang::DateTime(2024, 3, 3, 8, 1, 30), lang::TimeSpan(0, 0, 0));
    data.BeforeSave();
    // From 8:00:00 to 8:01:30 is 90 s, so 300 + 90000 = 90300.
    EXPECT_EQ(data.onlineRewardLastLoginTime, 90300);
    data.BeforeSave();  // the total again, not added twice
    EXPECT_EQ(data.onlineRewardLastLoginTime, 90300);
}

TEST_F(GameSaveDataTest, PlayTimeCountsOneMinutePerSaveAtMost) {
    GameSaveData data;
    // One frame of 30 s, too short for a full minute, so the save below adds nothing.
    Step(1, 30.0F);
    data.BeforeSave();
    EXPECT_EQ(data.totalGameMinutes, 0.0F);
    Step(1, 40.0F);  // 70 s since start
    data.BeforeSave();
    data.BeforeSave();
    // The first of the two saves counted the full minute; the second, at the same moment, finds
    // only 10 s left over.
    EXPECT_EQ(data.totalGameMinutes, 1.0F);
}

// Plain values without a record or events, so the fixture is not needed. The arguments are type,
// id, level, count, guid and box.
TEST(ResInfoTest, EqualityAndOrderFollowTheKind) {
    const ResInfo coin(E_ResType::Currency, 1, 0, 5, -1, -1);
    EXPECT_EQ(coin, ResInfo(E_ResType::Currency, 1, 0, 99, 3, -1));  // count and guid do not count
    EXPECT_NE(coin, ResInfo(E_ResType::Currency, 1, 2, 5, -1, -1));  // the level does
    EXPECT_NE(coin, ResInfo(E_ResType::Currency, 1, 0, 5, -1, 4));   // and the box
    // For cards neither the level nor the guid counts: levels 1 and 5 of card 1 are the same
    // resource.
    EXPECT_EQ(ResInfo(E_ResType::Card, 1, 1, 0, 0, -1), ResInfo(E_ResType::Card, 1, 5, 0, 9, -1));
    // For guid entries the guid does tell two apart, even with the same id.
    EXPECT_NE(ResInfo(E_ResType::GUID, 1, 0, 0, 1, -1), ResInfo(E_ResType::GUID, 1, 0, 0, 2, -1));
    // A direct line, box -1, sorts before the same currency from a box.
    EXPECT_LT(coin, ResInfo(E_ResType::Currency, 1, 0, 5, -1, 2));
    // The box decides here although the levels, 9 and 1, would suggest the opposite order.
    EXPECT_LT(ResInfo(E_ResType::Card, 1, 9, 0, -1, -1), ResInfo(E_ResType::Card, 1, 1, 0, -1, 0));
    EXPECT_NE(coin.GetHashCode(), ResInfo(E_ResType::Currency, 1, 0, 6, -1, -1).GetHashCode());
}

}  // namespace
