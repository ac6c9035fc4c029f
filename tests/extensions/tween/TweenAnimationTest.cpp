/*
 * Drives a tween animation through its time window, hold flags and easing, and checks what reaches
 * Interpolate. Sample maps the given time into the window, eases the result and passes it on, or
 * makes no call when the time lies outside the window and the hold on that side is off. Recorder
 * keeps the passed factors, so a skipped sample shows as an empty list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "extensions/tween/TweenAnimation.h"

using namespace EngineExtensions::Tween;

namespace {

// Records every factor it is asked to apply.
class Recorder final : public TweenAnimation {
public:
    std::vector<float> factors;
    void Interpolate(float factor) override { factors.push_back(factor); }
    KORVO_TWEEN_ANIMATION_CLONE(Recorder)
};

}  // namespace

TEST(TweenAnimation, WindowAndHolds) {
    struct Case {
        float min, max;
        bool holdBefore, holdAfter;
        float time;
        bool writes;
        float factor;
    };
    // Inside the window the factor is (time - min) / (max - min): time 0.4 in the window 0.2 to
    // 0.6 gives 0.2 / 0.4 = 0.5.
    const Case cases[] = {
        {0.2f, 0.6f, true, true, 0.4f, true, 0.5f},
        {0.2f, 0.6f, false, true, 0.1f, false, 0.f},  // before the window without hold: nothing
        {0.2f, 0.6f, true, true, 0.1f, true, 0.f},
        {0.2f, 0.6f, true, true, 0.9f, true, 1.f},
        {0.2f, 0.6f, true, false, 0.9f, false, 0.f},
        {0.2f, 0.6f, false, false, 0.2f, true, 0.f},  // the edges belong to the window
        {0.2f, 0.6f, false, false, 0.6f, true, 1.f},
        {0.5f, 0.5f, false, false, 0.5f, true, 1.f},  // an empty window gives 1
    };
    for (const Case& c : cases) {
        Recorder r;
        r.SetMaxNormalizedTime(c.max);
        r.SetMinNormalizedTime(c.min);
        r.SetHoldBeforeStart(c.holdBefore);
        r.SetHoldAfterEnd(c.holdAfter);
        r.Sample(c.time);
        if (!c.writes) {
            EXPECT_TRUE(r.factors.empty()) << c.time;
        } else {
            ASSERT_EQ(r.factors.size(), 1u) << c.time;
            EXPECT_NEAR(r.factors[0], c.factor, 1e-6f) << c.time;
        }
    }
}

TEST(TweenAnimation, WindowSettersKeepTheOrder) {
    // The bound set last wins and drags the other along: min 0.8 over max 0.6 lifts max to 0.8,
    // and max 0.3 under min 0.5 pulls min down to 0.3.
    Recorder r;
    r.SetMaxNormalizedTime(0.6f);
    r.SetMinNormalizedTime(0.8f);
    EXPECT_EQ(r.minNormalizedTime(), 0.8f);
    EXPECT_EQ(r.maxNormalizedTime(), 0.8f);

    Recorder s;
    s.SetMinNormalizedTime(0.5f);
    s.SetMaxNormalizedTime(0.3f);
    EXPECT_EQ(s.minNormalizedTime(), 0.3f);
    EXPECT_EQ(s.maxNormalizedTime(), 0.3f);

    Recorder c;
    c.SetMinNormalizedTime(-2.f);
    c.SetMaxNormalizedTime(7.f);
    EXPECT_EQ(c.minNormalizedTime(), 0.f);
    EXPECT_EQ(c.maxNormalizedTime(), 1.f);
}

TEST(TweenAnimation, SampleEasesTheFactor) {
    Recorder r;
    r.SetInterpolator(Interpolator(Interpolator::Type::Accelerate, 0.5f));
    r.Sample(0.5f);
    ASSERT_EQ(r.factors.size(), 1u);
    // Without easing the factor would be 0.5, so 0.25 proves that the interpolator ran before
    // Interpolate.
    EXPECT_FLOAT_EQ(r.factors[0], 0.25f);

    auto copy = r.Clone();
    EXPECT_EQ(copy->interpolator().type, Interpolator::Type::Accelerate);
}
