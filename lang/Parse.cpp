/*
 * Turns text into integers, floating-point numbers and bools without consulting a locale. The
 * integer entry points go through ParseInteger, which lets ParseMagnitude read the sign and digits
 * into a uint64 and then applies the range of the target type. ParseFloating instead rewrites the
 * text into a plain form and leaves the conversion to std::from_chars. The TryParse forms reduce
 * the outcome to a bool and the Parse forms turn a failure into an exception. Result parameters
 * are reset before any reading, so a failed call leaves no older value behind.
 */
#include "lang/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "lang/Exceptions.h"
#include "lang/Text16.h"

namespace lang {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";

// Why a text was refused. The integer Parse forms choose the exception type by it; the TryParse
// forms treat both failures alike.
enum class Outcome { Ok, Format, Overflow };

// Compares single bytes, so a multi-byte UTF-8 space such as U+00A0 is not trimmed from numbers,
// although TrimWhiteAndNull does remove it around a bool.
bool IsNumberWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// Takes a char, so a byte binds here and not to the char16_t overload, which looks beyond ASCII.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's bytes, not a copy. For all-white text b reaches e and the
// view is empty.
std::string_view TrimNumberWhite(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsNumberWhite(s[b]))
        ++b;
    while (e > b && IsNumberWhite(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// [white][+|-]digits[white] into a magnitude; the caller checks the range.
Outcome ParseMagnitude(std::string_view text, std::uint64_t& magnitude, bool& negative) {
    std::string_view s = TrimNumberWhite(text);
    magnitude = 0;
    negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Empty text, text of white space only and a lone sign all end here.
    if (i >= s.size()) return Outcome::Format;
    bool overflow = false;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i])) return Outcome::Format;  // a malformed text wins over an overflow
        const auto digit = static_cast<std::uint64_t>(s[i] - '0');
        // Tests whether magnitude * 10 + digit fits without computing it. For digit 6 the bound is
        // 1844674407370955160, so 1844674407370955161 followed by 6 overflows; for digit 5 the
        // bound is one higher and the largest uint64 still passes.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            // The loop goes on to look for malformed characters. The flag has to stay set, because
            // a later, smaller digit may be accumulated again.
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    return overflow ? Outcome::Overflow : Outcome::Ok;
}

// Fits the magnitude into T. The result stays 0 unless every range check passes.
template <class T>
Outcome ParseInteger(std::string_view text, T& result) {
    result = 0;
    std::uint64_t magnitude = 0;
    bool negative = false;
    const Outcome o = ParseMagnitude(text, magnitude, negative);
    if (o != Outcome::Ok) return o;
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (negative) {
            // The negative side reaches one further: for int32 the limit is 2147483647, yet
            // "-2147483648" is valid. That magnitude has no positive counterpart in T to negate,
            // so it is mapped to min() directly.
            if (magnitude > limit + 1) return Outcome::Overflow;
            result = magnitude == limit + 1 ? std::numeric_limits<T>::min()
                                            : static_cast<T>(-static_cast<T>(magnitude));
        } else {
            if (magnitude > limit) return Outcome::Overflow;
            result = static_cast<T>(magnitude);
        }
    } else {
        // For unsigned types "-0" passes, while "-1" is an overflow and not a format error.
        if (negative && magnitude != 0) return Outcome::Overflow;
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Outcome::Overflow;
        result = static_cast<T>(magnitude);
    }
    return Outcome::Ok;
}

// Folds only the ASCII letters; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Returns false for malformed text only; a value out of range still succeeds. The sign is kept
// apart from the rewritten text and applied at the end.
template <class F>
bool ParseFloating(std::string_view text, F& result) {
    result = 0;
    std::string_view s = TrimNumberWhite(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::string_view rest = s.substr(i);
    if (EqualsIgnoreCase(rest, "Infinity")) {
        result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
        return true;
    }
    // The sign is accepted but dropped: "-NaN" gives the same value as "NaN".
    if (EqualsIgnoreCase(rest, "NaN")) {
        result = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    // A clean "digits.digitsEexp" text for from_chars.
    std::string clean;
    clean.reserve(s.size());
    bool anyDigit = false;
    // Counts leading zeros as well, because firstNonZero indexes the same run of digits and the
    // two are subtracted below.
    int integerDigits = 0;
    int firstNonZero = -1;  // index of the first non-zero digit among all mantissa digits
    int digitIndex = 0;
    // A comma after the first digit takes neither branch and is dropped. Group sizes are not
    // checked, so "1,00" reads as 100.
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            anyDigit = true;
            clean.push_back(c);
            if (c != '0' && firstNonZero < 0) firstNonZero = digitIndex;
            ++digitIndex;
            ++integerDigits;
        } else if (c != ',' || !anyDigit) {  // "," groups integer digits after the first one
            break;
        }
    }
    // Digits may be missing on one side of the point: "5." and ".5" are accepted, "." alone is
    // not.
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            anyDigit = true;
            clean.push_back(s[i]);
            if (s[i] != '0' && firstNonZero < 0) firstNonZero = digitIndex;
            ++digitIndex;
        }
    }
    if (!anyDigit) return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        // j runs ahead while i stays on the "e" until a digit is found, so "1e" and "1e+" fail the
        // check for leftover text.
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j) {
                // Stops growing at nine digits, so a long exponent cannot overflow while its
                // remaining digits are still consumed.
                if (exponent < 100000000) exponent = exponent * 10 + (s[j] - '0');
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    if (i != s.size()) return false;
    // Zero is settled here whatever its exponent, which keeps the sign of "-0" and guarantees a
    // valid firstNonZero further down.
    if (firstNonZero < 0) {
        result = negative ? -F(0) : F(0);
        return true;
    }
    // The exponent is appended even when it is 0: "1,234.5" becomes "1234.5e0".
    clean.push_back('e');
    clean += std::to_string(exponent);
    F magnitude = 0;
    auto r =
        std::from_chars(clean.data(), clean.data() + clean.size(), magnitude, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Either past the largest value or below the smallest one.
        const long long order =
            integerDigits - firstNonZero - 1 + exponent;  // power of ten of the first digit
        // For a double, "1e400" has order 1 - 0 - 1 + 400 = 400 and becomes infinity; "0.001e-400"
        // has order 1 - 3 - 1 - 400 = -403 and becomes zero.
        magnitude = order >= 0 ? std::numeric_limits<F>::infinity() : F(0);
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return false;
    }
    result = negative ? -magnitude : magnitude;
    return true;
}

// The text without Unicode white space and NUL characters at either end.
std::string TrimWhiteAndNull(std::string_view text) {
    const std::u16string u = ToUtf16(text);
    std::size_t b = 0, e = u.size();
    while (b < e && (u[b] == 0 || IsWhiteSpace(u[b])))
        ++b;
    while (e > b && (u[e - 1] == 0 || IsWhiteSpace(u[e - 1])))
        --e;
    return ToUtf8(std::u16string_view(u).substr(b, e - b));
}

// Must not be called with Ok: whatever is not Overflow is reported as malformed. typeText brings
// its own article, as in "an Int32".
[[noreturn]] void ThrowFor(Outcome o, const char* typeText) {
    if (o == Outcome::Overflow)
        throw OverflowException(std::string("Value was either too large or too small for ") + typeText + ".");
    throw FormatException(kBadFormat);
}

template <class T>
T ParseIntegerOrThrow(std::string_view text, const char* typeText) {
    T value = 0;
    const Outcome o = ParseInteger(text, value);
    if (o != Outcome::Ok) ThrowFor(o, typeText);
    return value;
}

}  // namespace

bool TryParseInt32(std::string_view text, std::int32_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}
bool TryParseInt64(std::string_view text, std::int64_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}
bool TryParseUInt32(std::string_view text, std::uint32_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}
bool TryParseUInt64(std::string_view text, std::uint64_t& result) {
    return ParseInteger(text, result) == Outcome::Ok;
}
bool TryParseFloat(std::string_view text, float& result) {
    return ParseFloating(text, result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return ParseFloating(text, result);
}

// A failure and a parsed "False" both leave the result false; only the return value tells them
// apart.
bool TryParseBool(std::string_view text, bool& result) {
    result = false;
    const std::string s = TrimWhiteAndNull(text);
    if (EqualsIgnoreCase(s, "True")) {
        result = true;
        return true;
    }
    return EqualsIgnoreCase(s, "False");
}

std::int32_t ParseInt32(std::string_view text) {
    return ParseIntegerOrThrow<std::int32_t>(text, "an Int32");
}
std::int64_t ParseInt64(std::string_view text) {
    return ParseIntegerOrThrow<std::int64_t>(text, "an Int64");
}
std::uint32_t ParseUInt32(std::string_view text) {
    return ParseIntegerOrThrow<std::uint32_t>(text, "a UInt32");
}
std::uint64_t ParseUInt64(std::string_view text) {
    return ParseIntegerOrThrow<std::uint64_t>(text, "a UInt64");
}

// Does not throw for a number that is too large: "1e999" returns infinity.
float ParseFloat(std::string_view text) {
    float value = 0;
    if (!ParseFloating(text, value)) throw FormatException(kBadFormat);
    return value;
}

double ParseDouble(std::string_view text) {
    double value = 0;
    if (!ParseFloating(text, value)) throw FormatException(kBadFormat);
    return value;
}

bool ParseBool(std::string_view text) {
    bool value = false;
    if (!TryParseBool(text, value)) {
        // The message quotes the text as passed in, before trimming.
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
    }
    return value;
}

}  // namespace lang
