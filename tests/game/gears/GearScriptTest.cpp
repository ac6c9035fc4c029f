// The script instructions that act on gears, with the gear board as their provider: the real
// script engine runs a gear's GearAction trigger (SummonUnitInGear at the gear's level,
// GearPowerHighTime on the board's power gears), and TimoShoot throws its blade.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/LogConsole.h"
#include "game/battle/BulletActor.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearManager.h"
#include "game/gears/GearPower.h"
#include "tests/game/script/ScriptBattleTestSupport.h"
#include "tests/support/SourceDir.h"

namespace {

using namespace scriptbattletest;

class GearScripts : public ScriptBattleTest {
protected:
    static std::string Shipped(const std::string& name) {
        std::ifstream in(std::string(KORVO_SOURCE_DIR) + "/assets/Config/Scripts/" + name + ".txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(GearScripts, AGearsActionSummonsAtItsLevelAndStrengthensThePowerGears) {
    Load({Shipped("Gear_Rally")});
    GearManager* board = GearManager::Instance();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(IScriptGears::Current(), board);
    board->Init(GearManager::kWidth, GearManager::kHeight, board->transform());
    GearPower* power = board->AddPowerGear(0, 0);
    GearDriven* gear = board->AddGearDriven(cfg::Tables::Instance().TblGear().GetByKey("G_Rally"), {1, 0});
    ASSERT_NE(gear, nullptr);
    TriggerInfo::EmitGearDrivenAction(gear);
    Step(3);
    EXPECT_GT(power->HighTime(), 1.9F);  // 2 s, less the frames since
    EXPECT_LE(power->HighTime(), 2.0F);
    const UnitList archers = Fighters(Korvo::E_Player::P1);
    ASSERT_EQ(archers.size(), 1u);
    UnitActor* summoned = archers[0].Actor();
    EXPECT_FLOAT_EQ(summoned->transform()->position().x, gear->transform()->position().x);
    // At the gear's level (2), not level 1.
    auto levelTwo = Spawn("U_Archer", Korvo::E_Player::P2, engine::Vector3(3, 3, 0), 2);
    EXPECT_FLOAT_EQ(summoned->MaxHealth(), levelTwo->MaxHealth());
    EXPECT_NE(summoned->MaxHealth(), Row("U_Archer")->DefaultProperty[0].FloatVal);
}

TEST_F(GearScripts, TimoShootThrowsItsBladeWithTheBattlesStartState) {
    Load({"Throw\n1\nTimoShoot 1,2\n"});
    ASSERT_TRUE(ScriptBulletStates::TimoStart());
    auto thrower = Spawn("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    ASSERT_TRUE(thrower.IsValid());
    engine::LogCapture log;
    Cast(thrower.Actor(), "Throw");
    int blades = 0;
    for (Actor* actor : world->AllActors())
        blades += dynamic_cast<BulletActor*>(actor) != nullptr;
    EXPECT_EQ(blades, 1);
    EXPECT_FALSE(log.Contains("TimoShoot"));
}

}  // namespace
