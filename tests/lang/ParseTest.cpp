/*
 * Checks the integer, floating-point and Boolean parsers in their throwing and their TryParse
 * forms. Malformed text raises FormatException and an integer out of range OverflowException,
 * while a floating-point value out of range becomes an infinity or zero. Most cases sit in tables
 * of text and expected result.
 */
#include "lang/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "lang/Exceptions.h"

namespace {

enum class Result { Ok, Format, Overflow };

// Runs a parser and turns its two expected exceptions into a Result. The value is assigned only if
// parse returns, so on failure it keeps what the caller put there.
template <class T, class F>
Result Outcome(F parse, std::string_view text, T& value) {
    try {
        value = parse(text);
        return Result::Ok;
    } catch (const lang::OverflowException&) {
        return Result::Overflow;
    } catch (const lang::FormatException&) {
        return Result::Format;
    }
}

TEST(ParseTest, Int32Table) {
    struct Case {
        const char* text;
        Result result;
        std::int32_t value;
    };
    // Both limits are tried from each side: 2147483647 fits and 2147483648 overflows. White space
    // is allowed at the ends only, and one sign at most. A parser cannot stop at the first digit
    // that overflows, since a later x makes the text malformed. The last literal is split because
    // a hex escape takes every hex digit that follows and would swallow the 5.
    const Case cases[] = {
        {" 42 ", Result::Ok, 42},
        {"\t-17\r\n", Result::Ok, -17},
        {"+7", Result::Ok, 7},
        {"-0", Result::Ok, 0},
        {"007", Result::Ok, 7},
        {"2147483647", Result::Ok, 2147483647},
        {"-2147483648", Result::Ok, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", Result::Overflow, 0},
        {"-2147483649", Result::Overflow, 0},
        {"99999999999999999999999", Result::Overflow, 0},
        {"99999999999999999999999x", Result::Format, 0},  // a malformed text wins
        {"", Result::Format, 0},
        {"   ", Result::Format, 0},
        {"-", Result::Format, 0},
        {"1 2", Result::Format, 0},
        {"1.0", Result::Format, 0},
        {"1,000", Result::Format, 0},
        {"0x10", Result::Format, 0},
        {"+-1", Result::Format, 0},
        {"\xD9\xA1", Result::Format, 0},  // Arabic-Indic digit one
        {"\xC2\xA0"
         "5",
         Result::Format, 0},  // no-break space is not number white space
    };
    for (const auto& c : cases) {
        std::int32_t value = -1;
        EXPECT_EQ(Outcome<std::int32_t>(lang::ParseInt32, c.text, value), c.result) << c.text;
        if (c.result == Result::Ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        // Starting from -1 shows that a failed call writes zero instead of leaving the variable
        // alone.
        std::int32_t tried = -1;
        EXPECT_EQ(lang::TryParseInt32(c.text, tried), c.result == Result::Ok) << c.text;
        EXPECT_EQ(tried, c.result == Result::Ok ? c.value : 0) << c.text;
    }
}

TEST(ParseTest, OtherIntegerRanges) {
    std::int64_t l = 0;
    EXPECT_TRUE(lang::TryParseInt64("-9223372036854775808", l));
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(lang::TryParseInt64("9223372036854775808", l));
    std::uint32_t u = 1;
    // A minus sign is accepted by the unsigned parser as long as the value is zero; -1 is an
    // overflow, not a format error.
    EXPECT_TRUE(lang::TryParseUInt32("-0", u));
    EXPECT_EQ(u, 0u);
    EXPECT_TRUE(lang::TryParseUInt32("4294967295", u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_THROW(lang::ParseUInt32("4294967296"), lang::OverflowException);
    EXPECT_THROW(lang::ParseUInt32("-1"), lang::OverflowException);
    EXPECT_EQ(lang::ParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_THROW(lang::ParseUInt64("18446744073709551616"), lang::OverflowException);
    try {
        lang::ParseInt32("3000000000");
        ADD_FAILURE();
    } catch (const lang::OverflowException& e) {
        EXPECT_STREQ(e.what(), "Value was either too large or too small for an Int32.");
    }
}

TEST(ParseTest, DoubleTable) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A group comma is accepted after a digit but not at the start, so "1,000.5" passes and ",5"
    // fails. A point needs a digit on at least one side. In the row with many zeros neither the
    // digits nor e-300 is too small alone; only together do they fall below the smallest double
    // and give zero.
    const Case cases[] = {
        {"3.14", true, 3.14},
        {" -1.5e3 ", true, -1500.0},
        {"1E+05", true, 1e5},
        {"2.5e-3", true, 0.0025},
        {"1,000.5", true, 1000.5},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"+0.1", true, 0.1},
        {"0.30000000000000004", true, 0.1 + 0.2},
        {"1e400", true, inf},
        {"-1e400", true, -inf},
        {"1e-400", true, 0.0},
        {"0.000000000000000000000000000000000000000000001e-300", true, 0.0},
        {"Infinity", true, inf},
        {"-infinity", true, -inf},
        {"", false, 0},
        {".", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {",5", false, 0},
        {"1.2.3", false, 0},
        {"inf", false, 0},
        {"0x1p3", false, 0},
        {"1.5f", false, 0},
        {"1 000", false, 0},
    };
    for (const auto& c : cases) {
        double value = -1;
        EXPECT_EQ(lang::TryParseDouble(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    double v = 0;
    // NaN is unequal to itself, so it cannot go through the EXPECT_EQ of the table.
    EXPECT_TRUE(lang::TryParseDouble(" NaN ", v));
    EXPECT_TRUE(std::isnan(v));
    EXPECT_TRUE(lang::TryParseDouble("-0", v));
    // -0.0 compares equal to 0.0; only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(v));
    EXPECT_THROW(lang::ParseDouble("abc"), lang::FormatException);
}

TEST(ParseTest, FloatIsRoundedOnceFromTheText) {
    // Through a double this text would land exactly on the midpoint between 1 and the
    // next float and then round to 1; read directly it rounds up.
    EXPECT_EQ(lang::ParseFloat("1.0000000596046447762"), std::nextafter(1.0f, 2.0f));
    // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the one with the even
    // significand, 16777216.
    EXPECT_EQ(lang::ParseFloat("16777217"), 16777216.0f);
    EXPECT_EQ(lang::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(lang::ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    float f = 1;
    EXPECT_FALSE(lang::TryParseFloat("x", f));
    EXPECT_EQ(f, 0.0f);
}

TEST(ParseTest, Bool) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    // Letter case is ignored, and the white space removed at the ends includes the no-break space
    // that ParseInt32 refuses.
    const Case cases[] = {
        {"True", true, true},
        {"false", true, false},
        {" TRUE ", true, true},
        {"\xC2\xA0True\xE3\x80\x80", true, true},  // no-break space and ideographic space
        {"yes", false, false},
        {"", false, false},
        {"1", false, false},
        {"Tru e", false, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so a parser that reports success without
        // writing the result is caught.
        bool value = !c.value;
        EXPECT_EQ(lang::TryParseBool(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    bool trailingNul = true;
    // The explicit length of 6 keeps the NUL after the five letters; a view built from the bare
    // literal would end before it.
    EXPECT_TRUE(lang::TryParseBool(std::string_view("False\0", 6), trailingNul));
    EXPECT_FALSE(trailingNul);
    try {
        lang::ParseBool("maybe");
        ADD_FAILURE();
    } catch (const lang::FormatException& e) {
        EXPECT_STREQ(e.what(), "String 'maybe' was not recognized as a valid Boolean.");
    }
}

}  // namespace
