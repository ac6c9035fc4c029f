/*
 * Checks Fixed, a decimal number kept as a 32-bit count of thousandths, so 1.5 has the raw value
 * 1500. The tests go from construction and conversion through arithmetic to text and parsing,
 * comparing raw values in most places because these show rounding and overflow exactly. How
 * overflow ends depends on the way in: a double is clamped, integer and arithmetic results wrap,
 * and TryParse refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "extensions/Fixed.h"
#include "lang/Exceptions.h"

using EngineExtensions::Fixed;

namespace {
// Builds a value straight from thousandths, without the scaling and rounding of the constructors.
Fixed R(int32_t raw) {
    return Fixed::FromRaw(raw);
}
}  // namespace

TEST(Fixed, ConstructionRoundsHalfToEvenAfterWidening) {
    // 1.0625 scales to 1062.5 and 1.1875 to 1187.5; both are ties and go to the even neighbour,
    // 1062 and 1188.
    EXPECT_EQ(Fixed(1.0625).rawValue, 1062);
    EXPECT_EQ(Fixed(1.1875).rawValue, 1188);
    EXPECT_EQ(Fixed(0.0005).rawValue, 0);
    EXPECT_EQ(Fixed(0.0005f).rawValue, 1);  // the float is a little above 0.0005
    EXPECT_EQ(Fixed(-1.5).rawValue, -1500);
    EXPECT_EQ(Fixed(1e12).rawValue, INT32_MAX);  // clamped, never undefined
    EXPECT_EQ(Fixed(std::nan("")).rawValue, 0);
    EXPECT_EQ(Fixed(7).rawValue, 7000);
    EXPECT_EQ(Fixed(3000000).rawValue, static_cast<int32_t>(3000000u * 1000u));  // wraps
}

TEST(Fixed, ConversionsBack) {
    // Ties go to the even integer here too: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(R(2500).intValue(), 2);
    EXPECT_EQ(R(3500).intValue(), 4);
    EXPECT_EQ(R(-2500).intValue(), -2);
    EXPECT_DOUBLE_EQ(R(1500).doubleValue(), 1.5);
    EXPECT_FLOAT_EQ(R(-250).floatValue(), -0.25f);
    Fixed f;
    f.SetIntValue(3);
    EXPECT_EQ(f, Fixed(3));
    f.SetFloatValue(0.25f);
    EXPECT_EQ(f.rawValue, 250);
}

TEST(Fixed, Arithmetic) {
    struct Case {
        int32_t a, b, sum, product, quotient;
    };
    const Case cases[] = {
        {-500, -500, -1000, 250, 1000}, {-500, 500, 0, -250, -1000},
        {500, 3, 503, 2, 166667},       // 0.5 x 0.003 rounds half up to 0.002
        {-500, 3, -497, -2, -166667},   // and away from zero when negative
        {1000, 3000, 4000, 3000, 333},  // 1 / 3
        {2000, 3000, 5000, 6000, 667},  // 2 / 3
        {1000, 0, 1000, 0, 0},          // division by zero gives zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_EQ((R(c.a) + R(c.b)).rawValue, c.sum);
        EXPECT_EQ((R(c.a) * R(c.b)).rawValue, c.product);
        EXPECT_EQ((R(c.a) / R(c.b)).rawValue, c.quotient);
    }
    // Wrapping, as 32-bit integers do.
    EXPECT_EQ(Fixed::maxValue() + Fixed::epsilon(), Fixed::minValue());
    EXPECT_EQ(-Fixed::minValue(), Fixed::minValue());
    // 2147483647 x 2 is 4294967294, whose low 32 bits read as a signed number are -2.
    EXPECT_EQ((Fixed::maxValue() * Fixed(2)).rawValue, -2);
    EXPECT_EQ((Fixed::minValue() / Fixed::minusOne()).rawValue, INT32_MIN);
    EXPECT_TRUE(Fixed::one() > Fixed::zero());
    EXPECT_TRUE(Fixed::minusOne() <= Fixed::zero());
}

TEST(Fixed, TextForms) {
    const std::pair<int32_t, const char*> plain[] = {
        {0, "0"},
        {1500, "1.5"},
        {1, "0.001"},
        {2000000, "2000"},
        {-250, "-0.25"},
        {INT32_MIN, "-2147483.648"},
        {INT32_MAX, "2147483.647"},
        {10, "0.01"},
        {1001, "1.001"},
    };
    for (const auto& [raw, text] : plain)
        EXPECT_EQ(R(raw).ToString(), text);
    // One raw unit is a tenth of a percent, so 500 prints as 50% and 1 as 0.1%.
    EXPECT_EQ(R(500).ToPercentageString(), "50%");
    EXPECT_EQ(R(1).ToPercentageString(), "0.1%");
    EXPECT_EQ(R(0).ToPercentageString(), "0%");
    EXPECT_EQ(R(-1250).ToPercentageString(), "-125%");
}

TEST(Fixed, Parsing) {
    Fixed f;
    EXPECT_TRUE(Fixed::TryParse("12.5%", f));
    EXPECT_EQ(f.rawValue, 125);
    EXPECT_TRUE(Fixed::TryParse("3.14159", f));
    EXPECT_EQ(f.rawValue, 3142);
    EXPECT_TRUE(Fixed::TryParse("  -1,234.5 ", f));
    EXPECT_EQ(f.rawValue, -1234500);
    EXPECT_TRUE(Fixed::TryParse(" 12 % ", f));
    EXPECT_EQ(f.rawValue, 120);
    // The 9 is there so that the zero written on failure can be told from a value left untouched.
    f = Fixed(9);
    EXPECT_FALSE(Fixed::TryParse("3000000", f));  // the raw value would not fit
    EXPECT_EQ(f.rawValue, 0);
    for (const char* bad : {"", "   ", "%", "abc", "1.2.3", ",5", "1e", "NaN"}) {
        f = Fixed(9);
        EXPECT_FALSE(Fixed::TryParse(bad, f)) << bad;
        EXPECT_EQ(f.rawValue, 0) << bad;
    }
    // Empty text has its own exception type; other unreadable text gives a FormatException.
    EXPECT_THROW(Fixed::Parse(""), lang::IndexOutOfRangeException);
    EXPECT_THROW(Fixed::Parse("x1"), lang::FormatException);
    // 62.5 thousandths is a tie and goes to the even 62.
    EXPECT_EQ(Fixed::Parse("0.0625").rawValue, 62);
    EXPECT_EQ(Fixed::Parse("1e-3").rawValue, 1);
    // Parse keeps the low 32 bits of a raw value that does not fit.
    EXPECT_EQ(Fixed::Parse("3000000").rawValue, static_cast<int32_t>(3000000000u));
}
