// The shipped skill and trigger scripts on the shipped tables: the trigger system runs
// its rows' scripts on the script engine, and skills run as the skill component runs them.

#include <set>
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"

#include "game/battle/Buff.h"
#include "game/battle/EmitterConfig.h"
#include "tests/game/script/ScriptBattleTestSupport.h"

using namespace scriptbattletest;

namespace {

class ShippedBattleScripts : public ScriptBattleTest {
protected:
    void SetUp() override {
        ScriptBattleTest::SetUp();
        EmitterConfig::LoadNow(EmitterConfig::kAddress);  // the weapons' volleys
        const auto* list =
            engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(ScriptUtil::ScriptsAddress);
        ASSERT_NE(list, nullptr);
        for (const std::string& e : ScriptUtil::Prewarm(*list))
            ADD_FAILURE() << e;
    }
};

TEST_F(ShippedBattleScripts, ABurnTicksItsRowsDamage) {
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    const float full = unit->Health();
    unit->buffCmpt.AddBuff("BF_Burn", 1);  // TR_Burn_Tick every 0.5 s: Buff_BurnTick with 3
    Step(20, 0.02F);
    EXPECT_FLOAT_EQ(unit->Health(), full);
    Step(10, 0.02F);
    EXPECT_FLOAT_EQ(unit->Health(), full - 3.0F);
}

TEST_F(ShippedBattleScripts, TheRoarRaisesTheAttackAfterItsWindUp) {
    auto boss = Standing("B_OgreKing", Korvo::E_Player::P2, engine::Vector3(0, 6, 0));
    Cast(boss.Actor(), "Skill_Roar");
    runner.Update(0.4F);
    EXPECT_EQ(boss->buffCmpt.GetBuff(3), nullptr);
    runner.Update(0.2F);
    runner.Update(0.0F);
    EXPECT_TRUE(runner.End());
    const Buff* up = boss->buffCmpt.GetBuff(3);  // BF_AtkUp
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Stack(), 1);
}

TEST_F(ShippedBattleScripts, TheVolleyFiresTheFirstWeaponThreeTimesAndFacesTheTarget) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3(0, 1, 0));
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, engine::Vector3(-2, 4, 0));
    archer->attackTarget = goblin;
    archer->FaceTo(engine::Vector3::right);
    std::set<uint64_t> shots;  // every bullet seen, by its id
    const auto see = [&] {
        for (BulletActor* bullet : LiveBullets())
            shots.insert(bullet->GUID());
    };
    Cast(archer.Actor(), "Skill_Volley");
    EXPECT_EQ(archer->Facing, -1);  // the goblin is to the left
    for (int i = 0; i < 40 && !runner.End(); ++i) {
        runner.Update(0.05F);
        Step(1, 0.05F);
        see();
    }
    EXPECT_TRUE(runner.End());
    Step(10, 0.05F);
    see();
    EXPECT_EQ(shots.size(), 3u);
}

}  // namespace
