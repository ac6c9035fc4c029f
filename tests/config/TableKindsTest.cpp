// The four table kinds, the root's registry and loading, and what a failed load leaves.

#include <gtest/gtest.h>

#include "config/TableKinds.h"
#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

// Builds a row with the columns a skill needs, where only the id varies, so a row made here can
// fail for no other reason than its key. In these cases a malformed row is written out by hand
// instead.
Json Skill(const std::string& id) {
    return Json{{"id", id},       {"name", "n"},  {"description", "d"}, {"targetTag", 0},
                {"skillId", "s"}, {"skillCd", 1}, {"initCd", 0},        {"skillDist", 0}};
}

// An aura row carries two keys of its own, the number id and the text key, and each can collide
// without the other. That lets a case choose which of the two index maps rejects it.
Json Aura(int id, const std::string& key) {
    return Json{{"id", id},           {"key", key},    {"allowRalate", 2}, {"allowTargetTag", 31},
                {"buff", "BF_AtkUp"}, {"resPath", "p"}};
}

using TableKinds = ConfigTest;

TEST_F(TableKinds, OneRowTableNeedsExactlyOneRow) {
    // Zero rows, two rows and a root that is no list get the same reason, so the size is checked
    // before a row is read: the empty objects in the second text are not reported for their
    // missing columns.
    for (const char* text : {"[]", "[{}, {}]", "5"}) {
        const auto e = LoadError([&] { T().InitTable("tblglobal", text); });
        ASSERT_TRUE(e) << text;
        EXPECT_EQ(e->Reason(), "table mode=one, but size != 1");
        EXPECT_EQ(std::string(e->what()), "table mode=one, but size != 1 (table \"tblglobal\")");
    }
    // One element passes the size check, so this failure comes from reading the row itself and has
    // a different reason.
    const auto notObject = LoadError([&] { T().InitTable("tblglobal", "[7]"); });
    ASSERT_TRUE(notObject);
    EXPECT_EQ(notObject->Reason(), "expected an object, found a number");
    EXPECT_FALSE(T().TblGlobal().Inited());
    // A one-row table has no empty result to give, so reading a column before a load raises. The
    // list and map tables answer with null or an empty list instead.
    EXPECT_THROW(T().TblGlobal().PlayerWallHp(), lang::InvalidOperationException);
}

TEST_F(TableKinds, EmptyArrayGivesAnEmptyLoadedTable) {
    // Inited tells a table loaded with no rows from one that was never loaded; both have an empty
    // DataList.
    Load("tblskill", Json::array());
    Load("tblunit", Json::array());
    EXPECT_TRUE(T().TblSkill().Inited());
    EXPECT_TRUE(T().TblSkill().DataList().empty());
    EXPECT_TRUE(T().TblUnit().Inited());
    EXPECT_EQ(T().TblUnit().GetByKey("U_Archer"), nullptr);
}

TEST_F(TableKinds, MapDuplicateFailsAtItsRowIndexedDuplicateAfterAllRows) {
    // Row 2 is malformed: the map table stops at the duplicate in row 1 before reaching it,
    // the indexed list reads every row first and so fails on row 2.
    const Json skills = {Skill("a"), Skill("a"), Json{{"id", 1}}};
    const auto map = LoadError([&] { Load("tblskill", skills); });
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Kind(), Kind::DuplicateKey);
    // Rows count from 0, and the later of the two equal rows is the one reported.
    EXPECT_EQ(map->Row(), std::optional<std::size_t>(1));
    EXPECT_EQ(map->Field(), "id");
    // A text key is quoted in the message, while a number key, as in the last case below, is not.
    EXPECT_NE(std::string(map->what()).find("Key: \"a\""), std::string::npos);

    const Json auras = {Aura(1, "x"), Aura(2, "x"), Json{{"id", 3}}};
    // Rows 0 and 1 already share the key "x", yet the error is a Serialization error for row 2:
    // the index maps are filled only after the last row has been read.
    const auto list = LoadError([&] { Load("tblaura", auras); });
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Kind(), Kind::Serialization);
    EXPECT_EQ(list->Row(), std::optional<std::size_t>(2));

    // Key map before id map: a row repeating both is reported for its key.
    const auto both = LoadError([&] { Load("tblaura", Json{Aura(1, "x"), Aura(1, "x")}); });
    ASSERT_TRUE(both);
    EXPECT_EQ(both->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(both->Field(), "key");
    const auto id = LoadError([&] { Load("tblaura", Json{Aura(1, "x"), Aura(1, "y")}); });
    ASSERT_TRUE(id);
    EXPECT_EQ(id->Field(), "id");
    EXPECT_EQ(id->Reason(), "An item with the same key has already been added. Key: 1");
}

TEST_F(TableKinds, GetRaisesGetOrDefaultReturnsEmpty) {
    Load("tblskill", Json{Skill("b"), Skill("a")});
    const auto& t = T().TblSkill();
    EXPECT_EQ(t.GetOrDefault("zz"), nullptr);
    // Get and the index operator raise for an unknown key, so their result needs no null check;
    // GetOrDefault leaves that check to the caller.
    EXPECT_THROW(t.Get("zz"), lang::KeyNotFoundException);
    EXPECT_THROW(t["zz"], lang::KeyNotFoundException);
    EXPECT_EQ(t.Get("a"), t.GetOrDefault("a"));
    EXPECT_EQ(t["a"]->Id, "a");
    // File order, not key order.
    ASSERT_EQ(t.DataList().size(), 2u);
    EXPECT_EQ(t.DataList()[0]->Id, "b");
    // The map also walks in file order: "b" was loaded first and comes first, though "a" sorts
    // before it.
    EXPECT_EQ(t.DataMap().begin()->first, "b");
}

TEST_F(TableKinds, SameObjectUntilReloadAndHeldRowsOutliveTheTable) {
    Load("tblaura", Json{Aura(1, "x"), Aura(2, "y")});
    const auto first = T().TblAura().GetByKey("y");
    // Both index maps and the list point to one row object, so these compare pointers, not
    // contents.
    EXPECT_EQ(first, T().TblAura().GetById(2));
    EXPECT_EQ(first, T().TblAura().DataList()[1]);
    // The same content loaded again still makes new row objects. A pointer kept across a reload
    // goes on showing the old row.
    Load("tblaura", Json{Aura(2, "y")});
    const auto second = T().TblAura().GetByKey("y");
    EXPECT_NE(first, second);
    T().TblAura().Clear();
    EXPECT_EQ(first->Key, "y");  // still valid: the caller holds it
    EXPECT_EQ(second->Id, 2);
}

TEST_F(TableKinds, ClearForgetsRowsAndIndexMaps) {
    // Braces around a single row make an array that holds the row, not a copy of the row, so this
    // is a table of one.
    Load("tblaura", Json{Aura(1, "x")});
    T().ClearTable("tblaura");
    EXPECT_FALSE(T().TblAura().Inited());
    EXPECT_TRUE(T().TblAura().DataList().empty());
    // Both index maps must be emptied along with the list, or a lookup would still hand out a row
    // the table no longer lists.
    EXPECT_EQ(T().TblAura().GetByKey("x"), nullptr);
    EXPECT_EQ(T().TblAura().GetById(1), nullptr);
    T().ClearTable("tblaura");  // twice is harmless
    // An unknown name is ignored here, just as InitTables ignores one.
    T().ClearTable("nosuchtable");
}

TEST_F(TableKinds, FailedLoadKeepsWhatTheTableHad) {
    Load("tblaura", Json{Aura(1, "x")});
    const auto before = T().TblAura().GetByKey("x");
    // The row with id 5 is valid by itself and fails only through its neighbour. Finding no id 5
    // afterwards shows that new rows replace the old ones only once the whole load has succeeded.
    EXPECT_TRUE(LoadError([&] { Load("tblaura", Json{Aura(5, "z"), Aura(6, "z")}); }));
    EXPECT_TRUE(T().TblAura().Inited());
    EXPECT_EQ(T().TblAura().GetByKey("x"), before);
    EXPECT_EQ(T().TblAura().GetById(5), nullptr);
    EXPECT_EQ(T().TblAura().DataList().size(), 1u);

    // The map table keeps to the same rule as the indexed list: the single old row stays, and "q"
    // is not found.
    Load("tblskill", Json{Skill("a")});
    EXPECT_TRUE(LoadError([&] { Load("tblskill", Json{Skill("q"), Skill("q")}); }));
    EXPECT_EQ(T().TblSkill().DataList().size(), 1u);
    EXPECT_EQ(T().TblSkill().GetOrDefault("q"), nullptr);
}

TEST_F(TableKinds, ObjectRootTakesMemberValuesInOrder) {
    // The member names sort the other way round, so "b" comes first only because the Json object
    // keeps the order in which its members were written. The names themselves are dropped.
    Load("tblskill", Json{{"second", Skill("b")}, {"first", Skill("a")}});
    ASSERT_EQ(T().TblSkill().DataList().size(), 2u);
    EXPECT_EQ(T().TblSkill().DataList()[0]->Id, "b");
    EXPECT_TRUE(LoadError([&] { Load("tblskill", Json(3)); }));
}

// The composite-key kind, with a row class of this test (the tables of that kind come later).
struct CardLevel {
    std::string Key;
    int32_t Lv{};
    float Charge{};
    // The store builds its rows from Json through this constructor. Required makes a missing
    // column a load error, so a row that exists has its three fields set.
    explicit CardLevel(const Json& json) {
        cfg::detail::ObjectReader r(json);
        Key = r.Required("key", cfg::detail::ReadString);
        Lv = r.Required("lv", cfg::detail::ReadInt);
        Charge = r.Required("charge", cfg::detail::ReadFloat);
    }
};

TEST_F(TableKinds, CompositeKeyTable) {
    // The member pointers name the parts of the key, and their order is the order of the arguments
    // to Get.
    cfg::detail::UnionListStore<CardLevel, &CardLevel::Key, &CardLevel::Lv> store("tblcards", "key,lv");
    // Neither part is unique alone: "a" occurs twice and so does level 1. Only the pair identifies
    // a row.
    store.Init(Json::parse(
        R"([{"key":"a","lv":1,"charge":1},{"key":"a","lv":2,"charge":2},{"key":"b","lv":1,"charge":3}])"));
    ASSERT_NE(store.Get("a", 2), nullptr);
    EXPECT_EQ(store.Get("a", 2)->Charge, 2.0f);
    EXPECT_EQ(store.Get("b", 1), store.DataList()[2]);
    // Both parts occur in the rows, but not together, so the lookup gives null.
    EXPECT_EQ(store.Get("b", 2), nullptr);
    // The charges differ, but only the key parts are compared, so the second row is a duplicate.
    const auto e = LoadError(
        [&] { store.Init(Json::parse(R"([{"key":"a","lv":1,"charge":1},{"key":"a","lv":1,"charge":2}])")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(e->Row(), std::optional<std::size_t>(1));
    EXPECT_EQ(e->Reason(), "An item with the same key has already been added. Key: (\"a\", 1)");
    EXPECT_EQ(store.DataList().size(), 3u);  // unchanged by the failed load
    store.Clear();
    EXPECT_EQ(store.Get("a", 1), nullptr);

    // The root's composite tables answer with an empty result until their rows exist.
    Load("tblbonusboardcardlv", Json::array());
    EXPECT_EQ(T().TblBonusBoardCardLv().Get("a", 1), nullptr);
    // This table has not been loaded at all in this case, and a lookup still gives null instead of
    // raising.
    EXPECT_EQ(T().TblTeachBounceConfig().Get(1, 2, 3), nullptr);
}

TEST_F(TableKinds, RegistryHoldsEveryTableInOrder) {
    const auto& registry = T().Registry();
    // The size and the positions below are fixed values: adding, removing or moving a table in the
    // registry means changing them here too.
    ASSERT_EQ(registry.size(), 50u);
    EXPECT_EQ(registry[0].first, "tblglobal");
    EXPECT_EQ(registry[7].first, "tbltrigger");
    EXPECT_EQ(registry[24].first, "tbl_tblsigninconfig");
    EXPECT_EQ(registry[48].first, "tblholediggameconfig");
    EXPECT_EQ(registry[49].first, "tblaward");
    // Find gives the address of the very table the accessor returns, so loading by name and
    // reading by accessor work on the same object.
    EXPECT_EQ(T().Find("tblunit"), &T().TblUnit());
    EXPECT_EQ(T().Find("TblUnit"), nullptr);  // names are case-sensitive
    // The id is taken from the full name with its "tbl." prefix, not from the class name alone.
    EXPECT_EQ(cfg::tbl::SignInConfig::__ID__, cfg::TypeIdOf("tbl.SignInConfig"));
}

TEST_F(TableKinds, InitTablesStopsAtTheFirstErrorAndIgnoresUnknownNames) {
    // The first text would be a syntax error if it were parsed, so an unknown name is skipped
    // before its text is looked at. The last text is a valid empty table, so it stays unloaded
    // only because the third one failed.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"unknown", "not even json"},
        {"tblskill", Json{Skill("a")}.dump()},
        {"tblvfx", "[{\"key\": 1}]"},
        {"tbltrigger", "[]"},
    };
    EXPECT_TRUE(LoadError([&] { T().InitTables(pairs); }));
    // Tables loaded before the error stay loaded; the sequence is not undone as a whole.
    EXPECT_TRUE(T().TblSkill().Inited());
    EXPECT_FALSE(T().TblVFX().Inited());
    EXPECT_FALSE(T().TblTrigger().Inited());

    const auto syntax = LoadError([&] { T().InitTable("tbltrigger", "[{"); });
    ASSERT_TRUE(syntax);
    EXPECT_EQ(syntax->Kind(), Kind::Syntax);
    EXPECT_EQ(syntax->Table(), "tbltrigger");
}

TEST_F(TableKinds, DeepNestingIsASyntaxErrorNamingTableAndRow) {
    // A value nested far beyond any row's shape, in the second row (brackets inside strings
    // do not count).
    const int depth = 100000;
    // Row 0 is an array here, because the dumped text has its own brackets, and so is no valid
    // skill row. The error still names row 1, so the depth is checked before rows are read into
    // records.
    const std::string text = "[" + Json{Skill("a")}.dump() +
                             ", {\"id\": \"[[[{{\", \"name\": " + std::string(depth, '[') +
                             std::string(depth, ']') + "}]";
    const auto deep = LoadError([&] { T().InitTable("tblskill", text); });
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Kind(), Kind::Syntax);
    EXPECT_EQ(deep->Table(), "tblskill");
    EXPECT_EQ(deep->Row(), std::optional<std::size_t>(1));
    EXPECT_NE(deep->Reason().find("nested deeper than"), std::string::npos) << deep->Reason();
    EXPECT_FALSE(T().TblSkill().Inited());

    // The limit itself is allowed.
    const std::string atLimit =
        std::string(cfg::detail::kMaxJsonDepth, '[') + std::string(cfg::detail::kMaxJsonDepth, ']');
    EXPECT_FALSE(cfg::detail::FindExcessNesting(atLimit, cfg::detail::kMaxJsonDepth));
    EXPECT_TRUE(cfg::detail::FindExcessNesting("[" + atLimit + "]", cfg::detail::kMaxJsonDepth));

    // The load checks the depth as it parses: a row nested to the limit is no nesting error
    // (it fails as a row of the wrong shape), one level more is, in the row it lies in.
    const std::string rowAtLimit = std::string(cfg::detail::kMaxJsonDepth - 1, '[') +
                                   std::string(cfg::detail::kMaxJsonDepth - 1, ']');
    // The table's own array is the first level, so a row of kMaxJsonDepth - 1 brackets brings the
    // text exactly to the limit.
    const auto shape = LoadError([&] { T().InitTable("tblskill", "[" + rowAtLimit + "]"); });
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Reason().find("nested deeper than"), std::string::npos) << shape->Reason();
    const auto over = LoadError([&] { T().InitTable("tblskill", "[{}, " + ("[" + rowAtLimit + "]") + "]"); });
    ASSERT_TRUE(over);
    EXPECT_EQ(over->Row(), std::optional<std::size_t>(1));
    EXPECT_NE(over->Reason().find("nested deeper than"), std::string::npos) << over->Reason();
}

}  // namespace
