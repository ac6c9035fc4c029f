#include "extensions/Fixed.h"

#include <charconv>
#include <cmath>

#include "extensions/CommonPool.h"
#include "extensions/TextUtils.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

namespace {

uint64_t Magnitude(int32_t v) { return v < 0 ? static_cast<uint64_t>(-static_cast<int64_t>(v)) : static_cast<uint64_t>(v); }

int32_t Signed(uint64_t magnitude, bool negative) {
    // Cut to the low 32 bits, then negate in 32-bit unsigned arithmetic.
    const auto low = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - low : low);
}

// The invariant number form: optional white space, an optional sign, digits with
// optional "," group separators before the point, an optional "." with digits, an
// optional exponent, optional white space. No locale, no hexadecimal, no NaN or
// infinity. False when the text is not such a number.
bool ParseInvariantDouble(std::u16string_view text, double& value) {
    std::size_t b = 0, e = text.size();
    while (b < e && TextUtils::IsWhiteSpace(text[b])) ++b;
    while (e > b && TextUtils::IsWhiteSpace(text[e - 1])) --e;
    std::string plain;
    plain.reserve(e - b);
    std::size_t i = b;
    if (i < e && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') plain.push_back('-');
        ++i;
    }
    bool digits = false;
    for (; i < e && ((text[i] >= u'0' && text[i] <= u'9') || text[i] == u','); ++i) {
        if (text[i] == u',') {
            if (!digits) return false;
            continue;
        }
        plain.push_back(static_cast<char>(text[i]));
        digits = true;
    }
    if (i < e && text[i] == u'.') {
        plain.push_back('.');
        for (++i; i < e && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            plain.push_back(static_cast<char>(text[i]));
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < e && (text[i] == u'e' || text[i] == u'E')) {
        plain.push_back('e');
        ++i;
        if (i < e && (text[i] == u'+' || text[i] == u'-')) plain.push_back(static_cast<char>(text[i++]));
        bool expDigits = false;
        for (; i < e && text[i] >= u'0' && text[i] <= u'9'; ++i) {
            plain.push_back(static_cast<char>(text[i]));
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != e) return false;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large: an infinity of the right sign; too small: zero.
        value = std::abs(std::strtod(plain.c_str(), nullptr));
        if (!plain.empty() && plain[0] == '-') value = -value;
        return true;
    }
    return result.ec == std::errc() && result.ptr == plain.data() + plain.size();
}

// Shared steps of Parse and TryParse. The status tells what went wrong.
enum class ParseStatus { Ok, Blank, NotANumber, Overflow };

ParseStatus ParseRaw(std::string_view text, int64_t& rounded, bool& fits) {
    const std::u16string units = TextUtils::ToUtf16(text);
    const int32_t last = TextUtils::LastIndexOfNonWhiteSpace(std::u16string_view(units));
    if (last < 0) return ParseStatus::Blank;
    std::u16string_view number(units);
    double scale = 1000.0;
    if (units[static_cast<std::size_t>(last)] == u'%') {
        number = number.substr(0, static_cast<std::size_t>(last));
        scale = 10.0;
    }
    double value = 0;
    if (!ParseInvariantDouble(number, value)) return ParseStatus::NotANumber;
    const double r = std::nearbyint(value * scale);
    fits = r >= -2147483648.0 && r <= 2147483647.0;
    // Beyond 64 bits nothing of the low 32 bits survives; they read as 0.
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

int32_t Fixed::intValue() const { return static_cast<int32_t>(std::nearbyint(rawValue * 0.001)); }

Fixed operator*(Fixed a, Fixed b) {
    const uint64_t m = (Magnitude(a.rawValue) * Magnitude(b.rawValue) + 500u) / 1000u;
    return Fixed::FromRaw(Signed(m, (a.rawValue < 0) != (b.rawValue < 0)));
}

Fixed operator/(Fixed a, Fixed b) {
    if (b.rawValue == 0) return Fixed::zero();
    const uint64_t mb = Magnitude(b.rawValue);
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
    while (d <= x / 10u) d *= 10u;  // 10 to the power floor(log10 x)
    if (d < 1000u) d = 1000u;
    while (true) {
        const uint64_t q = x / d;
        x %= d;
        if (d == 100u) builder->push_back('.');
        builder->push_back(static_cast<char>('0' + q));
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
    return FromRaw(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rounded))));
}

bool Fixed::TryParse(std::string_view text, Fixed& result) {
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
