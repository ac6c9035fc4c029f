/*
 * Pins down arbitrary-precision integers at the points where an implementation is easiest to get
 * wrong: parsing, signed division, growth limits and narrowing. Most checks build a value from a
 * machine integer, from text or with Pow, then compare it through ToString or operator==, so a
 * fault in those two would show up across several tests. Errors are part of the contract: bad
 * text, a zero divisor, a negative exponent and results that are too large each have an expected
 * exception type. Conversion to integers is checked and throws, while conversion to double rounds
 * or becomes infinite.
 */
#include "lang/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace {

using lang::BigInteger;

TEST(BigIntegerTest, ConstructionAndText) {
    EXPECT_EQ(BigInteger().ToString(), "0");
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(-42).ToString(), "-42");
    EXPECT_EQ(BigInteger::Parse(" -000123 ").ToString(), "-123");
    EXPECT_EQ(BigInteger::Parse("+99999999999999999999999").ToString(), "99999999999999999999999");
    BigInteger out = 5;
    // Each string goes through both entry points, because TryParse reports failure by its return
    // value and Parse by throwing. The target starts at 5 so that the check after the loop can
    // detect a partial write.
    for (const char* bad : {"", "-", "1.5", "1e3", "12a", "0x10", "- 1"}) {
        EXPECT_FALSE(BigInteger::TryParse(bad, out)) << bad;
        EXPECT_THROW(BigInteger::Parse(bad), lang::FormatException) << bad;
    }
    EXPECT_EQ(out, BigInteger(5));  // a failed parse leaves the target alone
    EXPECT_EQ(lang::Format("{0}", BigInteger::Pow(1000, 3)), "1000000000");
}

TEST(BigIntegerTest, ArithmeticTruncatesTowardZero) {
    struct Case {
        long long a, b, quotient, remainder;
    };
    // Each row satisfies a = quotient * b + remainder, and a nonzero remainder takes the sign of
    // a. For -7 and 2: -3 * 2 + -1 = -7, where flooring would give -4 and 1.
    const Case cases[] = {{7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {0, 5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.quotient)) << c.a << "/" << c.b;
        EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), BigInteger(c.remainder)) << c.a << "%" << c.b;
    }
    EXPECT_THROW(BigInteger(1) / BigInteger(0), lang::DivideByZeroException);
    EXPECT_THROW(BigInteger(1) % BigInteger(0), lang::DivideByZeroException);

    const BigInteger big = BigInteger::Pow(BigInteger(10), 30);
    EXPECT_EQ(big.ToString(), "1" + std::string(30, '0'));
    EXPECT_EQ((big + 1 - big).ToString(), "1");
    EXPECT_EQ((big * big).ToString(), "1" + std::string(60, '0'));
    EXPECT_EQ((-big).Sign(), -1);
    EXPECT_EQ(BigInteger::Abs(-big), big);
    EXPECT_EQ(BigInteger::Pow(BigInteger(0), 0), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow(BigInteger(-2), 63).ToString(), "-9223372036854775808");
    EXPECT_THROW(BigInteger::Pow(BigInteger(2), -1), lang::ArgumentOutOfRangeException);

    // Results too long for memory (or for GMP, which aborts the process) fail first; the
    // bases whose powers stay small are not caught by the estimate.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_THROW(BigInteger::Pow(10, kMax), lang::OverflowException);
    EXPECT_THROW(BigInteger::Pow(-BigInteger::Pow(2, 64), kMax), lang::OverflowException);
    // Each factor of 3 adds about 1.58 bits, so this exponent needs well over MaxBitLength bits
    // although the base is tiny.
    EXPECT_THROW(BigInteger::Pow(3, static_cast<int32_t>(BigInteger::MaxBitLength)), lang::OverflowException);
    EXPECT_EQ(BigInteger::Pow(1, kMax), BigInteger(1));
    EXPECT_EQ(BigInteger::Pow(-1, kMax), BigInteger(-1));
    EXPECT_EQ(BigInteger::Pow(0, kMax), BigInteger(0));
    // 2^(MaxBitLength - 1) takes exactly MaxBitLength bits, the longest length expected to work.
    // Squaring it nearly doubles that and must throw, but multiplying by 1 must still succeed, so
    // a limit check cannot simply add up the operand lengths.
    const BigInteger longest = BigInteger::Pow(2, static_cast<int32_t>(BigInteger::MaxBitLength) - 1);
    EXPECT_EQ(longest.Sign(), 1);
    EXPECT_THROW(longest * longest, lang::OverflowException);
    EXPECT_EQ((longest * 1).Sign(), 1);

    // Fixed point with four decimals: 1.5 * 1.5^2 / 10000^2, truncated once.
    const BigInteger cost = BigInteger(15000) * BigInteger::Pow(15000, 2) / BigInteger::Pow(10000, 2);
    // 15000 * 225000000 / 100000000 = 33750, which reads as 3.375 with four decimals. Dividing
    // once at the end keeps the digits that earlier divisions would drop.
    EXPECT_EQ(cost.ToString(), "33750");

    BigInteger x = 10;
    // The value runs 10, 15, 30, 29, 9 (29 / 3 truncated), then 9 % 5 = 4.
    x += 5;
    x *= 2;
    x -= 1;
    x /= 3;
    x %= 5;
    EXPECT_EQ(x, BigInteger(4));
    EXPECT_LT(BigInteger(-1), BigInteger(0));
    EXPECT_GT(big, BigInteger(std::numeric_limits<std::int64_t>::max()));
}

TEST(BigIntegerTest, CheckedConversions) {
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToInt64(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(BigInteger(-123456789012345LL).ToInt64(), -123456789012345LL);
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int32_t>::max()).ToInt32(),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(BigInteger(std::numeric_limits<std::uint64_t>::max()).ToInt64(), lang::OverflowException);
    EXPECT_THROW(BigInteger(std::int64_t(1) << 31).ToInt32(), lang::OverflowException);

    EXPECT_EQ(BigInteger(12345).ToDouble(), 12345.0);
    // 2^53 + 1 lies halfway between two doubles: it rounds to the even one.
    EXPECT_EQ((BigInteger::Pow(2, 53) + 1).ToDouble(), 9007199254740992.0);
    // 2^53 + 3 is also a tie, between 2^53 + 2 and 2^53 + 4, but here the even neighbour is the
    // upper one. Together with the previous check this rules out plain truncation and plain
    // rounding up.
    EXPECT_EQ((BigInteger::Pow(2, 53) + 3).ToDouble(), 9007199254740996.0);
    EXPECT_EQ((-BigInteger::Pow(10, 20)).ToDouble(), -1e20);
    // 10^400 is beyond the range of double, and the result is a signed infinity, not the
    // OverflowException of the integer conversions.
    EXPECT_EQ(BigInteger::Pow(10, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-BigInteger::Pow(10, 400)).ToDouble(), -std::numeric_limits<double>::infinity());
}

}  // namespace
