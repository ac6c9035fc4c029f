// The stored form of save records and the load and save steps of DataStrategy<T>.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/platform/EnginePlayerPrefs.h"
#include "channel/Platform.h"
#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategy.h"
#include "lang/DateTime.h"
#include "lang/Dictionary.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPlatform.h"
#include "tests/support/TestDataDir.h"

namespace {

// Enums are stored by number, so Big appears as 7 in the text, and changing a value would change
// the meaning of stored records.
enum class Kind : int32_t { None = 0, Big = 7 };

// A nested record needs no ISaveData hooks; its SaveMembers list is enough for it to be written
// and read inside lists, maps and optionals.
struct Line {
    int32_t id = 0;
    std::string name;
    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(Line, id), KORVO_SAVE_FIELD(Line, name)};
    }
};

// A record with every kind of member the game's records use.
struct Everything : ISaveData {
    // The default of 1 differs from the 100 that InitData sets, so a test can tell a merely
    // constructed record from an initialised one.
    int32_t count = 1;
    int64_t stamp = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = true;
    Kind kind = Kind::None;
    std::string text;
    std::optional<std::string> maybe;
    std::vector<int32_t> numbers;
    std::vector<Line> lines;
    std::array<int32_t, 3> slots{};
    std::array<std::array<int32_t, 2>, 2> grid{};
    lang::Dictionary<int32_t, Line> byId;
    lang::Dictionary<std::string, float> byName;
    std::map<int32_t, int32_t> sorted;
    lang::DateTime when;
    std::optional<Line> head;

    // Computed from count, so there is nothing to store into on reading. It is listed as a
    // property and appears in the text as a plain true or false.
    bool Positive() const { return count > 0; }

    // Left out of SaveMembers, so the trace of hook calls does not leak into the stored text.
    std::vector<std::string> calls;
    void InitData() override {
        calls.push_back("InitData");
        count = 100;
    }
    void AfterLoadData() override { calls.push_back("AfterLoadData"); }
    // The changed stamp is visible in the stored text only if this hook runs before the text is
    // made.
    void BeforeSave() override {
        calls.push_back("BeforeSave");
        stamp += 1;
    }

    // The order of this list is the order of the members in the text. The expected texts below are
    // compared as whole strings, so reordering or adding an entry means changing them as well.
    static constexpr auto SaveMembers() {
        using S = Everything;
        return std::tuple{
            KORVO_SAVE_FIELD(S, count),   KORVO_SAVE_FIELD(S, stamp),  KORVO_SAVE_FIELD(S, ratio),
            KORVO_SAVE_FIELD(S, precise), KORVO_SAVE_FIELD(S, flag),   KORVO_SAVE_FIELD(S, kind),
            KORVO_SAVE_FIELD(S, text),    KORVO_SAVE_FIELD(S, maybe),  KORVO_SAVE_FIELD(S, numbers),
            KORVO_SAVE_FIELD(S, lines),   KORVO_SAVE_FIELD(S, slots),  KORVO_SAVE_FIELD(S, grid),
            KORVO_SAVE_FIELD(S, byId),    KORVO_SAVE_FIELD(S, byName), KORVO_SAVE_FIELD(S, sorted),
            KORVO_SAVE_FIELD(S, when),    KORVO_SAVE_FIELD(S, head),   KORVO_SAVE_PROPERTY(S, Positive)};
    }
};

// A record whose constructor fills a list, as records with starting entries do.
struct Prefilled : ISaveData {
    // Starts non-empty so that a reader which appended to the list, and did not replace it, would
    // be caught.
    std::vector<int32_t> values{1, 2};
    void InitData() override {}
    void AfterLoadData() override {}
    void BeforeSave() override {}
    static constexpr auto SaveMembers() { return std::tuple{KORVO_SAVE_FIELD(Prefilled, values)}; }
};

// The exact text of an untouched record: no spaces, floats keep a decimal point, an empty optional
// is null and an unset date is the first day of year 1.
constexpr const char* kDefaultText =
    R"({"count":1,"stamp":0,"ratio":0.0,"precise":0.0,"flag":true,"kind":0,"text":"","maybe":null,)"
    R"("numbers":[],"lines":[],"slots":[0,0,0],"grid":[[0,0],[0,0]],"byId":{},"byName":{},"sorted":{},)"
    R"("when":"0001-01-01T00:00:00","head":null,"Positive":true})";

class DataStrategyTest : public EngineTest {
protected:
    // Each test starts from an empty directory with no settings in memory. The clock is fixed with
    // an offset of eight hours, which the local dates in the expected texts depend on.
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = testsupport::TestDataDir("datastrategy");
        std::filesystem::remove_all(dir_);
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath(dir_);
        lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 10, 0, 0), lang::TimeSpan(8, 0, 0));
    }
    void TearDown() override {
        // Settings in memory are dropped and the path cleared before the directory is deleted. The
        // clock is global too, so it is put back for the tests that follow.
        engine::StoredSettings::ResetForTests();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
        lang::Clock::Reset();
        EngineTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(DataStrategyTest, DefaultRecordHasTheDocumentedText) {
    EXPECT_EQ(DataStrategyText::ToText(Everything{}), kDefaultText);
}

TEST_F(DataStrategyTest, FullRecordIsWrittenByteForByteAndReadsBackTheSame) {
    Everything record;
    record.count = -5;
    // Too large for 32 bits, so a stamp narrowed on the way out or in would not survive.
    record.stamp = 1709604000000;
    // Written as 0.1: the shortest digits that identify the float, not the longer expansion it
    // would have as a double.
    record.ratio = 0.1F;
    record.precise = 2.5e-7;
    record.flag = false;
    record.kind = Kind::Big;
    record.text = "quote \" slash \\ line\n tab\t \x01 中文";
    record.maybe = "here";
    record.numbers = {3, -1};
    record.lines = {{1, "a"}, {2, ""}};
    record.slots = {7, 8, 9};
    record.grid = {{{1, 2}, {3, 4}}};
    // The key 20 goes in before -3 and is written first, since the dictionary keeps insertion
    // order. The std::map further down is filled as 5, -1 but written sorted.
    record.byId.Set(20, Line{20, "x"});
    record.byId.Set(-3, Line{-3, "y"});
    record.byName.Set("b", 1.0F);
    record.byName.Set("a", 1e20F);
    record.sorted = {{5, 50}, {-1, 10}};
    // A tick is 100 nanoseconds, so 1234500 ticks are 0.12345 seconds. The text drops the trailing
    // zeros of the fraction and ends with the fixed +08:00 offset.
    record.when = lang::DateTime(2024, 3, 5, 18, 30, 15, lang::DateTimeKind::Local).AddTicks(1234500);
    record.head = Line{9, "head"};

    const std::string expected =
        R"({"count":-5,"stamp":1709604000000,"ratio":0.1,"precise":2.5E-07,"flag":false,"kind":7,)"
        R"("text":"quote \" slash \\ line\n tab\t \u0001 中文","maybe":"here","numbers":[3,-1],)"
        R"("lines":[{"id":1,"name":"a"},{"id":2,"name":""}],"slots":[7,8,9],"grid":[[1,2],[3,4]],)"
        R"("byId":{"20":{"id":20,"name":"x"},"-3":{"id":-3,"name":"y"}},"byName":{"b":1.0,"a":1E+20},)"
        R"("sorted":{"-1":10,"5":50},"when":"2024-03-05T18:30:15.12345+08:00","head":{"id":9,"name":"head"},)"
        R"("Positive":false})";
    const std::string text = DataStrategyText::ToText(record);
    EXPECT_EQ(text, expected);

    Everything back;
    DataStrategyText::Read(text, back);
    // Writing the re-read record again compares every saved member at once, without needing an
    // equality operator on the record.
    EXPECT_EQ(DataStrategyText::ToText(back), expected);
    // The kind is checked separately because two dates compare equal by their clock value even
    // when their kinds differ.
    EXPECT_EQ(back.when.Kind(), lang::DateTimeKind::Local);
    EXPECT_EQ(back.when, record.when);
    EXPECT_EQ(back.byId[20].name, "x");
}

TEST_F(DataStrategyTest, DateKindsHaveTheirSuffixes) {
    // The three kinds differ only in the ending: Z for UTC, nothing for unspecified and the zone
    // offset for local. Reading has to recover the kind from that ending.
    struct Case {
        lang::DateTime value;
        const char* text;
    } cases[] = {
        {lang::DateTime(2024, 1, 2, 3, 4, 5, lang::DateTimeKind::Utc), R"("2024-01-02T03:04:05Z")"},
        {lang::DateTime(2024, 1, 2), R"("2024-01-02T00:00:00")"},
        {lang::DateTime(2024, 1, 2, 0, 0, 0, lang::DateTimeKind::Local), R"("2024-01-02T00:00:00+08:00")"},
    };
    for (const auto& c : cases) {
        const std::string out = DataStrategyText::ValueToText(c.value);
        EXPECT_EQ(out, c.text);
        lang::DateTime back;
        DataStrategyText::detail::ReadValue(DataStrategyText::Json::parse(out), back);
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
    // A local time written in another zone comes back as the same instant in this zone.
    lang::DateTime back;
    DataStrategyText::detail::ReadValue(DataStrategyText::Json::parse(R"("2024-01-02T00:00:00-05:00")"),
                                        back);
    // Midnight at -05:00 is 05:00 UTC, which is 13:00 in the test's +08:00 zone.
    EXPECT_EQ(back, lang::DateTime(2024, 1, 2, 13, 0, 0));
    EXPECT_EQ(back.Kind(), lang::DateTimeKind::Local);
}

TEST_F(DataStrategyTest, EveryFloatReadsBackToItsOwnBits) {
    // The seed is fixed, so a failing value turns up again on every run. It must not be zero,
    // because the shifts and xors below would then yield zero forever.
    uint32_t state = 0x9E3779B9u;
    for (int i = 0; i < 200000; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Taking the raw bits as a float reaches tiny, huge, infinite and NaN values, which a
        // generator of ordinary numbers would rarely produce.
        const float value = std::bit_cast<float>(state);
        const std::string out = DataStrategyText::ValueToText(value);
        float back = 0;
        DataStrategyText::detail::ReadValue(DataStrategyText::Json::parse(out), back);
        // NaN is unequal to itself and its exact bits are not expected to survive, so it is enough
        // that a NaN comes back.
        if (std::isnan(value)) {
            ASSERT_TRUE(std::isnan(back)) << out;
        } else {
            // Comparing bits, not values, also catches a lost sign on zero, since -0.0 == 0.0
            // holds.
            ASSERT_EQ(std::bit_cast<uint32_t>(back), state) << out;
        }
    }
}

TEST_F(DataStrategyTest, ReadingKeepsMissingMembersAndDropsUnknownOnes) {
    Everything record;
    // The "$type" entries are treated like any other unknown member: they select no type and are
    // skipped, at the top level as well as inside a list element.
    DataStrategyText::Read(
        R"({"$type":"Some.Other.Kind, Evil","count":4,"extra":{"a":[1,2]},"lines":[{"$type":"X","id":2,"more":1}]})",
        record);
    EXPECT_EQ(record.count, 4);
    EXPECT_TRUE(record.flag);  // missing: the made-without-arguments value
    ASSERT_EQ(record.lines.size(), 1U);
    EXPECT_EQ(record.lines[0].id, 2);
    EXPECT_TRUE(record.calls.empty());  // InitData is not run for a read record
    // The unknown members are gone from the next text.
    EXPECT_EQ(DataStrategyText::ToText(record).find("extra"), std::string::npos);

    // Lists, arrays and maps hold what the text holds, never what was there before.
    Prefilled prefilled;
    DataStrategyText::Read(R"({"values":[1,2]})", prefilled);
    // The list already held 1, 2 from construction, so appending would have given six entries
    // after two reads.
    DataStrategyText::Read(R"({"values":[1,2]})", prefilled);
    EXPECT_EQ(prefilled.values, (std::vector<int32_t>{1, 2}));
    Everything twice;
    twice.slots = {5, 5, 5};
    twice.byId.Set(1, Line{});
    // The array text is shorter than the array, so the remaining slots become 0 and do not keep
    // their 5. A whole number written as 3.0 is accepted for an integer.
    DataStrategyText::Read(R"({"slots":[1],"byId":{"2":{"id":2}},"count":3.0})", twice);
    EXPECT_EQ(twice.slots, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(twice.byId.Count(), 1);
    EXPECT_TRUE(twice.byId.ContainsKey(2));
    EXPECT_EQ(twice.count, 3);
}

TEST_F(DataStrategyTest, UnreadableTextsNameWhereTheyFail) {
    // The expected place is a path: members are joined by dots and list positions, counted from
    // zero, stand in brackets, so the second line's id is "lines[1].id". It is empty when the text
    // as a whole cannot be read. Among the cases, 4294967296 is 2^32 and does not fit the 32-bit
    // count, and four slots are too many for an array of three.
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"", ""},
        {"{\"count\":1", ""},
        {"null", ""},
        {"[1]", ""},
        {R"({"count":"one"})", "count"},
        {R"({"count":1.5})", "count"},
        {R"({"count":4294967296})", "count"},
        {R"({"flag":1})", "flag"},
        {R"({"lines":[{"id":1},{"id":"2"}]})", "lines[1].id"},
        {R"({"slots":[1,2,3,4]})", "slots"},
        {R"({"grid":[[1,2],[3,"x"]]})", "grid[1][1]"},
        {R"({"byId":{"seven":{"id":7}}})", "byId.seven"},
        {R"({"when":"yesterday"})", "when"},
        {R"({"when":"2024-02-30T00:00:00"})", "when"},
        {R"({"text":5})", "text"},
    };
    for (const auto& c : cases) {
        // A new record for each text, so that members read before one failure cannot influence the
        // next case.
        Everything record;
        try {
            DataStrategyText::Read(c.text, record);
            // Reached when no error was thrown; without it a text that was wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const DataStrategyText::ReadError& e) {
            EXPECT_EQ(e.Where(), c.where) << c.text << " -> " << e.what();
        }
    }
}

TEST_F(DataStrategyTest, TextsThatAreNotUtf8AreWrittenReadable) {
    Everything record;
    // The bytes FF and FE do not occur in valid UTF-8. Each is replaced by the character U+FFFD,
    // which is EF BF BD in UTF-8, so the record can still be read back.
    record.text = std::string("ok\xff\xfe");
    Everything back;
    DataStrategyText::Read(DataStrategyText::ToText(record), back);
    EXPECT_EQ(back.text, "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(DataStrategyTest, FirstStartLogsTheMissingKeyAndStartsFromInitData) {
    engine::LogCapture log;
    DataStrategy<Everything> strategy("Everything");
    // Constructing the strategy makes it the instance for its record type; no load is needed for
    // that.
    EXPECT_EQ(DataStrategy<Everything>::Instance(), &strategy);
    int loaded = 0;
    strategy.OnLoad(lang::Action<>::Lambda([&] { ++loaded; }));
    strategy.SaveData();  // before the load: stores nothing
    EXPECT_FALSE(engine::StoredSettings::HasKey("Everything"));

    strategy.LoadData();
    ASSERT_TRUE(strategy.Loaded());
    // A record that was not found goes through InitData and then AfterLoadData, so the second hook
    // can rely on the data being filled in either way.
    EXPECT_EQ(strategy.Data()->calls, (std::vector<std::string>{"InitData", "AfterLoadData"}));
    EXPECT_EQ(strategy.Data()->count, 100);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Info, "LoadLocalDataStrategy: Data Is Null. Key is Everything"));

    // A second load does nothing; a callback added after the load never runs.
    strategy.OnLoad(lang::Action<>::Lambda([&] { ++loaded; }));
    strategy.LoadData();
    EXPECT_EQ(strategy.Data()->calls.size(), 2U);
    EXPECT_EQ(loaded, 1);

    // BeforeSave runs first, so what it refreshes is written; the text reaches the device.
    strategy.SaveData();
    // Dropping the settings held in memory forces the next read to come from the device, which
    // proves that SaveData wrote there.
    engine::StoredSettings::ResetForTests();
    const std::string stored = engine::StoredSettings::GetString("Everything");
    // The stamp was 0 and BeforeSave added 1; a stored 0 would mean the text was made too early.
    EXPECT_NE(stored.find(R"("count":100,"stamp":1,)"), std::string::npos) << stored;
}

TEST_F(DataStrategyTest, AStoredRecordIsReadBack) {
    engine::StoredSettings::SetString("Everything", R"({"count":8,"numbers":[4]})");
    DataStrategy<Everything> strategy("Everything");
    strategy.LoadData();
    ASSERT_TRUE(strategy.Loaded());
    EXPECT_EQ(strategy.Data()->count, 8);
    EXPECT_EQ(strategy.Data()->numbers, (std::vector<int32_t>{4}));
    // No InitData for a record that was read, so its starting values cannot overwrite what the
    // player had.
    EXPECT_EQ(strategy.Data()->calls, (std::vector<std::string>{"AfterLoadData"}));
}

TEST_F(DataStrategyTest, AnUnreadableRecordIsKeptAsideBeforeItStartsFresh) {
    // The text lacks its closing brace, so it fails as a whole. Saving it puts the broken text on
    // the device, where a previous run would have left it.
    engine::StoredSettings::SetString("Everything", R"({"count":"broken")");
    engine::StoredSettings::Save();
    engine::LogCapture log;
    DataStrategy<Everything> strategy("Everything");
    strategy.LoadData();
    ASSERT_TRUE(strategy.Loaded());
    EXPECT_EQ(strategy.Data()->calls, (std::vector<std::string>{"InitData", "AfterLoadData"}));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Everything\""));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Everything.corrupt\""));

    // The backup and the fresh record are on the device already, without a save.
    engine::StoredSettings::ResetForTests();
    EXPECT_EQ(engine::StoredSettings::GetString("Everything.corrupt"), R"({"count":"broken")");
    // Equal to the text of the data in memory, with stamp still 0: storing the fresh record at
    // load time does not run BeforeSave.
    EXPECT_EQ(engine::StoredSettings::GetString("Everything"), DataStrategyText::ToText(*strategy.Data()));
}

// Each damaged record: what is stored, what is kept aside, and that the record starts fresh,
// the key holds the fresh record at once and the next save succeeds.
TEST_F(DataStrategyTest, DamagedRecordsAreKeptAsideAndStartFresh) {
    // Brackets nested 20000 deep, followed by a valid count. That count must not be picked up,
    // since a refused record starts entirely from InitData.
    std::string deep = R"({"numbers":)" + std::string(20000, '[') + std::string(20000, ']') + R"(,"count":5})";
    // One byte more than the bound allows, so the test meets the limit exactly at its edge.
    std::string longString = R"({"text":")" + std::string(DataStrategyText::kMaxStringBytes + 1, 'a') + R"("})";
    std::string longText = R"({"numbers":[)";
    // Grows until the text has passed the bound. Each round leaves a trailing comma, which the
    // final "0]}" completes, so the length is the one thing wrong with it.
    while (longText.size() <= DataStrategyText::kMaxTextBytes)
        longText += "0,";
    longText += "0]}";
    // The store step is a function because every round begins by wiping the settings. The fault is
    // a piece of the error message that shows the record was refused for the intended reason.
    struct Case {
        const char* name;
        std::function<void()> store;
        std::string kept;
        const char* fault;
    };
    // Values stored as a number are kept aside as text, so the integer 5 is expected back as "5".
    // They parse, but are not the object a record needs.
    const Case cases[] = {
        {"nested beyond the tables' limit", [&] { engine::StoredSettings::SetString("Everything", deep); }, deep,
         "nested deeper"},
        {"a float beyond the float range",
         [] { engine::StoredSettings::SetString("Everything", R"({"ratio":1e300,"count":5})"); },
         R"({"ratio":1e300,"count":5})", "at ratio"},
        {"a string beyond its bound", [&] { engine::StoredSettings::SetString("Everything", longString); },
         longString, "at text"},
        {"a text beyond its bound", [&] { engine::StoredSettings::SetString("Everything", longText); }, longText,
         "bytes"},
        {"stored as an integer", [] { engine::StoredSettings::SetInt("Everything", 5); }, "5", "expected an object"},
        {"stored as a float", [] { engine::StoredSettings::SetFloat("Everything", 2.5F); }, "2.5", "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copy kept by the round before, which would otherwise push this round's
        // copy to a numbered key.
        engine::StoredSettings::DeleteAll();
        c.store();
        ASSERT_TRUE(engine::StoredSettings::Save());
        // From here on the strategy has to read the damaged value from the device, as a new start
        // would.
        engine::StoredSettings::ResetForTests();

        engine::LogCapture log;
        {
            // The inner scope ends this strategy before a second one for the same record type is
            // made below.
            DataStrategy<Everything> strategy("Everything");
            strategy.LoadData();
            ASSERT_TRUE(strategy.Loaded());
            EXPECT_EQ(strategy.Data()->count, 100) << "from InitData";
            ASSERT_EQ(log.Count(engine::LogType::Error), 1);
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.fault)) << log.Messages(engine::LogType::Error)[0];
            // A value found in none of the stored texts, the defaults or InitData, so reading 9
            // later proves that this save was the one read.
            strategy.Data()->count = 9;
            strategy.SaveData();
        }
        // Checked before the reset, which would discard whatever had not been written.
        EXPECT_FALSE(engine::StoredSettings::Store().HasUnsavedChanges()) << "the save reached the device";
        engine::StoredSettings::ResetForTests();
        EXPECT_EQ(engine::StoredSettings::GetString("Everything.corrupt"), c.kept);
        DataStrategy<Everything> again("Everything");
        again.LoadData();
        EXPECT_EQ(again.Data()->count, 9);
    }
}

// A broken record whose owner never saves is moved aside at its first read, so later starts
// meet the fresh record; a copy kept at an earlier start is never replaced.
TEST_F(DataStrategyTest, BrokenTextLeavesItsKeyAtOnceAndEarlierCopiesStay) {
    // A copy from an earlier failure already occupies the first backup key, so the new one has to
    // go to the next number.
    engine::StoredSettings::SetString("Everything.corrupt", "first");
    engine::StoredSettings::SetString("Everything", "second");
    engine::StoredSettings::Save();
    engine::StoredSettings::ResetForTests();
    {
        engine::LogCapture log;
        DataStrategy<Everything> strategy("Everything");
        strategy.LoadData();
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"Everything.corrupt.1\""));
    }
    // Acts as the next start of the game, with no SaveData call in between.
    engine::StoredSettings::ResetForTests();
    engine::LogCapture log;
    DataStrategy<Everything> strategy("Everything");
    strategy.LoadData();
    // No error this time: the key already holds the fresh record from the first load, so the
    // broken text is neither met nor copied again.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(strategy.Data()->count, 100);
    EXPECT_EQ(engine::StoredSettings::GetString("Everything.corrupt"), "first");
    EXPECT_EQ(engine::StoredSettings::GetString("Everything.corrupt.1"), "second");
    EXPECT_FALSE(engine::StoredSettings::HasKey("Everything.corrupt.2"));
}

// An object of many members reads in stored order; a repeated name keeps its last value.
TEST_F(DataStrategyTest, ManyMembersReadInOrderAndARepeatedNameKeepsTheLast) {
    std::string text = R"({"byName":{)";
    constexpr int kKeys = 100000;
    // Counts down from 99999 to 0, so stored order differs from sorted order and the first entry
    // must be k99999.
    for (int i = kKeys; i-- > 0;)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ".0,";
    // Repeats a key inside the map and a member of the record. The repeated k7 replaces its value
    // without adding an entry, so the size stays at kKeys.
    text += R"("k7":-1.0},"count":3,"count":4})";
    Everything record;
    DataStrategyText::Read(text, record);
    ASSERT_EQ(record.byName.Count(), kKeys);
    EXPECT_EQ(record.byName.begin()->first, "k99999");
    EXPECT_EQ(record.byName["k7"], -1.0F);
    EXPECT_EQ(record.count, 4);
}

TEST_F(DataStrategyTest, ABatchWritesTheDeviceOnceWhenItCloses) {
    DataStrategy<Everything> a("A");
    DataStrategy<Prefilled> b("B");
    a.LoadData();
    b.LoadData();
    {
        // While the batch is alive SaveData hands its text to the settings but the write to the
        // device waits; the end of this scope performs it. Keep the batch in a scope of its own,
        // or the write is put off until the enclosing one ends.
        DataStrategySaveBatch batch;
        a.SaveData();
        b.SaveData();
        EXPECT_TRUE(engine::StoredSettings::Store().HasUnsavedChanges());
    }
    EXPECT_FALSE(engine::StoredSettings::Store().HasUnsavedChanges());
}

// A save system whose answers arrive when the test gives them.
class LateSaveSystem : public Korvo::Channel::PlayerPrefsSystem {
public:
    std::map<std::string, std::string> values;
    // Questions not yet answered, in the order they were asked.
    std::vector<std::function<void()>> pending;

    std::string GetString(const std::string& key) override { return values.count(key) ? values[key] : ""; }
    void SetString(const std::string& key, const std::string& str) override { values[key] = str; }
    bool HasKey(const std::string& key) override { return values.count(key) > 0; }
    // The value is looked up when the answer is given, not when the question is asked. The queued
    // function keeps a copy of the source, and completing that copy completes the task returned
    // here.
    engine::Task<std::string> GetStringAsyns(const std::string& key) override {
        engine::TaskCompletionSource<std::string> source;
        pending.push_back([this, source, key]() mutable { source.SetResult(GetString(key)); });
        return source.Task();
    }
    // Writes finish at once; the delays in this test come from the two kinds of question.
    engine::Task<void> SetStringAsyns(const std::string& key, const std::string& str) override {
        SetString(key, str);
        return engine::Task<>::CompletedTask();
    }
    engine::Task<bool> HasKeyAsyns(const std::string& key) override {
        engine::TaskCompletionSource<bool> source;
        pending.push_back([this, source, key]() mutable { source.SetResult(HasKey(key)); });
        return source.Task();
    }
    // Takes the queue over before answering, so a question asked in response to an answer lands in
    // the new queue and waits for the next call. It also keeps the loop from running over a vector
    // that is growing.
    void AnswerAll() {
        auto now = std::move(pending);
        pending.clear();
        for (auto& answer : now)
            answer();
    }
};

// The system is declared first because the platform is built with its address and must be
// destroyed before it.
struct LatePlatform {
    LateSaveSystem system;
    testsupport::TestPlatform platform{&system};
};

TEST_F(DataStrategyTest, ALaterAnswerPublishesTheRecordThen) {
    LatePlatform platform;
    platform.system.values["Everything"] = R"({"count":3})";
    int loaded = 0;
    {
        DataStrategy<Everything> strategy("Everything");
        strategy.LoadData();
        EXPECT_FALSE(strategy.Loaded());
        // Added after LoadData but before the record is there, so it still counts as waiting and
        // runs when the load completes.
        strategy.OnLoad(lang::Action<>::Lambda([&] { ++loaded; }));
        platform.system.AnswerAll();  // the key exists; the load goes on in the next frame
        Step();
        // A load asks two questions in turn, whether the key exists and then for its text. Each
        // takes one AnswerAll and one Step, so a single round is not enough.
        EXPECT_FALSE(strategy.Loaded());
        platform.system.AnswerAll();  // its text
        Step();
        ASSERT_TRUE(strategy.Loaded());
        EXPECT_EQ(strategy.Data()->count, 3);
        EXPECT_EQ(loaded, 1);

        // A strategy gone while its load waits is left alone by the late answer.
        DataStrategy<Prefilled> gone("Gone");
        // Its first question stays in the queue when the scope below ends, while the platform
        // lives on to answer it.
        gone.LoadData();
    }
    EXPECT_EQ(DataStrategy<Everything>::Instance(), nullptr);
    // Delivers the answer to a strategy that no longer exists; the following Step gives its
    // continuation the chance to run, and no instance may reappear.
    platform.system.AnswerAll();
    Step();
    EXPECT_EQ(DataStrategy<Prefilled>::Instance(), nullptr);
}

}  // namespace
