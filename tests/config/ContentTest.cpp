// The shipped table sets load in full and every reference between them resolves;
// a broken row fails here with its table, row and field named.

#include <gtest/gtest.h>

#include <algorithm>

#include "config/gen/Tables.h"
#include "tests/config/TableTestUtil.h"

using namespace cfgtest;

namespace {

using Content = ConfigTest;

// Keys that the game looks up itself (plain key lists), checked like references.
std::vector<std::string> UnresolvedKeyLists(cfg::Tables& t) {
    std::vector<std::string> problems;
    auto need = [&](bool found, const std::string& where, const std::string& key) {
        if (!found) problems.push_back(where + ": no row \"" + key + "\"");
    };
    for (std::size_t i = 0; i < t.TblUnit().DataList().size(); ++i) {
        const auto& u = *t.TblUnit().DataList()[i];
        const std::string at = "table \"tblunit\", row " + std::to_string(i);
        for (const auto& k : u.Buffs)
            need(t.TblBuff().GetByKey(k) != nullptr, at + ", field \"buffs\"", k);
        for (const auto& k : u.Skills)
            need(t.TblSkill().GetOrDefault(k) != nullptr, at + ", field \"skills\"", k);
        need(t.TblVFX().GetOrDefault(u.BirthFx) != nullptr, at + ", field \"birthFx\"", u.BirthFx);
        need(t.TblVFX().GetOrDefault(u.DeadFx) != nullptr, at + ", field \"deadFx\"", u.DeadFx);
    }
    for (std::size_t i = 0; i < t.TblBullet().DataList().size(); ++i) {
        for (const auto& k : t.TblBullet().DataList()[i]->HitBuff)
            need(t.TblBuff().GetByKey(k) != nullptr,
                 "table \"tblbullet\", row " + std::to_string(i) + ", field \"HitBuff\"", k);
    }
    for (std::size_t i = 0; i < t.TblGameLevel1().DataList().size(); ++i) {
        const auto& level = *t.TblGameLevel1().DataList()[i];
        const std::string at = "table \"tblgamelevel1\", row " + std::to_string(i);
        for (const auto& g : level.DefaultGear)
            need(t.TblGear().GetByKey(g.Key) != nullptr, at + ", field \"defaultGear\"", g.Key);
        for (const auto& g : level.AdsGear)
            need(t.TblGear().GetByKey(g.Key) != nullptr, at + ", field \"adsGear\"", g.Key);
        for (const auto& wave : level.EnemyList)
            for (const auto& batch : wave.BatchEnemies)
                need(t.TblGameLevelWave2().GetOrDefault(batch.Key) != nullptr, at + ", field \"enemyList\"",
                     batch.Key);
    }
    for (std::size_t i = 0; i < t.TblGameLevelWave2().DataList().size(); ++i) {
        const auto& group = *t.TblGameLevelWave2().DataList()[i];
        const std::string at = "table \"tblgamelevelwave2\", row " + std::to_string(i);
        for (const auto& u : group.UnitList)
            need(t.TblUnit().GetByKey(u.Key) != nullptr, at + ", field \"unitList\"", u.Key);
        if (group.IsLong)
            need(t.TblUnit().GetByKey(group.Head) != nullptr, at + ", field \"Head\"", group.Head);
    }
    for (const auto& k : t.TblGlobal().ReviewModeHideUnits())
        need(t.TblUnit().GetByKey(k) != nullptr, "table \"tblglobal\", field \"reviewModeHideUnits\"", k);
    return problems;
}

TEST_F(Content, EveryTableSetLoadsAndResolves) {
    for (const char* group : {"01", "02", "03"}) {
        T().Reset();
        const auto pairs = ContentSet(group);
        ASSERT_EQ(pairs.size(), T().Registry().size()) << group;
        try {
            T().InitTables(pairs);
        } catch (const cfg::TableLoadException& e) {
            FAIL() << "table set " << group << ": " << e.what();
        }
        for (const auto& [name, table] : T().Registry())
            EXPECT_TRUE(table->Inited()) << group << " " << name;
        for (const auto& problem : T().CheckReferences())
            ADD_FAILURE() << problem;
        for (const auto& problem : UnresolvedKeyLists(T()))
            ADD_FAILURE() << problem;
    }
}

TEST_F(Content, LoadOrderDoesNotMatter) {
    auto pairs = ContentSet("01");
    std::reverse(pairs.begin(), pairs.end());
    T().InitTables(pairs);
    EXPECT_TRUE(T().CheckReferences().empty());
    EXPECT_EQ(T().TblEmitterGroup().GetByKey("EG_Cannon")->Emitters[0].Bullet_Ref()->DeathCreateBullet_Ref()->Key,
              "BL_Blast");
}

TEST_F(Content, SetHoldsAPlayableBattle) {
    T().InitTables(ContentSet("01"));
    EXPECT_GE(T().TblGameLevel1().DataList().size(), 3u);
    EXPECT_NE(T().TblUnit().GetByKey("W_PlayerWall"), nullptr);
    bool boss = false, wall = false, enemy = false;
    for (const auto& u : T().TblUnit().DataList()) {
        boss = boss || cfg::HasAny(u->Tag, cfg::E_TagType::Boss);
        wall = wall || cfg::HasAny(u->Tag, cfg::E_TagType::Wall);
        enemy = enemy || cfg::HasAny(u->Tag, cfg::E_TagType::Little);
    }
    EXPECT_TRUE(boss && wall && enemy);
    // The card's current gear by card level, and the upgrade chain.
    const auto card = T().TblGearCard().GetById(1);
    ASSERT_EQ(card->Gear_Ref().size(), 2u);
    EXPECT_EQ(card->Gear_Ref()[0]->Upgrade_Ref(), card->Gear_Ref()[1]);
    EXPECT_EQ(T().TblGlobal().PlayerWallHp(), 1000);
}

}  // namespace
