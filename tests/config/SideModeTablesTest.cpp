// The side-mode tables: board card levels by (key, level), the one-row hole-digging
// settings, boards and choices with their optional parts, the card level-up costs keyed
// by rarity, and the direction and relation fields that are the core library's types.

#include <gtest/gtest.h>

#include <type_traits>

#include "config/gen/Tables.h"
#include "library/Direction.h"
#include "library/PlayerConfig.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

using SideModeTables = ConfigTest;

// The types must be the very same, not just equal in their values, so that game code can use the
// fields without a cast.
static_assert(std::is_same_v<cfg::E_Direction, Korvo::E_Direction>);
static_assert(std::is_same_v<cfg::E_Relation, Korvo::E_Relation>);
// Checks the declared types of the record fields too, not only the names in cfg.
static_assert(std::is_same_v<decltype(cfg::BonusBoardConfig::Notch), Korvo::E_Direction>);
static_assert(std::is_same_v<decltype(cfg::AuraConfig::AllowRalate), Korvo::E_Relation>);

// Builds one card level. floatVal is ten times the level, so a row can be recognised by its value:
// level 3 holds 30. Json::array states that the single property is an entry in a list.
Json CardLevel(const std::string& key, int lv) {
    return Json{{"key", key},
                {"lv", lv},
                {"charge", 1.5},
                {"bulletProperty", Json::array({{{"id", 4}, {"floatVal", 10 * lv}}})}};
}

TEST_F(SideModeTables, BoardCardLevelsAreFoundByKeyAndLevel) {
    Load("tblbonusboardcardlv",
         Json{CardLevel("BB_A", 1), CardLevel("BB_A", 2), CardLevel("BB_A", 3), CardLevel("BB_B", 1)});
    const auto& table = T().TblBonusBoardCardLv();
    const auto row = table.Get("BB_A", 3);
    ASSERT_NE(row, nullptr);
    // The pair lookup returns the object that the list holds at index 2, not a copy of it.
    EXPECT_EQ(row, table.DataList()[2]);
    EXPECT_EQ(row->BulletProperty[0].FloatVal, 30.0f);
    // One miss has a known key with an unknown level, the other an unknown key with a known level,
    // so neither half of the pair is enough.
    EXPECT_EQ(table.Get("BB_A", 4), nullptr);
    EXPECT_EQ(table.Get("BB_C", 1), nullptr);
    // Whole floats are printed without a decimal part, 30 and not 30.0.
    EXPECT_EQ(row->ToString(), "{ key:BB_A,lv:3,charge:1.5,bulletProperty:[{ id:4,floatVal:30,}],}");

    // Every row is read before the pairs are mapped: a malformed later row is what fails,
    // and with well-formed rows the repeated pair fails at the row that repeats it.
    const auto malformed = LoadError([&] {
        // Row 1 already repeats (BB_A, 1), yet row 2 is reported, because it cannot even be read.
        Load("tblbonusboardcardlv", Json{CardLevel("BB_A", 1), CardLevel("BB_A", 1), Json{{"key", "x"}}});
    });
    ASSERT_TRUE(malformed);
    EXPECT_EQ(malformed->Kind(), Kind::Serialization);
    EXPECT_EQ(malformed->Row(), std::optional<std::size_t>(2));
    const auto repeated = LoadError([&] {
        Load("tblbonusboardcardlv", Json{CardLevel("BB_A", 1), CardLevel("BB_A", 1)});
    });
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(repeated->Row(), std::optional<std::size_t>(1));
    EXPECT_EQ(table.Get("BB_A", 3), row);  // the failed loads left the table as it was
}

TEST_F(SideModeTables, HoleDigSettingsHoldExactlyOneRow) {
    const Json settings = ContentRows("tblholediggameconfig");
    // Before a load there is no row to read from, and the accessor throws instead of returning a
    // default.
    EXPECT_THROW(T().TblHoleDigGameConfig().BallCount(), lang::InvalidOperationException);
    // No row and two rows are equally wrong for a one-row table, and both give the same reason.
    for (const Json& rows : {Json::array(), Json{settings[0], settings[0]}}) {
        const auto e = LoadError([&] { Load("tblholediggameconfig", rows); });
        ASSERT_TRUE(e) << rows.size();
        EXPECT_EQ(e->Kind(), Kind::Serialization);
        EXPECT_EQ(e->Reason(), "table mode=one, but size != 1");
    }
    Json row = settings[0];
    row["ballCount"] = 3;
    // Two plain strings in braces become a JSON list, since they are not key and value pairs.
    row["ThreeChoose"] = {"CH_A", "CH_B"};
    Load("tblholediggameconfig", Json{row});
    const auto& t = T().TblHoleDigGameConfig();
    EXPECT_EQ(t.BallCount(), 3);
    EXPECT_EQ(t.ThreeChoose(), (std::vector<std::string>{"CH_A", "CH_B"}));
    EXPECT_EQ(&t.ThreeChoose(), &t.Data()->ThreeChoose);  // the row's own list, not a copy
    // Keys are matched with their case: "BallCount" is not "ballCount".
    row.erase("ballCount");
    // The value is still there under the wrong spelling, so only the case of the first letter
    // makes this load fail.
    row["BallCount"] = 3;
    const auto e = LoadError([&] { Load("tblholediggameconfig", Json{row}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "ballCount");
}

TEST_F(SideModeTables, BoardWithoutBulletAndItsDirection) {
    Json board = ContentRows("tblbonusboard")[0];
    board["bullet"] = nullptr;
    board["notch"] = 5;
    // Copied after the bullet and notch were set. Its id and key then have to change, because
    // boards are indexed by both and a repeat would fail the load.
    Json unnamed = board;
    unnamed["id"] = 99;
    unnamed["key"] = "BB_Unnamed";
    unnamed["notch"] = 3;  // no E_Direction member has 3: kept as the number
    // The first board has a null bullet and this one has no such key; both forms are accepted in
    // one load.
    unnamed.erase("bullet");
    Load("tblbonusboard", Json{board, unnamed});
    // The emitter groups are loaded on purpose: the null reference below then comes from the
    // missing key and not from a missing table.
    Load("tblemittergroup", ContentRows("tblemittergroup"));
    const auto row = T().TblBonusBoard().GetById(board["id"].get<int>());
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->Bullet.has_value());
    EXPECT_EQ(row->Bullet_Ref(), nullptr);
    EXPECT_EQ(row->Notch, Korvo::E_Direction::RightUp);
    EXPECT_NE(row->ToString().find(",notch:RightUp,cd:"), std::string::npos) << row->ToString();
    // A field without a value prints nothing between its colon and the next comma.
    EXPECT_NE(row->ToString().find(",bullet:,cost:"), std::string::npos);
    const auto other = T().TblBonusBoard().GetByKey("BB_Unnamed");
    EXPECT_EQ(static_cast<int32_t>(other->Notch), 3);
    EXPECT_NE(other->ToString().find(",notch:3,"), std::string::npos);
    // RightUp is a combined value, 5, and it shares a bit with Up.
    EXPECT_TRUE(cfg::HasAny(row->Notch, Korvo::E_Direction::Up));

    // With a key, the emitter group resolves; the shop's board reference likewise.
    Load("tblbonusboard", ContentRows("tblbonusboard"));
    EXPECT_EQ(T().TblBonusBoard().GetByKey("BB_Arrow")->Bullet_Ref()->Key, "EG_Archer");
    Load("tblbonusboardshop", ContentRows("tblbonusboardshop"));
    // The reference leads to the same row object that the board table returns, so the pointers are
    // equal.
    EXPECT_EQ(T().TblBonusBoardShop().Get("BS_Cannon_1")->Board_Ref(),
              T().TblBonusBoard().GetByKey("BB_Cannon"));
}

TEST_F(SideModeTables, ChoicesWithAndWithoutBoardProperties) {
    Json choose = ContentRows("tblbonuschoose")[0];
    choose["key"] = "CH_Plain";
    choose["boardProperties"] = Json::array();
    // Copied once the list is empty, so the two choices differ only in what is set below.
    Json boards = choose;
    boards["key"] = "CH_Boards";
    boards["property"] = 0;
    boards["board"] = "BB_Speed";
    // A list of two objects; the numbers 12 and 4 are read as Flight_Speed and Double_Shot.
    boards["boardProperties"] = {{{"property", 12}, {"value", 1.5}}, {{"property", 4}, {"value", 1}}};
    Load("tblbonuschoose", Json{choose, boards});
    EXPECT_TRUE(T().TblBonusChoose().Get("CH_Plain")->BoardProperties.empty());
    const auto& props = T().TblBonusChoose()["CH_Boards"]->BoardProperties;
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].Property, cfg::E_BonusBoardProperty::Flight_Speed);
    EXPECT_EQ(props[1].ToString(), "{ property:Double_Shot,value:1,}");
    // Zero is a real member here, None, and not a sign that the field is absent.
    EXPECT_EQ(T().TblBonusChoose().Get("CH_Boards")->Property, cfg::E_BonusChooseProperty::None);
    EXPECT_THROW(T().TblBonusChoose().Get("CH_Missing"), lang::KeyNotFoundException);

    // Only the second entry loses its value, so the path has to carry index 1.
    boards["boardProperties"][1].erase("value");
    const auto e = LoadError([&] { Load("tblbonuschoose", Json{boards}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "boardProperties[1].value");
}

TEST_F(SideModeTables, CardLevelUpCostsAreKeyedByRarity) {
    Load("tblcardlevelup", ContentRows("tblcardlevelup"));
    const auto& t = T().TblCardLevelUp();
    // The rarity itself is the key, so the lookup takes the enumeration value and not a number.
    const auto legend = t.Get(cfg::E_Rare::Legend);
    EXPECT_EQ(legend->Id, cfg::E_Rare::Legend);
    EXPECT_EQ(legend->CardCostNum.size(), 9u);
    // No row has rarity 7. GetOrDefault answers null for it, while Get throws.
    EXPECT_EQ(t.GetOrDefault(static_cast<cfg::E_Rare>(7)), nullptr);
    EXPECT_THROW(t.Get(static_cast<cfg::E_Rare>(7)), lang::KeyNotFoundException);

    Json rows = ContentRows("tblcardlevelup");
    // Row 2 now repeats the rarity of an earlier row. The message gives the key by its member
    // name, Rare, not as the number 1.
    rows[2]["id"] = 1;
    const auto e = LoadError([&] { Load("tblcardlevelup", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(e->Row(), std::optional<std::size_t>(2));
    EXPECT_NE(std::string(e->what()).find("Key: Rare"), std::string::npos) << e->what();
}

TEST_F(SideModeTables, DragonSegmentsReadTheirUpperCaseKeys) {
    Load("tblfightdragonconfig", Json{Json{{"id", 0}, {"index", 2}, {"HP", 75.5}, {"Coin", 6}}});
    // Id 0 is an ordinary key: the row is found under it, and null stays reserved for ids without
    // a row, such as 1 below.
    const auto segment = T().TblFightDragonConfig().GetOrDefault(0);
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->HP, 75.5f);
    EXPECT_EQ(segment->ToString(), "{ id:0,index:2,HP:75.5,Coin:6,}");
    EXPECT_EQ(T().TblFightDragonConfig().GetOrDefault(1), nullptr);
    const auto e = LoadError([&] {
        // Only HP is spelled in lower case. The other keys are right, so HP is the one found
        // missing.
        Load("tblfightdragonconfig", Json{Json{{"id", 0}, {"index", 2}, {"hp", 75.5}, {"Coin", 6}}});
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "HP");
}

}  // namespace
