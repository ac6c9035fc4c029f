// MoveMotion: arrival at its threshold, lists, chases and arcs, and the arc's guards.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/belts/MoveMotion.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using TransmissionBelt::MoveMotion;

// Checks a motion that moves a transform along a straight step, a list of points, a chase or an
// arc. Each test creates movers through the fixture, starts a motion with one of its setters, then
// drives it by calling OnUpdate with explicit seconds, so the distances can be worked out by hand.
// The results are read from IsEnd, the arrival callbacks and the transform's position. The setter
// has to come before the updates, because it stores the target and the speed that they use.
class MoveMotionTest : public EngineTest {
protected:
    engine::Transform* Mover(const Vector3& at = Vector3::zero) {
        auto* go = engine::GameObject::Create("mover");
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

TEST_F(MoveMotionTest, AStraightStepArrivesWithinTheArrivalDistanceOnly) {
    struct Case {
        float gap;  // left after one step of 1 unit
        bool arrives;
    };
    // The last two gaps bracket the limit: 0.005 still counts as arrived, 0.0052 does not. A fresh
    // mover and motion are made for each gap, so no position or arrival count carries over.
    for (const Case& c : {Case{0.0F, true}, Case{0.004F, true}, Case{0.005F, true}, Case{0.0052F, false}}) {
        SCOPED_TRACE(c.gap);
        engine::Transform* t = Mover();
        MoveMotion motion;
        int arrived = 0;
        motion.SetArriveOneCallback(
            MoveMotion::ArriveCallback::Lambda([&arrived](engine::Transform*, Vector3) { ++arrived; }));
        // The returned direction has unit length: the distance here is 1 plus the gap, yet x is 1.
        const Vector3 direction = motion.Set(1.0F, t, Vector3(1.0F + c.gap, 0, 0));
        EXPECT_FLOAT_EQ(direction.x, 1.0F);
        motion.OnUpdate(1.0F);
        EXPECT_EQ(motion.IsEnd(), c.arrives);
        EXPECT_EQ(arrived, c.arrives ? 1 : 0);
        // An arrival snaps exactly onto the target.
        EXPECT_FLOAT_EQ(t->position().x, c.arrives ? 1.0F + c.gap : 1.0F);
    }
}

TEST_F(MoveMotionTest, SettersWithoutATransformChangeNothingAndANearTargetHasNoDirection) {
    MoveMotion motion;
    EXPECT_EQ(motion.Set(1.0F, nullptr, Vector3(3, 0, 0)), Vector3::zero);
    // A motion that was never given a valid target counts as ended, so callers can test IsEnd
    // before the first Set.
    EXPECT_TRUE(motion.IsEnd());
    EXPECT_EQ(motion.Set(1.0F, Mover(Vector3(1, 1, 0)), Vector3(1, 1, 0)), Vector3::zero);
    // Setting a target at the mover's own position still starts a motion. It has no direction, and
    // it is not reported as ended before an update has run.
    EXPECT_FALSE(motion.IsEnd());
}

TEST_F(MoveMotionTest, AListMoveVisitsEveryPointInTurn) {
    engine::Transform* t = Mover();
    MoveMotion motion;
    motion.SetMulti(1.0F, t, {Vector3(1, 0, 0), Vector3(1, 1, 0)});
    motion.OnUpdate(1.0F);
    EXPECT_FALSE(motion.IsEnd());
    // Reaching the first point does not end the motion; it makes the second point the current
    // target.
    EXPECT_EQ(motion.currentTargetPos, Vector3(1, 1, 0));
    motion.OnUpdate(0.5F);
    EXPECT_FALSE(motion.IsEnd());
    motion.OnUpdate(0.5F);
    EXPECT_TRUE(motion.IsEnd());
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
}

TEST_F(MoveMotionTest, AChaseAcceleratesAfterAMovingTargetAndReportsTheCatch) {
    engine::Transform* t = Mover();
    engine::Transform* target = Mover(Vector3(10, 0, 0));
    MoveMotion motion;
    engine::Transform* caught = nullptr;
    motion.SetChaseCallback(MoveMotion::ChasedCallback::Lambda(
        [&caught](engine::Transform*, engine::Transform* at, Vector3) { caught = at; }));
    // The chase starts before the target moves, so the first step heads for x = 10. The speed is
    // raised before the step is taken: 1 + 5 × 1 = 6 units in the first second.
    motion.SetChasing(1.0F, t, target, 5.0F);
    target->SetPosition(Vector3(12, 0, 0));
    motion.OnUpdate(1.0F);  // speed 6, towards where the target was; then it looks again
    EXPECT_FLOAT_EQ(t->position().x, 6.0F);
    EXPECT_FALSE(motion.IsEnd());
    // The remaining gap is 12 − 6 = 6, less than the 11 units of this step, so the mover stops on
    // the target instead of passing it.
    motion.OnUpdate(1.0F);  // speed 11: reaches the moved target
    EXPECT_TRUE(motion.IsEnd());
    EXPECT_EQ(caught, target);
    EXPECT_EQ(t->position(), Vector3(12, 0, 0));
}

TEST_F(MoveMotionTest, ARisingArcOfOneSecondLandsAfterFourQuarterSteps) {
    engine::Transform* t = Mover();
    MoveMotion motion;
    motion.SetParabola(t, Vector3::zero, Vector3(4, -1, 0), 1.0F, true, 9.8F);
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) {
        motion.OnUpdate(0.25F);
        EXPECT_FALSE(motion.IsEnd());
        heights.push_back(t->position().y);
        // Horizontal speed is constant: 4 units in 1 second gives 1 unit per quarter step.
        EXPECT_NEAR(t->position().x, 1.0F * static_cast<float>(i + 1), 1e-5F);
    }
    // It rises first: vertical speed (−1 + 4.9) / 1 = 3.9.
    EXPECT_NEAR(heights[0], 0.25F * 3.9F - 0.5F * 9.8F * 0.0625F, 1e-5F);
    EXPECT_GT(heights[0], 0.0F);
    motion.OnUpdate(0.25F);
    EXPECT_TRUE(motion.IsEnd());
    EXPECT_EQ(t->position(), Vector3(4, -1, 0));
}

TEST_F(MoveMotionTest, ArcsWithoutDurationOrDropLandWithoutNaN) {
    struct Case {
        const char* name;
        float duration;
        bool rise;
        Vector3 end;
        float gravity;
    };
    // Each case spoils one input of the arc formulas. A zero duration would divide by zero, a
    // higher end would put a negative drop under the fall time's square root, and zero gravity
    // would divide that drop by zero.
    for (const Case& c : {Case{"rising, zero duration", 0.0F, true, Vector3(2, 1, 0), 9.8F},
                          Case{"rising, negative duration", -0.5F, true, Vector3(2, 1, 0), 9.8F},
                          Case{"fall to a higher end", 0.5F, false, Vector3(2, 1, 0), 9.8F},
                          Case{"fall without gravity", 0.5F, false, Vector3(2, -1, 0), 0.0F}}) {
        SCOPED_TRACE(c.name);
        engine::Transform* t = Mover();
        MoveMotion motion;
        motion.SetParabola(t, Vector3::zero, c.end, c.duration, c.rise, c.gravity);
        EXPECT_FALSE(std::isnan(motion.verticalSpeed));
        EXPECT_FALSE(std::isnan(motion.currentVelocity.x));
        // Four quarter steps cover 1 second, longer than the longest duration in the table, so an
        // arc still running afterwards has failed to land.
        for (int i = 0; i < 4 && !motion.IsEnd(); ++i) {
            motion.OnUpdate(0.25F);
            EXPECT_FALSE(std::isnan(t->position().x) || std::isnan(t->position().y));
        }
        EXPECT_TRUE(motion.IsEnd());
        EXPECT_EQ(t->position(), c.end);
    }
}

TEST_F(MoveMotionTest, APureFallTravelsItsHorizontalDistanceByTheFallTime) {
    engine::Transform* t = Mover(Vector3(0, 4.9F, 0));
    MoveMotion motion;
    // Fall time sqrt(2 × 4.9 / 9.8) = 1 second: horizontal speed 3 per second.
    motion.SetParabola(t, Vector3(0, 4.9F, 0), Vector3(3, 0, 0), 1.0F, false, 9.8F);
    EXPECT_NEAR(motion.currentVelocity.x, 3.0F, 1e-5F);
    motion.OnUpdate(0.5F);
    EXPECT_NEAR(t->position().x, 1.5F, 1e-5F);
    // Without a rise the vertical speed starts at zero, so after half a second the height is 4.9 −
    // 1.225 = 3.675.
    EXPECT_NEAR(t->position().y, 4.9F - 0.5F * 9.8F * 0.25F, 1e-5F);
}

}  // namespace
