/*
 * Drives a unit's BuffCmpt through stacking, ticking, expiry, removal and release, and checks what
 * each leaves behind. The fixture loads its own trigger and buff rows before it spawns a goblin to
 * carry the buffs. Tests then add buffs by id and move time on with OnUpdate. Results are read
 * from the unit's attack value and from the shared records scripts.ran and effects. Script runs
 * pile up in their record, so a count covers everything since the last clear.
 */
#include <gtest/gtest.h>

#include "game/battle/Buff.h"
#include "game/battle/BuffCmpt.h"
#include "library/StaticSimplePool.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using battletest::Ran;
using cfg::E_PropertyType;
using cfg::E_TimePoint;

cfg::Json BuffRow(int id, int maxStack, float duration, float interval, cfg::Json vfx, float attackPerStack) {
    cfg::Json stack = cfg::Json::array();
    // With 0 the stackProperty list stays empty, so buffs 11 and 12 leave attack alone and serve
    // only the timing checks.
    if (attackPerStack != 0)
        stack.push_back({{"key", "ATTACK_VALUE"}, {"intVal", 4}, {"floatVal", attackPerStack}});
    return cfg::Json{{"id", id},
                     {"key", "BF_T" + std::to_string(id)},
                     {"name", ""},
                     {"allowTargetTag", 1342169119},
                     {"popText", ""},
                     {"description", ""},
                     {"icon", ""},
                     {"maxStack", maxStack},
                     {"duration", duration},
                     {"interval", interval},
                     {"display", false},
                     {"vfxList", vfx},
                     {"triggers", {"TR_Create", "TR_Stack", "TR_Tick", "TR_Destroy"}},
                     {"stackProperty", stack}};
}

class Buffs : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The test triggers are appended to the content's own rows, so both sets are in the array
        // that is loaded.
        cfg::Json triggers = cfgtest::ContentRows("tbltrigger");
        // These keys must match the trigger list in BuffRow. All four name the same script, so
        // tests tell the runs apart by time point.
        for (auto [key, point] :
             {std::pair{"TR_Create", 9}, {"TR_Stack", 10}, {"TR_Tick", 13}, {"TR_Destroy", 11}})
            triggers.push_back({{"key", key},
                                {"timePoint", point},
                                {"priority", 0},
                                {"script", "S"},
                                {"scriptParam", cfg::Json::array()}});
        cfg::Tables::Instance().InitTableJson("tbltrigger", triggers);
        cfg::Tables::Instance().InitTableJson(
            "tblbuff",
            cfg::Json::array({BuffRow(10, 2, 5, 0, cfg::Json::array(), 10),          // stacks to 2
                              BuffRow(11, -1, 2.5F, 1, cfg::Json::array(), 0),       // ticks
                              BuffRow(12, -1, -1, 1, cfg::Json::array(), 0),         // permanent
                              BuffRow(13, 0, 1, 0, {"VFX_Burn"}, 10),                // never stacks
                              BuffRow(14, 3, 1, 0, {"VFX_Burn", "VFX_Ice"}, 10)}));  // shows effects
        unit = Spawn("E_Goblin", Korvo::E_Player::P2);
        ASSERT_TRUE(unit.IsValid());
        // Drops anything recorded while spawning, so tests count from zero.
        scripts.ran.clear();
    }
    BuffCmpt& B() { return unit->buffCmpt; }
    float Attack() { return unit->Get(E_PropertyType::Attack); }
    int Count(E_TimePoint point) const {
        int n = 0;
        for (const Ran& r : scripts.ran)
            n += r.point == point;
        return n;
    }
    // B() and Attack() go through this handle, so they may be used only while the unit is in the
    // world.
    ActorGuid<UnitActor> unit;
};

TEST_F(Buffs, StacksClampAndOnlyAnIncreaseRefreshes) {
    const float base = Attack();
    // Asks for 3 but the row allows 2, so attack rises by 2 * 10 = 20.
    B().AddBuff(10, 3);
    ASSERT_NE(B().GetBuff(10), nullptr);
    EXPECT_EQ(B().GetBuff(10)->Stack(), 2);
    EXPECT_FLOAT_EQ(Attack(), base + 20);
    // Leaves 5 - 4 = 1 second, so a refresh would show up as 5 in the checks below.
    B().OnUpdate(4);
    B().AddBuff(10, 1);  // at the limit: nothing changes, nothing is refreshed
    EXPECT_FLOAT_EQ(B().GetBuff(10)->Duration(), 1.0F);
    EXPECT_FLOAT_EQ(Attack(), base + 20);
    B().ReduceBuff(10, 1);
    EXPECT_FLOAT_EQ(B().GetBuff(10)->Duration(), 1.0F);  // a decrease does not refresh
    B().AddBuff(10, 1);
    EXPECT_FLOAT_EQ(B().GetBuff(10)->Duration(), 5.0F);  // an increase does
    // Nothing for empty or negative requests; a larger reduction removes the buff.
    B().AddBuff(10, 0);
    B().AddBuff(10, -2);
    B().SetBuffStack(10, -1);
    EXPECT_EQ(B().GetBuff(10)->Stack(), 2);
    B().ReduceBuff(10, 5);
    EXPECT_EQ(B().GetBuff(10), nullptr);
    EXPECT_FLOAT_EQ(Attack(), base);
}

TEST_F(Buffs, IntervalTicksFallWithinTheDuration) {
    struct Case {
        float step;
        int steps;
    };
    // With duration 2.5 and interval 1, ticks fall due at 1 and 2; one at 3 would be too late.
    // Thirty small steps and a single step of 3 seconds must both give two ticks and one destroy.
    for (const Case c : {Case{0.1F, 30}, Case{3.0F, 1}}) {
        scripts.ran.clear();
        B().AddBuff(11, 1);
        for (int i = 0; i < c.steps; ++i)
            B().OnUpdate(c.step);
        EXPECT_EQ(Count(E_TimePoint::BuffInterval), 2) << c.step;
        EXPECT_EQ(B().GetBuff(11), nullptr) << c.step;
        EXPECT_EQ(Count(E_TimePoint::BuffDestroy), 1) << c.step;
    }
    B().AddBuff(12, 1);  // permanent: never ticks, never expires
    B().OnUpdate(100);
    EXPECT_NE(B().GetBuff(12), nullptr);
    // The record was not cleared after the last case, so these 2 are the ticks of buff 11 and buff
    // 12 added none.
    EXPECT_EQ(Count(E_TimePoint::BuffInterval), 2);
}

TEST_F(Buffs, RemovalTellsOfItThenUndoesTheStacksAndItsEffects) {
    const float base = Attack();
    B().AddBuff(14, 3);
    // One effect for each vfxList entry, not for each stack.
    EXPECT_EQ(effects.spawned.size(), 2u);
    EXPECT_EQ(effects.spawned[0].key, "VFX_Burn");
    EXPECT_EQ(effects.spawned[0].parentGuid, unit->GUID());
    EXPECT_EQ(effects.spawned[0].lifeTime, -1.0F);
    EXPECT_FLOAT_EQ(Attack(), base + 30);
    scripts.ran.clear();
    B().OnUpdate(1.5F);
    // The destroy event comes first, then the stack change from 3 to 0.
    ASSERT_EQ(scripts.ran.size(), 2u);
    EXPECT_EQ(scripts.ran[0].point, E_TimePoint::BuffDestroy);
    EXPECT_EQ(scripts.ran[1].point, E_TimePoint::BuffStackChange);
    EXPECT_EQ(scripts.ran[1].prev, 3);
    EXPECT_EQ(scripts.ran[1].cur, 0);
    EXPECT_FLOAT_EQ(Attack(), base);
    EXPECT_EQ(effects.recycled, 2);
}

TEST_F(Buffs, ABuffThatCannotStackIsStillCreatedAndExpires) {
    const float base = Attack();
    // The limit of 0 clamps the request to no stacks, so there is no stack event and no attack
    // bonus, yet the create event and the effect still come.
    B().AddBuff(13, 2);
    ASSERT_NE(B().GetBuff(13), nullptr);
    EXPECT_EQ(B().GetBuff(13)->Stack(), 0);
    EXPECT_EQ(Count(E_TimePoint::BuffOnCreate), 1);
    EXPECT_EQ(Count(E_TimePoint::BuffStackChange), 0);
    EXPECT_EQ(effects.spawned.size(), 1u);
    EXPECT_FLOAT_EQ(Attack(), base);
    // A step equal to the whole duration is enough to expire it.
    B().OnUpdate(1);
    EXPECT_EQ(B().GetBuff(13), nullptr);
}

// Releasing a unit gives its buffs back to the pool, without events.
TEST_F(Buffs, AReleasedUnitsBuffsGoBackToThePoolSilently) {
    B().AddBuff(10, 1);
    B().AddBuff(12, 1);
    auto& pool = Korvo::StaticSimplePool<Buff>::Pool();
    // Taken after both buffs left the pool, so their return must show as exactly two more.
    const int32_t idle = pool.Count();
    scripts.ran.clear();
    world->RemoveActor(unit.Actor());
    EXPECT_EQ(pool.Count(), idle + 2);
    EXPECT_TRUE(scripts.ran.empty());
    // A pooled buff comes back clean for its next unit.
    auto other = Spawn("E_Orc", Korvo::E_Player::P2);
    other->buffCmpt.AddBuff(11, 1);
    // One of the two returned buffs is in use again: idle + 2 - 1.
    EXPECT_EQ(pool.Count(), idle + 1);
    EXPECT_EQ(other->buffCmpt.GetBuff(11)->Stack(), 1);
    EXPECT_EQ(other->buffCmpt.GetBuff(11)->OwnerUnit(), other.Actor());
}

}  // namespace
