#pragma once
// Arbitrary-precision signed integers over GMP, with the managed runtime's semantics:
// truncating division (the remainder takes the dividend's sign), DivideByZeroException,
// Pow with a non-negative int exponent, checked conversions. The header keeps GMP out
// of the code that includes it: the number lives in an opaque holder.

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace lang {

class BigInteger {
public:
    // Zero.
    BigInteger();
    // Any built-in integer, exactly.
    template <std::integral T>
    BigInteger(T value) : BigInteger() {  // NOLINT: implicit like the managed conversion
        if constexpr (std::is_signed_v<T>) {
            SetInt64(static_cast<std::int64_t>(value));
        } else {
            SetUInt64(static_cast<std::uint64_t>(value));
        }
    }
    BigInteger(const BigInteger& other);
    BigInteger(BigInteger&& other) noexcept;
    BigInteger& operator=(const BigInteger& other);
    BigInteger& operator=(BigInteger&& other) noexcept;
    ~BigInteger();

    // Decimal text: [white][+|-]digits[white]. FormatException when malformed.
    static BigInteger Parse(std::string_view text);
    static bool TryParse(std::string_view text, BigInteger& result);

    // The longest number (in bits of its magnitude) a product or power may make: 2^27 bits,
    // about 40 million decimal digits. An operation whose result could be longer throws
    // OverflowException before any work, since GMP would abort the process on its own size
    // limit or on memory it cannot get.
    static constexpr std::int64_t MaxBitLength = std::int64_t{1} << 27;

    // value^exponent (0^0 is 1). ArgumentOutOfRangeException ("exponent") for a negative exponent;
    // OverflowException for a result longer than MaxBitLength.
    static BigInteger Pow(const BigInteger& value, std::int32_t exponent);
    static BigInteger Abs(const BigInteger& value);

    // -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }

    // Checked conversions: OverflowException outside the target's range.
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    // The nearest double (halves to even); beyond the double range an infinity.
    double ToDouble() const;

    // Decimal text, "-" before negatives.
    std::string ToString() const;
    std::int32_t GetHashCode() const;

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    // OverflowException for a product that could be longer than MaxBitLength.
    BigInteger& operator*=(const BigInteger& other);
    // Truncating quotient and remainder; DivideByZeroException for a zero divisor.
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    BigInteger operator-() const;
    BigInteger operator+() const { return *this; }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return Compare(a, b) <=> 0;
    }

private:
    static int Compare(const BigInteger& a, const BigInteger& b);
    void SetInt64(std::int64_t value);
    void SetUInt64(std::uint64_t value);

    // Holds a GMP mpz_class (see BigInteger.cpp).
    alignas(8) unsigned char storage_[16];
};

}  // namespace lang
