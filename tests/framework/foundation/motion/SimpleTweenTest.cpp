/*
 * Advances tweens, motion settings and a delayed call by hand, without running the engine: the
 * tests pass the elapsed time to Update themselves. TweenHelper supplies tweens that stop at their
 * end value, while a tween built directly follows whatever its interpolation function returns.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/tween/MotionScheduler.h"
#include "framework/foundation/motion/SimpleMotionSettings.h"
#include "framework/foundation/motion/SimpleTween.h"
#include "framework/runtime/MotionUtil.h"
#include "framework/runtime/TweenHelper.h"

using namespace KorvoCommon;

TEST(SimpleTween, StepsToTheEndAndStops) {
    SimpleTween<float> t = TweenHelper::CreateFloatTween(0.f, 10.f, 2.f);
    EXPECT_TRUE(t.Running());
    EXPECT_EQ(t.Value(), 0.f);
    // Four steps of 0.5 s add up to exactly 2 s, since 0.5 has no rounding error, so the tween
    // ends on the last step.
    for (int i = 0; i < 4; ++i)
        t.Update(0.5f);
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(t.Value(), 10.f);
    t.Update(1.f);  // past the end: clamped by the helper's interpolation
    EXPECT_EQ(t.Value(), 10.f);

    SimpleTween<float> raw(0.f, 10.f, 2.f, [](float a, float b, float f) { return a + (b - a) * f; });
    // 3 s of a 2 s tween gives a factor of 1.5, and 0 + 10 * 1.5 = 15.
    raw.Update(3.f);
    EXPECT_EQ(raw.Value(), 15.f);  // the tween itself does not clamp

    // With a duration of zero the tween never runs and keeps its start value; it does not jump to
    // the end.
    SimpleTween<float> empty = TweenHelper::CreateFloatTween(1.f, 2.f, 0.f);
    EXPECT_FALSE(empty.Running());
    EXPECT_EQ(empty.Value(), 1.f);
}

TEST(SimpleTween, VectorTweenClampsPerComponent) {
    auto t = TweenHelper::CreateVector3Tween({0, 0, 0}, {2, 4, -6}, 1.f);
    t.Update(0.5f);
    EXPECT_TRUE(t.Value().Equals(engine::Vector3(1, 2, -3)));
    t.Update(5.f);
    EXPECT_TRUE(t.Value().Equals(engine::Vector3(2, 4, -6)));
}

TEST(SimpleMotionSettings, CopyIsEqualWithTheSameHash) {
    SimpleMotionSettings<float> s;
    s.startValue = 1.f;
    s.endValue = 3.f;
    s.duration = 0.25f;
    s.ease = engine::Ease::OutBack;
    s.loops = -1;
    const SimpleMotionSettings<float> copy = s.Copy();
    EXPECT_EQ(copy, s);
    EXPECT_EQ(copy.GetHashCode(), s.GetHashCode());
    // The set keeps one element only if the hash and the equality both treat the copy as the same
    // value.
    std::unordered_set<SimpleMotionSettings<float>> set{s, copy};
    EXPECT_EQ(set.size(), 1u);

    SimpleMotionSettings<float> other = s;
    other.delay = 0.1f;
    EXPECT_FALSE(other == s);

    EXPECT_EQ(s.ToString().rfind("SimpleMotionSettings { StartValue = 1, EndValue = 3, Duration = 0.25, ", 0),
              0u);
    // The scheduler was not set, so nothing stands between the equals sign and the closing brace
    // but the two spaces.
    EXPECT_EQ(s.ToString().substr(s.ToString().size() - 15), " Scheduler =  }");
}

TEST(MotionUtil, SetTimeOutCallsOnceAfterTheDelay) {
    engine::ManualMotionScheduler scheduler;
    int calls = 0;
    auto handle = MotionUtil::SetTimeOut(lang::Action<>::Lambda([&] { ++calls; }), 1.f, &scheduler);
    scheduler.Update(0.9f);
    EXPECT_EQ(calls, 0);
    // The total is now 1.1 s, past the delay of 1 s.
    scheduler.Update(0.2f);
    EXPECT_EQ(calls, 1);
    scheduler.Update(5.f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.IsActive());

    auto cancelled = MotionUtil::SetTimeOut(lang::Action<>::Lambda([&] { ++calls; }), 1.f, &scheduler);
    cancelled.Cancel();
    scheduler.Update(2.f);
    EXPECT_EQ(calls, 1);
}
