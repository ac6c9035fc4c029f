// Easing curves in single precision: the end points, the middle, and the symmetry of In
// and Out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/D_Easing.h"

namespace {

struct Family {
    const char* name;
    float (*in)(float);
    float (*out)(float);
    float (*inOut)(float);
    float inAtHalf;               // In(0.5)
    float inOutAtHalf;            // InOut(0.5)
    bool inOutStartsAsIn = true;  // InOut(k / 2) = In(k) / 2 (Back's InOut has its own overshoot)
};

class EasingFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(EasingFamilyTest, EndsAtZeroAndOneMirrorsInAndOutAndPassesTheMiddle) {
    const Family f = GetParam();
    EXPECT_NEAR(f.in(0.0F), 0.0F, 1e-6F);
    EXPECT_NEAR(f.in(1.0F), 1.0F, 1e-6F);
    EXPECT_NEAR(f.out(0.0F), 0.0F, 1e-6F);
    EXPECT_NEAR(f.out(1.0F), 1.0F, 1e-6F);
    EXPECT_NEAR(f.in(0.5F), f.inAtHalf, 1e-5F);
    EXPECT_NEAR(f.inOut(0.5F), f.inOutAtHalf, 1e-5F);
    for (float k = 0.0F; k <= 1.0F; k += 0.125F) {
        // Out is In turned about the centre: Out(k) = 1 - In(1 - k).
        EXPECT_NEAR(f.out(k), 1.0F - f.in(1.0F - k), 2e-5F) << "k " << k;
        // InOut runs In over the first half, compressed.
        if (f.inOutStartsAsIn && k > 0.0F && k <= 0.5F) {
            EXPECT_NEAR(f.inOut(k / 2.0F), 0.5F * f.in(k), 2e-5F) << "k " << k;
        }
    }
}

using E = D_Easing;
INSTANTIATE_TEST_SUITE_P(
    Families, EasingFamilyTest,
    ::testing::Values(
        Family{"Quadratic", &E::Quadratic::In, &E::Quadratic::Out, &E::Quadratic::InOut, 0.25F, 0.5F},
        Family{"Cubic", &E::Cubic::In, &E::Cubic::Out, &E::Cubic::InOut, 0.125F, 0.5F},
        Family{"Quartic", &E::Quartic::In, &E::Quartic::Out, &E::Quartic::InOut, 0.0625F, 0.5F},
        Family{"Quintic", &E::Quintic::In, &E::Quintic::Out, &E::Quintic::InOut, 0.03125F, 0.5F},
        Family{"Sinusoidal", &E::Sinusoidal::In, &E::Sinusoidal::Out, &E::Sinusoidal::InOut, 0.29289323F,
               0.5F},
        Family{"Exponential", &E::Exponential::In, &E::Exponential::Out, &E::Exponential::InOut, 0.03125F,
               0.5F},
        Family{"Circular", &E::Circular::In, &E::Circular::Out, &E::Circular::InOut, 0.13397461F, 0.5F},
        Family{"Elastic", &E::Elastic::In, &E::Elastic::Out, &E::Elastic::InOut, 0.0F, 0.5F},
        Family{"Back", &E::Back::In, &E::Back::Out, &E::Back::InOut, -0.0876975F, 0.5F, false},
        Family{"Bounce", &E::Bounce::In, &E::Bounce::Out, &E::Bounce::InOut, 0.234375F, 0.5F}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EasingTest, TheFamiliesPeculiarities) {
    EXPECT_GT(E::Back::Out(0.5F), 1.0F);  // overshoot
    // Back's InOut overshoots with 2.70158 (not 2.5949).
    EXPECT_NEAR(E::Back::InOut(0.25F), 0.5F * 0.25F * (3.70158F * 0.5F - 2.70158F), 1e-6F);
    // Elastic's InOut has no exact end points.
    EXPECT_NE(E::Elastic::InOut(0.0F), 0.0F);
    EXPECT_NEAR(E::Elastic::InOut(0.0F), 0.0F, 1e-3F);
    EXPECT_NEAR(E::Elastic::InOut(1.0F), 1.0F, 1e-3F);
    // Bounce's pieces meet: no jump at the breaks.
    for (float at : {0.36363637F, 0.72727275F, 0.90909094F})
        EXPECT_NEAR(E::Bounce::Out(at - 1e-6F), E::Bounce::Out(at), 1e-4F) << at;
    EXPECT_FLOAT_EQ(E::Linear(0.3F), 0.3F);
    EXPECT_FLOAT_EQ(E::Quadratic::Bezier(0.5F, 0.5F), 0.5F);
    EXPECT_FLOAT_EQ(E::Quadratic::Bezier(0.5F, 1.0F), 0.75F);
}

}  // namespace
