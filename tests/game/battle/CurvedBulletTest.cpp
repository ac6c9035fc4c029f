/*
 * Flies bullets along curved and turning paths and checks where they turn, whom they pick and what
 * ends them. The first two tests call the curve mathematics directly, without a battle. The others
 * launch a bullet, step in frames of 0.02 s and sample its running state before or after each
 * frame, since both the state and the bullet may be gone once it finishes. Each loop has a frame
 * limit, so a bullet that never ends fails a check instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/battle/CurvedBulletMovement.h"
#include "game/battle/TimoBlade.h"
#include "tests/game/battle/BulletTestSupport.h"

namespace {

using Track = E_BulletTrackType;
using Target = E_BulletTargetType;
using Collider = E_BulletColliderType;

// The height curve through (x0, y0) and (x1, y1) tops out at the peak.
TEST(Calc2D5, TheCurveMeetsItsPeakAndEndsOnTheEndPoint) {
    struct Case {
        float x0, y0, x1, y1, peak;
    };
    // The first case by hand: from (0, 0) to (4, 0) with peak 2 gives b = 2 and a = -0.5, so the
    // vertex is at s = 2 with height 4 - 2 = 2, and at s = 4 the height is 8 - 8 = 0.
    const Case cases[] = {{0, 0, 4, 0, 2}, {0, 1, 6, 0, 3}, {0, 0, 5, 2, 2.5F}, {0, 0.5F, 3, 0, 1.5F}};
    for (const Case& c : cases) {
        float a = 0.0F;
        float b = 0.0F;
        ASSERT_TRUE(CurvedBulletMovement::Calc2D5(c.x0, c.y0, c.x1, c.y1, c.peak, a, b)) << c.peak;
        const float L = c.x1 - c.x0;
        // The curve is measured from the start: s is the ground distance from x0, and the height
        // at s = 0 is y0.
        auto y = [&](float s) { return c.y0 + b * s + a * s * s; };
        const float top = -b / (2.0F * a);  // the vertex, within the flight
        EXPECT_GE(top * L, 0.0F);
        EXPECT_LE(std::fabs(top), std::fabs(L) + 1e-4F);
        EXPECT_NEAR(y(top), c.peak, 1e-4F);
        EXPECT_NEAR(y(L), c.y1, 1e-4F);
    }
    // Both start at 1 so that a 0 afterwards can only have been written by the call.
    float a = 1.0F;
    float b = 1.0F;
    EXPECT_FALSE(CurvedBulletMovement::Calc2D5(0, 0, 4, 3, 2, a, b));  // the end is above the peak
    EXPECT_EQ(a, 0.0F);
    EXPECT_TRUE(CurvedBulletMovement::Calc2D5(1, 0, 1, 0, 2, a, b));  // no ground length: flat
    EXPECT_EQ(b, 0.0F);
}

// Half axes 2 and 1 give a loop of pi × (4.5 − √2); it passes the end half-way
// and comes back to the start.
TEST(EllipseLoop, TheLoopLengthAndItsTurnPoint) {
    BulletEllipseMovePointTargetFsm loop;
    const engine::Vector3 start(1.0F, 1.0F, 0.0F);
    const engine::Vector3 end(1.0F, 5.0F, 0.0F);
    loop.Init(start, end, 1.0F, 0.5F, true);
    // This is Ramanujan's approximation, pi × (1.5 × (a + b) - √(ab)), with a = 2 and b = 1: about
    // 9.69. The long half axis is 2 because start and end are 4 apart.
    EXPECT_NEAR(loop.l, engine::Mathf::PI * (4.5F - std::sqrt(2.0F)), 1e-4F);
    auto near = [](const engine::Vector3& p, const engine::Vector3& q) {
        return (p - q).magnitude() < 1e-3F;
    };
    EXPECT_TRUE(near(loop.PointAt(0.0F), start));
    EXPECT_TRUE(near(loop.PointAt(loop.l * 0.5F), end));
    EXPECT_TRUE(near(loop.PointAt(loop.l), start));
    // The short half axis: a quarter of the way it is 1 off the line.
    EXPECT_NEAR(std::fabs(loop.PointAt(loop.l * 0.25F).x - 1.0F), 1.0F, 1e-3F);
}

class CurvedBullets : public battletest::MovingBulletTest {};

TEST_F(CurvedBullets, ABoomerangSwitchesItsDamageFactorOnceAtTheTurnAndComesBack) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto goblin = Standing("E_Goblin", Korvo::E_Player::P2, {0, 8, 0});
    // The target gives the blade its direction. The turn point is then at y = 2 + 3 = 5, short of
    // the goblin at y = 8.
    archer->attackTarget = goblin;
    ActorGuid<BulletActor> blade(Fly("Test_Boomerang", Target::UnitTarget, Track::Huixuanbiao,
                                     Collider::Circle, archer.Actor(), {0, 2, 0}, [](EmitterConfig& e) {
                                         e.hxbDist = 3.0F;
                                         e.hxbSecondDamageValue = 0.5F;
                                     }));
    ASSERT_TRUE(blade.IsValid());
    // Holds the factor at launch and then each new value when it differs from the last, so two
    // entries mean exactly one switch; a change back on the way home would add a third.
    std::vector<float> factors{blade->DamageFactor};
    float farthest = 0.0F;
    engine::Vector3 turnAt;
    // At most 4 s, well under the 10 s lifetime from Config, so the blade has to end by coming
    // back and not by running out of time.
    for (int i = 0; i < 200 && blade.IsValid(); ++i) {
        Step(1, 0.02F);
        if (!blade.IsValid()) break;
        if (blade->DamageFactor != factors.back()) factors.push_back(blade->DamageFactor);
        farthest = std::max(farthest, blade->transform()->position().y);
        // The turn point is copied while the state runs, because neither the state nor the blade
        // can be read after the loop.
        if (auto* state = State<BulletForwardBackMoveFsm>(blade.Actor())) turnAt = state->_targetPos;
    }
    EXPECT_FALSE(blade.IsValid());
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_FLOAT_EQ(factors[1], 0.5F);
    // The turn point is hxbDist beyond the owner toward its target.
    EXPECT_NEAR(turnAt.y - archer->transform()->position().y, 3.0F, 1e-3F);
    // The position is sampled once a frame, so the blade may turn between two samples; the
    // tolerance allows for that.
    EXPECT_NEAR(farthest, turnAt.y, 0.2F);
}

// Without an attack target there is no turn point: out along its facing, and done.
TEST_F(CurvedBullets, ABoomerangWithoutATargetFliesStraightAndFinishes) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    ActorGuid<BulletActor> blade(Fly("Test_Boomerang", Target::UnitTarget, Track::Huixuanbiao,
                                     Collider::Circle, archer.Actor(), {0, 2, 0},
                                     [](EmitterConfig& e) { e.hxbDist = 3.0F; }));
    ASSERT_TRUE(blade.IsValid());
    const float factor = blade->DamageFactor;
    engine::Vector3 last;
    for (int i = 0; i < 100 && blade.IsValid(); ++i) {
        // Saved before the frame, as the bullet may finish inside Step and its transform is then
        // out of reach. The last sample can therefore fall a little short of y = 2 + 3 = 5, which
        // the 0.1 below allows for.
        last = blade->transform()->position();
        Step(1, 0.02F);
        if (blade.IsValid()) {
            EXPECT_EQ(blade->DamageFactor, factor);
        }
    }
    EXPECT_FALSE(blade.IsValid());
    EXPECT_NEAR(last.x, 0.0F, 1e-4F);
    EXPECT_NEAR(last.y, 5.0F, 0.1F);
}

TEST_F(CurvedBullets, ASandSwarmNeverStrikesTheSameUnitTwiceInARow) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 0, 0});
    // Two enemies are needed so that there is another unit to go to after each strike.
    auto a = Standing("E_Goblin", Korvo::E_Player::P2, {-2, 6, 0});
    auto b = Standing("E_Goblin", Korvo::E_Player::P2, {2, 6, 0});
    ActorGuid<BulletActor> swarm(Fly(
        "Test_Swarm", Target::UnitTarget, Track::SandSwarm, Collider::NoCollider, archer.Actor(), {0, 0, 0},
        [](EmitterConfig& e) {
            e.sandSwarmTimes = 5;
            e.sandSwarmMoveCd = 0.1F;
            e.lifeCycle = 30.0F;
        },
        10.0F));
    std::vector<uint64_t> targets;
    // 600 frames are 12 s, less than the 30 s lifetime, so the end of the swarm comes from its
    // strike count.
    for (int i = 0; i < 600 && swarm.IsValid(); ++i) {
        // A guid of 0 means that no unit has been struck yet. Equal neighbours are merged into one
        // entry, so a unit struck twice in a row would leave fewer than the five entries required
        // below.
        if (auto* state = State<BulletMoveSandSwarmFsm>(swarm.Actor()))
            if (state->_prevTarget.guid != 0 &&
                (targets.empty() || targets.back() != state->_prevTarget.guid))
                targets.push_back(state->_prevTarget.guid);
        Step(1, 0.02F);
    }
    EXPECT_FALSE(swarm.IsValid());  // its five strikes done
    ASSERT_GE(targets.size(), 5u);
    for (uint64_t id : targets)
        EXPECT_TRUE(id == a->GUID() || id == b->GUID());
}

TEST_F(CurvedBullets, AScreenBounceEndsAtItsBounceCount) {
    auto archer = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    ActorGuid<BulletActor> ball(Fly(
        "Test_Bounce", Target::DirectionTarget, Track::Danqiu, Collider::Circle, archer.Actor(), {0, 2, 0},
        [](EmitterConfig& e) {
            e.bounceTimes = 3;
            e.lifeCycle = 60.0F;
        },
        20.0F));
    ASSERT_NE(engine::Camera::main(), nullptr);
    int32_t turns = 0;
    engine::Vector3 dir;
    // 2000 frames are 40 s, under the 60 s lifetime, so the ball must end by its bounces.
    for (int i = 0; i < 2000 && ball.IsValid(); ++i) {
        if (auto* state = State<BulletScreenBounceFsm>(ball.Actor())) {
            // The first sample has no earlier direction to compare with and is not counted as a
            // turn.
            if (i > 0 && !(state->curDir == dir)) ++turns;
            dir = state->curDir;
        }
        Step(1, 0.02F);
    }
    EXPECT_FALSE(ball.IsValid());
    EXPECT_EQ(turns, 2);  // the third bounce ends it
}

TEST_F(CurvedBullets, ThrownBladesClaimDistinctTargets) {
    auto thrower = Standing("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    std::vector<ActorGuid<UnitActor>> enemies;
    for (float x : {-2.0F, 0.0F, 2.0F})
        enemies.push_back(Standing("E_Goblin", Korvo::E_Player::P2, {x, 7, 0}));
    for (float x : {-1.0F, 0.0F, 1.0F})
        ASSERT_TRUE(TimoStart::Throw(thrower.Actor(), x, 1.0F));
    Step(1);
    EXPECT_EQ(TimoStart::ActiveCount(), 3);
    std::vector<ActorGuid<BulletActor>> blades;
    // The blades are kept by guid from here on, so that one that ends later is found invalid and
    // not followed through a dangling pointer.
    for (BulletActor* b : LiveBullets())
        blades.emplace_back(b);
    ASSERT_EQ(blades.size(), 3u);
    // Each blade claims its target as it leaves its first phase.
    for (int i = 0; i < 100 && TimoStart::ActiveCount() > 0; ++i) {
        // Two of the three blades have left their first phase at this point, so two claims must be
        // held for the last one to avoid.
        if (TimoStart::ActiveCount() == 1) {
            EXPECT_EQ(TimoStart::Targets().Count(), 2);
        }
        Step(1, 0.02F);
    }
    std::vector<uint64_t> claimed;
    // The targets are read from the blades themselves, because the shared claims are already
    // emptied when the loop ends.
    for (const auto& blade : blades)
        if (blade.IsValid() && blade->TargetUnit()) claimed.push_back(blade->TargetUnit()->GUID());
    ASSERT_EQ(claimed.size(), 3u);
    // Sorting comes first because std::unique drops only neighbouring duplicates; when it returns
    // the end, all three targets differ.
    std::sort(claimed.begin(), claimed.end());
    EXPECT_EQ(std::unique(claimed.begin(), claimed.end()), claimed.end());
    // Once no blade is in its first phase the claims are forgotten.
    EXPECT_EQ(TimoStart::Targets().Count(), 0);
}

}  // namespace
