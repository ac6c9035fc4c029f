// The shop, box and task tables: optional references of the in-battle shop, the
// cfg::tbl tables under their "tbl_" names, reward lists, enumeration values without
// a member, and the activity tables' keys spelled with their exact case.

#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using Kind = cfg::TableLoadException::ErrorKind;
using namespace cfgtest;

namespace {

using ShopTaskTables = ConfigTest;

TEST_F(ShopTaskTables, InnerShopOffersReferToCardsOrGates) {
    Load("tblinnershop", ContentRows("tblinnershop"));
    Load("tblgearcard", ContentRows("tblgearcard"));
    const auto gate = T().TblInnerShop().GetByKey("IS_Gate_Burn");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->Type, cfg::E_InnerShopItemType::Gate);
    // A gate offer carries no card key, so its card reference is null even with the card table
    // loaded.
    EXPECT_FALSE(gate->GearCardConfig.has_value());
    EXPECT_EQ(gate->GearCardConfig_Ref(), nullptr);
    EXPECT_EQ(gate->GateConfig_Ref(), nullptr);  // the gate table is not loaded yet
    Load("tblgate", ContentRows("tblgate"));
    // The same call returned null a moment ago. A failed lookup is not remembered, so loading the
    // gate table is enough for this row to find its gate.
    ASSERT_NE(gate->GateConfig_Ref(), nullptr);
    EXPECT_EQ(gate->GateConfig_Ref()->Key, "GT_Burn");
    // Offer 1 is a card offer and resolves through the other reference.
    EXPECT_EQ(T().TblInnerShop().GetById(1)->GearCardConfig_Ref()->Key, "C_Archer");
    EXPECT_EQ(T().TblInnerShop().GetByKey("IS_Missing"), nullptr);
}

TEST_F(ShopTaskTables, NamespacedTablesLoadUnderTheirRegistryNames) {
    // InitTable is given the text of the file, and the name has to include the "tbl_" prefix.
    T().InitTable("tbl_tblshopdailyconfig", ReadFile(AssetPath("Config/Tables/01/tbl_tblshopdailyconfig")));
    cfg::tbl::TblShopDailyConfig& daily = T().TblShopDailyConfig();
    // Find and the typed accessor lead to one table object. The name without the prefix is unknown
    // to the registry and gives null.
    EXPECT_EQ(T().Find("tbl_tblshopdailyconfig"), &daily);
    EXPECT_EQ(T().Find("tblshopdailyconfig"), nullptr);
    // The type id is made from the dotted name "tbl.ShopDailyConfig", not from the registry name
    // with its underscore.
    EXPECT_EQ(cfg::tbl::ShopDailyConfig::__ID__, cfg::TypeIdOf("tbl.ShopDailyConfig"));
    EXPECT_EQ(daily.DataList()[0]->GetTypeId(), cfg::tbl::ShopDailyConfig::__ID__);

    // A row outside the first list is still found by its id, and the chain leads back.
    const auto later = daily.GetOrDefault("Daily_4");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->FirstShow, 0);
    // NextShop holds the id of another row in this table; following it from Daily_4 arrives at
    // Daily_1.
    EXPECT_EQ(daily.Get(later->NextShop)->Id, "Daily_1");
    const auto cards = daily.Get("Daily_2");
    EXPECT_EQ(cards->ResType, cfg::E_ResType::BoardCard);
    ASSERT_EQ(cards->GearRares.size(), 3u);
    EXPECT_EQ(cards->GearRares[2].Quality, cfg::E_Rare::Rpic);
    EXPECT_EQ(cards->DependCurrencyType, cfg::E_Currency::Diamond);
}

TEST_F(ShopTaskTables, RewardListsBecomeRewardEntries) {
    Json rows = ContentRows("tbl_tblchapterbox");
    // Row 0 gets an empty list and row 1 a list with one entry, so both sizes are read in a single
    // load.
    rows[0]["rewards"] = Json::array();
    rows[1]["rewards"] = {{{"type", 2}, {"id", 4}, {"lv", 3}, {"count", 1}}};
    Load("tbl_tblchapterbox", rows);
    const auto& t = T().TblChapterBox();
    EXPECT_TRUE(t.Get(1)->Rewards.empty());
    ASSERT_EQ(t.Get(2)->Rewards.size(), 1u);
    // A reference into the loaded row, which the table keeps alive.
    const ResSave& entry = t.Get(2)->Rewards[0];
    EXPECT_EQ(entry.type, cfg::E_ResType::BoardCard);
    EXPECT_EQ(entry.lv, 3);
    // The JSON entry has no guid; the field is filled with -1.
    EXPECT_EQ(entry.guid, -1);
    EXPECT_EQ(t.Get(2)->Condition, cfg::E_ChapterBoxCondition::HalfHP);

    // The field path starts at the record, so it names entry 0 of the list but not row 1, in which
    // that entry lies.
    rows[1]["rewards"][0].erase("count");
    const auto e = LoadError([&] { Load("tbl_tblchapterbox", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Table(), "tbl_tblchapterbox");
    EXPECT_EQ(e->Field(), "rewards[0].count");
}

TEST_F(ShopTaskTables, EnumerationValuesWithoutMemberAreKept) {
    Json rows = ContentRows("tbl_tblshopgoldconfig");
    // 100 belongs to a member, AdCoin, while 50 belongs to none. Both load, and the difference
    // shows only in the printed text: a name for the first, the number for the second.
    rows[0]["DependCurrencyType"] = 100;
    rows[1]["DependCurrencyType"] = 50;
    Load("tbl_tblshopgoldconfig", rows);
    // The ids are taken from the rows themselves, so the test does not depend on how the content
    // names them.
    const auto ad = T().TblShopGoldConfig().Get(rows[0]["id"].get<std::string>());
    const auto odd = T().TblShopGoldConfig().Get(rows[1]["id"].get<std::string>());
    EXPECT_EQ(ad->DependCurrencyType, cfg::E_Currency::AdCoin);
    EXPECT_EQ(static_cast<int32_t>(odd->DependCurrencyType), 50);
    EXPECT_NE(ad->ToString().find(",DependCurrencyType:AdCoin,"), std::string::npos) << ad->ToString();
    // The commas on both sides make the match cover the whole value, so 500 would not pass for 50.
    EXPECT_NE(odd->ToString().find(",DependCurrencyType:50,"), std::string::npos);
}

// The daily and the carnival activity tables spell their keys differently; each reads
// only its own spelling.
TEST_F(ShopTaskTables, ActivityKeysAreMatchedWithTheirCase) {
    // Each wrong spelling differs from the key in the case of its first letter alone. "number" is
    // right in the first table and wrong in the second, so one shared spelling could not serve
    // both.
    const struct {
        const char* table;
        const char* key;
        const char* wrong;
    } cases[] = {
        {"tblactivitytaskconfig", "ItemId", "itemId"},
        {"tblactivitytaskconfig", "number", "Number"},
        {"tblactivitytaskconfig", "rewardsList", "RewardsList"},
        {"tbl_tblcarnivalactivitytaskconfig", "ItemId", "itemId"},
        {"tbl_tblcarnivalactivitytaskconfig", "Number", "number"},
        {"tbl_tblcarnivalactivitytaskconfig", "SuperReward", "superReward"},
        {"tbl_tblcarnivalactivitytaskconfig", "RewardsList", "rewardsList"},
    };
    for (const auto& c : cases) {
        Json rows = ContentRows(c.table);
        // The untouched rows have to load first; after that, a failure can only come from the
        // renamed key.
        Load(c.table, rows);
        EXPECT_TRUE(T().Find(c.table)->Inited()) << c.table;
        // The value is copied before its key is erased and stays in the row under the wrong
        // spelling, so a reader that ignored case would accept the row and fail this test.
        rows[1][c.wrong] = rows[1][c.key];
        rows[1].erase(c.key);
        const auto e = LoadError([&] { Load(c.table, rows); });
        ASSERT_TRUE(e) << c.table << " " << c.key;
        EXPECT_EQ(e->Row(), std::optional<std::size_t>(1));
        EXPECT_EQ(e->Field(), c.key);
    }
    Load("tbl_tblcarnivalactivitytaskconfig", ContentRows("tbl_tblcarnivalactivitytaskconfig"));
    const auto super = T().TblCarnivalActivityTaskConfig().Get("CA_100");
    EXPECT_TRUE(super->SuperReward);
    EXPECT_EQ(super->RewardsList[0].type, cfg::E_ResType::BoardCard);
}

TEST_F(ShopTaskTables, TasksKeepFileOrderAndMayHaveNoRewards) {
    Json rows = ContentRows("tbldailytaskconfig");
    rows[0]["rewardsList"] = Json::array();
    // The swap moves the row with the emptied rewards to index 2 and changes which row comes
    // first. The list and the map both have to follow this new order, which is why the first map
    // entry is compared with list[0].
    std::swap(rows[0], rows[2]);
    Load("tbldailytaskconfig", rows);
    const auto& list = T().TblDailyTaskConfig().DataList();
    ASSERT_EQ(list.size(), rows.size());
    EXPECT_EQ(list[0]->Id, rows[0]["id"].get<std::string>());
    EXPECT_TRUE(list[2]->RewardsList.empty());
    EXPECT_EQ(T().TblDailyTaskConfig().DataMap().begin()->first, list[0]->Id);
    // Lookup by id does not depend on where the swap put the row.
    EXPECT_EQ(T().TblDailyTaskConfig().Get("DT_Ad")->CompleteConditions, cfg::E_AllTaskType::WatchAd);

    // Row 3 takes the id of row 1, and the error names the later one.
    rows[3]["id"] = rows[1]["id"];
    const auto e = LoadError([&] { Load("tbldailytaskconfig", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), Kind::DuplicateKey);
    EXPECT_EQ(e->Row(), std::optional<std::size_t>(3));
}

}  // namespace
