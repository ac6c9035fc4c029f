#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/BattleUtil.h"
#include "game/battle/Buff.h"
#include "game/battle/UnitAura.h"
#include "game/battle/UnitSpellCmpt.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptUtil.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

using Korvo::Script::ScriptUtil;

// Skills: the unit row's list in order, each with its own cool-down.
class Skills : public battletest::BulletTest {
protected:
    void SetUp() override {
        BulletTest::SetUp();
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies(Korvo::Script::GameScriptModules());
        // A false condition, and two skills of one second.
        const auto errors = ScriptUtil::Prewarm(std::vector<ScriptUtil::ScriptText>{
            {"t0", "T_Never\n0\nWaitTime 1\n"},
            {"t1", "T_First\n1\nWaitTime 1\n"},
            {"t2", "T_Second\n1\nWaitTime 1\n"},
        });
        for (const auto& e : errors)
            ADD_FAILURE() << e;
        cfg::Json skills = cfg::Json::array();
        auto skill = [&](const char* id, const char* script, float cd, float initCd) {
            skills.push_back({{"id", id},
                              {"name", ""},
                              {"description", ""},
                              {"targetTag", 0},
                              {"skillId", script},
                              {"skillCd", cd},
                              {"initCd", initCd},
                              {"skillDist", 0}});
        };
        skill("SK_Never", "T_Never", 3, 0);
        skill("SK_First", "T_First", 5, 2);
        skill("SK_Second", "T_Second", 4, 0);
        cfg::Tables::Instance().InitTableJson("tblskill", skills);
        cfg::Json units = cfgtest::ContentRows("tblunit");
        for (auto& row : units)
            if (row["key"] == "U_Archer")
                row["skills"] = cfg::Json::array({"SK_Never", "SK_First", "SK_Second"});
        cfg::Tables::Instance().InitTableJson("tblunit", units);
    }
    void TearDown() override {
        BulletTest::TearDown();
        ScriptUtil::ResetForTests();
    }
    static UnitSpellCmpt* Spells(UnitActor* unit) {
        return unit->spellCmpt();
    }
};

TEST_F(Skills, CoolDownsStartAtInitCdAndAFalseConditionSetsNone) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    UnitSpellCmpt* spells = Spells(archer.Actor());
    ASSERT_NE(spells, nullptr);
    ASSERT_EQ(spells->Skills().size(), 3u);
    EXPECT_EQ(spells->Skills()[0]->Id, "SK_Never");
    EXPECT_NEAR(spells->GetSkillCdTimer("T_First"), 2.0F, 0.1F);
    EXPECT_LE(spells->GetSkillCdTimer("T_Never"), 0.0F);
    EXPECT_EQ(spells->GetSkillCdTimer("T_Unknown"), -1.0F);
    // The first ready skill whose condition holds: not the false one, nor the one cooling down.
    ASSERT_TRUE(spells->CheckAndCastSkill());
    EXPECT_LE(spells->GetSkillCdTimer("T_Never"), 0.0F);
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_Second"), 4.0F);
    EXPECT_TRUE(spells->Spelling());
}

TEST_F(Skills, OneSkillAtATime) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    UnitSpellCmpt* spells = Spells(archer.Actor());
    Step(110, 0.02F);  // past T_First's initial cool-down
    ASSERT_LE(spells->GetSkillCdTimer("T_First"), 0.0F);
    ASSERT_LE(spells->GetSkillCdTimer("T_Second"), 0.0F);
    ASSERT_TRUE(spells->CheckAndCastSkill());  // T_First, first in order
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_First"), 5.0F);
    // T_Second is ready, but a skill is running.
    EXPECT_FALSE(spells->CheckAndCastSkill());
    EXPECT_LE(spells->GetSkillCdTimer("T_Second"), 0.0F);
    Step(60, 0.02F);  // the one-second script ends
    EXPECT_FALSE(spells->Spelling());
    EXPECT_TRUE(spells->CheckAndCastSkill());
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_Second"), 4.0F);
}

// With no script running and every cool-down spent the component sleeps (its
// timers stand still); a cool-down set from outside, a script called without a
// cast, and a cast each wake it, and it sleeps again once their work is done.
TEST_F(Skills, ASleepingSpellComponentWakesForEveryKindOfWork) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    UnitSpellCmpt* spells = Spells(archer.Actor());
    // The states reach the skills through the unit, which names them only when it has some.
    EXPECT_EQ(archer->spells, static_cast<IUnitSpells*>(spells));
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {-30, 30, 0});
    ASSERT_NE(Spells(goblin.Actor()), nullptr);
    EXPECT_EQ(goblin->spells, nullptr);
    Step(110, 0.02F);  // past T_First's initial cool-down: nothing left to step
    const float spent = spells->GetSkillCdTimer("T_First");
    ASSERT_LE(spent, 0.0F);
    Step(10, 0.02F);
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_First"), spent);

    spells->SetSkillCdTimer("T_Second", 0.5F);
    Step(10, 0.02F);
    EXPECT_NEAR(spells->GetSkillCdTimer("T_Second"), 0.3F, 0.03F);
    Step(20, 0.02F);
    EXPECT_LE(spells->GetSkillCdTimer("T_Second"), 0.0F);

    ASSERT_TRUE(spells->Call(std::string("T_Second")));  // no cool-down involved
    Step(60, 0.02F);
    EXPECT_FALSE(spells->Spelling());

    ASSERT_TRUE(spells->CheckAndCastSkill());  // T_First: script and cool-down
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_First"), 5.0F);
    Step(60, 0.02F);
    EXPECT_FALSE(spells->Spelling());
    EXPECT_NEAR(spells->GetSkillCdTimer("T_First"), 3.8F, 0.05F);
}

// Skills and auras come with the unit, whatever its template carries: a unit of a bare
// template (the actor alone) has them, and each life starts with a fresh spell component.
TEST_F(Skills, AUnitOfABareTemplateHasSkillsAndAurasAndEachLifeStartsAfresh) {
    engine::AssetDatabase::RegisterTemplate("Units/Bare", [] {
        auto* root = engine::GameObject::CreateTemplate("Units/Bare");
        root->AddComponent<UnitActor>();
        return root;
    });
    cfg::Json units = cfgtest::ContentRows("tblunit");
    for (auto& row : units)
        if (row["key"] == "U_Archer") {
            row["skills"] = cfg::Json::array({"SK_Never", "SK_First", "SK_Second"});
            row["resPath"] = "Units/Bare";
        }
    cfg::Tables::Instance().InitTableJson("tblunit", units);

    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    ASSERT_TRUE(archer.IsValid());
    UnitSpellCmpt* spells = archer->spellCmpt();
    ASSERT_NE(spells, nullptr);
    EXPECT_EQ(spells->Skills().size(), 3u);
    EXPECT_EQ(archer->spells, static_cast<IUnitSpells*>(spells));
    EXPECT_EQ(archer->auras, static_cast<IUnitAuras*>(archer->auraCmpt()));
    EXPECT_NE(archer->viewCmpt(), nullptr);
    // The state manager, the skills and the auras lead the unit's components, in that order.
    const auto& components = archer->components();
    ASSERT_GE(components.size(), 3u);
    EXPECT_EQ(components[0], &archer->fsmMgr);
    EXPECT_EQ(components[1], static_cast<IKorvoComponent<Actor>*>(spells));
    EXPECT_EQ(components[2], static_cast<IKorvoComponent<Actor>*>(archer->auraCmpt()));

    ASSERT_TRUE(spells->CheckAndCastSkill());
    EXPECT_FLOAT_EQ(spells->GetSkillCdTimer("T_Second"), 4.0F);
    UnitActor* unit = archer.Actor();
    engine::GameObject* object = unit->gameObject();
    Units()->DestroyUnit(unit);
    Step();
    EXPECT_EQ(unit->spells, nullptr);  // the pooled unit, back in its pool
    EXPECT_EQ(unit->spellCmpt(), nullptr);
    auto again = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    ASSERT_EQ(again->gameObject(), object);  // the pooled unit
    ASSERT_NE(again->spellCmpt(), nullptr);
    EXPECT_FALSE(again->spellCmpt()->Spelling());
    EXPECT_LE(again->spellCmpt()->GetSkillCdTimer("T_Second"), 0.0F);  // the cool-downs start over
    EXPECT_NEAR(again->spellCmpt()->GetSkillCdTimer("T_First"), 2.0F, 0.1F);
}

// Auras: a buff stack for each admitted unit entering, the whole buff off when it
// leaves, and off every unit when the aura ends.
class Auras : public battletest::BulletTest {
protected:
    static std::shared_ptr<const cfg::AuraConfig> Row() {
        return cfg::Tables::Instance().TblAura().GetByKey("AU_AtkUp");
    }
    static int32_t BuffId() { return Row()->Buff_Ref()->Id; }
    static int32_t Stack(UnitActor* unit) {
        const Buff* buff = unit->buffCmpt.GetBuff(BuffId());
        return buff ? buff->Stack() : 0;
    }
    static UnitAuraCmpt* AurasOf(UnitActor* unit) { return unit->auraCmpt(); }
};

TEST_F(Auras, AlliesEnteringGetAStackLeavingLoseItAndTheEndStripsIt) {
    auto owner = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto ally = Standing("U_Gunner", Korvo::E_Player::P1, {1, 2, 0});
    auto enemy = Standing("E_Goblin", Korvo::E_Player::P2, {-1, 2, 0});
    auto far = Standing("U_Archer", Korvo::E_Player::P1, {0, 20, 0});
    ASSERT_NE(Row(), nullptr);
    const int32_t before = Stack(ally.Actor());
    AurasOf(owner.Actor())->AddAura(Row());
    Step(5);
    ASSERT_EQ(AurasOf(owner.Actor())->Auras().size(), 1u);
    UnitAuraActor* aura = AurasOf(owner.Actor())->Auras()[0].Get();
    EXPECT_EQ(Stack(ally.Actor()), before + 1);
    EXPECT_EQ(Stack(enemy.Actor()), 0);  // the row admits allies only
    EXPECT_EQ(Stack(far.Actor()), 0);
    EXPECT_TRUE(aura->Stay().Contains(ally->GUID()));
    // Adding the same row again gives no second aura.
    AurasOf(owner.Actor())->AddAura(Row());
    EXPECT_EQ(AurasOf(owner.Actor())->Auras().size(), 1u);

    // It follows its owner: the far unit comes in, the ally drops out and loses the whole buff.
    owner->transform()->SetPosition(engine::Vector3(0, 19, 0));
    Step(5);
    EXPECT_EQ(Stack(ally.Actor()), 0);
    EXPECT_EQ(Stack(far.Actor()), 1);
    // The end strips the buff from those still inside.
    AurasOf(owner.Actor())->RemoveAura(Row());
    Step(2);
    EXPECT_EQ(Stack(far.Actor()), 0);
    EXPECT_TRUE(AurasOf(owner.Actor())->Auras().empty());
}

TEST_F(Auras, AnOwnerDeadBeforeTheTemplateArrivesGetsNoAura) {
    auto owner = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto ally = Standing("U_Gunner", Korvo::E_Player::P1, {1, 2, 0});
    AurasOf(owner.Actor())->AddAura(Row());
    BattleUtil::Kill(owner.Actor(), E_PropertyChangeReason::Damage);
    Step(30);
    EXPECT_EQ(Stack(ally.Actor()), 0);
    for (Actor* a : World::Current()->AllActors())
        EXPECT_EQ(dynamic_cast<UnitAuraActor*>(a), nullptr);
}

}  // namespace
