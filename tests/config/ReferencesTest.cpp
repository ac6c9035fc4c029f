// Lazily resolved references: single ones retried until found, lists cached once
// with holes, optional ones without a value never looked up, and rings freed.

#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using cfg::Json;
using namespace cfgtest;

namespace {

using References = ConfigTest;

Json Buff(int id, const std::string& key) {
    Json b = ContentRows("tblbuff")[2];
    b["id"] = id;
    b["key"] = key;
    return b;
}

TEST_F(References, SingleReferenceIsRetriedUntilItsRowExists) {
    Json aura = ContentRows("tblaura")[0];
    aura["buff"] = "BF_Later";
    Load("tblaura", Json{aura});
    const auto row = T().TblAura().GetById(1);
    EXPECT_EQ(row->Buff_Ref(), nullptr);  // target table not loaded yet
    Load("tblbuff", Json{Buff(1, "BF_Other")});
    EXPECT_EQ(row->Buff_Ref(), nullptr);
    Load("tblbuff", Json{Buff(7, "BF_Later")});
    const auto found = row->Buff_Ref();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Id, 7);
    // Once found it is kept: a reload of the target does not change it.
    Load("tblbuff", Json{Buff(8, "BF_Later")});
    EXPECT_EQ(row->Buff_Ref(), found);
}

TEST_F(References, ListIsBuiltOnceWithHoles) {
    Json unit = ContentRow("tblunit", "U_Archer");
    unit["emitters"] = {"EG_Archer", "EG_Missing", "EG_Cannon"};
    Load("tblunit", Json{unit});
    Load("tblemittergroup", ContentRows("tblemittergroup"));
    const auto row = T().TblUnit().GetById(1);
    const auto& refs = row->Emitters_Ref();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0]->Key, "EG_Archer");
    EXPECT_EQ(refs[1], nullptr);
    EXPECT_EQ(refs[2]->Key, "EG_Cannon");
    // Even once the missing row exists, the list stays as first built.
    Json more = ContentRows("tblemittergroup");
    more[0]["key"] = "EG_Missing";
    Load("tblemittergroup", more);
    EXPECT_EQ(&row->Emitters_Ref(), &refs);
    EXPECT_EQ(row->Emitters_Ref()[1], nullptr);
}

TEST_F(References, OptionalReferenceWithoutValueMakesNoLookup) {
    // A unit whose key is the empty text: a lookup of an empty key would find it.
    Json unit = ContentRow("tblunit", "U_Archer");
    unit["key"] = "";
    Load("tblunit", Json{unit});
    Json gear = ContentRows("tblgear")[0];
    gear["unit"] = nullptr;
    gear["upgrade"] = "G_Nowhere";
    Load("tblgear", Json{gear});
    const auto row = T().TblGear().GetById(1);
    EXPECT_EQ(row->Unit_Ref(), nullptr);
    EXPECT_EQ(row->Upgrade_Ref(), nullptr);
    EXPECT_EQ(row->Bullet_Ref(), nullptr);
}

TEST_F(References, ValueRecordsCarryTheirOwnCache) {
    Load("tblemittergroup", ContentRows("tblemittergroup"));
    Load("tblbullet", ContentRows("tblbullet"));
    const auto group = T().TblEmitterGroup().GetByKey("EG_OgreSlam");
    ASSERT_EQ(group->Emitters.size(), 2u);
    EXPECT_EQ(group->Emitters[0].Bullet_Ref()->Key, "BL_Slam");
    const cfg::EmitterParam copy = group->Emitters[1];
    EXPECT_EQ(copy.Bullet_Ref(), group->Emitters[1].Bullet_Ref());
}

TEST_F(References, RowsReferringToEachOtherInARingAreFreedOnReset) {
    // Each gear upgrades to the other; resolving both makes a ring of shared rows, which
    // Reset (and the root's destructor) breaks. The leak checker of the sanitizer build watches this.
    Json a = ContentRows("tblgear")[0];
    Json b = ContentRows("tblgear")[1];
    a["upgrade"] = b["key"];
    b["upgrade"] = a["key"];
    Load("tblgear", Json{a, b});
    std::weak_ptr<const cfg::GearConfig> weakA = T().TblGear().GetById(1);
    ASSERT_NE(weakA.lock()->Upgrade_Ref()->Upgrade_Ref(), nullptr);
    Load("tblgear", Json{a, b});  // the ring of the first load is no longer in the table
    std::weak_ptr<const cfg::GearConfig> weakA2 = T().TblGear().GetById(1);
    ASSERT_NE(weakA2.lock()->Upgrade_Ref()->Upgrade_Ref(), nullptr);
    EXPECT_FALSE(weakA.expired());
    T().Reset();
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakA2.expired());
}

TEST_F(References, CheckReferencesNamesTableRowAndField) {
    Json unit = ContentRow("tblunit", "U_Archer");
    unit["emitters"] = {"EG_Archer", "EG_Missing"};
    Load("tblunit", Json{unit});
    Load("tblemittergroup", ContentRows("tblemittergroup"));
    Load("tblbullet", ContentRows("tblbullet"));
    Load("tbltrigger", ContentRows("tbltrigger"));
    const auto problems = T().CheckReferences();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0],
              "table \"tblunit\", row 0, field \"emitters[1]\": no row \"EG_Missing\" in TblEmitterGroup");
}

}  // namespace
