#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/ColliderLayerDefine.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

class Bullets : public battletest::BulletTest {};

TEST_F(Bullets, OneHitDamagesTheFirstContactOnlyAndEndsThatFrame) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto first = Standing("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    auto second = Standing("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    const EmitterConfig& config = Config("Test_Once");
    ActorGuid<BulletActor> bullet(Launch(config, BulletRow(), archer.Actor(), {0, 5, 0}));
    ASSERT_TRUE(bullet.IsValid());
    EXPECT_EQ(bullet->HitPoint(), 1);
    bullet->AddStayUnit(first->GUID());
    bullet->AddStayUnit(second->GUID());
    Step();
    EXPECT_EQ(HitsOn(first.Actor()), 1);
    EXPECT_EQ(HitsOn(second.Actor()), 0);
    EXPECT_FALSE(bullet.IsValid());
}

TEST_F(Bullets, CooldownsPerUnit) {
    struct Case {
        float damageCD;
        int32_t hitsInOneSecond;
    };
    // Bullet_Attack_Interval 1 halves the cool-down; -1 and 100 mean once for the bullet's life.
    for (const Case c : {Case{-1.0F, 1}, Case{100.0F, 1}, Case{0.5F, 4}}) {
        auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
        auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
        const EmitterConfig& config = Config("Test_CD");
        const auto row = BulletRow([&](cfg::Json& r) {
            r["hitTimes"] = 0;
            r["damageCD"] = c.damageCD;
            r["hitBacks"] = cfg::Json::array();
            r["BulletProperties"] = cfg::Json::parse(R"({"array": [{"key": 25, "value": 1}]})");
        });
        ActorGuid<BulletActor> bullet(Launch(config, row, archer.Actor(), {0, 5, 0}));
        bullet->AddStayUnit(goblin->GUID());
        damage.clear();
        Step(16, 0.0625F);
        EXPECT_EQ(HitsOn(goblin.Actor()), c.hitsInOneSecond) << "DamageCD " << c.damageCD;
        EXPECT_TRUE(bullet.IsValid());  // no hit limit
        bullet->RemoveSelf();
        Step();
    }
}

// A marked unit is hit through the reference taken at its first hit while the world maps
// it; once the world lets it go it is dropped from the list (with its cool-down), and the
// others are hit on as before.
TEST_F(Bullets, AMarkedUnitTheWorldLetsGoIsDroppedAndNotHitAgain) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    // Away from the bullet: only the marks put them on its list (no contact takes them off).
    auto gone = Standing("E_Goblin", Korvo::E_Player::P2, {4, 5, 0});
    auto stays = Standing("E_Goblin", Korvo::E_Player::P2, {-4, 5, 0});
    const auto row = BulletRow([](cfg::Json& r) {
        r["hitTimes"] = 0;
        r["damageCD"] = 0.25F;
        r["hitBacks"] = cfg::Json::array();
    });
    ActorGuid<BulletActor> bullet(Launch(Config("Test_CD"), row, archer.Actor(), {0, 5, 0}));
    bullet->AddStayUnit(gone->GUID());
    bullet->AddStayUnit(stays.Actor());
    damage.clear();
    Step();
    EXPECT_EQ(HitsOn(gone.Actor()), 1);
    EXPECT_EQ(HitsOn(stays.Actor()), 1);
    UnitActor* goneObject = gone.Actor();
    World::Current()->RemoveActor(goneObject);
    damage.clear();
    Step(8, 0.0625F);
    EXPECT_EQ(HitsOn(goneObject), 0);
    EXPECT_EQ(HitsOn(stays.Actor()), 2);
    EXPECT_EQ(bullet->StayUnits(), std::vector<uint64_t>{stays->GUID()});
    bullet->RemoveSelf();
    Step();
}

// A contact list longer than the entries a bullet keeps inside itself behaves as one list:
// every unit is hit in contact order, and a unit the world lets go gives its place to the
// last one (as the list always did), across the entries inside and outside the bullet.
TEST_F(Bullets, ALongContactListKeepsItsOrderAcrossItsParts) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    std::vector<ActorGuid<UnitActor>> goblins;
    for (int i = 0; i < 5; ++i)
        goblins.push_back(Standing("E_Goblin", Korvo::E_Player::P2, {-8.0F + 4.0F * static_cast<float>(i), 9, 0}));
    const auto row = BulletRow([](cfg::Json& r) {
        r["hitTimes"] = 0;
        r["damageCD"] = 0.25F;
        r["hitBacks"] = cfg::Json::array();
    });
    ActorGuid<BulletActor> bullet(Launch(Config("Test_CD"), row, archer.Actor(), {0, 5, 0}));
    for (const auto& goblin : goblins)
        bullet->AddStayUnit(goblin.Actor());
    bullet->AddStayUnit(goblins[2]->GUID());  // no duplicate
    const auto order = [this] {
        std::vector<const UnitActor*> targets;
        for (const auto& d : damage)
            targets.push_back(d.target);
        return targets;
    };
    damage.clear();
    Step();
    EXPECT_EQ(order(), (std::vector<const UnitActor*>{goblins[0].Actor(), goblins[1].Actor(), goblins[2].Actor(),
                                                       goblins[3].Actor(), goblins[4].Actor()}));
    UnitActor* gone = goblins[1].Actor();
    World::Current()->RemoveActor(gone);
    damage.clear();
    Step(5, 0.0625F);  // past the cool-down once: one more hit each
    EXPECT_EQ(order(), (std::vector<const UnitActor*>{goblins[0].Actor(), goblins[4].Actor(), goblins[2].Actor(),
                                                       goblins[3].Actor()}));
    EXPECT_EQ(bullet->StayUnits(),
              (std::vector<uint64_t>{goblins[0]->GUID(), goblins[4]->GUID(), goblins[2]->GUID(), goblins[3]->GUID()}));
    bullet->RemoveSelf();
    Step();
}

// A marked unit whose object comes back at once as a new life (the same object under a
// new id, before the bullet's next step) is not hit through the old mark: the mark found
// valid in the frames before is checked again once the unit's identity changed.
TEST_F(Bullets, AMarkedUnitThatComesBackAsANewLifeIsNotHitThroughItsOldMark) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto unit = Standing("E_Goblin", Korvo::E_Player::P2, {4, 5, 0});
    const auto row = BulletRow([](cfg::Json& r) {
        r["hitTimes"] = 0;
        r["damageCD"] = 0.125F;
        r["hitBacks"] = cfg::Json::array();
    });
    ActorGuid<BulletActor> bullet(Launch(Config("Test_CD"), row, archer.Actor(), {0, 5, 0}));
    bullet->AddStayUnit(unit.Actor());
    damage.clear();
    Step(4, 0.0625F);  // hit, cooled down, hit again: the mark was found valid each time
    UnitActor* object = unit.Actor();
    ASSERT_EQ(HitsOn(object), 2);
    const uint64_t oldId = object->GUID();
    World::Current()->RemoveActor(object);
    World::Current()->AddActor(object);
    object->gameObject()->SetActive(true);
    ASSERT_TRUE(UnitActor::IsValid(object));
    ASSERT_NE(object->GUID(), oldId);
    damage.clear();
    Step(4, 0.0625F);
    EXPECT_EQ(HitsOn(object), 0);
    EXPECT_TRUE(bullet->StayUnits().empty());
    bullet->RemoveSelf();
    Step();
}

// A unit's cool-down outlives its contact: one that leaves and comes back within it is
// not hit again until it ends.
TEST_F(Bullets, AUnitThatLeavesAndComesBackWithinItsCooldownWaitsItOut) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    EmitterConfig& config = Config("Test_Return", [](EmitterConfig& e) {
        e.bulletType = E_BulletColliderType::Circle;
        e.circleColliderSize = 0.5F;
    });
    const auto row = BulletRow([](cfg::Json& r) {
        r["hitTimes"] = 0;
        r["damageCD"] = 1.0F;
        r["hitBacks"] = cfg::Json::array();
    });
    ActorGuid<BulletActor> bullet(Launch(config, row, archer.Actor(), {0, 5, 0}));
    damage.clear();
    Step(2, 0.0625F);  // the contact and the first hit
    ASSERT_EQ(HitsOn(goblin.Actor()), 1);
    goblin->transform()->SetPosition({6, 5, 0});
    Step(2, 0.0625F);
    EXPECT_TRUE(bullet->StayUnits().empty());
    goblin->transform()->SetPosition({0, 5, 0});
    Step(4, 0.0625F);  // in contact again half a second after the hit
    EXPECT_EQ(bullet->StayUnits(), std::vector<uint64_t>{goblin->GUID()});
    EXPECT_EQ(HitsOn(goblin.Actor()), 1);
    Step(16, 0.0625F);  // the second hit a second after the first, no third yet
    EXPECT_EQ(HitsOn(goblin.Actor()), 2);
    bullet->RemoveSelf();
    Step();
}

TEST_F(Bullets, LifetimeRunsOutByFlightSpeedUnlessNegative) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    struct Case {
        float lifeCycle;
        float flightSpeed;
        int32_t framesAlive;  // frames of 1/16 s; -1: still alive after 64
    };
    for (const Case c : {Case{1.0F, 0.0F, 15}, Case{1.0F, 1.0F, 7}, Case{-1.0F, 3.0F, -1}}) {
        EmitterConfig& config = Config("Test_Life", [&](EmitterConfig& e) { e.lifeCycle = c.lifeCycle; });
        ActorGuid<BulletActor> bullet(
            Launch(config, BulletRow(), archer.Actor(), {0, 2, 0}, [&](LaunchBulletArgs& a) {
                a.propertySnapshot = Snapshot([&](std::vector<float>& v) {
                    v[static_cast<std::size_t>(cfg::E_PropertyType::Flight_Speed)] = c.flightSpeed;
                });
            }));
        int32_t alive = 0;
        while (bullet.IsValid() && alive < 64) {
            Step(1, 0.0625F);
            if (bullet.IsValid()) ++alive;
        }
        EXPECT_EQ(c.framesAlive < 0 ? 64 : c.framesAlive, alive) << "lifeCycle " << c.lifeCycle;
        EXPECT_EQ(bullet.IsValid(), c.framesAlive < 0);
        if (bullet.IsValid()) bullet->RemoveSelf();
        Step();
    }
}

TEST_F(Bullets, ContactsAddOnlyUnitsOfTheOtherSide) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    auto gunner = Standing("U_Gunner", Korvo::E_Player::P1, {0.2F, 5, 0});
    EmitterConfig& config = Config("Test_Touch", [](EmitterConfig& e) {
        e.bulletType = E_BulletColliderType::Circle;
        e.circleColliderSize = 0.5F;
    });
    ActorGuid<BulletActor> bullet(
        Launch(config, BulletRow([](cfg::Json& r) { r["hitTimes"] = 0; }), archer.Actor(), {0, 5, 0}));
    EXPECT_EQ(bullet->gameObject()->layer(), ColliderLayerDefine::PlayerBullet());
    Step(2);  // a physics step: the trigger contacts
    ASSERT_TRUE(bullet.IsValid());
    EXPECT_EQ(bullet->StayUnits(), std::vector<uint64_t>{goblin->GUID()});
    EXPECT_GE(HitsOn(goblin.Actor()), 1);
    EXPECT_EQ(HitsOn(gunner.Actor()), 0);
    // An enemy bullet sits on the enemies' layer.
    ActorGuid<BulletActor> enemyBullet(Launch(config, BulletRow(), goblin.Actor(), {0, 5, 0}));
    EXPECT_EQ(enemyBullet->gameObject()->layer(), ColliderLayerDefine::EnemyBullet());
}

TEST_F(Bullets, TheDeathVolleyComesFromTheChildConfigurationOrIsSkipped) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    const auto bomb = cfg::Tables::Instance().TblBullet().GetByKey("BL_Bomb");
    ActorGuid<BulletActor> lobbed(
        Launch(*EmitterConfig::Get("EM_Lob"), bomb, archer.Actor(), {1, 6, 0}, [](LaunchBulletArgs& a) {
            a.targetPoint = {1, 9};
        }));
    lobbed->RemoveSelf();
    std::vector<BulletActor*> volley = LiveBullets();
    ASSERT_EQ(volley.size(), 1u);
    EXPECT_EQ(volley[0]->BulletConfig()->Key, "BL_Blast");
    EXPECT_EQ(volley[0]->EmitterConfig()->name(), "EM_BlastRing");
    EXPECT_EQ(volley[0]->transform()->position(), engine::Vector3(1, 6, 0));
    EXPECT_EQ(volley[0]->Owner(), archer.Actor());
    volley[0]->RemoveSelf();
    // A bullet row asking for a death volley from a configuration without a child.
    engine::LogCapture log;
    ActorGuid<BulletActor> orphan(Launch(Config("Test_NoChild"), bomb, archer.Actor(), {1, 6, 0}));
    orphan->RemoveSelf();
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_TRUE(LiveBullets().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Death volley of bullet \"BL_Bomb\" skipped"));
}

TEST_F(Bullets, AnExplosionsBulletsDoNotExplodeAgain) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto first = Standing("E_Orc", Korvo::E_Player::P2, {0, 5, 0});
    auto second = Standing("E_Orc", Korvo::E_Player::P2, {2, 5, 0});
    // A snapshot that always explodes (as an instant volley's extras can make it).
    const auto exploding = [](LaunchBulletArgs& a) {
        a.propertySnapshot = Snapshot([](std::vector<float>& v) {
            v[static_cast<std::size_t>(cfg::E_PropertyType::Explosion)] = 1.0F;
        });
    };
    ActorGuid<BulletActor> bullet(
        Launch(Config("Test_Boom"), BulletRow(), archer.Actor(), {0, 5, 0}, exploding));
    bullet->AddStayUnit(first->GUID());
    Step();
    std::vector<BulletActor*> blasts = LiveBullets();
    ASSERT_EQ(blasts.size(), 1u);
    BulletActor* blast = blasts[0];
    EXPECT_EQ(blast->BulletConfig()->Key, "BL_30001_AOE");
    EXPECT_EQ(blast->EmitterConfig()->name(), "Stay");
    EXPECT_EQ(blast->PropertySnapshot()[cfg::E_PropertyType::Explosion], 1.0F);  // inherited
    blast->AddStayUnit(second->GUID());
    Step();
    EXPECT_EQ(HitsOn(second.Actor()), 1);
    EXPECT_EQ(LiveBullets().size(), 1u);  // the blast alone: no second explosion
}

TEST_F(Bullets, ABounceChainAllowsOneBounceABulletWhileTheChainIsShort) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    std::vector<ActorGuid<UnitActor>> goblins;
    for (int i = 0; i < 4; ++i)
        goblins.push_back(Standing("E_Goblin", Korvo::E_Player::P2, {static_cast<float>(i) * 2.0F, 5, 0}));
    EmitterConfig& config = Config("Test_Bounce", [](EmitterConfig& e) {
        e.targetType = E_BulletTargetType::UnitTarget;
        e.trackType = E_BulletTrackType::Line;
        e.bulletType = E_BulletColliderType::NoCollider;
        e.startParam.linearVelocity = 0.0F;
    });
    // REBOUND 3: the chain list grows by the first target and each found unit.
    ActorGuid<BulletActor> bullet(
        Launch(config, BulletRow(), archer.Actor(), {0, 5, 0}, [&](LaunchBulletArgs& a) {
            a.targetUnit = goblins[0];
            a.propertySnapshot = Snapshot([](std::vector<float>& v) {
                v[static_cast<std::size_t>(cfg::E_PropertyType::REBOUND)] = 3.0F;
            });
        }));
    EXPECT_FLOAT_EQ(bullet->ReboundRate(), 3.0F);
    std::vector<const UnitActor*> struck;
    for (int hop = 0; hop < 4; ++hop) {
        std::vector<BulletActor*> live = LiveBullets();
        if (live.empty()) break;
        BulletActor* b = live.back();
        UnitActor* target = b->TargetUnit();
        ASSERT_NE(target, nullptr);
        struck.push_back(target);
        b->AddStayUnit(target->GUID());
        Step();
    }
    // goblin 0, then the nearest other (1), then the nearest not in the chain (2): then the chain is full.
    EXPECT_EQ(struck,
              (std::vector<const UnitActor*>{goblins[0].Actor(), goblins[1].Actor(), goblins[2].Actor()}));
    EXPECT_TRUE(LiveBullets().empty());
}

}  // namespace
