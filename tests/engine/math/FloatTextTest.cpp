/*
 * Checks the text that FormatFixed gives for a float and a number of decimals, one table row per
 * case.
 */
#include "engine/math/FloatText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

// 1.005F is stored just below 1.005, but seven significant digits give 1.005000, whose half then
// rounds up to "1.01". A negative that rounds to zero loses its sign.
TEST(FloatText, FixedFormatRoundsSevenSignificantDigitsHalvesAwayFromZero) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {1.0F, 2, "1.00"},
        {0.125F, 2, "0.13"},
        {-0.125F, 2, "-0.13"},
        {2.5F, 0, "3"},
        {1.005F, 2, "1.01"},
        {9.999F, 2, "10.00"},
        {-0.001F, 2, "0.00"},
        {-0.0F, 2, "0.00"},
        {123456.7F, 2, "123456.70"},
        {1e10F, 1, "10000000000.0"},
        {0.00001F, 5, "0.00001"},
        {0.5F, 3, "0.500"},
        {kNaN, 2, "NaN"},
        {kInf, 2, "Infinity"},
        {-kInf, 2, "-Infinity"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.text) << c.value;
}
