// The skill and battle instructions on real units, bullets and effects, and on the
// stand-ins of the gear grid, the bonus map and auras.

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Time.h"
#include "game/battle/Buff.h"
#include "game/battle/PropertyTypes.h"
#include "tests/game/script/ScriptBattleTestSupport.h"

using namespace scriptbattletest;

namespace {

using BattleInstructions = ScriptBattleTest;

// A data object that stands for no actor.
struct NoActor : ISimpleVar<NoActor> {};

TEST_F(BattleInstructions, SkillJumpLandsInsideTheBattleArea) {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const float half = global.BattleAreaWidth() / 2.0F;
    ASSERT_GT(half, 2.0F);
    struct Case {
        engine::Vector3 from;
        float draw;        // the random angle: 0 -> -90, 0.5 -> 0, 1 -> 90 degrees
        bool targetBelow;  // an attack target below turns "up" into "down"
        engine::Vector3 lands;
    };
    const std::vector<Case> cases = {
        {{0, 2, 0}, 0.5F, false, {0, 5, 0}},                         // straight up
        {{0, 2, 0}, 0.5F, true, {0, global.BattleAreaStartY(), 0}},  // down, held at the start line
        {{1, 2, 0}, 0.0F, false, {half, 2, 0}},                      // right, held at the edge
        {{-1, 2, 0}, 1.0F, false, {-half, 2, 0}},                    // left, held at the other edge
    };
    Load({"Jump\n1\nSkillJump 3,4,1\n"});
    auto enemy = Standing("E_Goblin", Korvo::E_Player::P2, engine::Vector3(0, -5, 0));
    for (const Case& c : cases) {
        auto unit = Standing("U_Archer", Korvo::E_Player::P1, c.from);
        if (c.targetBelow) unit->attackTarget = enemy;
        BattleRandom::ScriptDraws({c.draw});
        Cast(unit.Actor(), "Jump");
        const engine::Vector3 target = unit->skillData.targetPos;
        EXPECT_NEAR(target.x, c.lands.x, 1e-4F) << c.from.x << " " << c.draw;
        EXPECT_NEAR(target.y, c.lands.y, 1e-4F) << c.from.x << " " << c.draw;
        runner.Clear();
        Units()->DestroyUnit(unit.Actor());
    }
}

TEST_F(BattleInstructions, SkillJumpFollowsItsArcAndKeepsOtherMovement) {
    // 3 up at speed 4 with height 1: (3 + 1) / 4 = 1 s.
    Load({"Jump\n1\nSkillJump 3,4,1\n"});
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3(0, 2, 0));
    BattleRandom::ScriptDraws({0.5F});
    Cast(unit.Actor(), "Jump");
    EXPECT_FLOAT_EQ(unit->skillData._duration, 1.0F);
    for (int i = 0; i < 5; ++i)
        Tick({&runner}, 0.1F);
    // Half way: half the rise plus the whole height.
    EXPECT_NEAR(unit->transform()->position().y, 3.5F + 1.0F, 1e-3F);
    EXPECT_FALSE(runner.End());
    // A push of the unit in the meantime is kept, not undone by the jump.
    unit->transform()->SetPosition(unit->transform()->position() + engine::Vector3(1, 0, 0));
    for (int i = 0; i < 5 && !runner.End(); ++i)
        Tick({&runner}, 0.1F);
    runner.Update(0.0F);
    EXPECT_TRUE(runner.End());
    EXPECT_NEAR(unit->transform()->position().x, 1.0F, 1e-3F);
    EXPECT_NEAR(unit->transform()->position().y, 5.0F, 1e-3F);

    // A unit that dies in the air ends its jump at the next step.
    BattleRandom::ScriptDraws({0.5F});
    Cast(unit.Actor(), "Jump");
    unit->SetHealth(0.0F);
    runner.Update(0.1F);
    runner.Update(0.0F);
    EXPECT_TRUE(runner.End());
}

TEST_F(BattleInstructions, DashKeepsItsStateForEachUnitAndTakesItsCallbackOff) {
    // Without an attack target P1 dashes up and P2 down; time 0 counts as 0.1 s.
    Load({"Long\n1\nDash 2,1\n", "Short\n1\nDash 3,0\n"});
    auto a = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3(-1, 0, 0));
    auto b = Standing("E_Goblin", Korvo::E_Player::P2, engine::Vector3(1, 5, 0));
    b->attackTarget = {};  // an enemy may have picked a target on its way in
    KorvoScript<UnitActor> ra, rb;
    Cast(ra, a.Actor(), "Long");
    Cast(rb, b.Actor(), "Short");  // started second: the first dash keeps its own values
    EXPECT_FALSE(a->causeDamageCb.IsEmpty());
    EXPECT_FALSE(b->causeDamageCb.IsEmpty());
    Tick({&ra, &rb}, 0.05F);
    Tick({&ra, &rb}, 0.05F);
    EXPECT_NEAR(b->transform()->position().y, 5.0F - 3.0F, 1e-4F);  // 30 a second for 0.1 s
    EXPECT_NEAR(a->transform()->position().y, 0.2F, 1e-4F);         // 2 a second
    EXPECT_NEAR(b->attackTime, engine::Time::time() + 0.2F, 1e-4F);
    rb.Update(0.0F);
    EXPECT_TRUE(rb.End());
    EXPECT_TRUE(b->causeDamageCb.IsEmpty());
    EXPECT_FALSE(ra.End());
    for (int i = 0; i < 18; ++i)
        Tick({&ra}, 0.05F);
    ra.Update(0.0F);
    EXPECT_TRUE(ra.End());
    EXPECT_NEAR(a->transform()->position().y, 2.0F, 1e-3F);
    EXPECT_NEAR(a->transform()->position().x, -1.0F, 1e-4F);
    EXPECT_TRUE(a->causeDamageCb.IsEmpty());

    // Damage done by one dashing unit ends its own dash only.
    Cast(ra, a.Actor(), "Long");
    Cast(rb, b.Actor(), "Long");
    a->causeDamageCb.Invoke();
    Tick({&ra, &rb}, 0.05F);
    ra.Update(0.0F);
    rb.Update(0.0F);
    EXPECT_TRUE(ra.End());
    EXPECT_FALSE(rb.End());
    EXPECT_TRUE(a->causeDamageCb.IsEmpty());
    // A hit that arrives after the dash was left changes nothing.
    rb.Clear();
    EXPECT_TRUE(b->causeDamageCb.IsEmpty());
}

TEST_F(BattleInstructions, ChangeHpHealsAPositiveAmountAndHurtsTheRest) {
    struct Case {
        float fixed, percent, before, after;
    };
    // Maximum health 200.
    const std::vector<Case> cases = {
        {-10, 10, 100, 110},                    // -10 + 20: healed by 10
        {0, 0, 100, 100},                       // reduced by 0
        {-30, 0, 100, 70},   {5, -50, 100, 5},  // 5 - 100: hurt by 95
        {50, 0, 180, 200},                      // healing stops at the maximum
    };
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < cases.size(); ++i)
        texts.push_back("Hp" + std::to_string(i) + "\n1\nChangeHp " + std::to_string(cases[i].fixed) + "," +
                        std::to_string(cases[i].percent) + "\n");
    Load(texts);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto unit = Spawn("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero, 1,
                          [](UnitSpawnArgs& args) { args.hp = 200.0F; });
        ASSERT_FLOAT_EQ(unit->MaxHealth(), 200.0F);
        unit->SetHealth(cases[i].before);
        Cast(unit.Actor(), "Hp" + std::to_string(i));
        EXPECT_FLOAT_EQ(unit->Health(), cases[i].after) << i;
        Units()->DestroyUnit(unit.Actor());
    }
}

TEST_F(BattleInstructions, OnlyOneAddsABattleFlag) {
    Load({"Add\n1\nChangeBattleFlag 1,1\n", "Two\n1\nChangeBattleFlag 1,2\n",
          "Zero\n1\nChangeBattleFlag 1,0\n"});
    for (const auto& [script, invincible] :
         std::vector<std::pair<std::string, bool>>{{"Add", true}, {"Two", false}, {"Zero", false}}) {
        auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
        unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);  // one holder already
        Cast(unit.Actor(), script);
        EXPECT_EQ(unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible), invincible) << script;
        Units()->DestroyUnit(unit.Actor());
    }
}

TEST_F(BattleInstructions, InstructionsThatUsedToWaitForeverCompleteAtOnce) {
    Load(
        {"Any\n1\nCreateUnitInUnitPosition 101\nGearPowerHighTime 5\nGearPowerHighTime 0,7\n"
         "AddAura \"AU_AtkUp\"\nAddAura 1\nRemoveAura 1\nFrozenGear \"Test/Ice\",5,1\n",
         "Trigger\n1\nChangeProperty 4,1\nSummonUnitInGear 101,1\nCreateUnitInBulletPosition 101,2\n"
         "CreateWoGua\n"});
    GearsStandIn gears;
    IScriptGears::SetCurrent(&gears);
    // Stepped scripts of a data object without a unit, and of a trigger record without actors.
    KorvoScript<NoActor> none;
    NoActor data;
    none.Init(ScriptUtil::GetConfig("Any"), data, UpdateType::Sync);
    none.Update(0.0F);
    EXPECT_TRUE(none.End());
    KorvoScript<TriggerInfo> record;
    record.Init(ScriptUtil::GetConfig("Trigger"), TriggerInfo(), UpdateType::Sync);
    record.Update(0.0F);
    EXPECT_TRUE(record.End());
    EXPECT_EQ(gears.raised, (std::vector<float>{5, 7}));  // the editor's form gives the duration second

    // With a live unit: its auras by key or id, and a goblin for its side where it stands
    // (its template loaded beforehand, so that it is built at once).
    Units()->Warmup("E_Goblin");
    Step(2);
    gears.raised.clear();
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3(1, 2, 0));
    AurasStandIn auras;
    unit->auras = &auras;
    Cast(unit.Actor(), "Any");
    EXPECT_TRUE(runner.End());
    EXPECT_EQ(auras.log, (std::vector<std::string>{"+AU_AtkUp", "+AU_AtkUp", "-AU_AtkUp"}));
    EXPECT_EQ(gears.raised, (std::vector<float>{5, 7}));
    std::vector<UnitActor*> goblins;
    for (const auto& ref : Fighters(Korvo::E_Player::P1))
        if (ref->Config()->Key == "E_Goblin") goblins.push_back(ref.Actor());
    ASSERT_EQ(goblins.size(), 1u);
    EXPECT_EQ(goblins[0]->transform()->position(), engine::Vector3(1, 2, 0));
    unit->auras = nullptr;
}

TEST_F(BattleInstructions, FrozenGearFreezesAFreeBoardOnArrivalOrCompletesAtOnce) {
    engine::AssetDatabase::RegisterTemplate("Test/Ice",
                                            [] { return engine::GameObject::CreateTemplate("Ice"); });
    Load({"Freeze\n1\nFrozenGear \"Test/Ice\",5,3\n"});
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    // No bonus map, then one whose every board is frozen: at once, without a projectile.
    Cast(unit.Actor(), "Freeze");
    EXPECT_TRUE(runner.End());
    MapStandIn map;
    map.boards[1] = ScriptBoard{1, engine::Vector3(0, 8, 0), 2};
    IScriptBonusMap::SetCurrent(&map);
    Cast(unit.Actor(), "Freeze");
    EXPECT_TRUE(runner.End());

    // A free board 5 away: the projectile flies for 1 s of world time.
    map.boards[2] = ScriptBoard{2, engine::Vector3(3, 4, 0), 0};
    Cast(unit.Actor(), "Freeze");
    EXPECT_FALSE(runner.End());
    auto projectile = [&]() -> GameActor* {
        for (Actor* a : world->AllActors())
            if (a->gameObject()->name().find("Ice") != std::string::npos) return dynamic_cast<GameActor*>(a);
        return nullptr;
    };
    Step(26, 0.02F);
    runner.Update(0.0F);
    ASSERT_NE(projectile(), nullptr);
    EXPECT_NEAR(projectile()->transform()->position().x, 1.5F, 0.15F);
    EXPECT_EQ(map.boards[2].freeze, 0);
    EXPECT_FALSE(runner.End());
    Step(30, 0.02F);
    runner.Update(0.0F);
    EXPECT_TRUE(runner.End());
    EXPECT_EQ(map.boards[2].freeze, 3);
    EXPECT_EQ(map.boards[1].freeze, 2);
    Step();
    EXPECT_EQ(projectile(), nullptr);
}

TEST_F(BattleInstructions, SpawnFxBindsTheTriggersBuffOnlyInATriggerScript) {
    Load({"World\n1\nSpawnFx \"VFX_Hit\",0,\"\"\n", "OnUnit\n1\nSpawnFx \"VFX_Ice\",1,\"Scale\"\n",
          "Follow\n1\nSpawnFx \"VFX_Burn\",2,\"\"\n"});
    auto unit = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3(1, 1, 0));
    for (const char* name : {"World", "OnUnit", "Follow"})
        Cast(unit.Actor(), name);
    ASSERT_EQ(effects.spawned.size(), 3u);
    const EffectSpawnArgs& free = effects.spawned[0];
    EXPECT_EQ(free.key, "VFX_Hit");
    EXPECT_EQ(free.position, engine::Vector3(1, 1, 0));
    EXPECT_TRUE(free.autoRecycle);
    EXPECT_EQ(free.lifeTime, 0.0F);  // the row's duration
    EXPECT_EQ(free.parentGuid, 0u);
    const EffectSpawnArgs& onUnit = effects.spawned[1];
    EXPECT_EQ(onUnit.parentGuid, unit->GUID());
    EXPECT_EQ(onUnit.bindingPath, "Scale");
    EXPECT_EQ(onUnit.lifeTime, 9999.0F);
    EXPECT_FALSE(onUnit.autoRecycle);
    EXPECT_EQ(onUnit.buff, nullptr);  // a unit's script has no buff
    const EffectSpawnArgs& follow = effects.spawned[2];
    EXPECT_EQ(follow.followGuid, unit->GUID());
    EXPECT_TRUE(follow.autoRecycle);

    // In the trigger script of a buff's creation, the effect on the unit is the buff's.
    effects.spawned.clear();
    unit->triggers.push_back(TriggerRow("T", cfg::E_TimePoint::BuffOnCreate, "OnUnit"));
    unit->buffCmpt.AddBuff("BF_AtkUp", 1);
    const Buff* buff = unit->buffCmpt.GetBuff(3);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(effects.spawned.size(), 1u);
    EXPECT_EQ(effects.spawned[0].buff, buff);
    EXPECT_EQ(effects.spawned[0].parentGuid, unit->GUID());
}

TEST_F(BattleInstructions, ASummonInTheGearTakesTheGearsLevelAndLivesItsTime) {
    Load({"Summon\n1\nSummonUnitInGear 1,2\n"});
    GearStandIn* gear = Gear(engine::Vector3(-1, 3, 0), 4);
    gear->rows.push_back(TriggerRow("T", cfg::E_TimePoint::GearAction, "Summon"));
    TriggerInfo::EmitGearDrivenAction(gear);
    Step(3);
    const UnitList archers = Fighters(Korvo::E_Player::P1);
    ASSERT_EQ(archers.size(), 1u);
    UnitActor* summoned = archers[0].Actor();
    EXPECT_EQ(summoned->Config()->Id, 1);
    EXPECT_EQ(summoned->transform()->position(), engine::Vector3(-1, 3, 0));
    // The gear's level: the health of an archer of level 4.
    auto levelFour = Spawn("U_Archer", Korvo::E_Player::P2, engine::Vector3(3, 3, 0), 4);
    EXPECT_FLOAT_EQ(summoned->MaxHealth(), levelFour->MaxHealth());
    EXPECT_NE(summoned->MaxHealth(), Row("U_Archer")->DefaultProperty[0].FloatVal);
    Units()->DestroyUnit(levelFour.Actor());
    EXPECT_GT(summoned->Health(), 0.0F);
    Step(50, 0.02F);  // 1 s more of world time
    EXPECT_GT(summoned->Health(), 0.0F);
    Step(55, 0.02F);
    EXPECT_EQ(summoned->Health(), 0.0F);
}

TEST_F(BattleInstructions, AddTriggerGivesTheTriggersBulletARow) {
    Load({"Arm\n1\nAddTrigger \"TR_Bomb_Explode\"\nAddTrigger \"TR_None\"\n"});
    auto owner = Standing("U_Archer", Korvo::E_Player::P1, engine::Vector3::zero);
    owner->triggers.push_back(TriggerRow("T", cfg::E_TimePoint::CreateBullet, "Arm"));
    engine::LogCapture log;
    BulletActor* bullet = Launch(Config("Still"), BulletRow(), owner.Actor(), engine::Vector3(0, 1, 0));
    ASSERT_NE(bullet, nullptr);
    ASSERT_EQ(bullet->triggers.size(), 1u);
    EXPECT_EQ(bullet->triggers[0]->Key, "TR_Bomb_Explode");
    EXPECT_TRUE(log.Contains("AddTrigger: no trigger row \"TR_None\""));
}

}  // namespace
