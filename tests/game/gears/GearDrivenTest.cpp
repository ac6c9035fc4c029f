// Driven gears: turning, charging and acting in the battle, cool-down, lock and freeze; and
// the power gear's drive cycle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BulletActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/TableUtil.h"
#include "game/gears/GearCargoSpawnEvent.h"
#include "tests/game/gears/GearBoardTestSupport.h"

namespace gearboardtest {
namespace {

class Driven : public GearBoardTest {
protected:
    void SetUp() override {
        GearBoardTest::SetUp();
        KorvoEventSystem::On(E_CustomEvent::GearSpawnEvent,
                             lang::Action<GearCargoSpawnEvent>::Lambda(
                                 [this](GearCargoSpawnEvent cargo) { cargos.push_back(cargo); }));
    }
    // A gear that acts by sending cargo (a Unit), alone on the board.
    GearDriven* CargoGear(const cfg::Json& changes, Vector2Int at = {2, 1}) {
        if (!board) board = Board();
        cfg::Json row = {{"unit", "U_Archer"}, {"goodsImg", "Gears/Archer_goods"}, {"gearLv", 3}};
        for (const auto& [k, v] : changes.items())
            row[k] = v;
        return board->AddGearDriven(Row(row), at);
    }
    int Bullets() const {
        int n = 0;
        for (Actor* actor : world->AllActors())
            n += dynamic_cast<BulletActor*>(actor) != nullptr;
        return n;
    }

    GearManager* board = nullptr;
    std::vector<GearCargoSpawnEvent> cargos;
};

TEST_F(Driven, GearsTurnAgainstTheirNeighboursByDistanceParityAndSense) {
    board = Board();
    const float step = cfg::Tables::Instance().TblGlobal().GearDrivenAngle();
    const float cross = cfg::Tables::Instance().TblGlobal().GearDrivenCross();
    struct Case {
        Vector2Int at;
        bool clockwise;
        float start;
        float turn;  // the target angle's change
    };
    // Driven from (0, 0): even distance turns backwards when clockwise, odd when not.
    const Case cases[] = {
        {{0, 0}, true, 0.0F, -step}, {{1, 0}, true, cross, +step}, {{1, 1}, true, 0.0F, -step},
        {{0, 0}, false, 0.0F, +step}, {{1, 0}, false, cross, -step}, {{3, 0}, false, cross, -step},
    };
    for (const Case& c : cases) {
        GearDriven* gear = board->AddGearDriven(Row({}), c.at);
        ASSERT_NE(gear, nullptr);
        EXPECT_FLOAT_EQ(gear->Angle(), c.start) << c.at.x << "," << c.at.y;
        gear->DrivenByLink(1.0F, {0, 0}, c.clockwise);
        EXPECT_FLOAT_EQ(gear->AimAngle(), c.start + c.turn) << c.at.x << "," << c.at.y << " " << c.clockwise;
        // A gear still turning takes no new turn.
        gear->DrivenByLink(1.0F, {0, 0}, c.clockwise);
        EXPECT_FLOAT_EQ(gear->AimAngle(), c.start + c.turn);
        board->RemoveGearDriven(c.at);
    }
    // The wheel reaches its aim at GearDrivenSpeed degrees per second.
    GearDriven* gear = board->AddGearDriven(Row({}), {0, 2});
    gear->DrivenByLink(1.0F, {0, 2}, false);
    Step(10);
    EXPECT_FLOAT_EQ(gear->Angle(), step);
    EXPECT_FLOAT_EQ(gear->bgMod->transform()->localEulerAngles().z, step);
}

TEST_F(Driven, AChargeTweenThatCrossesOneTwiceActsTwiceInThatFrame) {
    GearDriven* gear = CargoGear({});
    Enter(E_Phase::Battle);
    gear->ForceSetCharge(0.4F);
    gear->ChangeCharge(2.2F);  // 0.4 → 2.6 over GearDrivenChargeChangeTime (0.2 s)
    int frames = 0;
    while (cargos.empty() && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(cargos.size(), 2u);
    Step(20);
    EXPECT_EQ(cargos.size(), 2u);
    EXPECT_NEAR(gear->Charge(), 0.6F, 1e-4F);
    // What the belt is told.
    const GearCargoSpawnEvent& cargo = cargos[0];
    EXPECT_EQ(cargo.loc, Vector2Int(2, 1));
    EXPECT_EQ(cargo.unitConfig->Key, "U_Archer");
    EXPECT_EQ(cargo.goodsImg, "Gears/Archer_goods");
    EXPECT_EQ(cargo.lv, 3);
    EXPECT_FLOAT_EQ(cargo.pos.x, gear->transform()->position().x);
}

TEST_F(Driven, ALockedGearStopsActingForTheRestOfTheWave) {
    GearDriven* gear = CargoGear({{"lockMax", 2}});
    Enter(E_Phase::Battle);
    // A charge of 3 at once must not act three times.
    gear->ForceSetCharge(3.0F);
    Step(20);
    EXPECT_EQ(cargos.size(), 2u);
    EXPECT_TRUE(gear->Locked());
    EXPECT_TRUE(gear->cmptLock->lockSprite->gameObject()->activeSelf());
    // Further drives neither charge nor thaw it.
    const float charge = gear->Charge();
    board->TriggerGear(5.0F, {2, 1}, true);
    Step(20);
    EXPECT_FLOAT_EQ(gear->Charge(), charge);
    EXPECT_EQ(cargos.size(), 2u);
    // The main phase opens it again.
    Enter(E_Phase::Main);
    EXPECT_FALSE(gear->Locked());
    EXPECT_EQ(gear->LockCount(), 0);
    EXPECT_FLOAT_EQ(gear->Charge(), 1.0F);
    Enter(E_Phase::Battle);
    EXPECT_FLOAT_EQ(gear->Charge(), 0.0F);
    board->TriggerGear(1.0F, {2, 1}, true);
    Step(20);
    EXPECT_EQ(cargos.size(), 3u);
}

TEST_F(Driven, ACoolingGearActsOncePerFullChargeAndIgnoresDrives) {
    GearDriven* gear = CargoGear({{"cd", 1.0}, {"lockMax", 1}});
    Enter(E_Phase::Battle);
    gear->ForceSetCharge(2.5F);
    EXPECT_EQ(cargos.size(), 1u);
    EXPECT_FLOAT_EQ(gear->Charge(), 0.0F);
    EXPECT_FLOAT_EQ(gear->Cd(), 1.0F);
    EXPECT_EQ(gear->LockCount(), 0);  // a cool-down never counts towards the lock
    board->TriggerGear(3.0F, {2, 1}, true);
    Step(10);
    EXPECT_FLOAT_EQ(gear->Charge(), 0.0F);
    Step(45);  // the cool-down is over after 1 s
    EXPECT_FLOAT_EQ(gear->Cd(), 0.0F);
    board->TriggerGear(1.0F, {2, 1}, true);
    Step(20);
    EXPECT_EQ(cargos.size(), 2u);
    EXPECT_FALSE(gear->Locked());
}

TEST_F(Driven, AFrozenGearThawsByBattleDrivesOnly) {
    GearDriven* gear = CargoGear({});
    gear->Freeze(3);
    EXPECT_EQ(gear->FreezeCount(), 3);
    EXPECT_FALSE(gear->CanMove());
    // Outside the battle a drive changes neither charge nor freeze, and a frozen gear does not
    // turn.
    Enter(E_Phase::Main);
    board->TriggerGear(1.0F, {2, 1}, true);
    EXPECT_EQ(gear->FreezeCount(), 3);
    EXPECT_FLOAT_EQ(gear->AimAngle(), gear->Angle());
    Enter(E_Phase::Battle);
    for (int drive = 0; drive < 3; ++drive) {
        board->TriggerGear(1.0F, {2, 1}, true);
        Step(15);
    }
    EXPECT_EQ(gear->FreezeCount(), 0);
    EXPECT_FLOAT_EQ(gear->Charge(), 0.0F);
    EXPECT_TRUE(cargos.empty());
    board->TriggerGear(1.0F, {2, 1}, true);
    Step(15);
    EXPECT_EQ(cargos.size(), 1u);
}

TEST_F(Driven, APassiveGearNeverChargesAndIsGreyWithoutPower) {
    board = Board();
    GearDriven* passive = board->AddGearDriven(Shipped("G_Booster_1"), {3, 1});  // Charge 0.5 > 0
    GearDriven* idle = board->AddGearDriven(Row({{"charge", 0}, {"unit", "U_Archer"}}), {0, 0});
    Enter(E_Phase::Main);
    EXPECT_TRUE(idle->Gray());
    EXPECT_FALSE(passive->Gray());  // a charging gear is never grey
    EXPECT_FALSE(idle->textSpeed->gameObject()->activeSelf());
    EXPECT_TRUE(passive->textSpeed->gameObject()->activeSelf());
    Enter(E_Phase::Battle);
    const float charge = idle->Charge();  // the main phase's 1, which a passive gear keeps
    idle->DrivenByLink(5.0F, {0, 0}, true);
    Step(20);
    EXPECT_FLOAT_EQ(idle->Charge(), charge);
    EXPECT_TRUE(cargos.empty());
    // With power and a charging neighbour the link has power: no longer grey.
    board->AddPowerGear(0, 1);
    board->AddGearDriven(Row({}), {1, 0});
    EXPECT_FALSE(idle->Gray());
    // The speed text: PowerGearBaseSpeed × Charge × the link's power rate, two decimals.
    Enter(E_Phase::Main);
    GearDriven* charging = board->DrivenAt({1, 0});
    const float speed = TableUtil::PowerGearBaseSpeed() * 1.0F * charging->GearLink->PowerRate();
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2f/s", static_cast<double>(speed));
    EXPECT_EQ(charging->textSpeed->text(), expected);
}

TEST_F(Driven, ABulletGearWithoutATargetKeepsItsChargeUntilOneComes) {
    board = Board();
    GearDriven* gear = board->AddGearDriven(Row({{"bullet", "EG_Archer"}}), {2, 1});
    Step(3);  // its invisible unit arrives
    ASSERT_NE(gear->Unit(), nullptr);
    EXPECT_TRUE(gear->Unit()->isFakeActor);
    Enter(E_Phase::Battle);
    gear->ForceSetCharge(1.0F);
    Step(5);
    EXPECT_FLOAT_EQ(gear->Charge(), 1.0F);
    EXPECT_EQ(Bullets(), 0);
    ASSERT_TRUE(Spawn("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0.0F, 6.0F, 0.0F)).IsValid());
    gear->ForceSetCharge(1.0F);
    Step();
    EXPECT_EQ(Bullets(), 1);
    EXPECT_LT(gear->Charge(), 1.0F);
    // The invisible unit goes with its gear.
    const ActorGuid<UnitActor> unit(gear->Unit());
    board->RemoveGearDriven({2, 1});
    Step(2);
    EXPECT_FALSE(UnitActor::IsAlive(unit));
}

TEST_F(Driven, ATriggerGearRunsItsGearActionTriggersOncePerAction) {
    board = Board();
    GearDriven* gear = board->AddGearDriven(Shipped("G_Rally"), {1, 1});  // LockMax 1
    Enter(E_Phase::Battle);
    gear->ForceSetCharge(2.0F);
    Step(20);
    ASSERT_EQ(scripts.ran.size(), 1u);
    EXPECT_EQ(scripts.ran[0].trigger, "TR_Gear_Rally");
    EXPECT_EQ(scripts.ran[0].point, cfg::E_TimePoint::GearAction);
    EXPECT_TRUE(gear->Locked());
}

TEST_F(Driven, APowerGearStepsAroundItsNeighboursAndRunsFasterInHighTime) {
    board = Board();
    GearPower* power = board->AddPowerGear(2, 1);
    const auto& T = cfg::Tables::Instance().TblGlobal().PowerGearTime();
    // Nobody around: every step waits T[0].
    EXPECT_FLOAT_EQ(power->NextTime(), T[0]);
    Step(51);  // 1.02 s
    EXPECT_EQ(power->CurIndex(), 1);
    EXPECT_FLOAT_EQ(power->NextTime(), T[0]);
    // Drive order up, left, down, right: index 2 is down (2, 0), which holds a gear.
    GearDriven* gear = board->AddGearDriven(Row({{"unit", "U_Archer"}}), {2, 0});
    EXPECT_EQ(power->LinkCount(), 1);
    Step(50);
    EXPECT_EQ(power->CurIndex(), 2);
    EXPECT_FLOAT_EQ(power->NextTime(), T[1]);
    EXPECT_NE(gear->AimAngle(), 0.0F);
    // High time: shown while above 0, only ever raised by the script's call, twice as fast.
    board->SetGearPowerHighTime(2.0F);
    EXPECT_TRUE(power->highEft->activeSelf());
    board->SetGearPowerHighTime(1.0F);
    EXPECT_FLOAT_EQ(power->HighTime(), 2.0F);
    const int before = power->CurIndex();
    Step(13);  // 0.26 s at double speed covers one 0.5 s step
    EXPECT_NE(power->CurIndex(), before);
    Step(100);
    EXPECT_LE(power->HighTime(), 0.0F);
    EXPECT_FALSE(power->highEft->activeSelf());
    // The main phase ends a high time at once.
    board->SetGearPowerHighTime(5.0F);
    Enter(E_Phase::Main);
    EXPECT_FLOAT_EQ(power->HighTime(), 0.0F);
    EXPECT_FALSE(power->highEft->activeSelf());
}

}  // namespace
}  // namespace gearboardtest
