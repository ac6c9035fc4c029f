/*
 * Checks colour packing, hue and brightness, then interval arithmetic and the random points drawn
 * inside ranges. Expected values are worked out by hand and compared with a small tolerance where
 * rounding matters. The random part has no fixed results and tests only the bounds that every
 * drawn point must keep.
 */
#include <gtest/gtest.h>

#include "extensions/ColorUtils.h"
#include "extensions/RandomUtils.h"
#include "extensions/Range2.h"

using namespace EngineExtensions;
using engine::Color;

namespace {
void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-4f);
    EXPECT_NEAR(c.g, g, 1e-4f);
    EXPECT_NEAR(c.b, b, 1e-4f);
    EXPECT_NEAR(c.a, a, 1e-4f);
}
}  // namespace

TEST(ColorUtils, PackingAndHue) {
    const int32_t red = ColorUtils::ColorToInt(Color(1, 0, 0, 1));
    // Alpha fills the top byte, so an opaque colour sets the sign bit of the signed form.
    EXPECT_LT(red, 0);
    EXPECT_EQ(static_cast<uint32_t>(red), 0xFFFF0000u);
    ExpectColor(ColorUtils::IntToColor(red), 1, 0, 0, 1);
    // Channels are clamped before packing: 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(ColorUtils::ColorToUInt(Color(0.5f, 2.f, -1.f, 0.f)), 0x0080FF00u);  // 127.5 rounds to 128
    ExpectColor(ColorUtils::HueToColor(0.5f), 0, 1, 1, 1);
    ExpectColor(ColorUtils::HueToColor(0.f), 1, 0, 0, 1);
    ExpectColor(ColorUtils::HueToColor(2.f / 3.f), 0, 0, 1, 1);
}

TEST(ColorUtils, GreyLevels) {
    // Red is already at its limit of 1, so the brightness is reached by raising green and blue
    // equally; alpha is kept.
    ExpectColor(ColorUtils::SetGrayscaleLDR(Color(1, 0, 0, 0.5f), 0.5f), 1, 0.2867f, 0.2867f, 0.5f);
    // Black has no channel that scaling could raise, yet the result is a grey of the requested
    // level.
    ExpectColor(ColorUtils::SetGrayscaleLDR(Color(0, 0, 0, 1), 0.3f), 0.3f, 0.3f, 0.3f, 1);
    ExpectColor(ColorUtils::SetGrayscaleLDR(Color(0.5f, 0.5f, 0.5f, 1), 0.25f), 0.25f, 0.25f, 0.25f, 1);
    EXPECT_NEAR(ColorUtils::GetPerceivedBrightness(Color(0, 1, 0, 1)), std::sqrt(0.68f), 1e-6f);
    Color c(0.5f, 0.5f, 0.5f, 0.3f);
    ColorUtils::RGBMultiply(c, 2.f);
    ExpectColor(c, 1, 1, 1, 0.3f);
}

TEST(Ranges, IntervalOperations) {
    Range r(2, 6);
    // Lerp does not clamp its factor: 2 + 1.5 x 4 = 8.
    EXPECT_FLOAT_EQ(r.Lerp(1.5f), 8.f);
    // The centre 4 stays fixed, so size 2 gives 3 to 5.
    r.SetSize(2);
    EXPECT_EQ(r, Range(3, 5));
    EXPECT_FLOAT_EQ(r.SignedDistance(1), -2.f);
    EXPECT_FLOAT_EQ(r.SignedDistance(7), 2.f);
    EXPECT_TRUE(r.Intersects(Range(5, 9)));
    // Disjoint ranges give the larger minimum and the smaller maximum, an inverted range that
    // stands for no overlap.
    EXPECT_EQ(r.GetIntersection(Range(6, 9)), Range(6, 5));
    Range inverted(5, 1);
    inverted.SortMinMax();
    EXPECT_EQ(inverted, Range(1, 5));
    Range3 box(engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1));
    // The point lies outside by 1, 0 and 2 on the three axes, hence the root of 1 + 4.
    EXPECT_FLOAT_EQ(box.Distance(engine::Vector3(2, 1, 3)), std::sqrt(5.f));
    box.Encapsulate(engine::Vector3(-1, 0, 0));
    EXPECT_EQ(box.min(), engine::Vector3(-1, 0, 0));

    RandomState random = RandomUtils::Create(11);
    for (int i = 0; i < 500; ++i) {
        // The ASSERT forms end the test at the first bad point instead of reporting up to 500.
        ASSERT_NEAR(RandomUtils::OnUnitSphere(random).magnitude(), 1.f, 1e-5f);
        ASSERT_LE(RandomUtils::InsideUnitCircle(random).magnitude(), 1.f + 1e-6f);
        ASSERT_TRUE(Range2(engine::Vector2(0, 5), engine::Vector2(1, 6))
                        .Contains(RandomUtils::InsideRange2(
                            random, Range2(engine::Vector2(0, 5), engine::Vector2(1, 6)))));
    }
}
