// Type ids, text forms, the property vector, running sums, reward entries and
// their ordering, and the weighted reward pool of convert items.

#include <gtest/gtest.h>

#include <climits>

#include "config/ExternalTypeUtil.h"
#include "config/gen/Tables.h"
#include "library/ArrayUtil.h"
#include "library/RandomSource.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

TEST(TypeIds, AreThe31HashOfTheClassName) {
    // The two literal values pin the hash itself. The loop below compares one computed value with
    // another and would not notice if both changed together.
    EXPECT_EQ(cfg::AuraConfig::__ID__, -1877781851);
    EXPECT_EQ(cfg::GlobalConfig::__ID__, -958250779);
    const std::pair<const char*, int32_t> ids[] = {
        {"AuraConfig", cfg::AuraConfig::__ID__},
        {"GlobalConfig", cfg::GlobalConfig::__ID__},
        {"UnitConfig", cfg::UnitConfig::__ID__},
        {"BulletConfig", cfg::BulletConfig::__ID__},
        {"GameLevelConfig1", cfg::GameLevelConfig1::__ID__},
        {"tbl.CdkeyConfig", cfg::tbl::CdkeyConfig::__ID__},
        {"ConvertConfig", cfg::ConvertConfig::__ID__},
    };
    for (const auto& [name, id] : ids)
        EXPECT_EQ(cfg::TypeIdOf(name), id) << name;
    const cfg::TriggerConfig t(
        Json::parse(R"({"key":"T","timePoint":1,"priority":1,"script":"S","scriptParam":[]})"));
    // A record reports its class's id through the instance as well.
    EXPECT_EQ(t.GetTypeId(), cfg::TriggerConfig::__ID__);
}

TEST(TextForms, UseTheJsonKeysAsLabels) {
    const cfg::TriggerConfig t(
        Json::parse(R"({"key":"fire","timePoint":6,"priority":1.5,"script":"S","scriptParam":[1, 0.25]})"));
    // Enum values print by name, so timePoint 6 reads BulletDestroy. Each field is followed by a
    // comma, the last one too.
    EXPECT_EQ(t.ToString(),
              "{ key:fire,timePoint:BulletDestroy,priority:1.5,script:S,scriptParam:[1,0.25],}");

    // This relies on the shipped row at index 4 having no unit and no bullet properties; a change
    // in the order of the gear rows can break it.
    const cfg::GearConfig g(ContentRows("tblgear")[4]);
    const std::string text = g.ToString();
    EXPECT_NE(text.find(",unit:,"), std::string::npos) << text;  // no value prints empty
    EXPECT_NE(text.find("bulletProperty:[],"), std::string::npos) << text;

    const cfg::UnitConfig u(ContentRow("tblunit", "U_Archer"));
    EXPECT_NE(u.ToString().find("showHpBar:True,"), std::string::npos);
    // Vectors print with two fixed decimals, while plain floats print as short as they can: 60 and
    // not 60.00.
    EXPECT_NE(u.ToString().find("shadow:(0.00, -0.10, 1.00),"), std::string::npos);
    EXPECT_NE(u.ToString().find("defaultProperty:[{ id:0,floatVal:60,},"), std::string::npos);

    // A whole shipped row is the base, since the record needs its other columns too. In the Json a
    // map is a list of [key, value] pairs.
    Json row = ContentRows("tblglobal")[0];
    row["unitScaleMap"] = Json::parse("[[1, 1.0], [2, 1.2]]");
    const std::string global = cfg::GlobalConfig(row).ToString();
    EXPECT_NE(global.find("unitScaleMap:{1:1,2:1.2,},"), std::string::npos);
    EXPECT_NE(global.find(",AdsAddCount:3,"), std::string::npos);  // underscore left out of the label
    EXPECT_NE(global.find(",PowerMax:30,"), std::string::npos);
    EXPECT_NE(global.find("GearShopItem:{Normal:{ countRange:{ x:3,y:5,},price:50,},"), std::string::npos);
}

TEST(ResSave, TextForm) {
    const ResSave r(cfg::E_ResType::Card, 3, 0, 1, -1);
    // The line breaks and the indent are part of the text. The id and count lines have a space
    // before the break, the type and lv lines have none.
    EXPECT_EQ(r.ToString(),
              "{type:Card,\r\n                id:3, \r\n                lv:0,\r\n                count:1, "
              "\r\n                guid:-1}");
}

TEST(ResSave, OrderingComparesValues) {
    using T = cfg::E_ResType;
    struct Case {
        ResSave a, b;
        // CompareTo gives exactly -1, 0 or 1, not just a number of the right sign.
        int32_t expected;
    };
    // The values are type, id, lv, count and guid. The count is 1 throughout, so no case says how
    // it would order.
    const Case cases[] = {
        {{T::Card, 5, 1, 1, 0}, {T::Card, 5, 9, 1, 0}, 0},  // card levels do not count
        {{T::BoardCard, 5, 1, 1, 0}, {T::BoardCard, 5, 2, 1, 0}, 0},
        {{T::Currency, 1, 1, 1, 0}, {T::Currency, 1, 2, 1, 0}, -1},  // currency levels do
        {{T::Convert, 1, 3, 1, 0}, {T::Convert, 1, 2, 1, 0}, 1},
        {{T::Card, 5, 0, 1, 2}, {T::Card, 5, 0, 1, 1}, 1},         // then guid
        {{T::Currency, 9, 0, 1, 0}, {T::Card, 1, 0, 1, 0}, -1},    // type first
        {{T::Card, INT_MIN, 0, 1, 0}, {T::Card, 1, 0, 1, 0}, -1},  // a subtraction would overflow here
        {{T::Card, 1, 0, 1, INT_MAX}, {T::Card, 1, 0, 1, -2}, 1},
        {{T::Currency, 1, INT_MIN, 1, 0}, {T::Currency, 1, INT_MAX, 1, 0}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.expected) << c.a.ToString();
        // Swapping the sides must flip the sign, and 0 stays 0; a sort relies on both directions
        // agreeing.
        EXPECT_EQ(c.b.CompareTo(c.a), -c.expected) << c.a.ToString();
    }
}

TEST(ValueRecords, ResBecomesAnEntryWithGuidMinusOne) {
    const ResSave r =
        cfg::ExternalTypeUtil::NewRes(cfg::Res(Json::parse(R"({"type":1,"id":2,"lv":3,"count":4})")));
    // The four numbers differ, so two swapped fields would show. A Res has no guid of its own, and
    // the entry gets -1.
    EXPECT_EQ(r, ResSave(cfg::E_ResType::Card, 2, 3, 4, -1));
}

TEST(ValueRecords, Vectors) {
    EXPECT_EQ(cfg::ExternalTypeUtil::NewV2(cfg::vector2(Json::parse(R"({"x":1,"y":2.5})"))),
              (cfg::Vector2{1, 2.5f}));
    // An integer column drops the fraction: 1.9 becomes 1, where rounding would give 2.
    EXPECT_EQ(cfg::ExternalTypeUtil::NewV2Int(cfg::V2Int(Json::parse(R"({"x":1.9,"y":-2})"))),
              (cfg::Vector2Int{1, -2}));
    const auto missing = LoadError([] { cfg::vector2(Json::parse(R"({"x":1})")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Field(), "y");
    // A number written as text is not converted; it fails at its own field, just as a missing one
    // does.
    const auto text = LoadError([] { cfg::vector2(Json::parse(R"({"x":"1","y":2})")); });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Field(), "x");
}

TEST(ValueRecords, PropertyVector) {
    // Key 4 comes twice and the later value replaces the earlier one: the slot holds 5, not 2 + 5
    // = 7. Slots without an entry stay 0.
    const auto slots = cfg::ExternalTypeUtil::NewProperties(cfg::UnitProperties(
        Json::parse(R"({"array":[{"key":4,"value":2},{"key":9,"value":3},{"key":4,"value":5}]})")));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float expected = i == 4 ? 5.0f : (i == 9 ? 3.0f : 0.0f);
        EXPECT_EQ(slots[i], expected) << i;
    }
    EXPECT_EQ(slots.size(), 27u);
    const auto empty =
        cfg::ExternalTypeUtil::NewProperties(cfg::UnitProperties(Json::parse(R"({"array":[]})")));
    EXPECT_EQ(empty, cfg::PropertyVector{});

    // There are 27 slots, so valid keys run from 0 to 26, and these are the nearest values outside
    // either end.
    for (int key : {27, -1}) {
        Json bullet = ContentRows("tblbullet")[0];
        // The change is made in place, so the first shipped bullet must have at least two
        // properties.
        bullet["BulletProperties"]["array"][1]["key"] = key;
        // The braces matter: with parentheses this statement would declare a new variable named
        // bullet instead of building a record from the Json.
        const auto e = LoadError([&] { cfg::BulletConfig{bullet}; });
        ASSERT_TRUE(e) << key;
        EXPECT_EQ(e->Kind(), Kind::IndexOutOfRange);
        EXPECT_EQ(e->Field(), "BulletProperties.array[1].key");
    }
}

TEST(ValueRecords, RunningSums) {
    const auto sums =
        cfg::ExternalTypeUtil::InitWeightArray(cfg::WeightArray(Json::parse(R"({"array":[1,3,6]})")));
    // Each element is the sum so far: 1, then 1 + 3 = 4, then 4 + 6 = 10.
    EXPECT_EQ(sums, (std::vector<float>{1, 4, 10}));
}

// These cases load into the shared table set and draw random numbers, so they need the fixture's
// reset and reseeding around them.
class RandomPoolTest : public ConfigTest {};

TEST_F(RandomPoolTest, PoolChecksItsWeights) {
    struct Case {
        const char* pool;
        const char* reason;
    };
    // The second pool passes the length check, as 0 equals 0, and the third has equal lengths and
    // is not empty, so each reaches the check it is named for.
    const Case cases[] = {
        {R"({"weights":[1],"items":[[],[]]})", "Weights must have the same length"},
        {R"({"weights":[],"items":[]})", "Weights must not be empty"},
        {R"({"weights":[0,0],"items":[[],[]]})", "Weights must add up to more than 0"},
    };
    for (const auto& c : cases) {
        Json row = ContentRows("tblconvert")[0];
        row["pool"] = Json::parse(c.pool);
        const auto e = LoadError([&] { Load("tblconvert", Json{row}); });
        ASSERT_TRUE(e) << c.pool;
        EXPECT_EQ(e->Kind(), Kind::Argument);
        EXPECT_EQ(e->Reason(), c.reason);
        EXPECT_EQ(e->Field(), "pool");
        EXPECT_EQ(e->Row(), std::optional<std::size_t>(0));
    }
    // Built directly, a pool raises the plain argument exception; during a load the same mismatch
    // arrives as a TableLoadException with its row and field.
    EXPECT_THROW(cfg::RandomPool<int>({1.0f}, {}), lang::ArgumentException);
}

TEST_F(RandomPoolTest, DrawsInProportionToTheWeights) {
    Json row = ContentRows("tblconvert")[0];
    // The counts 1 and 2 serve as labels: they tell which of the two lists a draw returned.
    row["pool"] = Json::parse(R"({"weights":[1,3],"items":[[{"type":0,"id":1,"lv":0,"count":1}],
                                                           [{"type":0,"id":1,"lv":0,"count":2}]]})");
    Load("tblconvert", Json{row});
    // The first shipped convert row must have the key 1. The reference points into the loaded row,
    // so the table must not be reloaded while it is in use.
    const auto& pool = T().TblConvert().Get(1)->Pool;
    EXPECT_EQ(pool.sumArray, (std::vector<float>{1, 4}));
    // A fixed seed makes the draws repeat from run to run, so the bounds below cannot fail by
    // chance now and then.
    Korvo::detail::RandomSource::Seed(42);
    int second = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i)
        second += pool.Random().front().count == 2 ? 1 : 0;
    // With weights 1 and 3, about 2000 and 6000 of the 8000 draws are expected, a ratio of 3. The
    // lower bound of 2.6 still allows about 5780 draws of the second list.
    const double ratio = static_cast<double>(second) / (draws - second);
    EXPECT_GT(ratio, 2.6);
    EXPECT_LT(ratio, 3.4);
    // The ends of the drawn range pick the first and last list; a draw exactly on the
    // first sum still picks the first.
    EXPECT_EQ(Korvo::ArrayUtil::SmartSearch(pool.sumArray, 0.0f), 0);
    // A draw equal to the total must give the last index, 1, and not one past the end, or the pool
    // would read beyond its lists.
    EXPECT_EQ(Korvo::ArrayUtil::SmartSearch(pool.sumArray, 4.0f), 1);
    EXPECT_EQ(Korvo::ArrayUtil::SmartSearch(pool.sumArray, 1.0f), 0);
}

}  // namespace
