/*
 * Stores signed integers of any size by building a GMP mpz_class inside the raw bytes of each
 * object. Constructors create that number, the destructor ends it, and the code between reaches it
 * through KORVO_Z. Built-in integers enter through SetInt64 and SetUInt64, text through TryParse.
 * A zero divisor, on which GMP would end the process, is tested first and thrown as an exception.
 */
#include "lang/BigInteger.h"

#include <gmpxx.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

#include "lang/Exceptions.h"

namespace lang {

namespace {

// The header cannot name mpz_class, so the size and alignment of storage_ are fixed there and
// checked here; a larger GMP type would be constructed past the end of the object.
static_assert(sizeof(mpz_class) <= 16, "mpz_class does not fit the BigInteger holder");
static_assert(alignof(mpz_class) <= 8, "mpz_class alignment does not fit the BigInteger holder");

// Valid only while an mpz_class lives in storage, so a constructor must have run its placement new
// first.
mpz_class& Z(unsigned char* storage) {
    return *std::launder(reinterpret_cast<mpz_class*>(storage));
}
const mpz_class& Z(const unsigned char* storage) {
    return *std::launder(reinterpret_cast<const mpz_class*>(storage));
}

constexpr const char* kTooLong =
    "The result would exceed the longest big integer (BigInteger::MaxBitLength bits).";

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

#define KORVO_Z(x) Z((x).storage_)

BigInteger::BigInteger() {
    new (storage_) mpz_class();
}
BigInteger::BigInteger(const BigInteger& other) {
    new (storage_) mpz_class(KORVO_Z(other));
}
BigInteger::BigInteger(BigInteger&& other) noexcept {
    // A zero is built first so that the swap has two live numbers; the source ends up as zero and
    // can still be used or destroyed.
    new (storage_) mpz_class();
    mpz_swap(KORVO_Z(*this).get_mpz_t(), KORVO_Z(other).get_mpz_t());
}
BigInteger& BigInteger::operator=(const BigInteger& other) {
    KORVO_Z(*this) = KORVO_Z(other);
    return *this;
}
BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    mpz_swap(KORVO_Z(*this).get_mpz_t(), KORVO_Z(other).get_mpz_t());
    return *this;
}
BigInteger::~BigInteger() {
    KORVO_Z(*this).~mpz_class();
}

void BigInteger::SetUInt64(std::uint64_t value) {
    mpz_ptr z = KORVO_Z(*this).get_mpz_t();
    // The value goes in as two 32-bit halves because unsigned long is only 32 bits wide on some
    // platforms. For 2^32 + 5, the high half 1 is shifted to 2^32 and then 5 is added.
    mpz_set_ui(z, static_cast<unsigned long>(value >> 32));
    mpz_mul_2exp(z, z, 32);
    mpz_add_ui(z, z, static_cast<unsigned long>(value & 0xFFFFFFFFu));
}

void BigInteger::SetInt64(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the minimum: -2^63 becomes 2^63, which a
    // signed negation could not hold.
    SetUInt64(negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                       : static_cast<std::uint64_t>(value));
    if (negative) mpz_neg(KORVO_Z(*this).get_mpz_t(), KORVO_Z(*this).get_mpz_t());
}

bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsWhite(text[b]))
        ++b;
    while (e > b && IsWhite(text[e - 1]))
        --e;
    std::string digits;
    std::size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= e) return false;
    for (; i < e; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        digits.push_back(text[i]);
    }
    BigInteger value;
    // digits holds nothing but 0 to 9 here, so GMP cannot refuse it. The number is built in a
    // local and moved out last, which leaves result untouched when parsing fails.
    mpz_set_str(KORVO_Z(value).get_mpz_t(), digits.c_str(), 10);
    if (negative) mpz_neg(KORVO_Z(value).get_mpz_t(), KORVO_Z(value).get_mpz_t());
    result = std::move(value);
    return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger value;
    if (!TryParse(text, value)) throw FormatException("The value could not be parsed.");
    return value;
}

BigInteger BigInteger::Pow(const BigInteger& value, std::int32_t exponent) {
    if (exponent < 0) throw ArgumentOutOfRangeException("exponent", "Non-negative number required.");
    mpz_srcptr base = KORVO_Z(value).get_mpz_t();
    // Powers of 0, 1 and -1 never grow, so they skip the estimate, which also keeps zero away from
    // log2.
    if (mpz_cmpabs_ui(base, 1) > 0) {
        // |value| = d * 2^e with d in [0.5, 1), so the result has about exponent * log2|value| bits.
        long e = 0;
        const double d = std::fabs(mpz_get_d_2exp(&e, base));
        const double bits = static_cast<double>(exponent) * (static_cast<double>(e) + std::log2(d));
        if (bits > static_cast<double>(MaxBitLength)) throw OverflowException(kTooLong);
    }
    BigInteger result;
    mpz_pow_ui(KORVO_Z(result).get_mpz_t(), KORVO_Z(value).get_mpz_t(), static_cast<unsigned long>(exponent));
    return result;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    BigInteger result;
    mpz_abs(KORVO_Z(result).get_mpz_t(), KORVO_Z(value).get_mpz_t());
    return result;
}

int BigInteger::Sign() const {
    return mpz_sgn(KORVO_Z(*this).get_mpz_t());
}

std::int64_t BigInteger::ToInt64() const {
    static const BigInteger kMin(std::numeric_limits<std::int64_t>::min());
    static const BigInteger kMax(std::numeric_limits<std::int64_t>::max());
    if (*this < kMin || *this > kMax)
        throw OverflowException("Value was either too large or too small for an Int64.");
    mpz_srcptr z = KORVO_Z(*this).get_mpz_t();
    mpz_class magnitude;
    mpz_abs(magnitude.get_mpz_t(), z);
    mpz_class high;
    mpz_tdiv_q_2exp(high.get_mpz_t(), magnitude.get_mpz_t(), 32);
    // After the range check the magnitude is at most 2^63, so each half fits 32 bits. For the
    // minimum, bits is 2^63 and its unsigned negation is the same pattern, which casts to -2^63.
    const std::uint64_t bits = (static_cast<std::uint64_t>(mpz_get_ui(high.get_mpz_t())) << 32) |
                               (mpz_get_ui(magnitude.get_mpz_t()) & 0xFFFFFFFFu);
    return Sign() < 0 ? static_cast<std::int64_t>(std::uint64_t(0) - bits) : static_cast<std::int64_t>(bits);
}

std::int32_t BigInteger::ToInt32() const {
    if (*this < BigInteger(std::numeric_limits<std::int32_t>::min()) ||
        *this > BigInteger(std::numeric_limits<std::int32_t>::max())) {
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::int32_t>(ToInt64());
}

double BigInteger::ToDouble() const {
    // The decimal text read back is correctly rounded, which GMP's own conversion is not.
    const std::string text = ToString();
    double value = 0;
    const char* first = text.data();
    const bool negative = *first == '-';
    if (negative) ++first;
    auto r = std::from_chars(first, text.data() + text.size(), value);
    // from_chars leaves value unchanged when out of range, and a whole number can only get there
    // by being too large. The sign taken off above is put back on the infinity too.
    if (r.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string BigInteger::ToString() const {
    return KORVO_Z(*this).get_str(10);
}

std::int32_t BigInteger::GetHashCode() const {
    mpz_srcptr z = KORVO_Z(*this).get_mpz_t();
    // The limbs hold only the magnitude, so starting from the sign separates a number from its
    // negative: 5 hashes to 31 + 5 = 36, -5 to -31 + 5 = -26. Zero has no limbs and hashes to 0.
    std::uint32_t h = static_cast<std::uint32_t>(mpz_sgn(z));
    const std::size_t limbs = mpz_size(z);
    for (std::size_t i = 0; i < limbs; ++i) {
        const auto limb = static_cast<std::uint64_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i)));
        h = h * 31u + static_cast<std::uint32_t>(limb) + static_cast<std::uint32_t>(limb >> 32);
    }
    return static_cast<std::int32_t>(h);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    KORVO_Z(*this) += KORVO_Z(other);
    return *this;
}
BigInteger& BigInteger::operator-=(const BigInteger& other) {
    KORVO_Z(*this) -= KORVO_Z(other);
    return *this;
}
BigInteger& BigInteger::operator*=(const BigInteger& other) {
    // A product of numbers of a and b bits has a + b - 1 or a + b bits.
    const std::size_t bits = mpz_sizeinbase(KORVO_Z(*this).get_mpz_t(), 2) +
                             mpz_sizeinbase(KORVO_Z(other).get_mpz_t(), 2) - 1;
    if (bits > static_cast<std::size_t>(MaxBitLength)) throw OverflowException(kTooLong);
    // At this length the product may still be one bit too long, as 2 * 2 = 4 takes 3 bits but 3 *
    // 3 = 9 takes 4. It is computed aside and measured, so a throw leaves this number as it was.
    if (bits == static_cast<std::size_t>(MaxBitLength)) {
        mpz_class product = KORVO_Z(*this) * KORVO_Z(other);
        if (mpz_sizeinbase(product.get_mpz_t(), 2) > static_cast<std::size_t>(MaxBitLength))
            throw OverflowException(kTooLong);
        KORVO_Z(*this) = std::move(product);
        return *this;
    }
    KORVO_Z(*this) *= KORVO_Z(other);
    return *this;
}
BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) throw DivideByZeroException();
    mpz_tdiv_q(KORVO_Z(*this).get_mpz_t(), KORVO_Z(*this).get_mpz_t(), KORVO_Z(other).get_mpz_t());
    return *this;
}
BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) throw DivideByZeroException();
    mpz_tdiv_r(KORVO_Z(*this).get_mpz_t(), KORVO_Z(*this).get_mpz_t(), KORVO_Z(other).get_mpz_t());
    return *this;
}

BigInteger BigInteger::operator-() const {
    BigInteger result(*this);
    mpz_neg(KORVO_Z(result).get_mpz_t(), KORVO_Z(result).get_mpz_t());
    return result;
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
    const int c = mpz_cmp(KORVO_Z(a).get_mpz_t(), KORVO_Z(b).get_mpz_t());
    // mpz_cmp promises only the sign of its result, not its size.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

#undef KORVO_Z

}  // namespace lang
