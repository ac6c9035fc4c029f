/*
 * Checks how property rows become calculated values, first on a bare component and then on a real
 * unit's health. Rows are loaded into the table, PropertyUtil builds default entries from them,
 * and the probe takes those entries and is read by property type. The defaults, calculators and
 * snapshot pool are reached through static functions, so the fixture resets PropertyUtil before
 * and after each test. Changes address an entry by its row id, while reads address a type that may
 * combine several rows.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/PropertyCmpt.h"
#include "game/battle/PropertyUtil.h"
#include "lang/Exceptions.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using cfg::E_PropertyType;

// The component names its owner as template argument; here it is its own owner, so properties can
// be tested without a unit.
struct Probe : PropertyCmpt<Probe> {};

// The id is also the entry's index, so a table lists its rows as 0, 1, 2 and so on. The three
// flags tell a type's rate, numerator and denominator rows from its plain value; a max of -1 means
// no upper bound.
cfg::Json Row(int id, int type, float base, float min, float max, bool percent = false, bool num = false,
              bool den = false) {
    return cfg::Json{{"key", "P" + std::to_string(id)},
                     {"id", id},
                     {"type", type},
                     {"baseValue", base},
                     {"min", min},
                     {"max", max},
                     {"percent", percent},
                     {"isInt", false},
                     {"numerator", num},
                     {"denominator", den},
                     {"icon", ""}};
}

class Properties : public cfgtest::ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // The defaults are built once and then kept, so without this reset a test would calculate
        // with the rows of an earlier one.
        PropertyUtil::ResetForTests();
    }
    void TearDown() override {
        PropertyUtil::ResetForTests();
        ConfigTest::TearDown();
    }
    // Loads rows, builds the defaults and a probe with them.
    void Use(const cfg::Json& rows) {
        Load("tblproperty", rows);
        // The rows must be loaded first, as the defaults are built from them, and the probe can
        // only take its entries once they exist.
        PropertyUtil::RefreshAllDefaultEntries();
        probe.Init(&probe);
        probe.InitPropertyEntry(PropertyUtil::DefaultUnitEntries());
    }
    Probe probe;
};

TEST_F(Properties, EachTypeTakesTheCalculatorOfItsRows) {
    // HP_MAX: value 10 and rate 150; MOV_SPE: rate 150 alone; Attack: value alone;
    // ATK_SPE: numerator 3 over denominator 2; Range: no row.
    Use(cfg::Json::array({Row(0, 1, 10, 0, -1), Row(1, 1, 150, 0, -1, true), Row(2, 3, 150, 0, -1, true),
                          Row(3, 4, 7, 0, -1), Row(4, 7, 3, 0, -1, false, true),
                          Row(5, 7, 2, 0, -1, false, false, true)}));
    // Value times rate gives 10 * 150 % = 15; a rate alone reads as 150 / 100 = 1.5; numerator
    // over denominator gives 3 / 2 = 1.5; a type without rows reads 0.
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::HP_MAX), 15.0F);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::MOV_SPE), 1.5F);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Attack), 7.0F);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::ATK_SPE), 1.5F);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Range), 0.0F);
    // A change marks its type dirty: the next read sees it.
    probe.ChangeExtraProperty(1, 50, true);
    // The extra 50 adds to the rate's base, 150 + 50 = 200 %, so 10 becomes 20. The earlier read
    // gave 15, which would come back if the type were not marked dirty.
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::HP_MAX), 20.0F);
}

TEST_F(Properties, MinClampsAndMaxMinusOneIsUnbounded) {
    Use(cfg::Json::array({Row(0, 4, 5, 0, -1), Row(1, 5, 5, 0, 8)}));
    // 5 - 8 = -3 is raised to the minimum 0. Further down, 5 + 100 = 105 is cut to the maximum 8.
    probe.ChangeExtraProperty(0, -8, true);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Attack), 0.0F);
    probe.SetExtraProperty(0, 1.0e30F, true);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Attack), 1.0e30F);
    probe.ChangeBaseProperty(1, 100, true);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Range), 8.0F);
    // The -1 is replaced by the largest float when the rows are prepared, so clamping needs no
    // special case for it.
    EXPECT_FLOAT_EQ(PropertyUtil::FixConfigArray()[0].max, std::numeric_limits<float>::max());
}

TEST_F(Properties, BattleFlagsCount) {
    Use(cfg::Json::array({Row(0, 1, 1, 0, -1)}));
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
    // Two sources froze the unit and one let go: the count is 1, so the flag still holds.
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, false);
    EXPECT_TRUE(probe.HasBattleFlag(E_BattleFlagType::Frozen));
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, false);
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, false);  // below 0
    // The count is not stopped at 0: the extra release took it to -1, and this change only brings
    // it back to 0, which is not set.
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
    EXPECT_FALSE(probe.HasBattleFlag(E_BattleFlagType::Frozen));
    probe.Init(&probe);  // a reused component starts without flags
    probe.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
    EXPECT_TRUE(probe.HasBattleFlag(E_BattleFlagType::Frozen));
}

TEST_F(Properties, DefaultsAreBuiltOnceAndCopiedToThePlayerEachTime) {
    Use(cfg::Json::array({Row(0, 4, 5, 0, -1)}));
    // The table now says 9, but the second refresh finds the defaults already built and keeps 5;
    // only a reset makes new rows count.
    Load("tblproperty", cfg::Json::array({Row(0, 4, 9, 0, -1)}));
    PropertyUtil::RefreshAllDefaultEntries();
    EXPECT_FLOAT_EQ(PropertyUtil::DefaultUnitEntries()[0].baseValue, 5.0F);
    EXPECT_FLOAT_EQ(PropertyUtil::DefaultPlayerEntries()[0].baseValue, 5.0F);
}

TEST_F(Properties, SnapshotsComeFromThePoolAndKeepTheirValues) {
    Use(cfg::Json::array({Row(0, 4, 10, 0, -1)}));
    std::unique_ptr<std::vector<float>> shot = probe.Snapshot();
    ASSERT_EQ(shot->size(), 27u);
    // The snapshot holds values, not a link to the probe: it stays at 10 while the probe goes to
    // 15.
    probe.ChangeExtraProperty(0, 5, true);
    EXPECT_FLOAT_EQ(PropertyUtil::GetProperty(*shot, E_PropertyType::Attack), 10.0F);
    EXPECT_FLOAT_EQ(probe.Get(E_PropertyType::Attack), 15.0F);
    std::vector<float>* given = shot.get();
    // Release takes ownership of the vector; the raw pointer is kept only to see that the next
    // snapshot reuses the same one, refilled with the current 15.
    PropertyUtil::SnapshotPool().Release(std::move(shot));
    std::unique_ptr<std::vector<float>> again = probe.Snapshot();
    EXPECT_EQ(again.get(), given);
    EXPECT_FLOAT_EQ((*again)[static_cast<int>(E_PropertyType::Attack)], 15.0F);
    // A caller's own vector is brought to the full length, whatever size it comes with.
    std::vector<float> wrongSize(3);
    EXPECT_EQ(probe.Snapshot(wrongSize).size(), 27u);
}

// Row ids are entry indexes: a gap would make every later row read its neighbour's entry.
TEST_F(Properties, AGapInTheRowIdsIsAnErrorNamingTheRow) {
    // The second row has index 1 but id 2, and the message must name both, along with the key.
    Load("tblproperty", cfg::Json::array({Row(0, 1, 1, 0, -1), Row(2, 4, 1, 0, -1)}));
    try {
        PropertyUtil::RefreshAllDefaultEntries();
        FAIL() << "no error";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("tblproperty row 1 (key \"P2\") has id 2"), std::string::npos)
            << e.what();
    }
    // The calculators fail too, so a faulty table cannot be used half built.
    EXPECT_THROW(PropertyUtil::Calculators(), lang::InvalidOperationException);
}

// Maximum health changes keep the unit's health fraction, or cap it.
class UnitHealth : public battletest::BattleTest {};

TEST_F(UnitHealth, FollowsItsMaximum) {
    auto unit = Spawn("E_Goblin", Korvo::E_Player::P2);
    ASSERT_TRUE(unit.IsValid());
    UnitPropertyCmpt& p = unit->propertyCmpt;
    // With the rate at 100 %, the maximum equals the value given for entry 0.
    auto setMax = [&](float max, bool init) {
        p.SetBaseProperty(0, max, init);
        p.SetBaseProperty(1, 100, init);  // rate 100 %
    };
    struct Case {
        float maxBefore, health, maxAfter, expected;
    };
    // A raised maximum keeps the fraction: 50 of 100 becomes 100 of 200. A lowered one only caps:
    // 150 is cut to 80, not scaled to 60, and 90 stays 90 under 120.
    for (const Case c : {Case{100, 50, 200, 100}, Case{200, 150, 80, 80}, Case{200, 90, 120, 90}}) {
        setMax(c.maxBefore, true);
        unit->SetHealth(c.health);
        setMax(c.maxAfter, false);
        EXPECT_FLOAT_EQ(unit->Health(), c.expected) << c.maxBefore << " -> " << c.maxAfter;
    }
    setMax(100, true);
    unit->SetHealth(50);
    // With `init` set the maximum changes without touching health: 50 stays 50, where keeping the
    // fraction would give 200.
    setMax(400, true);
    EXPECT_FLOAT_EQ(unit->Health(), 50.0F);
}

}  // namespace
