// How one JSON object becomes a record: the kind test of every field, truncation,
// optional strings, unknown enumeration values, map fields and error locations.

#include <gtest/gtest.h>

#include <limits>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using cfg::TableLoadException;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

// The number is kept as text and pasted into the record's JSON, so the parser sees it exactly as
// written and picks the number kind itself.
struct IntCase {
    const char* json;
    int32_t expected;
};

TEST(ReadingConventions, IntTruncatesTowardZeroAndClamps) {
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Values beyond 32 bits stop at
    // the nearest limit: 3e10 is above 2147483647 and becomes that maximum. The last case is the
    // largest unsigned 64-bit integer; it is parsed as an integer, not a floating value, and would
    // turn into -1 if it were reinterpreted as signed.
    const IntCase cases[] = {
        {"2.9", 2},
        {"-2.9", -2},
        {"7", 7},
        {"-0.5", 0},
        {"3e10", std::numeric_limits<int32_t>::max()},
        {"-3e10", std::numeric_limits<int32_t>::min()},
        {"18446744073709551615", std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) {
        // floatVal has to be present although the case is about id, because a missing key would
        // fail the record. It is parsed as a double and has to round to the same float as 0.1f.
        const cfg::IntFloat v(Json::parse(std::string(R"({"id":)") + c.json + R"(,"floatVal":0.1})"));
        EXPECT_EQ(v.Id, c.expected) << c.json;
        EXPECT_EQ(v.FloatVal, 0.1f);
    }
}

TEST(ReadingConventions, FloatOutsideTheFloatRangeIsAnError) {
    // Rounding to the nearest float is fine, down to zero too; an infinity is not.
    struct Case {
        const char* json;
        float expected;
    };
    // The first value rounds to the largest float, the second is far below the smallest float and
    // becomes zero, and the third is exact in both widths.
    const Case fits[] = {
        {"3.4028234e38", std::numeric_limits<float>::max()}, {"1e-300", 0.0f}, {"-0.5", -0.5f}};
    for (const auto& c : fits)
        EXPECT_EQ(cfg::IntFloat(Json::parse(std::string(R"({"id":1,"floatVal":)") + c.json + "}")).FloatVal,
                  c.expected)
            << c.json;

    // All three are finite doubles, so they parse without trouble and fail only when narrowed.
    // 3.5e38 lies just above the largest float, about 3.4028e38.
    for (const char* big : {"1e300", "-1e300", "3.5e38"}) {
        Json rows = ContentRows("tblunit");
        // Row 0 stays valid, so the reported index 1 shows that the position really follows the
        // failing row.
        rows[1]["atkDelay"] = Json::parse(big);
        const auto e = LoadError([&] { cfg::Tables::Instance().InitTableJson("tblunit", rows); });
        ASSERT_TRUE(e) << big;
        EXPECT_EQ(e->Kind(), Kind::Serialization);
        EXPECT_EQ(e->Table(), "tblunit");
        EXPECT_EQ(e->Row(), std::optional<std::size_t>(1));
        EXPECT_EQ(e->Field(), "atkDelay");
        EXPECT_NE(e->Reason().find("32-bit float range"), std::string::npos) << e->Reason();
    }
    // These tests run without the fixture and use the shared Tables instance, so it is cleared
    // here for the tests that follow.
    cfg::Tables::Instance().Reset();
}

TEST(ReadingConventions, NoCoercionBetweenKinds) {
    struct Case {
        const char* json;
        const char* field;
        const char* reason;
    };
    // The reason names both the kind wanted and the kind found. In the last case both fields are
    // wrong, yet only id is reported, since reading stops there.
    const Case cases[] = {
        {R"({"id":"5","floatVal":1})", "id", "expected a number, found a string"},
        {R"({"id":true,"floatVal":1})", "id", "expected a number, found a bool"},
        {R"({"id":null,"floatVal":1})", "id", "expected a number, found null"},
        {R"({"id":1,"floatVal":"1.5"})", "floatVal", "expected a number, found a string"},
        {R"({"id":1})", "floatVal", "missing required key"},
        // The first failing field ends the record.
        {R"({"id":"x","floatVal":"y"})", "id", "expected a number, found a string"},
    };
    for (const auto& c : cases) {
        const auto e = LoadError([&] { cfg::IntFloat(Json::parse(c.json)); });
        ASSERT_TRUE(e) << c.json;
        EXPECT_EQ(e->Kind(), Kind::Serialization);
        EXPECT_EQ(e->Field(), c.field) << c.json;
        EXPECT_EQ(e->Reason(), c.reason) << c.json;
    }
    // The same rule in the other direction: a number is not turned into text.
    const auto str = LoadError([] { cfg::StringInt(Json::parse(R"({"key":5,"intVal":1})")); });
    ASSERT_TRUE(str);
    EXPECT_EQ(str->Reason(), "expected a string, found a number");
    // A value that is not an object is refused as a whole, before any field is looked up.
    const auto notObject = LoadError([] { cfg::StringInt(Json::parse("[1]")); });
    ASSERT_TRUE(notObject);
    EXPECT_EQ(notObject->Reason(), "expected an object, found an array");
}

TEST(ReadingConventions, BoolAcceptsOnlyTrueAndFalse) {
    Json row = ContentRows("tblgate")[0];
    // The flag sits in a nested record, so one enemy entry is taken from the level row and built
    // on its own.
    Json wave = ContentRows("tblgamelevel1")[0]["enemyList"][0];
    EXPECT_FALSE(cfg::WaveInfo(wave).BBoss);
    wave["bBoss"] = 1;
    // The braces matter: with parentheses, this statement would declare a new variable called wave
    // instead of building a record from it. The same goes for the other records built from a named
    // value inside LoadError.
    const auto e = LoadError([&] { cfg::WaveInfo{wave}; });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "bBoss");
    EXPECT_EQ(e->Reason(), "expected true or false, found a number");
    (void)row;
}

TEST(ReadingConventions, OptionalStringIsStringNullOrAbsent) {
    Json row = ContentRows("tblgear")[0];
    row["unit"] = "U_Archer";
    EXPECT_EQ(cfg::GearConfig(row).Unit, std::optional<std::string>("U_Archer"));
    row["unit"] = nullptr;
    EXPECT_FALSE(cfg::GearConfig(row).Unit.has_value());
    // Here the key itself is gone, unlike the null above; both leave the field without a value.
    row.erase("unit");
    EXPECT_FALSE(cfg::GearConfig(row).Unit.has_value());
    // Optional covers null and absence only. A value of another kind is still an error, and the
    // reason mentions null as allowed.
    row["unit"] = 5;
    const auto e = LoadError([&] { cfg::GearConfig{row}; });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "unit");
    EXPECT_EQ(e->Reason(), "expected a string or null, found a number");
}

TEST(ReadingConventions, UnknownEnumerationValueIsKept) {
    // 99 matches no member. The record still loads with the number intact, and ToString falls back
    // to printing it.
    const cfg::TriggerConfig t(
        Json::parse(R"({"key":"T","timePoint":99,"priority":1,"script":"S","scriptParam":[]})"));
    EXPECT_EQ(static_cast<int32_t>(t.TimePoint), 99);
    EXPECT_EQ(cfg::ToString(t.TimePoint), "99");
    EXPECT_EQ(cfg::ToString(cfg::E_TimePoint::GearAction), "GearAction");
    // EnumName gives an empty text for a value without a name, where ToString above gives the
    // number.
    EXPECT_EQ(lang::EnumName(cfg::newbee_guide{10015}), "");
    EXPECT_EQ(lang::EnumName(cfg::newbee_guide{10014}), "Step14");
}

TEST(ReadingConventions, MapFieldIsAnArrayOfPairs) {
    Json row = ContentRows("tblglobal")[0];
    row["unitScaleMap"] = Json::parse("[[1, 1.0], [2, 1.2]]");
    const cfg::GlobalConfig ok(row);
    ASSERT_EQ(ok.UnitScaleMap.Count(), 2);
    // The index is the key, not the position: key 2 is the second of two pairs and holds 1.2.
    EXPECT_EQ(ok.UnitScaleMap[2], 1.2f);

    struct Case {
        const char* map;
        Kind kind;
        const char* field;
    };
    // The first bracket of the field is the pair, the second the part within it. In [[1, true]]
    // the value of pair 0 is wrong, hence unitScaleMap[0][1]. A pair that is too short or repeats
    // a key is blamed as a whole, and an object in place of the list blames the field itself.
    const Case cases[] = {
        {"[[1, 1.0], [1, 1.2]]", Kind::DuplicateKey, "unitScaleMap[1]"},
        {"[[1, 1.0], [2]]", Kind::Serialization, "unitScaleMap[1]"},
        {"[[1, 1.0], [\"2\", 1.2]]", Kind::Serialization, "unitScaleMap[1][0]"},
        {"[[1, true]]", Kind::Serialization, "unitScaleMap[0][1]"},
        {"{\"1\": 1.0}", Kind::Serialization, "unitScaleMap"},
    };
    for (const auto& c : cases) {
        // The whole map is replaced in each round, so no case sees what the one before it left.
        row["unitScaleMap"] = Json::parse(c.map);
        const auto e = LoadError([&] { cfg::GlobalConfig{row}; });
        ASSERT_TRUE(e) << c.map;
        EXPECT_EQ(e->Kind(), c.kind) << c.map;
        EXPECT_EQ(e->Field(), c.field) << c.map;
    }
}

TEST(ReadingConventions, ArraysListsAndNestedRecordsNameTheFailingElement) {
    Json rows = ContentRows("tblemittergroup");
    rows[1]["emitters"][0]["bullet"] = 3;
    const auto e = LoadError([&] { cfg::Tables::Instance().InitTableJson("tblemittergroup", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Table(), "tblemittergroup");
    EXPECT_EQ(e->Row(), std::optional<std::size_t>(1));
    EXPECT_EQ(e->Field(), "emitters[0].bullet");
    // The full message is the reason followed by the location: table, row and field path.
    EXPECT_EQ(
        std::string(e->what()),
        "expected a string, found a number (table \"tblemittergroup\", row 1, field \"emitters[0].bullet\")");

    // The path goes through a nested record and a list of lists: pool is the record, items[1] the
    // second inner list, and [0] its first entry, which is now a number.
    Json convert = ContentRows("tblconvert")[0];
    convert["pool"]["items"][1][0] = 7;
    const auto nested = LoadError([&] { cfg::ConvertConfig{convert}; });
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->Field(), "pool.items[1][0]");
    EXPECT_EQ(nested->Reason(), "expected an object, found a number");
    cfg::Tables::Instance().Reset();
}

}  // namespace
