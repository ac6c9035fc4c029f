// The one-row global constants table: every key required, accessors, mapped fields.

#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using namespace cfgtest;

namespace {

using GlobalTable = ConfigTest;

// The row is patched before loading, so the checks on Ads_AddCount, unitScaleMap and startRes hold
// whatever the content says. The checks from WoGuaCenter on read content values as they stand, so
// a change of those values in the content has to be followed here.
TEST_F(GlobalTable, AccessorsReadTheRow) {
    Json rows = ContentRows("tblglobal");
    rows[0]["Ads_AddCount"] = 3;
    rows[0]["unitScaleMap"] = Json::parse("[[1, 1.0], [2, 1.2]]");
    rows[0]["startRes"] = Json::parse(R"([{"type":0,"id":1,"lv":0,"count":200}])");
    Load("tblglobal", rows);
    const auto& g = T().TblGlobal();
    ASSERT_TRUE(g.Inited());
    EXPECT_EQ(g.Data()->GetTypeId(), -958250779);
    EXPECT_EQ(g.AdsAddCount(), 3);
    EXPECT_EQ(g.UnitScaleMap().Count(), 2);
    ASSERT_EQ(g.StartRes().size(), 1u);
    // The JSON entry gives type, id, lv and count; the last value, -1, has no key in the row.
    EXPECT_EQ(g.StartRes()[0], ResSave(cfg::E_ResType::Currency, 1, 0, 200, -1));
    EXPECT_EQ(&g.StartRes(), &g.StartRes());  // the same object on every call
    EXPECT_EQ(g.WoGuaCenter(), (cfg::Vector2{0, 5}));
    EXPECT_EQ(g.GearShopItem()[cfg::E_Rare::Legend].Price, 800);
    EXPECT_EQ(g.GearShopItem()[cfg::E_Rare::Rare].CountRange.Y, 3);
    EXPECT_EQ(g.RewardWallRefreshTime(), (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(g.BonusBaseAfraidLineCount(), 6);
}

TEST_F(GlobalTable, EveryKeyIsRequired) {
    const Json full = ContentRows("tblglobal")[0];
    // A key added to or dropped from the content row shows up here first.
    ASSERT_EQ(full.size(), 117u);
    for (const auto& [key, value] : full.items()) {
        // The key is erased from a fresh copy, so the iteration over full stays valid and exactly
        // one key is missing per load.
        Json row = full;
        row.erase(key);
        const auto e = LoadError([&] { Load("tblglobal", Json{row}); });
        ASSERT_TRUE(e) << key;
        EXPECT_EQ(e->Field(), key);
        EXPECT_EQ(e->Reason(), "missing required key");
        EXPECT_EQ(e->Table(), "tblglobal");
    }
    // The field name is not the JSON key.
    Json renamed = full;
    renamed.erase("Ads_AddCount");
    renamed["AdsAddCount"] = 3;
    const auto e = LoadError([&] { Load("tblglobal", Json{renamed}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Field(), "Ads_AddCount");
    // Each load in this test failed, so the table was never filled.
    EXPECT_FALSE(T().TblGlobal().Inited());
}

TEST_F(GlobalTable, RepeatedRarityFails) {
    Json rows = ContentRows("tblglobal");
    // The second pair takes rarity 0, which the first pair already has; the error therefore points
    // at pair index 1.
    rows[0]["GearShopItem"][1][0] = 0;
    const auto e = LoadError([&] { Load("tblglobal", rows); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Kind(), cfg::TableLoadException::ErrorKind::DuplicateKey);
    EXPECT_EQ(e->Field(), "GearShopItem[1]");
}

}  // namespace
