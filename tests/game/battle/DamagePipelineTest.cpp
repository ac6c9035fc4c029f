/*
 * Checks what one bullet hit does to its target, and which units the nearest, random and road
 * searches pick. The damage tests place an archer and an orc, launch a bullet with a chosen
 * property snapshot, script the random draws and then call BulletDamageUnit directly, so no flight
 * or collision is involved. The outcome is read from the returned count, the target's health, the
 * damage events collected in the shared damage list, and the scripts that ran. Draws are consumed
 * in order, so they have to be scripted just before the hit that uses them. The search tests use
 * bare units at measured distances and need no bullets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/LogConsole.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/UnitMovement.h"
#include "game/core/triggers/TriggerInfo.h"
#include "game/core/triggers/TriggerSystem.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

// The pipeline draws twice per hit that gets past the checks: dodge, then critical.
constexpr float kNoDodge = 1.0F;
// A draw counts as a success when it is no higher than the chance, so 0 is a critical hit even
// with a critical chance of 0, while 1 fails unless the chance is 100%.
constexpr float kCrit = 0.0F;
constexpr float kNoCrit = 1.0F;

// Gives each test an attacker (archer, P1) and a victim (orc, P2). Shot builds the archer's
// bullets, and the tests apply them by hand, so a bullet stays around until the test removes it.
class DamagePipeline : public battletest::BulletTest {
protected:
    // The base fixture is set up before the units are placed. The orc stands at {0, 6, 0}, which
    // is also where Shot launches its bullets.
    void SetUp() override {
        BulletTest::SetUp();
        archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
        orc = Standing("E_Orc", Korvo::E_Player::P2, {0, 6, 0});
    }
    // A bullet of the archer's with this snapshot and row.
    BulletActor* Shot(std::function<void(std::vector<float>&)> snapshot,
                      std::function<void(cfg::Json&)> row = nullptr, const char* config = "Test_Shot",
                      std::vector<int32_t> hitBuffs = {}) {
        // The row's knock-back is emptied before the caller's row function runs, so a knock-back
        // seen in a test comes from that test's own row and not from the default one.
        return Launch(Config(config), BulletRow([&](cfg::Json& r) {
                          r["hitBacks"] = cfg::Json::array();
                          if (row) row(r);
                      }),
                      archer.Actor(), {0, 6, 0}, [&](LaunchBulletArgs& a) {
                          // This function captures Shot's parameters by reference and moves the
                          // snapshot out, so it may run only once and only before Shot returns.
                          a.propertySnapshot = Snapshot(std::move(snapshot));
                          // An empty list leaves the launch arguments' own hitBuffs as they are
                          // rather than replacing them with an empty list.
                          if (!hitBuffs.empty())
                              a.hitBuffs = std::make_shared<const std::vector<int32_t>>(hitBuffs);
                      });
    }
    // The snapshot is indexed by the property's enum value, so v must already have a slot for t;
    // nothing is grown here.
    static void Set(std::vector<float>& v, cfg::E_PropertyType t, float value) {
        v[static_cast<std::size_t>(t)] = value;
    }

    ActorGuid<UnitActor> archer;
    ActorGuid<UnitActor> orc;
};

TEST_F(DamagePipeline, DodgeAndCriticalRounding) {
    struct Case {
        float attack;
        float critDamage;
        float dodgeDraw;
        float critDraw;
        // The whole number BulletDamageUnit returns, which is also the health the orc loses in
        // these cases.
        int32_t counted;
        bool crit;
    };
    // Attack × the critical damage on a critical hit, rounded halves to even;
    // without a dodge chance a hit is dodged only by a draw of exactly 0.
    const Case cases[] = {
        {5.0F, 1.5F, kNoDodge, kCrit, 8, true},   // 7.5 -> 8
        {13.0F, 0.5F, kNoDodge, kCrit, 6, true},  // 6.5 -> 6
        {5.0F, 1.5F, kNoDodge, kNoCrit, 5, false},
        {5.0F, 1.5F, 0.0F, kNoCrit, 0, false},  // dodged: nothing happens
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Test_Crit" + std::to_string(n++);
        BulletActor* bullet = Shot(
            [&](std::vector<float>& v) {
                Set(v, cfg::E_PropertyType::Attack, c.attack);
                Set(v, cfg::E_PropertyType::CRIT_DMG, c.critDamage);
                // With a critical chance of 0 the scripted draw alone decides: 0 is critical, 1 is
                // not.
                Set(v, cfg::E_PropertyType::CRIT, 0.0F);
            },
            nullptr, name.c_str());
        // Emptied for each case, since the checks below expect exactly one event, or none for a
        // dodge.
        damage.clear();
        const float before = orc->Health();
        BattleRandom::ScriptDraws({c.dodgeDraw, c.critDraw});
        EXPECT_EQ(BattleUtil::BulletDamageUnit(bullet, orc.Actor()), c.counted) << c.attack;
        EXPECT_FLOAT_EQ(orc->Health(), before - static_cast<float>(c.counted));
        if (c.dodgeDraw == 0.0F) {
            EXPECT_TRUE(damage.empty());
            EXPECT_EQ(BattleRandom::ScriptedLeft(), 1);  // the critical draw was never made
            // A dodge ends the hit before the second draw, so the unused one is dropped here
            // instead of being left for a later hit.
            BattleRandom::ClearScript();
        } else {
            ASSERT_EQ(damage.size(), 1u);
            EXPECT_EQ(damage[0].crit, c.crit);
            EXPECT_EQ(damage[0].attacker, archer.Actor());
            // The event carries the rounded damage, 8 rather than 7.5 in the first case.
            EXPECT_EQ(damage[0].value, static_cast<float>(c.counted));
        }
        bullet->RemoveSelf();
    }
    // A dodge chance of 100% dodges even the highest draw.
    orc->propertyCmpt.ChangeBaseProperty(14, 100.0F, true);
    BulletActor* bullet = Shot([](std::vector<float>&) {}, nullptr, "Test_Dodge");
    // One draw is enough, because a dodged hit never reaches the critical draw.
    BattleRandom::ScriptDraws({1.0F});
    EXPECT_EQ(BattleUtil::BulletDamageUnit(bullet, orc.Actor()), 0);
}

// Invincibility brings the damage down to 0 but does not end the hit: the event is still raised
// with value 0 and the buffs are still applied. A dodge differs, as it raises no event at all.
TEST_F(DamagePipeline, InvincibleTargetsTakeNothingButStillHearItAndGetTheirBuffs) {
    orc->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    archer->propertyCmpt.ChangeBaseProperty(15, 50.0F, true);  // life steal 50%
    // Leaves the archer 20 points to regain. At full health a wrong heal would be clamped away and
    // the last check could not notice it.
    archer->SetHealth(archer->MaxHealth() - 20.0F);
    // The hit's buffs: burn (id 1).
    BulletActor* bullet = Shot([](std::vector<float>&) {}, nullptr, "Test_Inv", {1});
    const float health = orc->Health();
    const float archerHealth = archer->Health();
    BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
    EXPECT_EQ(BattleUtil::BulletDamageUnit(bullet, orc.Actor()), 0);
    EXPECT_EQ(orc->Health(), health);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].value, 0.0F);
    ASSERT_NE(orc->buffCmpt.GetBuff(1), nullptr);
    EXPECT_EQ(archer->Health(), archerHealth);  // nothing to steal from 0
}

// Three numbers part ways here. The attack is 10 and the orc has 3.2 health, so the returned count
// is 3.2 rounded up, 4, while the event keeps the full 10 and the health stops at 0.
TEST_F(DamagePipeline, AKillingHitCountsTheHealthRoundedUpAndGivesNoBuffsButKnocksBack) {
    orc->SetHealth(3.2F);
    BulletActor* bullet = Shot([](std::vector<float>& v) { Set(v, cfg::E_PropertyType::Attack, 10.0F); },
                               [](cfg::Json& r) {
                                   r["hitBacks"] = {0.5, 2.0};
                               },
                               "Test_Kill", {1});
    BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
    EXPECT_EQ(BattleUtil::BulletDamageUnit(bullet, orc.Actor()), 4);
    EXPECT_EQ(orc->Health(), 0.0F);
    // The bullet carries the same buff that the invincible orc received in the test above; here it
    // is withheld because the hit killed.
    EXPECT_EQ(orc->buffCmpt.GetBuff(1), nullptr);
    EXPECT_EQ(orc->movementCmpt()->RequestCount(), 1);  // the knock-back
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].value, 10.0F);  // the event carries the whole damage
}

// A knock-back takes effect only with exactly two values and a hit-fly only with exactly three;
// other lengths are ignored, longer ones too. A knock-back shows up as a movement request, a
// hit-fly as the flying state without a request.
TEST_F(DamagePipeline, KnockBackAndHitFlyNeedTheirExactValueCounts) {
    struct Case {
        std::vector<float> hitBacks;
        std::vector<float> hitFly;
        int32_t requests;
        bool flies;
    };
    const Case cases[] = {
        {{1.0F}, {}, 0, false},       {{1.0F, 2.0F, 3.0F}, {}, 0, false}, {{1.0F, 2.0F}, {}, 1, false},
        {{}, {1.0F, 2.0F}, 0, false}, {{}, {1.0F, 2.0F, 0.5F}, 0, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new goblin for each case, so its request count and flying state carry nothing over
        // from the case before.
        auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 6, 0});
        const std::string name = "Test_Back" + std::to_string(n++);
        BulletActor* bullet = Shot([](std::vector<float>&) {},
                                   [&](cfg::Json& r) {
                                       r["hitBacks"] = c.hitBacks;
                                       r["hitFly"] = c.hitFly;
                                   },
                                   name.c_str());
        // Shot launches at the goblin's own position. Moving the bullet one unit below gives the
        // line between the two a direction.
        bullet->transform()->SetPosition({0, 5, 0});
        BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
        BattleUtil::BulletDamageUnit(bullet, goblin.Actor());
        EXPECT_EQ(goblin->movementCmpt()->RequestCount(), c.requests) << n;
        // n was already advanced when the name was built, so a failure message shows 1 for the
        // first case.
        EXPECT_EQ(goblin->movementCmpt()->HitFlying(), c.flies) << n;
        bullet->RemoveSelf();
    }
}

// At 40%, an attack of 3 steals 1.2 and heals 1, an attack of 2 steals 0.8 and also heals 1, and
// an attack of 1 steals 0.4 and heals nothing.
TEST_F(DamagePipeline, LifeStealRoundsToTheNearestWholePoint) {
    archer->propertyCmpt.ChangeBaseProperty(15, 40.0F, true);  // 40%
    struct Case {
        float attack;
        float healed;
    };
    int n = 0;
    for (const Case c : {Case{3.0F, 1.0F}, Case{2.0F, 1.0F}, Case{1.0F, 0.0F}}) {
        // Reset for each case, so there is room for the heal and earlier heals do not add up.
        archer->SetHealth(archer->MaxHealth() - 10.0F);
        const std::string name = "Test_Steal" + std::to_string(n++);
        BulletActor* bullet = Shot(
            [&](std::vector<float>& v) {
                v[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = c.attack;
            },
            nullptr, name.c_str());
        const float before = archer->Health();
        BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
        BattleUtil::BulletDamageUnit(bullet, orc.Actor());
        EXPECT_EQ(archer->Health() - before, c.healed) << c.attack;
        bullet->RemoveSelf();
    }
}

TEST_F(DamagePipeline, TheWallTakesHitsThroughItsOwnHitPointsAndPumpkinsCrush) {
    Step(2);
    UnitActor* center = BattleSys_PlayerWall::Instance()->CenterWall();
    ASSERT_NE(center, nullptr);
    // The wall unit's own health must not move; the hit is taken from the wall's hit points,
    // CurWallHp, which drop by 2.
    const float ownHealth = center->Health();
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 3, 0});
    BulletActor* claw = Launch(Config("Test_Claw"), BulletRow(nullptr, "BL_Claw"), goblin.Actor(), {0, 2, 0},
                               [](LaunchBulletArgs& a) {
                                   a.propertySnapshot = Snapshot([](std::vector<float>& v) {
                                       v[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 2.5F;
                                   });
                               });
    const int32_t hp = BattleSys_PlayerWall::Instance()->CurWallHp();
    EXPECT_EQ(BattleUtil::BulletDamageUnit(claw, center), 2);  // 2.5 rounds to 2
    EXPECT_EQ(BattleSys_PlayerWall::Instance()->CurWallHp(), hp - 2);
    EXPECT_EQ(center->Health(), ownHealth);
    EXPECT_EQ(BattleRandom::ScriptedLeft(), 0);  // no dodge or critical draw for the wall
    // A pumpkin's kill is a crush, though the unit entered its death state in the hit.
    EmitterConfig& pumpkin =
        Config("Test_Pumpkin", [](EmitterConfig& e) { e.trackType = E_BulletTrackType::Pumpkin; });
    // The check below reads the reason of a death, so the attack has to be high enough to kill the
    // orc in a single hit.
    BulletActor* stomp = Launch(pumpkin, BulletRow(), archer.Actor(), {0, 6, 0}, [](LaunchBulletArgs& a) {
        a.propertySnapshot = Snapshot([](std::vector<float>& v) {
            v[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 10000.0F;
        });
    });
    BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
    BattleUtil::BulletDamageUnit(stomp, orc.Actor());
    EXPECT_EQ(orc->deathReson, E_PropertyChangeReason::Crushed);
}

// The steps share one orc and depend on their order: hurt, invincible, vulnerable again, healed,
// killed, and finally hit and healed while dead.
TEST_F(DamagePipeline, DamageRecoverAndKill) {
    EXPECT_EQ(BattleUtil::Damage(orc.Actor(), nullptr, 5, E_PropertyChangeReason::None, false), 5);
    orc->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, true);
    EXPECT_EQ(BattleUtil::Damage(orc.Actor(), nullptr, 5, E_PropertyChangeReason::None, false), 0);
    // Taken off again so that the 0 returned after the kill is due to death and not to
    // invincibility.
    orc->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Invincible, false);
    const float max = orc->MaxHealth();
    orc->SetHealth(max - 2.5F);
    BattleUtil::Recover(orc.Actor(), 10.0F);  // clamped to what it misses, 2.5, rounded to 2
    EXPECT_FLOAT_EQ(orc->Health(), max - 0.5F);
    BattleUtil::Kill(orc.Actor(), E_PropertyChangeReason::KillSelf);
    EXPECT_EQ(orc->Health(), 0.0F);
    EXPECT_EQ(orc->deathReson, E_PropertyChangeReason::KillSelf);
    EXPECT_EQ(BattleUtil::Damage(orc.Actor(), nullptr, 5, E_PropertyChangeReason::None, false), 0);  // dead
    // The dead orc lacks all its health, so no clamp explains the 0 that follows: healing does not
    // bring a unit back.
    BattleUtil::Recover(orc.Actor(), 10.0F);
    EXPECT_EQ(orc->Health(), 0.0F);
}

// A hit offers the target's rows of its time point, then the bullet's, each record naming
// the hit; rows of other points are passed over, a row without its script is reported and
// skipped; a hit drains what was queued before it, with or without rows of its own.
TEST_F(DamagePipeline, AHitOffersTheTargetsRowsThenTheBulletsAndDrainsTheQueue) {
    using cfg::E_TimePoint;
    // Script names are the key with S_ in front, which is how the missing script below is matched.
    // All rows share priority 0, so priority cannot explain the order in which they run.
    auto row = [](const std::string& key, E_TimePoint point) {
        return std::make_shared<cfg::TriggerConfig>(cfg::Json{{"key", key},
                                                              {"timePoint", static_cast<int32_t>(point)},
                                                              {"priority", 0},
                                                              {"script", "S_" + key},
                                                              {"scriptParam", cfg::Json::array()}});
    };
    // what labels failures and also selects the one case that must log a missing script. ran lists
    // the trigger keys expected to run, in order.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, E_TimePoint>> target, bullet;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"neither has rows", {}, {}, {}},
        {"other points only", {{"T0", E_TimePoint::CreateUnit}}, {{"B0", E_TimePoint::BulletDestroy}}, {}},
        {"the target's", {{"T1", E_TimePoint::AfterBulletDamage}}, {}, {"T1"}},
        {"the bullet's", {}, {{"B1", E_TimePoint::AfterBulletDamage}}, {"B1"}},
        {"both, target first",
         {{"T0", E_TimePoint::CreateUnit}, {"T1", E_TimePoint::AfterBulletDamage}},
         {{"B1", E_TimePoint::AfterBulletDamage}, {"B2", E_TimePoint::AfterBulletDamage}},
         {"T1", "B1", "B2"}},
        {"a missing script", {{"TMissing", E_TimePoint::AfterBulletDamage}}, {{"B1", E_TimePoint::AfterBulletDamage}},
         {"B1"}},
    };
    scripts.missing = {"S_TMissing"};
    // Accepts only records that belong to a trigger row. The blank record queued in each case has
    // none, so it is drained without running and does not show up in ran.
    scripts.condition = [](const TriggerInfo& info) { return info.Trigger() != nullptr; };
    std::vector<TriggerInfo> records;
    // Copies each record, since the checks on them come only after the hit has returned.
    scripts.onRun = [&records](const TriggerInfo& info) { records.push_back(info); };
    for (const Case& c : cases) {
        BulletActor* bullet = Shot([](std::vector<float>&) {});
        ASSERT_NE(bullet, nullptr) << c.what;
        // The orc is shared by all cases, so the rows of the previous one have to go first.
        orc->triggers.clear();
        for (const auto& [key, point] : c.target)
            orc->triggers.push_back(row(key, point));
        for (const auto& [key, point] : c.bullet)
            bullet->triggers.push_back(row(key, point));
        // A record queued earlier and not yet drained (its condition drops it).
        TriggerSystem::Instance().Enqueue(TriggerInfo{});
        scripts.ran.clear();
        records.clear();
        // Created inside the loop and before the hit, so each case looks only at its own log
        // output.
        engine::LogCapture log;
        BattleRandom::ScriptDraws({kNoDodge, kNoCrit});
        BattleUtil::BulletDamageUnit(bullet, orc.Actor());
        EXPECT_EQ(TriggerSystem::Instance().Count(), 0) << c.what;
        // Both sides are booleans, so the message must appear in that one case and be absent in
        // the others. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(log.Contains("trigger \"TMissing\" names no loaded script \"S_TMissing\""),
                  std::string(c.what) == "a missing script")
            << c.what;
        std::vector<std::string> ran;
        for (const auto& r : scripts.ran)
            ran.push_back(r.trigger);
        EXPECT_EQ(ran, c.ran) << c.what;
        for (const TriggerInfo& record : records) {
            EXPECT_EQ(record.TimePoint(), E_TimePoint::AfterBulletDamage) << c.what;
            EXPECT_EQ(record.TargetUnit().Actor(), orc.Actor()) << c.what;
            EXPECT_EQ(record.TriggerUnit().Actor(), orc.Actor()) << c.what;
            EXPECT_EQ(record.SpellUnit().Actor(), archer.Actor()) << c.what;
            EXPECT_EQ(record.Bullet().Actor(), bullet) << c.what;
        }
        // Removed only now, because the records checked above must still resolve to this bullet.
        bullet->RemoveSelf();
    }
    orc->triggers.clear();
}

// ---- searches ----

class Searches : public battletest::BulletTest {};

// Measured from {0, 7, 0}, the goblin and the orc are both 2 away and the boss is 3 away. A radius
// of 2.5 therefore takes in the tied pair without the boss, 1.99 takes in nobody, and 5 takes in
// all three.
TEST_F(Searches, NearestTiesRadiusTagsAndExclusions) {
    auto a = Standing("E_Goblin", Korvo::E_Player::P2, {0, 9, 0});
    auto b = Standing("E_Orc", Korvo::E_Player::P2, {0, 5, 0});
    auto boss = Standing("B_OgreKing", Korvo::E_Player::P2, {3, 7, 0});
    const UnitList& enemies = Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2);
    const engine::Vector3 from(0, 7, 0);
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 2.5F, enemies), a.Actor());  // a tie: the earlier stays
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 1.99F, enemies), nullptr);   // out of reach
    UnitExclude skip{a->GUID()};
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 2.5F, enemies, &skip), b.Actor());
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 5.0F, enemies, cfg::E_TagType::Boss),
              nullptr);  // tags outside
    // A unit matches only if its tags all lie within the mask. The boss carries more than the Boss
    // tag, so Boss alone misses it, while its full set of tags finds it and leaves out the two
    // nearer units.
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 5.0F, enemies, boss->Tags()), boss.Actor());
    EXPECT_EQ(BattleUtil::FindNearestEnemy(from, 5.0F, enemies, cfg::E_TagType::All), a.Actor());
    // Random: one of those within reach, by the draw.
    BattleRandom::ScriptDraws({0.99F});
    // Two units are in reach, a and then b, and a draw close to 1 picks the last of them.
    EXPECT_EQ(BattleUtil::FindRandomEnemy(from, 2.5F, enemies, nullptr), b.Actor());
    EXPECT_EQ(BattleUtil::FindRandomEnemy(from, 0.5F, enemies, nullptr), nullptr);
    // Friends: the wall and fake actors are never picked.
    Step(2);
    // This reference follows the live list: the archer placed further down is found through it
    // without asking again.
    const UnitList& players = Units()->GetAllUnitsByPlayer(Korvo::E_Player::P1);
    const engine::Vector3 wallAt = BattleSys_PlayerWall::Instance()->CenterWall()->transform()->position();
    EXPECT_EQ(BattleUtil::FindNearestFriend(wallAt, 3.0F, players, cfg::E_TagType::All), nullptr);
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, wallAt + engine::Vector3(1, 0, 0));
    EXPECT_EQ(BattleUtil::FindNearestFriend(wallAt, 3.0F, players, cfg::E_TagType::All), archer.Actor());
    archer->isFakeActor = true;
    EXPECT_EQ(BattleUtil::FindNearestFriend(wallAt, 3.0F, players, cfg::E_TagType::All), nullptr);
}

// Ranks by road segment first, then by progress along it, and only then by distance to the wall.
TEST_F(Searches, TheBaseSearchPrefersTheFurthestAlongTheRoad) {
    Step(2);
    auto nearWall = Standing("E_Goblin", Korvo::E_Player::P2, {0, 2.5F, 0});
    auto far = Standing("E_Goblin", Korvo::E_Player::P2, {0, 9, 0});
    auto further = Standing("E_Goblin", Korvo::E_Player::P2, {1, 9, 0});
    nearWall->SetMoveLine(2);
    far->SetMoveLine(3);
    further->SetMoveLine(3);
    // On segment 3, progress decides first, 0.6 over 0.2. Once both are at 0.2, far wins, as it
    // stands straight ahead at x 0 and the other at x 1.
    far->SetMoveProgress(0.2F);
    further->SetMoveProgress(0.6F);
    const UnitList& enemies = Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2);
    // Segment 3 beats segment 2 at any distance; on segment 3 the higher progress.
    EXPECT_EQ(BattleUtil::FindNearestBaseEnemy(1.0F, enemies, cfg::E_TagType::All), further.Actor());
    // Equal segment and progress: the nearer to the wall, within the radius only.
    further->SetMoveProgress(0.2F);
    EXPECT_EQ(BattleUtil::FindNearestBaseEnemy(1.0F, enemies, cfg::E_TagType::All), far.Actor());
}

}  // namespace
