#include <gtest/gtest.h>

#include "engine/LogConsole.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BulletMovement.h"
#include "game/battle/CurvedBulletMovement.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/actor/ActorOrders.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

using Track = E_BulletTrackType;
using Target = E_BulletTargetType;
using Collider = E_BulletColliderType;
using Move = E_BulletMove;

class BulletMovements : public battletest::BulletTest {
protected:
    // A moving bullet of `owner`'s, launched at `at` facing up.
    BulletActor* Fly(const std::string& name, Target target, Track track, Collider collider, UnitActor* owner,
                     const engine::Vector3& at, std::function<void(LaunchBulletArgs&)> edit = nullptr,
                     float speed = 4.0F, float turn = 720.0F) {
        EmitterConfig& config = Config(name, [&](EmitterConfig& e) {
            e.targetType = target;
            e.trackType = track;
            e.bulletType = collider;
        });
        return Launch(config, BulletRow([](cfg::Json& r) { r["hitTimes"] = 0; }), owner, at,
                      [&](LaunchBulletArgs& a) {
                          a.param.linearVelocity = speed;
                          a.param.angularVelocity = turn;
                          if (edit) edit(a);
                      });
    }
};

TEST_F(BulletMovements, TheChoiceTableIsTestedInOrder) {
    struct Case {
        Track t;
        Target g;
        Collider b;
        Move expected;
    };
    const Case cases[] = {
        {Track::MoveForward, Target::UnitTarget, Collider::Circle, Move::RoadWalk},  // before the unit rows
        {Track::Melee, Target::UnitTarget, Collider::Rect, Move::Melee},
        {Track::Melee, Target::PointTarget, Collider::Rect, Move::None},  // melee needs a unit
        {Track::Teleport, Target::PointTarget, Collider::Circle, Move::None},
        {Track::Parabola, Target::UnitTarget, Collider::Circle,
         Move::UnitHoming},  // the circle row comes first
        {Track::Parabola, Target::UnitTarget, Collider::Rect, Move::UnitParabola},
        {Track::Line, Target::UnitTarget, Collider::NoCollider, Move::UnitChase},
        {Track::Hold, Target::UnitTarget, Collider::Rect, Move::HoldFacing},
        {Track::Line, Target::UnitTarget, Collider::Rect, Move::None},
        {Track::Hold, Target::UnitTarget, Collider::LaserAOE, Move::LaserAOE},
        {Track::Line, Target::DirectionTarget, Collider::LaserAOE, Move::Direction},
        {Track::Line, Target::PointTarget, Collider::LaserAOE, Move::LaserAOE},
        {Track::Line, Target::PointTarget, Collider::Circle, Move::PointLine},
        {Track::Ellipse, Target::PointTarget, Collider::Circle, Move::PointEllipse},
        {Track::Line, Target::NoTarget, Collider::Circle, Move::None},
        {Track::Sniper, Target::NoTarget, Collider::Circle, Move::Sniper},
    };
    for (const Case& c : cases) {
        EmitterConfig config;
        config.trackType = c.t;
        config.targetType = c.g;
        config.bulletType = c.b;
        EXPECT_EQ(BulletMovement::Choose(config), c.expected)
            << ToString(c.t) << " / " << ToString(c.g) << " / " << ToString(c.b) << ": "
            << BulletMovement::ToString(BulletMovement::Choose(config));
    }
}

TEST_F(BulletMovements, AHomingBulletTurnsWithinItsBudgetAndFliesStraightOnceItsTargetIsGone) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {3, 3, 0});
    ActorGuid<BulletActor> bullet(Fly(
        "Test_Homing", Target::UnitTarget, Track::Line, Collider::Circle, archer.Actor(), {0, 0, 0},
        [&](LaunchBulletArgs& a) { a.targetUnit = goblin; }, 4.0F, 90.0F));
    Step(1, 0.1F);  // at most 9 degrees of turn toward the goblin (45 degrees to the right)
    EXPECT_NEAR(bullet->angle, -9.0F, 1e-3F);
    goblin->transform()->SetPosition({100, 100, 0});
    BattleUtil::Kill(goblin.Actor(), E_PropertyChangeReason::Damage);
    Step(3, 0.1F);  // the goblin leaves the world; the bullet goes on along its facing
    ASSERT_FALSE(goblin.IsValid());
    const float facing = bullet->angle;
    const engine::Vector3 before = bullet->transform()->position();
    Step(1, 0.1F);
    EXPECT_EQ(bullet->angle, facing);
    const engine::Vector3 step = bullet->transform()->position() - before;
    EXPECT_NEAR(step.magnitude(), 0.4F, 1e-4F);
}

TEST_F(BulletMovements, APointBulletWithoutTurnLandsOnlyWhenFacingAndGoesTheFrameAfter) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    // Straight ahead: it lands on the point, and the destroy order removes it next frame.
    ActorGuid<BulletActor> ahead(Fly(
        "Test_PointAhead", Target::PointTarget, Track::Line, Collider::Circle, archer.Actor(), {0, 0, 0},
        [](LaunchBulletArgs& a) {
            a.targetPoint = {0, 1};
        },
        4.0F, 0.0F));
    // To the side: with no turn it never gets there.
    ActorGuid<BulletActor> aside(Fly(
        "Test_PointAside", Target::PointTarget, Track::Line, Collider::Circle, archer.Actor(), {5, 0, 0},
        [](LaunchBulletArgs& a) {
            a.targetPoint = {6, 0};
        },
        4.0F, 0.0F));
    Step(3, 0.1F);  // 0.4 a frame: 1.2 > 1, so it has landed this frame
    ASSERT_TRUE(ahead.IsValid());
    EXPECT_EQ(ahead->transform()->position(), engine::Vector3(0, 1, 0));
    Step(1, 0.1F);
    EXPECT_FALSE(ahead.IsValid());
    EXPECT_TRUE(aside.IsValid());
    EXPECT_EQ(aside->angle, 0.0F);
    EXPECT_NEAR(aside->transform()->position().y, 1.6F, 1e-4F);
}

TEST_F(BulletMovements, MeleeAndTeleportStrikeTheOwnersAttackTarget) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {1, 4, 0});
    // No attack target: the swing marks nothing and ends.
    ActorGuid<BulletActor> miss(
        Fly("Test_Melee", Target::UnitTarget, Track::Melee, Collider::NoCollider, archer.Actor(), {0, 2, 0}));
    Step(2);
    EXPECT_FALSE(miss.IsValid());
    EXPECT_EQ(HitsOn(goblin.Actor()), 0);
    // With one: put on it, marked, hit the next frame, removed.
    archer->attackTarget = goblin;
    ActorGuid<BulletActor> swing(Fly("Test_Melee2", Target::UnitTarget, Track::Melee, Collider::NoCollider,
                                     archer.Actor(), {0, 2, 0}));
    Step(2);
    EXPECT_FALSE(swing.IsValid());
    EXPECT_EQ(HitsOn(goblin.Actor()), 1);
    // A teleport follows the current attack target every frame.
    auto orc = Standing("E_Orc", Korvo::E_Player::P2, {-1, 4, 0});
    ActorGuid<BulletActor> port(Fly("Test_Teleport", Target::UnitTarget, Track::Teleport,
                                    Collider::NoCollider, archer.Actor(), {0, 2, 0}));
    Step();
    EXPECT_EQ(port->transform()->position(), goblin->transform()->position());
    archer->attackTarget = orc;
    Step(2);
    EXPECT_EQ(port->transform()->position(), orc->transform()->position());
    EXPECT_GE(HitsOn(orc.Actor()), 1);
    EXPECT_TRUE(port.IsValid());
}

TEST_F(BulletMovements, AnAreaBeamWithoutTargetLiesAlongItsStartAndMarksNothing) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 4, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 8, 0});
    ActorGuid<BulletActor> idle(
        Fly("Test_AOE", Target::NoTarget, Track::Hold, Collider::LaserAOE, archer.Actor(), {3, 3, 0}));
    Step(2);
    EXPECT_TRUE(idle->StayUnits().empty());
    // From the archer's first weapon slot.
    EXPECT_EQ(idle->transform()->position(), archer->weapons->WeaponSlot(0)->position());
    // Aimed at the goblin, the ray marks it (the goblin is on the ray's line).
    archer->attackTarget = goblin;
    ActorGuid<BulletActor> beam(
        Fly("Test_AOE2", Target::NoTarget, Track::Hold, Collider::LaserAOE, archer.Actor(), {3, 3, 0}));
    EXPECT_EQ(beam->TargetUnit(), goblin.Actor());
    EXPECT_EQ(beam->StayUnits(), std::vector<uint64_t>{goblin->GUID()});
}

TEST_F(BulletMovements, TheRoadWalkGoesFromTheWallBackToTheSpawnEnd) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    BattleSys_SpawnEnemy* road = BattleSys_SpawnEnemy::Instance();
    ActorGuid<BulletActor> walker(Fly("Test_Walk", Target::NoTarget, Track::MoveForward, Collider::NoCollider,
                                      archer.Actor(), {0, 0, 0}, nullptr, 40.0F));
    EXPECT_EQ(walker->transform()->position(), road->EndPos());
    // A road of 3 points: points 1, then 0, then it is removed.
    std::vector<engine::Vector3> seen;
    for (int i = 0; i < 10 && walker.IsValid(); ++i) {
        Step(1, 0.1F);
        if (walker.IsValid()) seen.push_back(walker->transform()->position());
    }
    EXPECT_FALSE(walker.IsValid());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), road->GetPos(1, 0.5F)), seen.end());
    EXPECT_EQ(seen.back(), road->GetPos(0, 0.5F));
}

TEST_F(BulletMovements, TheCurvedFamilyWithoutItsFactoryIsRemovedWithAnError) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    // The battle content installs the family; take it away for this test.
    BulletMovement::SetCurvedFactory(nullptr);
    struct Restore {
        ~Restore() { CurvedBulletMovement::Install(); }
    } restore;
    engine::LogCapture log;
    ActorGuid<BulletActor> sniper(
        Fly("Test_Sniper", Target::UnitTarget, Track::Sniper, Collider::Circle, archer.Actor(), {0, 2, 0}));
    EXPECT_FALSE(BulletMovement::Known(E_BulletMove::Sniper));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Bullet movement Sniper"));
    Step();
    EXPECT_FALSE(sniper.IsValid());
}

TEST_F(BulletMovements, ABeamSpansItsUnitsAndMovesItsDamageToANewTarget) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 4, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 8, 0});
    auto orc = Standing("E_Orc", Korvo::E_Player::P2, {3, 4, 0});
    ActorGuid<BulletActor> beam(Fly("Test_Beam", Target::UnitTarget, Track::Hold, Collider::Laser,
                                    archer.Actor(), {0, 4, 0},
                                    [&](LaunchBulletArgs& a) { a.targetUnit = goblin; }));
    EXPECT_EQ(beam->transform()->position(), engine::Vector3(0, 6, 0));
    EXPECT_EQ(beam->StayUnits(), std::vector<uint64_t>{goblin->GUID()});
    beam->SetTargetUnit(orc.Actor());
    EXPECT_EQ(beam->StayUnits(), std::vector<uint64_t>{orc->GUID()});
    Step();
    EXPECT_NEAR(beam->transform()->position().x, 1.5F, 1e-4F);
    EXPECT_NEAR(beam->angle, -90.0F, 1e-3F);  // facing right
}

}  // namespace

// A straight flight with nothing queued is flown by the bullet itself while its state
// manager sleeps. Whatever hands the flight back and forth, the bullet moves exactly
// one step a frame, and not at all once its state is gone, the world is paused or its
// manager is disabled.
TEST_F(BulletMovements, AStraightFlightMovesOneStepAFrameAcrossEveryHandOver) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    BulletActor* raw = Fly("Test_Straight", Target::DirectionTarget, Track::Line, Collider::NoCollider,
                           archer.Actor(), {0, 0, 0}, nullptr, 4.0F, 0.0F);
    ActorGuid<BulletActor> bullet(raw);
    float y = 0.0F;
    auto frame = [&](float expectedStep, const char* when) {
        Step(1, 0.1F);
        ASSERT_TRUE(bullet.IsValid()) << when;
        y += expectedStep;
        EXPECT_NEAR(bullet->transform()->position().y, y, 1e-4F) << when;
        EXPECT_EQ(bullet->transform()->position().x, 0.0F) << when;
    };
    frame(0.4F, "launched");
    EXPECT_TRUE(bullet->FsmMgr().Asleep());
    frame(0.4F, "asleep");

    world->Pause(std::string("test"));
    frame(0.0F, "paused");
    world->Resume(std::string("test"));
    frame(0.4F, "resumed");

    bullet->FsmMgr().SetEnabled(false);
    frame(0.0F, "manager disabled");
    bullet->FsmMgr().SetEnabled(true);
    frame(0.4F, "manager enabled again");

    // An order behind the flight wakes the manager, which flies it from then on (the
    // order waits: the flight never ends).
    std::unique_ptr<ActorChangeFSMOrder<BulletActor>> order = TakePooled<ActorChangeFSMOrder<BulletActor>>();
    order->Init(nullptr);
    bullet->FsmMgr().AddOrder(std::move(order));
    EXPECT_FALSE(bullet->FsmMgr().Asleep());
    frame(0.4F, "order queued");
    frame(0.4F, "order queued, next frame");
    EXPECT_FALSE(bullet->FsmMgr().Asleep());

    // Ending the state gives the bullet back to its manager (the waiting order then
    // runs and installs nothing): it stands.
    bullet->FsmMgr().SetFSM(nullptr);
    frame(0.0F, "state ended");
    frame(0.0F, "state ended, next frame");
    EXPECT_EQ(bullet->FsmMgr().OrderCount(), 0);

    // A flight made current again with nothing queued sleeps at once.
    bullet->FsmMgr().SetFSM(SharedFsm<BulletMoveDirectionTargetFsm, BulletActor>());
    EXPECT_TRUE(bullet->FsmMgr().Asleep());
    frame(0.4F, "flying again");
    bullet->RemoveSelf();
    Step(1, 0.1F);
    EXPECT_FALSE(bullet.IsValid());

    // The pooled object's next life with no movement stands still.
    ActorGuid<BulletActor> still(Launch(Config("Test_Still"), BulletRow(), archer.Actor(), {2, 0, 0}));
    ASSERT_TRUE(still.IsValid());
    EXPECT_EQ(still.Actor(), raw);
    EXPECT_FALSE(still->FsmMgr().Asleep());
    Step(3, 0.1F);
    EXPECT_EQ(still->transform()->position(), engine::Vector3(2, 0, 0));
}

// The flight keeps its up between frames: every turn of the bullet's transform, of its
// parent, a move under another parent and the next life's own facing must steer it at once.
TEST_F(BulletMovements, AStraightFlightFollowsEveryTurnOfItsTransformAndItsParents) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    BulletActor* raw = Fly("Test_StraightTurns", Target::DirectionTarget, Track::Line, Collider::NoCollider,
                           archer.Actor(), {0, 0, 0}, nullptr, 4.0F, 0.0F);
    ActorGuid<BulletActor> bullet(raw);
    engine::Transform* parent = raw->transform()->parent();
    ASSERT_NE(parent, nullptr);
    auto* turned = engine::GameObject::Create("Turned")->transform();
    turned->SetPosition({1, 2, 0});
    turned->SetRotation(engine::Quaternion::Euler(0, 0, 30));
    // One frame: the step along the up the transform has now.
    auto frame = [&](const char* when) {
        engine::Transform* t = bullet->transform();
        const engine::Vector3 at = t->position();
        const engine::Vector3 up = t->up();
        Step(1, 0.1F);
        ASSERT_TRUE(bullet.IsValid()) << when;
        EXPECT_NEAR(t->position().x, at.x + up.x * 0.4F, 1e-5F) << when;
        EXPECT_NEAR(t->position().y, at.y + up.y * 0.4F, 1e-5F) << when;
    };
    frame("launched");
    frame("straight on");
    bullet->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    frame("its own transform turned");
    frame("turned, next frame");
    parent->SetRotation(engine::Quaternion::Euler(0, 0, 45));
    frame("its parent turned");
    parent->SetRotation(engine::Quaternion::identity);
    frame("its parent turned back");
    bullet->transform()->SetParent(turned, false);
    frame("under a turned parent");
    bullet->transform()->SetParent(parent, false);
    frame("back under its first parent");
    bullet->RemoveSelf();
    Step(1, 0.1F);
    ASSERT_FALSE(bullet.IsValid());

    // The pooled object's next life flies along its own facing.
    bullet = ActorGuid<BulletActor>(Fly("Test_StraightTurns", Target::DirectionTarget, Track::Line,
                                        Collider::NoCollider, archer.Actor(), {0, 0, 0},
                                        [](LaunchBulletArgs& a) { a.rotation = engine::Quaternion::Euler(0, 0, -60); },
                                        4.0F, 0.0F));
    ASSERT_TRUE(bullet.IsValid());
    EXPECT_EQ(bullet.Actor(), raw);
    frame("the next life");
    EXPECT_GT(bullet->transform()->position().x, 0.3F);
}

// After a start state the flight comes through its change order: the manager flies it
// that frame, and the bullet from the next; a turning flight turns once a frame too.
TEST_F(BulletMovements, AStraightFlightBehindAStartStateIsHandedToTheBulletTheFrameAfter) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 12, 0});
    ActorGuid<BulletActor> bullet(Fly(
        "Test_StartThenStraight", Target::DirectionTarget, Track::Line, Collider::NoCollider, archer.Actor(),
        {0, 0, 0},
        [](LaunchBulletArgs& a) {
            std::unique_ptr<BulletMoveToPointFSM> start = TakePooled<BulletMoveToPointFSM>();
            start->Init({0, 0.4F, 0});
            a.startFSM = std::move(start);
        },
        4.0F, 90.0F));
    Step(1, 0.1F);  // the start state lands on its point (and faces up)
    EXPECT_FALSE(bullet->FsmMgr().Asleep());
    EXPECT_NEAR(bullet->transform()->position().y, 0.4F, 1e-5F);
    Step(1, 0.1F);  // the order makes the flight current; the manager flies it
    EXPECT_TRUE(bullet->FsmMgr().Asleep());
    EXPECT_NEAR(bullet->angle, 9.0F, 1e-4F);
    for (int i = 2; i <= 4; ++i) {
        Step(1, 0.1F);
        EXPECT_NEAR(bullet->angle, 9.0F * static_cast<float>(i), 1e-3F) << "frame " << i;
    }
    const engine::Vector3 before = bullet->transform()->position();
    Step(1, 0.1F);
    EXPECT_NEAR((bullet->transform()->position() - before).magnitude(), 0.4F, 1e-4F);
}
