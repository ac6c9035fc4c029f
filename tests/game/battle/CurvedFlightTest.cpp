#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/BulletMovement.h"
#include "game/battle/CurvedBulletMovement.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

using Track = E_BulletTrackType;
using Target = E_BulletTargetType;
using Collider = E_BulletColliderType;
using Korvo::E_Player;

constexpr float kFrame = 0.02F;

class CurvedFlights : public battletest::MovingBulletTest {
protected:
    // A snapshot whose every hit kills.
    static void Deadly(LaunchBulletArgs& a) {
        a.propertySnapshot = Snapshot(
            [](std::vector<float>& v) { v[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 1e6F; });
    }
    // The player unit that launches the bullets, without weapons of its own.
    ActorGuid<UnitActor> Shooter() {
        auto unit = Standing("U_Archer", E_Player::P1, {0, 0, 0});
        unit->emitterCmpt()->Clear();
        return unit;
    }
    static float Angle(const BulletActor* bullet) {
        return engine::Mathf::Repeat(bullet->transform()->eulerAngles().z, 360.0F);
    }
};

// ---- sniper ----

std::shared_ptr<const engine::AnimatorController> AimController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Aim", engine::AnimatorControllerParameterType::Trigger);
    c->AddLayer("Base Layer").states = {engine::AnimatorState{"Idle", 1.0F, 1.0F, true, {}}};
    return c;
}

// The sniper picks an enemy, flies to half a unit above it without turning, sets
// its aim trigger there, and strikes once half a second later.
TEST_F(CurvedFlights, ASniperAimsAboveItsEnemyForHalfASecondThenStrikesOnce) {
    auto archer = Shooter();
    auto goblin = Standing("E_Goblin", E_Player::P2, {3, 4, 0});
    ActorGuid<BulletActor> shot(Fly(
        "Test_Sniper", Target::UnitTarget, Track::Sniper, Collider::NoCollider, archer.Actor(), {0, 0, 0},
        [](EmitterConfig& e) { e.sniperActiveAnim = "Aim"; }, 10.0F));
    ASSERT_TRUE(shot.IsValid());
    auto* animator = shot->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(AimController());
    shot->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 40));

    float t = 0.0F;
    float aimedAt = -1.0F;
    float struckAt = -1.0F;
    for (int i = 0; i < 200 && shot.IsValid(); ++i) {
        Step(1, kFrame);
        t += kFrame;
        if (struckAt < 0.0F && HitsOn(goblin.Actor()) > 0) struckAt = t;
        if (!shot.IsValid()) break;
        EXPECT_EQ(shot->transform()->rotation(), engine::Quaternion::identity);
        auto* state = State<BulletMoveSniperFsm>(shot.Actor());
        if (state && state->_firing && aimedAt < 0.0F) {
            aimedAt = t;
            EXPECT_TRUE(animator->GetBool("Aim"));
            const engine::Vector3 above = goblin->transform()->position() + engine::Vector3(0, 0.5F, 0);
            EXPECT_LE((shot->transform()->position() - above).magnitude(), 2.0F * 10.0F * kFrame + 1e-4F);
        }
        if (aimedAt < 0.0F) {
            EXPECT_FALSE(animator->GetBool("Aim"));
            EXPECT_EQ(HitsOn(goblin.Actor()), 0);
        }
    }
    EXPECT_FALSE(shot.IsValid());
    EXPECT_EQ(HitsOn(goblin.Actor()), 1);
    ASSERT_GT(aimedAt, 0.0F);
    EXPECT_NEAR(struckAt - aimedAt, 0.5F, kFrame + 1e-4F);
}

// With no enemy it waits where it is, searching every frame; an enemy that dies
// while it aims is not struck, and the shot still ends when its aim is up.
TEST_F(CurvedFlights, ASniperWaitsForAnEnemyAndAnEnemyLostDuringTheAimIsNotStruck) {
    auto archer = Shooter();
    ActorGuid<BulletActor> shot(Fly("Test_Sniper", Target::UnitTarget, Track::Sniper, Collider::NoCollider,
                                    archer.Actor(), {0, 1, 0}, nullptr, 10.0F));
    Step(10, kFrame);
    ASSERT_TRUE(shot.IsValid());
    EXPECT_EQ(shot->transform()->position(), engine::Vector3(0, 1, 0));

    auto goblin = Standing("E_Goblin", E_Player::P2, {0, 3, 0});
    auto* state = State<BulletMoveSniperFsm>(shot.Actor());
    ASSERT_NE(state, nullptr);
    for (int i = 0; i < 100 && !state->_firing; ++i)
        Step(1, kFrame);
    ASSERT_TRUE(state->_firing);
    EXPECT_EQ(state->_target.guid, goblin->GUID());
    BattleUtil::Kill(goblin.Actor(), E_PropertyChangeReason::Damage);
    Step(30, kFrame);
    EXPECT_FALSE(shot.IsValid());
    EXPECT_TRUE(damage.empty());
}

// ---- unit parabola ----

// The arc rises by a third of its horizontal width at half-way (a target straight
// above gives a straight line), takes (distance + height) / speed, and strikes
// its target once at 95 % of that time. Its scale follows the unit system's
// jump curve (1.3 at the top); it faces along its steps.
TEST_F(CurvedFlights, AUnitParabolaRisesByAThirdOfItsWidthAndLandsOnItsTarget) {
    struct Case {
        engine::Vector3 target;
        float height;
    };
    const Case cases[] = {{{6, 0, 0}, 1.98F}, {{-3, 4, 0}, 0.99F}, {{0, 5, 0}, 0.0F}};
    auto archer = Shooter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        damage.clear();
        auto goblin = Standing("E_Goblin", E_Player::P2, c.target);
        const float speed = 4.0F;
        ActorGuid<BulletActor> lob(Fly("Test_Lob", Target::UnitTarget, Track::Parabola, Collider::NoCollider,
                                       archer.Actor(), {0, 0, 0}, nullptr, speed,
                                       [&](LaunchBulletArgs& a) { a.targetUnit = goblin; }));
        ASSERT_TRUE(lob.IsValid());
        const float base = lob->Scale();
        const float duration = (c.target.magnitude() + c.height) / speed;
        float t = 0.0F;
        float rise = 0.0F;
        float topScale = 0.0F;
        float struckAt = -1.0F;
        engine::Vector3 last = lob->transform()->position();
        for (int i = 0; i < 300 && lob.IsValid() && struckAt < 0.0F; ++i) {
            Step(1, kFrame);
            t += kFrame;
            if (HitsOn(goblin.Actor()) > 0) struckAt = t;
            if (!lob.IsValid()) break;
            const engine::Vector3 p = lob->transform()->position();
            // Above the chord from the start to the target by the arc's lift.
            const float along = c.target.x != 0.0F ? p.x / c.target.x : p.y / c.target.y;
            rise = std::max(rise, p.y - along * c.target.y);
            if (c.target.x == 0.0F) {
                EXPECT_NEAR(p.x, 0.0F, 1e-5F);
            }
            topScale = std::max(topScale, lob->Scale());
            const engine::Vector3 step = p - last;
            if (t < 0.88F && step.magnitude() > 1e-4F && struckAt < 0.0F) {
                EXPECT_GT(engine::Vector3::Dot(lob->transform()->up(), step.normalized()), 0.999F) << t;
            }
            last = p;
        }
        EXPECT_NEAR(rise, c.height, 0.01F);
        EXPECT_NEAR(topScale, 1.3F * base, 0.01F);
        // Marked in the frame it gets there, struck in the next.
        EXPECT_GE(struckAt, 0.95F * duration);
        EXPECT_LE(struckAt, 0.95F * duration + 2.0F * kFrame + 1e-4F);
        EXPECT_EQ(HitsOn(goblin.Actor()), 1);
        Step(2, kFrame);
        EXPECT_FALSE(lob.IsValid());
        BattleUtil::Kill(goblin.Actor(), E_PropertyChangeReason::Damage);
    }
}

// A lob launched without a target of its own takes its owner's attack target and
// arcs to it over the whole flight, following it as it moves; with no target at
// all it ends at once and strikes nothing.
TEST_F(CurvedFlights, AUnitParabolaWithoutATargetLobsAtTheOwnersAimOrEndsAtOnce) {
    auto archer = Shooter();
    ActorGuid<BulletActor> none(Fly("Test_Lob", Target::UnitTarget, Track::Parabola, Collider::NoCollider,
                                    archer.Actor(), {0, 0, 0}));
    Step(2, kFrame);
    EXPECT_FALSE(none.IsValid());

    auto goblin = Standing("E_Goblin", E_Player::P2, {4, 0, 0});
    archer->attackTarget = goblin;
    ActorGuid<BulletActor> lob(Fly("Test_Lob", Target::UnitTarget, Track::Parabola, Collider::NoCollider,
                                   archer.Actor(), {0, 0, 0}));
    Step(1, kFrame);
    auto* state = State<BulletParabolaMoveUnitTargetFsm>(lob.Actor());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->target.guid, goblin->GUID());
    EXPECT_NEAR(state->BulletParabolaHeight, 0.33F * 4.0F, 1e-4F);
    EXPECT_NEAR(state->_duration, (4.0F + 0.33F * 4.0F) / 4.0F, 1e-4F);
    Step(30, kFrame);
    EXPECT_EQ(HitsOn(goblin.Actor()), 0);
    goblin->transform()->SetPosition({4, 2, 0});
    engine::Vector3 struckFrom;
    for (int i = 0; i < 100 && lob.IsValid() && HitsOn(goblin.Actor()) == 0; ++i) {
        Step(1, kFrame);
        if (lob.IsValid()) struckFrom = lob->transform()->position();
    }
    EXPECT_EQ(HitsOn(goblin.Actor()), 1);
    EXPECT_GT(struckFrom.y, 1.9F);  // it followed the target up
}

// ---- point parabola ----

// Over the ground line to its point, raised by half the fitted height curve: from
// height h to 0 with its top at max(h, ground length × parabolicRadian). A launch
// already at that top falls from it and still lands on its point.
TEST_F(CurvedFlights, APointParabolaRisesByHalfItsPeakAndLandsOnItsPoint) {
    struct Case {
        float toX;
        float height;  // at launch
        float radian;
        float top;  // the highest y
    };
    const Case cases[] = {{4, 0, 0.5F, 1.0F}, {-6, 0, 0.25F, 0.75F}, {4, 1, 0.5F, 1.0F}, {4, 3, 0.5F, 1.5F}};
    auto archer = Shooter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toX);
        SCOPED_TRACE(c.height);
        ActorGuid<BulletActor> arc(Fly(
            "Test_Arc", Target::PointTarget, Track::Parabola, Collider::NoCollider, archer.Actor(),
            {0, 0.5F * c.height, 0}, [&](EmitterConfig& e) { e.parabolicRadian = c.radian; }, 4.0F,
            [&](LaunchBulletArgs& a) {
                a.height = c.height;
                a.targetPoint = engine::Vector2(c.toX, 0);
            }));
        float top = 0.0F;
        float topX = 0.0F;
        engine::Vector3 last;
        for (int i = 0; i < 200 && arc.IsValid(); ++i) {
            Step(1, kFrame);
            if (!arc.IsValid()) break;
            last = arc->transform()->position();
            if (last.y > top) {
                top = last.y;
                topX = last.x;
            }
        }
        EXPECT_FALSE(arc.IsValid());
        EXPECT_NEAR(top, c.top, 0.01F);
        EXPECT_NEAR(last.x, c.toX, 1e-4F);
        EXPECT_NEAR(last.y, 0.0F, 1e-4F);
        if (c.height == 0.0F) {
            EXPECT_NEAR(topX, 0.5F * c.toX, 0.1F);  // a symmetric arc
        }
    }
}

// ---- sand swarm ----

// Each strike launches the child volley where the swarm is, owned by its owner; it
// never strikes the same unit twice in a row, ends after sandSwarmTimes strikes,
// and with −1 roams until its lifetime ends.
TEST_F(CurvedFlights, ASandSwarmLaunchesItsVolleyOnEachStrikeAndEndsAfterItsCount) {
    Config("Test_SwarmChild", [](EmitterConfig& e) {
        e.lifeCycle = 60.0F;
        e.paramList[0].bulletAmount = 2;
    });
    auto archer = Shooter();
    std::vector<ActorGuid<UnitActor>> goblins;
    for (const engine::Vector3& at : {engine::Vector3(-3, 5, 0), engine::Vector3(3, 5, 0)})
        goblins.push_back(Standing("E_Goblin", E_Player::P2, at));
    struct Case {
        int32_t times;
        float lifeCycle;
    };
    for (const Case c : {Case{3, 30.0F}, Case{-1, 3.0F}}) {
        SCOPED_TRACE(c.times);
        ActorGuid<BulletActor> swarm(Fly(
            c.times > 0 ? "Test_Swarm" : "Test_EndlessSwarm", Target::UnitTarget, Track::SandSwarm,
            Collider::NoCollider, archer.Actor(), {0, 0, 0},
            [&](EmitterConfig& e) {
                e.sandSwarmTimes = c.times;
                e.sandSwarmBulletId = "BL_Arrow";
                e.child = "Test_SwarmChild";
                e.lifeCycle = c.lifeCycle;
            },
            12.0F));
        std::set<uint64_t> seen{swarm.guid};
        std::vector<int> struck;  // the goblin nearest each volley, in order
        float t = 0.0F;
        float endedAt = -1.0F;
        for (int i = 0; i < 2000 && endedAt < 0.0F; ++i) {
            Step(1, kFrame);
            t += kFrame;
            if (!swarm.IsValid()) endedAt = t;
            int volley = 0;
            engine::Vector3 at;
            for (BulletActor* b : LiveBullets()) {
                if (!seen.insert(b->GUID()).second) continue;
                ++volley;
                at = b->transform()->position();
                EXPECT_EQ(b->Owner(), archer.Actor());
                EXPECT_EQ(b->Player(), E_Player::P1);
            }
            if (volley == 0) continue;
            EXPECT_EQ(volley, 2);
            const float toFirst = (at - goblins[0]->transform()->position()).magnitude();
            const float toSecond = (at - goblins[1]->transform()->position()).magnitude();
            EXPECT_LT(std::min(toFirst, toSecond), 0.5F);
            struck.push_back(toFirst < toSecond ? 0 : 1);
        }
        for (std::size_t k = 1; k < struck.size(); ++k)
            EXPECT_NE(struck[k], struck[k - 1]) << k;
        if (c.times > 0) {
            EXPECT_EQ(struck.size(), 3u);
            EXPECT_LT(endedAt, 5.0F);
        } else {
            EXPECT_GT(struck.size(), 3u);
            EXPECT_NEAR(endedAt, c.lifeCycle, 2 * kFrame + 1e-4F);
        }
        BattleSys_BulletActor::Instance()->DestroyAllBullet();
        Step(1, kFrame);
    }
}

// ---- void sword ----

// Each frame it turns toward its target by at most its angular velocity × time,
// the short way round, then flies along its new right axis.
TEST_F(CurvedFlights, AVoidSwordTurnsTheShortWayWithinItsBudgetAndFliesAlongItsRightAxis) {
    struct Case {
        float facing;  // degrees
        float toward;  // degrees of the target's direction
        float turned;  // the facing after one frame
    };
    // 90 degrees a second over 0.02 s: at most 1.8 degrees.
    const Case cases[] = {{0, 90, 1.8F}, {0, -90, 358.2F},    {350, 10, 351.8F},  {10, 350, 8.2F},
                          {0, 1, 1.0F},  {90, 270.5F, 88.2F}, {180, 0.0F, 181.8F}};
    auto archer = Shooter();
    auto goblin = Standing("E_Goblin", E_Player::P2, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        SCOPED_TRACE(c.toward);
        const float r = c.toward * engine::Mathf::Deg2Rad;
        goblin->transform()->SetPosition({6.0F * std::cos(r), 6.0F * std::sin(r), 0});
        archer->attackTarget = goblin;
        ActorGuid<BulletActor> sword(Fly("Test_Sword", Target::UnitTarget, Track::VoidSword,
                                         Collider::NoCollider, archer.Actor(), {0, 0, 0}, nullptr, 5.0F,
                                         [](LaunchBulletArgs& a) { a.param.angularVelocity = 90.0F; }));
        ASSERT_TRUE(sword.IsValid());
        sword->angle = c.facing;
        BulletMovement::ApplyAngle(sword.Actor());
        Step(1, kFrame);
        ASSERT_TRUE(sword.IsValid());
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Angle(sword.Actor()), c.turned), 0.0F, 1e-3F);
        const engine::Vector3 moved = sword->transform()->position();
        EXPECT_NEAR((moved - sword->transform()->right() * (5.0F * kFrame)).magnitude(), 0.0F, 1e-4F);
        BattleSys_BulletActor::Instance()->DestroyBullet(sword.Actor());
        Step(1, kFrame);
    }
}

// It starts on its owner's attack target, then goes from enemy to enemy (never
// the one it just struck) and ends once no other attackable enemy is left.
TEST_F(CurvedFlights, AVoidSwordStrikesEachEnemyInTurnAndEndsWhenNoneIsLeft) {
    auto archer = Shooter();
    std::vector<UnitActor*> goblins;  // kept as pointers: the dead leave the world
    for (const engine::Vector3& at :
         {engine::Vector3(0, 4, 0), engine::Vector3(-3, 6, 0), engine::Vector3(3, 7, 0)})
        goblins.push_back(Standing("E_Goblin", E_Player::P2, at).Actor());
    archer->attackTarget = ActorGuid<UnitActor>(goblins[1]);
    ActorGuid<BulletActor> sword(Fly(
        "Test_Sword", Target::UnitTarget, Track::VoidSword, Collider::NoCollider, archer.Actor(), {0, 0, 0},
        [](EmitterConfig& e) { e.lifeCycle = 30.0F; }, 6.0F,
        [](LaunchBulletArgs& a) {
            a.param.angularVelocity = 720.0F;
            Deadly(a);
        }));
    for (int i = 0; i < 1500 && sword.IsValid(); ++i)
        Step(1, kFrame);
    EXPECT_FALSE(sword.IsValid());
    std::vector<UnitActor*> struck;
    for (const auto& d : damage)
        if (d.attacker == archer.Actor()) struck.push_back(d.target);
    ASSERT_EQ(struck.size(), 3u);
    EXPECT_EQ(struck[0], goblins[1]);
    std::sort(struck.begin(), struck.end());
    std::sort(goblins.begin(), goblins.end());
    EXPECT_EQ(struck, goblins);
}

// A sword with no target and no enemy to find ends on its first frame.
TEST_F(CurvedFlights, AVoidSwordWithNothingToStrikeEndsAtOnce) {
    auto archer = Shooter();
    ActorGuid<BulletActor> sword(Fly("Test_Sword", Target::UnitTarget, Track::VoidSword, Collider::NoCollider,
                                     archer.Actor(), {0, 0, 0}));
    Step(2, kFrame);
    EXPECT_FALSE(sword.IsValid());
}

}  // namespace
