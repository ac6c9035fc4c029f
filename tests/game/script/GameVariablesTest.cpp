// The game's query variables, read by scripts of a unit and of a trigger record.

#include "engine/core/Time.h"
#include "game/core/GameSaveData.h"
#include "game/core/PhaseSystem.h"
#include "game/core/TeachSaveData.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "tests/game/script/ScriptBattleTestSupport.h"

using namespace scriptbattletest;

namespace {

class TestPhase final : public Phase {
public:
    explicit TestPhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }

private:
    E_Phase type_;
};

// A main gear loop whose wave and phases the test sets.
class TestLoop final : public GameSys_GearMainLoop {
public:
    using GameSys_GearMainLoop::_wave;
    using GameSys_GearMainLoop::phaseSystem;
};

using GameVariables = ScriptBattleTest;

TEST_F(GameVariables, TheLoopVariablesReadTheRunningModesLoopAndMinusOneWithoutIt) {
    StartSaves();
    SaveDataModule::GameSave()->playerSelectedLv = 7;
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    ASSERT_TRUE(unit.IsValid());
    // Main menu, side modes: no main gear loop (the plain gear mode's own set aside).
    GameModeCmpt<GameSys_GearMainLoop>::ResetInstance();
    for (const char* name : {"CurLevel", "CurWave", "CurPhase"})
        EXPECT_EQ(Read(*unit, name), -1.0F) << name;

    // The loop becomes a system of the running mode.
    auto loop = std::make_shared<TestLoop>();
    loop->InitBeginComponent_CallByActor(world->CurGameMode());
    loop->_wave = 3;
    EXPECT_EQ(Read(*unit, "CurLevel"), 7.0F);
    EXPECT_EQ(Read(*unit, "CurWave"), 3.0F);
    EXPECT_EQ(Read(*unit, "CurPhase"), -1.0F);  // before its first phase

    loop->phaseSystem->AddNextPhase(std::make_unique<TestPhase>(E_Phase::TurnStart),
                                    std::make_unique<TestPhase>(E_Phase::Battle));
    loop->phaseSystem->NextPhase();
    loop->phaseSystem->NextPhase();
    EXPECT_EQ(Read(*unit, "CurPhase"), static_cast<float>(E_Phase::Battle));

    // Writes change nothing; the next read is the game's again.
    Load({"Write\n1\nSetFloat \"CurWave\",9\nSetFloat \"CurLevel\",9\n"});
    Cast(unit.Actor(), "Write");
    EXPECT_TRUE(runner.End());
    EXPECT_EQ(Read(*unit, "CurWave"), 3.0F);
    EXPECT_EQ(Read(*unit, "CurLevel"), 7.0F);
    EXPECT_EQ(SaveDataModule::GameSave()->playerSelectedLv, 7);

    // Without the game record there is no level to read.
    engine::Object::DestroyImmediate(saves->gameObject());
    saves = nullptr;
    EXPECT_EQ(Read(*unit, "CurLevel"), -1.0F);

    // Released with its mode, the loop is no longer read, nor reachable.
    loop->ReleaseComponent_CallByActor();
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
    for (const char* name : {"CurLevel", "CurWave", "CurPhase"})
        EXPECT_EQ(Read(*unit, name), -1.0F) << name;
    GameSys_GearMainLoop::ResetInstance();
}

TEST_F(GameVariables, TheRewardFlagReadsOneAfterItsGuideStepAlsoAfterARestart) {
    StartSaves();
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    EXPECT_EQ(Read(*unit, "GetReward"), 0.0F);
    Load({"Report\n1\nTeachReportData 10009\nTeachReportData 10014\n"});
    Cast(unit.Actor(), "Report");
    EXPECT_EQ(Read(*unit, "GetReward"), 1.0F);
    EXPECT_EQ(Read(*unit, "GetBag"), 1.0F);
    EXPECT_EQ(Read(*unit, "GetTalent"), 0.0F);
    StartSaves(false);  // a new start reads what was stored
    EXPECT_EQ(Read(*unit, "GetReward"), 1.0F);
    EXPECT_EQ(Read(*unit, "GetBag"), 1.0F);
}

// The trigger variables, read and written by a trigger script that runs for a bullet's
// destruction: its condition reads the row's parameters, its actions write them where
// a test reads them back (the bullet's scale, and extra property 10 of a unit).
TEST_F(GameVariables, TriggerVariablesReadTheRecordsBulletAndRow) {
    Load(
        {"Probe\nTriggerParam[0]==2&&TriggerParam[1]==0.5&&TriggerParam[2]==0&&TriggerParam[0-1]==0\n"
         "SetFloat \"TriggerBulletScale\",TriggerBulletScale+TriggerParam[1]\n"
         "SetFloat \"TriggerBulletPlayer\",1\n"});
    auto owner = Standing("U_Archer", Korvo::E_Player::P2, engine::Vector3::zero);
    BulletActor* bullet = Launch(Config("Still"), BulletRow(), owner.Actor(), engine::Vector3(0, 2, 0));
    ASSERT_NE(bullet, nullptr);
    bullet->SetScale(1.5F);
    bullet->triggers.push_back(TriggerRow("T", cfg::E_TimePoint::BulletDestroy, "Probe", {2.0F, 0.5F}));
    TriggerInfo::EmitBeforeBulletDestroy(bullet);
    EXPECT_FLOAT_EQ(bullet->Scale(), 2.0F);
    EXPECT_EQ(bullet->Player(), Korvo::E_Player::P2);  // TriggerBulletPlayer only reads

    // A false condition runs nothing.
    bullet->triggers.back() = TriggerRow("T", cfg::E_TimePoint::BulletDestroy, "Probe", {2.0F, 0.25F});
    TriggerInfo::EmitBeforeBulletDestroy(bullet);
    EXPECT_FLOAT_EQ(bullet->Scale(), 2.0F);
}

TEST_F(GameVariables, TriggerVariablesOfABulletReleasedSinceReadZeroAndIgnoreWrites) {
    auto owner = Standing("U_Archer", Korvo::E_Player::P2, engine::Vector3::zero);
    BulletActor* bullet = Launch(Config("Still"), BulletRow(), owner.Actor(), engine::Vector3(0, 2, 0));
    ASSERT_NE(bullet, nullptr);
    // The record of a trigger that carried the bullet, kept past the bullet's end
    // (static: the trigger system may still point at it if an assertion leaves early).
    struct Keep final : ITriggerScripts {
        std::vector<TriggerInfo> kept;
        bool HasScript(const std::string&) const override { return true; }
        bool EvaluateCondition(const std::string&, const TriggerInfo&) override { return true; }
        void Run(const std::string&, const TriggerInfo& info) override { kept.push_back(info); }
    };
    static Keep keep;
    keep.kept.clear();
    std::vector<TriggerInfo>& kept = keep.kept;
    TriggerSystem::Instance().SetScripts(&keep);
    bullet->triggers.push_back(TriggerRow("T", cfg::E_TimePoint::BulletDestroy, "-"));
    TriggerInfo::EmitBeforeBulletDestroy(bullet);
    ASSERT_EQ(kept.size(), 1u);
    TriggerInfo record = kept[0];
    EXPECT_EQ(Read(record, "TriggerBulletPlayer"), static_cast<float>(Korvo::E_Player::P2));
    EXPECT_EQ(Read(record, "TriggerBulletScale"), bullet->Scale());

    BattleSys_BulletActor::Instance()->DestroyBullet(bullet);
    Step(2);
    EXPECT_EQ(Read(record, "TriggerBulletScale"), 0.0F);
    EXPECT_EQ(Read(record, "TriggerBulletPlayer"), 0.0F);
    record.SetFloat(VarUtil::IndexOf("TriggerBulletScale"), 3.0F);  // ignored, whatever the pool did
    EXPECT_EQ(Read(record, "TriggerBulletScale"), 0.0F);
    // A unit's script reads the trigger variables as 0.
    EXPECT_EQ(Read(*owner, "TriggerBulletScale"), 0.0F);
    EXPECT_EQ(owner->GetArrFloat(VarUtil::IndexOf("TriggerParam"), 0), 0.0F);
}

}  // namespace
