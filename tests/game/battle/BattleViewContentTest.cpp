/*
 * Walks the shipped tables, emitter configurations and prefabs and checks that what they name by
 * key, id or address can be found. The fixture has already loaded the tables and started the mode,
 * so the tests read the same singletons the battle systems use. Most checks are EXPECTs that carry
 * the row or name in their message, so one run reports every broken entry; ASSERT is kept for
 * pointers that later lines dereference. Only the script test sets up further global state, and it
 * resets that state before and after.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/BattleViewContent.h"
#include "engine/assets/AssetList.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BulletMovement.h"
#include "game/battle/SnakeUnit.h"
#include "game/battle/TimoBlade.h"
#include "game/battle/UnitAura.h"
#include "game/battle/UnitHUD.h"
#include "game/battle/UnitHpBar.h"
#include "game/script/GameScriptModules.h"
#include "script/ScriptUtil.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattleViewContent : public battletest::BattleTest {
protected:
    // Returns null both when the address loads nothing and when the prefab lacks the component, so
    // a single null check at the caller covers both failures.
    template <class C>
    static C* TemplateWith(const std::string& address) {
        auto* prefab = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(address);
        return prefab ? prefab->GetComponent<C>() : nullptr;
    }
};

// The bars of both sides, the health displays, and a pop-up text of every kind
// with a cap above 0.
TEST_F(BattleViewContent, BarsDisplaysAndPopTextKindsResolve) {
    EXPECT_NE(TemplateWith<UnitHpBar>(KorvoContent::kPlayerHpBarAddress), nullptr);
    EXPECT_NE(TemplateWith<UnitHpBar>(KorvoContent::kEnemyHpBarAddress), nullptr);
    // The view system exists here because SetUp has already spawned the mode.
    BattleSys_GameView* view = BattleSys_GameView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->config, nullptr);
    EXPECT_NE(view->config->playerHpBar.Get(), nullptr);
    EXPECT_NE(view->config->monsterHpBar.Get(), nullptr);
    for (auto side : {Korvo::E_Player::P1, Korvo::E_Player::P2})
        EXPECT_NE(view->HpBarPool(side), nullptr);
    // Collects the kinds seen, so that the loop at the end can notice one that is absent from the
    // configuration altogether, which the checks on each entry cannot.
    std::set<E_PopupTextType> kinds;
    for (const PopupTextKind& kind : view->config->_popupTexts) {
        EXPECT_NE(kind.popText.Get(), nullptr) << static_cast<int>(kind.Type);
        // A cap of 0 or below would mean that the kind never reuses a text and takes a new one
        // each time.
        EXPECT_GT(kind.MaxNum, 0) << static_cast<int>(kind.Type);
        kinds.insert(kind.Type);
    }
    // The set merges repeated entries, so a count of 1 proves that the kind is present, not that
    // it is listed once.
    for (auto type :
         {E_PopupTextType::PlayerNormalAtk, E_PopupTextType::PlayerCriAtk, E_PopupTextType::EnemyNormalAtk,
          E_PopupTextType::EnemyCriAtk, E_PopupTextType::CommonTips})
        EXPECT_EQ(kinds.count(type), 1u) << static_cast<int>(type);
}

// Every curved and roaming movement is flown by a shipped emitter configuration,
// and what those configurations name resolves.
TEST_F(BattleViewContent, EveryCurvedMovementIsShippedAndItsNamesResolve) {
    const E_BulletMove curved[] = {E_BulletMove::PointParabola, E_BulletMove::PointEllipse,
                                   E_BulletMove::UnitParabola,  E_BulletMove::ForwardBack,
                                   E_BulletMove::Sniper,        E_BulletMove::SandSwarm,
                                   E_BulletMove::VoidSword,     E_BulletMove::ScreenBounce};
    std::set<E_BulletMove> flown;
    for (const auto& [name, config] : EmitterConfig::Configs()) {
        // Choose derives the movement from the configuration as a whole, so the set holds what the
        // shipped configurations really fly.
        flown.insert(BulletMovement::Choose(*config));
        // An empty id means that the configuration names no swarm bullet. When one is named, both
        // its table row and a child configuration must exist.
        if (!config->sandSwarmBulletId.empty()) {
            EXPECT_NE(cfg::Tables::Instance().TblBullet().GetByKey(config->sandSwarmBulletId), nullptr)
                << name << ": sandSwarmBulletId \"" << config->sandSwarmBulletId << "\"";
            EXPECT_NE(config->Child(), nullptr) << name << ": the swarm volley needs a child configuration";
        }
    }
    // The check runs from the list to the configurations: each listed movement needs at least one
    // that flies it, while a flown movement missing from the list goes unnoticed.
    for (E_BulletMove move : curved) {
        EXPECT_TRUE(BulletMovement::Known(move)) << BulletMovement::ToString(move);
        EXPECT_EQ(flown.count(move), 1u)
            << "no shipped configuration flies " << BulletMovement::ToString(move);
    }
    // These two names are constants in code and appear in no configuration field checked above, so
    // they are looked up separately.
    EXPECT_NE(EmitterConfig::Get(TimoStart::kEmitter), nullptr);
    EXPECT_NE(cfg::Tables::Instance().TblBullet().GetById(TimoStart::kBulletId), nullptr);
}

// Every snake batch names a snake template, an existing path and unit rows, and
// has segments.
TEST_F(BattleViewContent, SnakeRowsResolve) {
    // Counts the rows that were checked; without it the test would pass on a table with no long
    // row at all.
    int32_t snakes = 0;
    for (const auto& row : cfg::Tables::Instance().TblGameLevelWave2().DataList()) {
        if (!row->IsLong) continue;
        ++snakes;
        const std::string where = "table \"tblgamelevelwave2\", row \"" + row->Id + "\"";
        EXPECT_NE(TemplateWith<SnakeUnit>(row->Head), nullptr) << where << ": Head \"" << row->Head << "\"";
        // Starts null so that a failed lookup is reported and the length check is skipped, letting
        // the loop go on to the next row.
        RoadLine* path = nullptr;
        EXPECT_TRUE(BattleSys_PathView::Instance()->TryPath(row->Path, path))
            << where << ": Path " << row->Path;
        if (path) {
            EXPECT_GT(MakeSnakePath(path)->GetLength(), 0.0F) << where;
        }
        // Adds up IntVal1 over the entries: counts of 3 and 4 would give 7 segments. An empty
        // list, or one of zeros, totals 0 and fails below.
        int32_t segments = 0;
        for (const auto& entry : row->UnitList) {
            segments += entry.IntVal1;
            EXPECT_NE(cfg::Tables::Instance().TblUnit().GetByKey(entry.Key), nullptr)
                << where << ": unit \"" << entry.Key << "\"";
        }
        EXPECT_GT(segments, 0) << where;
        // The accepted range excludes 0 and includes 1.
        EXPECT_GT(row->WaveMaxDis, 0.0F) << where;
        EXPECT_LE(row->WaveMaxDis, 1.0F) << where;
    }
    EXPECT_GE(snakes, 1);
}

// Every aura row's template has an aura actor and its buff exists; every skill
// row's script is shipped.
TEST_F(BattleViewContent, AuraTemplatesAndSkillScriptsResolve) {
    for (const auto& row : cfg::Tables::Instance().TblAura().DataList()) {
        const std::string where = "table \"tblaura\", row \"" + row->Key + "\"";
        EXPECT_NE(TemplateWith<UnitAuraActor>(row->ResPath), nullptr) << where << ": " << row->ResPath;
        EXPECT_NE(row->Buff_Ref(), nullptr) << where;
    }
    using Korvo::Script::ScriptUtil;
    // The script registry is static, so it is cleared first; scripts left from earlier use could
    // otherwise hide a missing one.
    ScriptUtil::ResetForTests();
    // The modules are registered before Prewarm goes through the list, and the lookups below rely
    // on both steps.
    ScriptUtil::InitScriptAssemblies(Korvo::Script::GameScriptModules());
    auto* list = engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>("Config/Scripts");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ScriptUtil::Prewarm(*list).empty());
    for (const auto& row : cfg::Tables::Instance().TblSkill().DataList()) {
        Korvo::Script::ScriptConfigPtr script;
        // Scripts are found by SkillId; the row's Id serves only to locate the row in the message.
        EXPECT_TRUE(ScriptUtil::TryGetConfig(row->SkillId, script))
            << "table \"tblskill\", row \"" << row->Id << "\": no script \"" << row->SkillId << "\"";
    }
    // Leaves no scripts registered for the tests that run afterwards.
    ScriptUtil::ResetForTests();
}

}  // namespace
