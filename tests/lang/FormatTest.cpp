/*
 * Fixes the exact text that ToText, FormatNumber, Format and FormatArray produce for numbers,
 * characters, enumerations and user types. Most number checks are tables of value, format and
 * expected text, looped over with the row printed on failure. Money and Named stand for the two
 * ways a type brings its own text, a TextTraits specialisation and a ToString member. The later
 * tests cover composite items: alignment, escaped braces, malformed input and argument lists built
 * at run time.
 */
#include "lang/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Named {
    std::string ToString() const { return "named"; }
};

struct Money {
    int cents = 0;
};

enum class Color { Red = 2, Blue = 7 };

}  // namespace

// An explicit specialisation has to be declared before the first use that would instantiate it,
// and outside the unnamed namespace, so that namespace is closed here and reopened below.
template <>
struct lang::TextTraits<Money> {
    // Dividing by 100.0 gives a double, so 250 cents become 2.5 and print as $2.5, with no padding
    // to two decimals. The dollar sign in the pattern is plain text.
    static std::string ToText(const Money& m) { return lang::Format("${0}", m.cents / 100.0); }
    // Serves items that carry a format: "{0:F1}" with 1234 cents formats 12.34 and yields $12.3.
    static std::string ToText(const Money& m, std::string_view format) {
        return "$" + lang::FormatNumber(m.cents / 100.0, format);
    }
};

namespace {

TEST(ToTextTest, DoubleShortestRoundTripLayout) {
    struct Case {
        double value;
        const char* text;
    };
    // The switch to exponent form lies between 1e16 and 1e17 for large values and between 0.0001
    // and 0.00001 for small ones. The exponent has a sign and at least two digits.
    const Case cases[] = {
        {1.0, "1"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123.456, "123.456"},
        {-60.0, "-60"},
        {1e20, "1E+20"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lang::ToText(c.value), c.text) << c.text;
}

TEST(ToTextTest, FloatPrintsItsOwnShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Widening to double before printing would turn 0.1f into 0.10000000149011612, so the digits
    // have to be found at float precision. 123456789.0f is stored as 123456792; eight digits,
    // 12345679, are enough to identify it, and a zero fills the last place.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e10f, "1E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {-0.0f, "-0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lang::ToText(c.value), c.text) << c.text;
}

// A character is written as UTF-8 of one to four bytes; a surrogate or a value beyond
// U+10FFFF becomes U+FFFD.
TEST(ToTextTest, CharactersOfEveryWidth) {
    // The values test the limits of the encoded widths: U+007F is the last one-byte character,
    // U+FFFF the last three-byte one and U+10FFFF the last code point.
    EXPECT_EQ(lang::ToText(u'\x7F'), "\x7F");
    EXPECT_EQ(lang::ToText(u'\xE9'), "\xC3\xA9");
    EXPECT_EQ(lang::ToText(u'\xFFFF'), "\xEF\xBF\xBF");
    EXPECT_EQ(lang::ToText(U'\U0001F600'), "\xF0\x9F\x98\x80");
    EXPECT_EQ(lang::ToText(U'\U0010FFFF'), "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(lang::ToText(char16_t(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(lang::ToText(char32_t(0x110000)), "\xEF\xBF\xBD");
}

TEST(ToTextTest, OtherKinds) {
    EXPECT_EQ(lang::ToText(true), "True");
    EXPECT_EQ(lang::ToText(false), "False");
    EXPECT_EQ(lang::ToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(lang::ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // std::int8_t is a character type to the language, so it must be told apart from char to print
    // as a number; the next line shows char printing as a character.
    EXPECT_EQ(lang::ToText(std::int8_t{-3}), "-3");
    EXPECT_EQ(lang::ToText('x'), "x");
    EXPECT_EQ(lang::ToText(u'中'), "中");
    EXPECT_EQ(lang::ToText(std::string("abc")), "abc");
    EXPECT_EQ(lang::ToText(std::string_view("sv")), "sv");
    // A null is tried both as a typed pointer and as nullptr, which has a type of its own and so
    // may resolve to a different overload.
    const char* nothing = nullptr;
    EXPECT_EQ(lang::ToText(nothing), "");
    EXPECT_EQ(lang::ToText(nullptr), "");
    EXPECT_EQ(lang::Format("[{0}]", nullptr), "[]");
    // Color has no table of names, so its number is printed.
    EXPECT_EQ(lang::ToText(Color::Blue), "7");
    EXPECT_EQ(lang::ToText(Named{}), "named");
    EXPECT_EQ(lang::ToText(Money{250}), "$2.5");
    EXPECT_EQ(lang::ToText(std::optional<int>()), "");
    EXPECT_EQ(lang::ToText(std::optional<int>(4)), "4");
}

TEST(FormatNumberTest, IntegerForms) {
    struct Case {
        long long value;
        // The number after the letter changes meaning with it. For D and X it is the least count
        // of digits, the sign not included (-5 with D2 is -05); for F, N, P and E it is the count
        // of decimals; for G it is the count of significant digits.
        const char* format;
        const char* text;
    };
    // In custom patterns semicolons separate the positive, negative and zero sections, and the
    // negative section gets the magnitude: -5 with "0;(0);zero" gives (5). A comma after the last
    // integer digit divides by a thousand, so 1500 with "0," is 1.5 and rounds to 2. A # leaves
    // out a digit that is not needed, which makes zero with "#" an empty text.
    const Case cases[] = {
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {7, "D5", "00007"},
        {7, "d2", "07"},
        {0, "D", "0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N2", "-1,234,567.00"},
        {5, "F2", "5.00"},
        {1, "P0", "100 %"},
        {-12, "F0", "-12"},
        {1234, "E2", "1.23E+003"},
        {1234567, "G3", "1.23E+06"},
        {42, "G", "42"},
        {3, "00", "03"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {0, "#", ""},
        {-5, "0;(0);zero", "(5)"},
        {0, "0;(0);zero", "zero"},
        {5, "0;(0);zero", "5"},
        {5, "\\#0", "#5"},
        {5, "'n='0", "n=5"},
        {1500, "0,", "2"},
        {1500000, "0,,.0M", "1.5M"},
        {-7, "00", "-07"},
    };
    for (const auto& c : cases) {
        // The cast fixes the argument type, because long long and std::int64_t are distinct types
        // on some platforms.
        EXPECT_EQ(lang::FormatNumber(static_cast<std::int64_t>(c.value), c.format), c.text)
            << c.value << " " << c.format;
    }
    // X writes the two's complement of the value's own width.
    EXPECT_EQ(lang::FormatNumber(std::int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(lang::FormatNumber(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(lang::FormatNumber(std::int16_t{-2}, "x"), "fffe");
    // The magnitude, 9223372036854775808, does not fit std::int64_t, so negating the value in its
    // own type would overflow.
    EXPECT_EQ(lang::FormatNumber(std::numeric_limits<std::int64_t>::min(), "D"), "-9223372036854775808");
}

TEST(FormatNumberTest, FloatingFormsAndRounding) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // 2.675 shows both rounding paths: F2 sees the exact binary value and gives 2.67, while "0.00"
    // first cuts to 15 digits, which restores 2.675, and gives 2.68. Rounding may carry into a new
    // digit (9.96 with F1 is 10.0), and a negative value keeps its sign when it rounds to zero
    // (-0.001 with F2 is -0.00).
    const Case cases[] = {
        // Standard formats round the exact binary value, a half away from zero.
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {0.4, "F0", "0"},
        {0.125, "F2", "0.13"},
        {2.675, "F2", "2.67"},  // the double lies just below 2.675
        {1.25, "F1", "1.3"},
        {9.96, "F1", "10.0"},
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "N2", "1,234.57"},
        {1234.5, "N0", "1,235"},
        {1.5, "F", "1.50"},
        {-0.001, "F2", "-0.00"},
        {1e20, "F0", "100000000000000000000"},
        {0.5, "P0", "50 %"},
        {0.756, "P1", "75.6 %"},
        {-0.25, "P0", "-25 %"},
        {0.125, "P", "12.50 %"},
        {1234.5678, "E2", "1.23E+003"},
        {-1234.5678, "e", "-1.234568e+003"},
        {0.000123456, "G3", "0.000123"},
        {123456.0, "G3", "1.23E+05"},
        {0.1, "R", "0.1"},
        // Custom formats take 15 significant digits first.
        {2.675, "0.00", "2.68"},
        {3.14159, "0.00", "3.14"},
        {3.7, "00", "04"},
        {0.5, "0.#", "0.5"},
        {1.0, "0.#", "1"},
        {1.04, "0.#", "1"},
        {12.34, "0.", "12"},
        {16.66, "0.0", "16.7"},
        {1.5, "00.00", "01.50"},
        {0.256, "0.0%", "25.6%"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1.5, "0.0", "-1.5"},
        {-0.5, "0.00", "-0.50"},
        {std::nan(""), "F2", "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lang::FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
    }
    EXPECT_EQ(lang::FormatNumber(0.1f, "F2"), "0.10");
    EXPECT_EQ(lang::FormatNumber(2.5f, "F0"), "3");
    EXPECT_EQ(lang::FormatNumber(0.75f, "P0"), "75 %");
    EXPECT_EQ(lang::FormatNumber(1.1f, "F10"), "1.1000000238");  // the float's own exact digits
}

TEST(FormatNumberTest, InvalidFormatsThrow) {
    // D and X are for integers only; the same formats succeed above with integer values.
    EXPECT_THROW(lang::FormatNumber(1.5, "D2"), lang::FormatException);
    EXPECT_THROW(lang::FormatNumber(1.5f, "X"), lang::FormatException);
    EXPECT_THROW(lang::FormatNumber(1, "F1000000000"), lang::FormatException);
    // Precision and width are bounded: a format item cannot ask for a text of a billion digits.
    EXPECT_EQ(lang::FormatNumber(1, "F99").size(), 101U);
    // F99 yields one digit, the point and 99 decimals, 101 characters in all; 100 is the first
    // precision that F refuses.
    EXPECT_THROW(lang::FormatNumber(1, "F100"), lang::FormatException);
    EXPECT_THROW(lang::Format("{0:F999999999}", 1), lang::FormatException);
    EXPECT_THROW(lang::Format("{0:D999999999}", 1), lang::FormatException);
    EXPECT_THROW(lang::Format("{0,1000000}", 1), lang::FormatException);
    EXPECT_THROW(lang::FormatNumber(1, "Q"), lang::FormatException);
}

TEST(FormatTest, CompositeItems) {
    EXPECT_EQ(lang::Format("{0} and {1}", "a", 2), "a and 2");
    EXPECT_EQ(lang::Format("{1}{0}{1}", 1, "x"), "x1x");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(lang::Format("[{0,5}|{0,-5}]", "ab"), "[   ab|ab   ]");
    EXPECT_EQ(lang::Format("[{0,6:F2}]", 3.14159), "[  3.14]");
    // Spaces around the width are skipped. The format is applied before the padding: 3 becomes 03,
    // then two spaces fill the width of 4.
    EXPECT_EQ(lang::Format("[{0, -4 :D2}]", 3), "[03  ]");
    // Doubled braces stand for one literal brace, so "{{{0}}}" reads as a literal brace, the item
    // and another literal brace.
    EXPECT_EQ(lang::Format("{{0}} {{{0}}}", 5), "{0} {5}");
    EXPECT_EQ(lang::Format("pool_{0:D5}_{1}", 12, "Bullet"), "pool_00012_Bullet");
    EXPECT_EQ(lang::Format("{0:00}:{1:d2}:{2:d2}", 30, 0, 5), "30:00:05");
    // "0." rounds to a whole number and writes no point, so 60.2 becomes 60.
    EXPECT_EQ(lang::Format("{0:0.0} ms ({1:0.} FPS)", 16.66, 60.2), "16.7 ms (60 FPS)");
    EXPECT_EQ(lang::Format("{0}/{1}", true, 1.5f), "True/1.5");
    EXPECT_EQ(lang::Format("{0:F1}", Money{1234}), "$12.3");
    // A format on an enumeration applies to its number: Red is 2, and D3 pads it to 002.
    EXPECT_EQ(lang::Format("{0:D3}", Color::Red), "002");
    EXPECT_EQ(lang::Format("no items"), "no items");
    EXPECT_EQ(lang::Format("未捕获异常: {0}", "boom"), "未捕获异常: boom");
    std::string name = "n";
    EXPECT_EQ(lang::Format("{0}", name), "n");
}

TEST(FormatTest, AlignmentCountsUtf16Units) {
    // The two characters take six bytes in UTF-8 but two UTF-16 units, so a width of 4 adds two
    // spaces.
    EXPECT_EQ(lang::Format("[{0,4}]", "中文"), "[  中文]");
    EXPECT_EQ(lang::Format("[{0,-4}]", "😀"), "[😀  ]");  // a surrogate pair is two units
}

TEST(FormatTest, MalformedItemsThrow) {
    // A space is refused before the index, though it is allowed around the width. "{-1}" counts as
    // malformed text, not as an index out of range.
    const char* malformed[] = {"{0", "{", "}", "a}b", "{a}", "{0,}", "{ 0}", "{0,-}", "{0:x{y}", "{-1}"};
    for (const char* f : malformed) {
        try {
            lang::Format(f, 1);
            // Reached only if Format returns normally. ADD_FAILURE does not end the test, so the
            // remaining texts are still tried.
            ADD_FAILURE() << f;
        } catch (const lang::FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << f;
        }
    }
    try {
        // The text is well formed but item 1 has no argument: the exception type is the same as
        // above and only the message tells the two cases apart.
        lang::Format("{0} {1}", 1);
        ADD_FAILURE();
    } catch (const lang::FormatException& e) {
        EXPECT_STREQ(e.what(),
                     "Index (zero based) must be greater than or equal to zero and less than the size of the "
                     "argument list.");
    }
}

TEST(FormatTest, RunTimeArgumentList) {
    std::vector<lang::FormatArgument> args;
    args.emplace_back(3);
    // The temporary string is gone before FormatArray runs, so this line relies on FormatArgument
    // keeping the text itself.
    args.emplace_back(std::string("x"));
    args.emplace_back("lit");
    args.emplace_back(0.5);
    EXPECT_EQ(lang::FormatArray("{0:D2}-{1}-{2}-{3:P0}", args), "03-x-lit-50 %");
    // Four arguments give indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(lang::FormatArray("{4}", args), lang::FormatException);
}

}  // namespace
