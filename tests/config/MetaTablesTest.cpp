// The meta tables: language rows with their underscored keys, currencies indexed by id
// and by kind, the tutorial shop offers by (level, wave, build count), gift codes indexed
// twice, and the cfg::tbl sign-in table.

#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

using MetaTables = ConfigTest;

TEST_F(MetaTables, LanguageRowsReadTheUnderscoredKeys) {
    // The outer braces make a list of one row, the inner ones the row object with its four keys.
    Load("tbllanguage", Json{{{"Id", "Card_Use"}, {"ZH_CN", "使用"}, {"ZH_HK", "使用"}, {"EN", "Use"}}});
    const auto row = T().TblLanguage().Get("Card_Use");
    EXPECT_EQ(row->ZHCN, "使用");
    EXPECT_EQ(row->EN, "Use");
    // The text uses the field names, so ZH_CN is printed as ZHCN although the JSON key has the
    // underscore.
    EXPECT_EQ(row->ToString(), "{ Id:Card_Use,ZHCN:使用,ZHHK:使用,EN:Use,}");
    EXPECT_EQ(T().TblLanguage().GetOrDefault("Card_Down"), nullptr);

    // These keys are spelled like the fields. Id still reads, so ZH_CN is the first key found
    // missing and the one reported.
    const auto e = LoadError([&] {
        Load("tbllanguage", Json{{{"Id", "Card_Use"}, {"ZHCN", "使用"}, {"ZHHK", "使用"}, {"EN", "Use"}}});
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "ZH_CN");
    EXPECT_EQ(T().TblLanguage().Get("Card_Use"), row);  // the loaded rows stay
}

TEST_F(MetaTables, CurrenciesByIdAndByKind) {
    Load("tblcurrency", ContentRows("tblcurrency"));
    const auto& t = T().TblCurrency();
    const auto adCoin = t.GetByType(cfg::E_Currency::AdCoin);
    ASSERT_NE(adCoin, nullptr);
    // Both indexes share one row object, which is why comparing the pointers is enough.
    EXPECT_EQ(adCoin, t.GetById(100));
    // No row has kind 9; the lookup answers null for it and does not throw.
    EXPECT_EQ(t.GetByType(static_cast<cfg::E_Currency>(9)), nullptr);
    EXPECT_EQ(t.GetByType(cfg::E_Currency::Coin)->Max, -1);  // no cap
    EXPECT_GT(t.GetByType(cfg::E_Currency::Power)->Max, 0);

    // Two currencies of one kind fail once every row was read.
    Json rows = ContentRows("tblcurrency");
    // Row 4 takes the kind of an earlier row. The error carries the index of the later of the two,
    // and its message prints the key by its member name, Coin, not as the number 1.
    rows[4]["type"] = 1;
    const auto e = LoadError([&] { Load("tblcurrency", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(e->Row(), std::optional<std::size_t>(4));
    EXPECT_EQ(e->Field(), "type");
    EXPECT_NE(std::string(e->what()).find("Key: Coin"), std::string::npos) << e->what();
}

// Builds one offer row. Only the three key parts and the first shop item vary, so a test can tell
// from ShopItemId0 which row a lookup returned.
Json Bounce(int level, int wave, int refresh, const std::string& first) {
    return Json{{"level", level},
                {"waveIndex", wave},
                {"refreshCount", refresh},
                {"shopItemId0", first},
                {"shopItemId1", "BS_B"},
                {"shopItemId2", "BS_C"},
                {"Pick0", 4},
                {"Pick1", 0},
                {"Pick2", 9}};
}

TEST_F(MetaTables, TutorialShopOffersByLevelWaveAndBuild) {
    Load("tblteachbounceconfig",
         Json{Bounce(1, 0, 0, "BS_1"), Bounce(3, 2, 0, "BS_3"), Bounce(3, 1, 0, "BS_X")});
    const auto& t = T().TblTeachBounceConfig();
    // Two rows share level 3 and differ in the wave only, so BS_3 comes back just when the wave
    // takes part in the key. The two misses below differ from the stored (3, 2, 0) by the build
    // count alone, and by level and wave changing places.
    const auto hit = t.Get(3, 2, 0);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->ShopItemId0, "BS_3");
    EXPECT_EQ(hit->Pick2, Korvo::E_Direction::RightDown);
    EXPECT_EQ(t.Get(3, 2, 1), nullptr);
    EXPECT_EQ(t.Get(2, 3, 0), nullptr);

    const auto e = LoadError([&] {
        Load("tblteachbounceconfig", Json{Bounce(3, 2, 0, "a"), Bounce(3, 2, 0, "b")});
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
    // The message prints the whole triple as the key, while the field lists the three JSON keys
    // that form it.
    EXPECT_EQ(e->Reason(), "An item with the same key has already been added. Key: (3, 2, 0)");
    EXPECT_EQ(e->Field(), "level,waveIndex,refreshCount");
}

// Builds a gift code row from the two values that are indexed; the rest is fixed. The rewards are
// an explicit empty list, which reads as a list without entries.
Json Code(const std::string& id, const std::string& hash) {
    return Json{{"id", id}, {"salt", "s"}, {"hash", hash}, {"takeType", 1}, {"rewards", Json::array()}};
}

TEST_F(MetaTables, GiftCodesAreIndexedByHashAndById) {
    Load("tbl_tblcdkeyconfig", Json{Code("CD_1", "ab"), Code("CD_2", "cd")});
    const auto& t = T().TblCdkeyConfig();
    EXPECT_EQ(t.GetByHash("ab")->Id, "CD_1");
    EXPECT_EQ(t.GetById("CD_2"), t.GetByHash("cd"));
    EXPECT_EQ(t.GetByHash("ab")->Salt, "s");
    // The hash is compared with its case, so "AB" does not find the row stored under "ab".
    EXPECT_EQ(t.GetByHash("AB"), nullptr);
    EXPECT_EQ(t.GetByHash("ab")->TakeType, cfg::E_TakeType::Once);
}

TEST_F(MetaTables, GiftCodesFailOnARepeatedHashOrId) {
    // The first pair of rows repeats the hash under two ids, the second repeats the id under two
    // hashes. Each index is thus tested without help from the other, and both report row 1, where
    // the repeat occurs.
    for (const Json& rows :
         {Json{Code("CD_1", "A"), Code("CD_2", "A")}, Json{Code("CD_1", "A"), Code("CD_1", "B")}}) {
        const auto e = LoadError([&] { Load("tbl_tblcdkeyconfig", rows); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
        EXPECT_EQ(e->Row(), std::optional<std::size_t>(1));
    }
    EXPECT_FALSE(T().TblCdkeyConfig().Inited());
}

TEST_F(MetaTables, SignInEntriesAndTutorialRows) {
    // The sign-in and tutorial checks need several tables, so the whole content set is loaded at
    // once.
    T().InitTables(ContentSet("01"));
    const auto& signIn = T().TblSignInConfig();
    // The type id comes from the dotted name including its namespace part, "tbl.SignInConfig".
    EXPECT_EQ(cfg::tbl::SignInConfig::__ID__, cfg::TypeIdOf("tbl.SignInConfig"));
    ASSERT_FALSE(signIn.Get("1")->Items.empty());
    // Get throws for an absent id in this table, where the gift code lookups above return null.
    EXPECT_THROW(signIn.Get("0"), lang::KeyNotFoundException);
    EXPECT_EQ(signIn.DataList().front()->ID, "1");

    // Tutorials polled from the start: the GameStart bit set and checked every frame.
    int polled = 0;
    for (const auto& teach : T().TblTeach().DataList())
        polled += cfg::HasAny(teach->ResetType, cfg::E_ScriptResetType::GameStart) &&
                  teach->CheckType == cfg::E_ScriptCheckType::Update;
    EXPECT_GE(polled, 1);
    EXPECT_EQ(T().TblTeach().GetByKey("Teach_FirstBattle")->Id, 1);
    // Joined, the two flags give 3, so between them they cover just the two lowest bits.
    EXPECT_EQ((cfg::E_ScriptResetType::GameStart | cfg::E_ScriptResetType::LevelStart),
              static_cast<cfg::E_ScriptResetType>(3));
}

}  // namespace
