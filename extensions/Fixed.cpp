/*
 * Turns decimal numbers held as thousandths in 32 bits into products, quotients and text, and
 * reads them back from text. Products and quotients work on 64-bit magnitudes and put the sign
 * back last, so rounding is symmetric around zero. Both parsing entry points share one routine and
 * differ only in how they treat its status: one throws or wraps, the other returns false.
 */
#include "extensions/Fixed.h"

#include <cmath>

#include "extensions/CommonPool.h"
#include "extensions/TextUtils.h"
#include "lang/Exceptions.h"
#include "lang/Parse.h"

namespace EngineExtensions {

namespace {

// Widens before negating, since the magnitude of INT32_MIN, 2147483648, does not fit in 32 bits.
uint64_t Magnitude(int32_t v) {
    return v < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v);
}

int32_t Signed(uint64_t magnitude, bool negative) {
    // Cut to the low 32 bits, then negate in 32-bit unsigned arithmetic.
    const auto low = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - low : low);
}

// Shared steps of Parse and TryParse. The status tells what went wrong.
enum class ParseStatus { Ok, Blank, NotANumber, Overflow };

// Writes the outputs only once a number has been read. For "12.5%" the sign is cut off and 12.5 x
// 10 gives raw 125, that is 0.125.
ParseStatus ParseRaw(std::string_view text, int64_t& rounded, bool& fits) {
    const std::u16string units = TextUtils::ToUtf16(text);
    const int32_t last = TextUtils::LastIndexOfNonWhiteSpace(std::u16string_view(units));
    if (last < 0) return ParseStatus::Blank;
    std::string number(text);
    double scale = 1000.0;
    if (units[static_cast<std::size_t>(last)] == u'%') {
        number = TextUtils::ToUtf8(std::u16string_view(units).substr(0, static_cast<std::size_t>(last)));
        scale = 10.0;
    }
    double value = 0;
    if (!lang::TryParseDouble(number, value)) return ParseStatus::NotANumber;
    const double r = std::nearbyint(value * scale);
    fits = r >= -2147483648.0 && r <= 2147483647.0;  // false for NaN too
    // Beyond 64 bits (and for NaN or an infinity) nothing of the low 32 bits
    // survives; they read as 0.
    rounded = std::fabs(r) < 9223372036854775808.0 ? static_cast<int64_t>(r) : 0;
    return fits ? ParseStatus::Ok : ParseStatus::Overflow;
}

}  // namespace

int32_t Fixed::RoundToRaw(double scaled) {
    if (std::isnan(scaled)) return 0;
    const double r = std::nearbyint(scaled);
    if (r <= -2147483648.0) return INT32_MIN;
    if (r >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(r);
}

int32_t Fixed::intValue() const {
    // nearbyint follows the rounding mode in force; half to even is the default.
    return static_cast<int32_t>(std::nearbyint(rawValue * 0.001));
}

Fixed operator*(Fixed a, Fixed b) {
    const uint64_t m = (Magnitude(a.rawValue) * Magnitude(b.rawValue) + 500u) / 1000u;
    return Fixed::FromRaw(Signed(m, (a.rawValue < 0) != (b.rawValue < 0)));
}

Fixed operator/(Fixed a, Fixed b) {
    if (b.rawValue == 0) return Fixed::zero();
    const uint64_t mb = Magnitude(b.rawValue);
    // 2 / 3 is (2000 x 1000 + 1500) / 3000 = 667, so 0.667.
    const uint64_t m = (Magnitude(a.rawValue) * 1000u + mb / 2u) / mb;
    return Fixed::FromRaw(Signed(m, (a.rawValue < 0) != (b.rawValue < 0)));
}

std::string Fixed::ToString(bool percentage) const {
    if (rawValue == 0) return percentage ? "0%" : "0";
    std::string* builder = nullptr;
    auto scope = StringBuilderPool::global().Spawn(builder);
    if (rawValue < 0) builder->push_back('-');
    uint64_t x = Magnitude(rawValue);
    if (percentage) x *= 100u;
    uint64_t d = 1;
    while (d <= x / 10u)
        d *= 10u;  // 10 to the power floor(log10 x)
    // Starting no lower than the units digit gives values below one their leading "0": raw 1
    // prints as "0.001".
    if (d < 1000u) d = 1000u;
    while (true) {
        const uint64_t q = x / d;
        x %= d;
        if (d == 100u) builder->push_back('.');
        builder->push_back(static_cast<char>('0' + q));
        // Trailing zeros are dropped only after the point: raw 1500 stops at "1.5", while raw
        // 2000000 keeps all of "2000".
        if ((x == 0 && d <= 1000u) || d == 1u) break;
        d /= 10u;
    }
    if (percentage) builder->push_back('%');
    return *builder;
}

Fixed Fixed::Parse(std::string_view text) {
    int64_t rounded = 0;
    bool fits = false;
    switch (ParseRaw(text, rounded, fits)) {
        case ParseStatus::Blank:
            throw lang::IndexOutOfRangeException();
        case ParseStatus::NotANumber:
            throw lang::FormatException();
        case ParseStatus::Ok:
        case ParseStatus::Overflow:
            break;
    }
    // Overflow wraps here: "5000000" rounds to 5000000000 and keeps raw 705032704.
    return FromRaw(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rounded))));
}

bool Fixed::TryParse(std::string_view text, Fixed& result) {
    // Set first so that each failing return leaves zero.
    result = zero();
    int64_t rounded = 0;
    bool fits = false;
    try {
        if (ParseRaw(text, rounded, fits) != ParseStatus::Ok) return false;
    } catch (const lang::ArgumentException&) {  // not valid UTF-8
        return false;
    }
    result = FromRaw(static_cast<int32_t>(rounded));
    return true;
}

}  // namespace EngineExtensions
