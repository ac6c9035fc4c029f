/*
 * Pins the easing curves by value: both ends for each one numbered before CustomAnimationCurve,
 * and single inner points for five of them.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The counter is cast to the enum, so a curve numbered after CustomAnimationCurve would not be
    // covered.
    for (int i = 0; i < static_cast<int>(Ease::CustomAnimationCurve); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EaseUtility::Evaluate(0.f, ease), 0.f, 1e-5f) << EaseUtility::Name(ease);
        EXPECT_NEAR(EaseUtility::Evaluate(1.f, ease), 1.f, 1e-5f) << EaseUtility::Name(ease);
    }
}

TEST(Ease, KnownMidpoints) {
    EXPECT_FLOAT_EQ(EaseUtility::Evaluate(0.5f, Ease::InQuad), 0.25f);
    EXPECT_FLOAT_EQ(EaseUtility::Evaluate(0.5f, Ease::OutQuad), 0.75f);
    EXPECT_FLOAT_EQ(EaseUtility::Evaluate(0.5f, Ease::InOutCubic), 0.5f);
    EXPECT_GT(EaseUtility::Evaluate(0.8f, Ease::OutBack), 1.f);  // overshoots
    EXPECT_LT(EaseUtility::Evaluate(0.2f, Ease::InBack), 0.f);
    EXPECT_EQ(EaseUtility::Name(Ease::OutBack), "OutBack");
}
