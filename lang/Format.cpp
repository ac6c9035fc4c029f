// Number text forms and the composite formatter. The layout rules follow the managed
// runtime's invariant number formatting: a number is first turned into a decimal digit
// string with a decimal-point position (NumberBuffer), rounded there, then laid out by
// the standard or the custom format.

#include "lang/Format.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace lang {

namespace {

const char* const kBadFormat = "Input string was not in a correct format.";
const char* const kBadSpecifier = "Format specifier was invalid.";
const char* const kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// A decimal number: value = 0.d1d2d3... x 10^scale. `digits` has no leading and no
// trailing zeros; empty means zero.
struct NumberBuffer {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  // floating values keep the sign of a zero ("-0")

    char Digit(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

void TrimTrailingZeros(NumberBuffer& n) {
    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

NumberBuffer FromInteger(std::uint64_t magnitude, bool negative) {
    NumberBuffer n;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, r.ptr);
    n.scale = static_cast<int>(n.digits.size());
    n.negative = negative && magnitude != 0;
    if (magnitude == 0) n.digits.clear();
    TrimTrailingZeros(n);
    return n;
}

// Parses "d.ddde[+-]x" (std::to_chars scientific output) into a buffer.
void FromScientific(const char* first, const char* last, NumberBuffer& n) {
    n.digits.clear();
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, exponent);
    n.scale = exponent + 1;
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0')
        ++lead;
    n.digits.erase(0, lead);
    n.scale -= static_cast<int>(lead);
    TrimTrailingZeros(n);
}

// How many digits of a floating value a format works on.
enum class Digits {
    Shortest,     // the shortest text that reads back to the same value
    Exact,        // every digit of the binary value
    Significant,  // a fixed number of significant digits (custom formats)
};

template <class F>
NumberBuffer FromFloating(F value, Digits mode) {
    NumberBuffer n;
    n.floating = true;
    n.negative = std::signbit(value);
    const F magnitude = std::fabs(value);
    if (magnitude == 0) return n;
    if (mode == Digits::Shortest) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        FromScientific(buf, r.ptr, n);
    } else if (mode == Digits::Significant) {
        char buf[64];
        const int precision = std::is_same_v<F, float> ? 6 : 14;  // 7 or 15 significant digits
        auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
        FromScientific(buf, r.ptr, n);
    } else {
        // A binary value m * 2^e (m odd) has exactly max(0, -e) decimal digits after the
        // point, so a fixed form with that many digits is the exact expansion.
        const double d = static_cast<double>(magnitude);
        int exponent = 0;
        const double fraction = std::frexp(d, &exponent);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        int e = exponent - 53;
        while (mantissa != 0 && (mantissa & 1U) == 0) {
            mantissa >>= 1;
            ++e;
        }
        const int fractionDigits = e < 0 ? -e : 0;
        std::string buf(static_cast<std::size_t>(fractionDigits) + 320, '\0');
        auto r =
            std::to_chars(buf.data(), buf.data() + buf.size(), d, std::chars_format::fixed, fractionDigits);
        const char* p = buf.data();
        int intDigits = 0;
        bool pointSeen = false;
        for (; p != r.ptr; ++p) {
            if (*p == '.') {
                pointSeen = true;
                continue;
            }
            if (!pointSeen) ++intDigits;
            n.digits.push_back(*p);
        }
        n.scale = intDigits;
        std::size_t lead = 0;
        while (lead < n.digits.size() && n.digits[lead] == '0')
            ++lead;
        n.digits.erase(0, lead);
        n.scale -= static_cast<int>(lead);
        TrimTrailingZeros(n);
    }
    return n;
}

// Keeps `pos` digits, rounding a half of the kept digits up in magnitude (away from
// zero). A number that rounds to zero loses its sign unless it is a floating value.
void RoundNumber(NumberBuffer& n, int pos) {
    int i = 0;
    const int count = static_cast<int>(n.digits.size());
    while (i < pos && i < count)
        ++i;
    if (i == pos && i < count && n.digits[static_cast<std::size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '9')
            --i;
        if (i > 0) {
            n.digits[static_cast<std::size_t>(i - 1)]++;
        } else {
            n.scale++;
            n.digits.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<std::size_t>(i - 1)] == '0')
            --i;
    }
    n.digits.resize(static_cast<std::size_t>(i));
    if (i == 0) {
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The largest precision of a standard format.
constexpr long long kMaxPrecision = 99;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A standard format is one letter and an optional precision of 0 to kMaxPrecision (a
// larger one is a format error, as a text of a billion digits would follow); anything else
// is a custom format ('\0'). An empty format is 'G'.
char ParseFormatSpecifier(std::string_view format, int& precision) {
    precision = -1;
    if (format.empty()) return 'G';
    const char c = format[0];
    if (IsAsciiLetter(c)) {
        std::size_t i = 1;
        long long value = 0;
        bool any = false;
        while (i < format.size() && IsDigit(format[i])) {
            value = value * 10 + (format[i] - '0');
            if (value > kMaxPrecision) throw FormatException(kBadSpecifier);
            any = true;
            ++i;
        }
        if (i == format.size()) {
            precision = any ? static_cast<int>(value) : -1;
            return c;
        }
    }
    return '\0';
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    const int len = static_cast<int>(r.ptr - buf);
    for (int i = len; i < minDigits; ++i)
        out.push_back('0');
    out.append(buf, r.ptr);
}

// Integer part with optional groups of three, then `decimals` digits after the point.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouping) {
    std::size_t d = 0;
    int digPos = n.scale;
    if (digPos > 0) {
        std::string integer;
        integer.reserve(static_cast<std::size_t>(digPos));
        for (int k = 0; k < digPos; ++k) {
            const char c = n.Digit(d);
            integer.push_back(c ? c : '0');
            if (c) ++d;
        }
        if (grouping) {
            const std::size_t len = integer.size();
            for (std::size_t k = 0; k < len; ++k) {
                if (k > 0 && (len - k) % 3 == 0) out.push_back(',');
                out.push_back(integer[k]);
            }
        } else {
            out += integer;
        }
        digPos = 0;
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            const char c = n.Digit(d);
            out.push_back(c ? c : '0');
            if (c) ++d;
        }
    }
}

void AppendScientific(std::string& out, const NumberBuffer& n, int decimals, char expChar) {
    std::size_t d = 0;
    const char first = n.Digit(d);
    out.push_back(first ? first : '0');
    if (first) ++d;
    if (decimals > 0) {
        out.push_back('.');
        for (; decimals > 0; --decimals) {
            const char c = n.Digit(d);
            out.push_back(c ? c : '0');
            if (c) ++d;
        }
    }
    const int exponent = n.digits.empty() ? 0 : n.scale - 1;
    AppendExponent(out, exponent, expChar, 3, true);
}

void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            const char c = n.Digit(d);
            out.push_back(c ? c : '0');
            if (c) ++d;
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    if (n.Digit(d) != '\0' || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos)
            out.push_back('0');
        for (char c; (c = n.Digit(d)) != '\0'; ++d)
            out.push_back(c);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Finds the start of section `section` (0, 1 or 2) of a custom format; 0 when absent or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < format.size()) src++;
                break;
            case ';':
                if (--section != 0) break;
                if (src < format.size() && format[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

bool IsPerMille(std::string_view format, std::size_t at) {
    return at + 3 <= format.size() && format.compare(at, 3, "\xE2\x80\xB0") == 0;
}

// Custom format ("0.00", "#,##0", "0.#%", "0;(0)", ...).
std::string FormatCustom(NumberBuffer n, std::string_view format) {
    int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    std::size_t section = FindSection(format, n.digits.empty() ? 2 : n.negative ? 1 : 0);

    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            if (IsPerMille(format, src)) {
                scaleAdjust += 3;
                src += 3;
                continue;
            }
            const char ch = format[src++];
            switch (ch) {
                case '#':
                    digitCount++;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) src++;
                    break;
                case 'E':
                case 'e':
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Positions (counted from the decimal point leftwards) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; numDigits > group; group += 3)
            separators.push_back(group);
    }
    int sepIndex = static_cast<int>(separators.size()) - 1;

    std::string out;
    const bool signFirst = n.negative && section == 0 && n.scale != 0;
    if (signFirst) out.push_back('-');

    bool decimalWritten = false;
    std::size_t cur = 0;
    auto putGroup = [&]() {
        if (thousandSeps && digPos > 1 && sepIndex >= 0 &&
            digPos == separators[static_cast<std::size_t>(sepIndex)] + 1) {
            out.push_back(',');
            sepIndex--;
        }
    };
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        if (IsPerMille(format, src)) {
            out += "\xE2\x80\xB0";
            src += 3;
            continue;
        }
        const char ch = format[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                const char c = n.Digit(cur);
                out.push_back(c ? c : '0');
                if (c) ++cur;
                putGroup();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    adjust++;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    c = n.Digit(cur);
                    if (c) {
                        ++cur;
                    } else {
                        c = digPos > lastDigit ? '0' : '\0';
                    }
                }
                if (c) {
                    out.push_back(c);
                    putGroup();
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && n.Digit(cur) != '\0')) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch)
                    out.push_back(format[src++]);
                if (src < format.size()) src++;
                break;
            case '\\':
                if (src < format.size()) out.push_back(format[src++]);
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    if (src < format.size() && format[src] == '0') {
                        minDigits++;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                    } else {
                        out.push_back(ch);
                        break;
                    }
                    while (++src < format.size() && format[src] == '0')
                        minDigits++;
                    if (minDigits > 10) minDigits = 10;
                    const int exponent = n.digits.empty() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exponent, ch, minDigits, positiveSign);
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (src < format.size()) {
                        if (format[src] == '+' || format[src] == '-') out.push_back(format[src++]);
                        while (src < format.size() && format[src] == '0')
                            out.push_back(format[src++]);
                    }
                }
                break;
            }
            default:
                out.push_back(ch);
                break;
        }
    }
    if (n.negative && section == 0 && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

// Standard formats shared by integers and floating values. `shortestDigits` is the
// layout width of the default (G without precision) form of a floating value.
std::string FormatStandard(NumberBuffer& n, char fmt, int precision, int shortestDigits) {
    std::string out;
    switch (fmt) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (precision < 0) precision = 2;
            RoundNumber(n, n.scale + precision);
            if (n.negative) out.push_back('-');
            AppendFixed(out, n, precision, fmt == 'N' || fmt == 'n');
            return out;
        }
        case 'P':
        case 'p': {
            if (precision < 0) precision = 2;
            if (!n.digits.empty()) n.scale += 2;
            RoundNumber(n, n.scale + precision);
            if (n.negative) out.push_back('-');
            AppendFixed(out, n, precision, true);
            out += " %";
            return out;
        }
        case 'E':
        case 'e': {
            if (precision < 0) precision = 6;
            RoundNumber(n, precision + 1);
            if (n.negative) out.push_back('-');
            AppendScientific(out, n, precision, fmt);
            return out;
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            int maxDigits = precision;
            if (fmt == 'R' || fmt == 'r' || maxDigits == 0) maxDigits = -1;
            if (maxDigits < 0) {
                maxDigits = std::max(static_cast<int>(n.digits.size()), shortestDigits);
            } else {
                RoundNumber(n, maxDigits);
            }
            if (n.negative) out.push_back('-');
            const char expChar = (fmt == 'g' || fmt == 'r') ? 'e' : 'E';
            AppendGeneral(out, n, maxDigits, expChar);
            return out;
        }
        default:
            throw FormatException(kBadSpecifier);
    }
}

template <class F>
std::string FormatFloating(F value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    int precision = -1;
    const char fmt = ParseFormatSpecifier(format, precision);
    const int shortestDigits = std::is_same_v<F, float> ? 9 : 17;
    if (fmt == '\0') {
        return FormatCustom(FromFloating(value, Digits::Significant), format);
    }
    const bool shortest = ((fmt == 'G' || fmt == 'g') && precision <= 0) || fmt == 'R' || fmt == 'r';
    NumberBuffer n = FromFloating(value, shortest ? Digits::Shortest : Digits::Exact);
    return FormatStandard(n, fmt, precision, shortestDigits);
}

void AppendUtf16Length(std::string_view text, std::size_t& units) {
    // Lead bytes count one unit; four-byte sequences two (a surrogate pair).
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) units += (c >= 0xF0) ? 2 : 1;
    }
}

}  // namespace

namespace detail {

std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t raw, int bits,
                          std::string_view format) {
    int precision = -1;
    const char fmt = ParseFormatSpecifier(format, precision);
    if (fmt == '\0') return FormatCustom(FromInteger(magnitude, negative), format);
    switch (fmt) {
        case 'G':
        case 'g':
        case 'R':
        case 'r':
            if (precision <= 0 || fmt == 'R' || fmt == 'r') {
                std::string out;
                if (negative && magnitude != 0) out.push_back('-');
                char buf[24];
                auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
                out.append(buf, r.ptr);
                return out;
            }
            break;
        case 'D':
        case 'd': {
            std::string out;
            if (negative && magnitude != 0) out.push_back('-');
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
            const int len = static_cast<int>(r.ptr - buf);
            if (precision > len) out.append(static_cast<std::size_t>(precision - len), '0');
            out.append(buf, r.ptr);
            return out;
        }
        case 'X':
        case 'x': {
            const std::uint64_t value = bits >= 64 ? raw : (raw & ((std::uint64_t(1) << bits) - 1));
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
            const int len = static_cast<int>(r.ptr - buf);
            if (fmt == 'X') {
                for (char* p = buf; p != r.ptr; ++p) {
                    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
                }
            }
            std::string out;
            if (precision > len) out.append(static_cast<std::size_t>(precision - len), '0');
            out.append(buf, r.ptr);
            return out;
        }
        default:
            break;
    }
    NumberBuffer n = FromInteger(magnitude, negative);
    return FormatStandard(n, fmt, precision, 0);
}

std::string FormatDouble(double value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string FormatFloat(float value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string CodeUnitToUtf8(char32_t cp) {
    std::string out;
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    utf8::unchecked::append(cp, std::back_inserter(out));
    return out;
}

// Appends to `out`; on a failure `out` keeps what was formatted before it.
template <class GetText>
void AppendCompositeWith(std::string& out, std::string_view format, std::size_t count, GetText&& textOf) {
    out.reserve(out.size() + format.size() + 16 * count);
    const std::size_t len = format.size();
    std::size_t pos = 0;
    while (true) {
        while (pos < len) {
            const char ch = format[pos++];
            if (ch == '}') {
                if (pos < len && format[pos] == '}') {
                    pos++;
                } else {
                    throw FormatException(kBadFormat);
                }
            } else if (ch == '{') {
                if (pos < len && format[pos] == '{') {
                    pos++;
                } else {
                    pos--;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos >= len) break;
        pos++;  // the '{'
        if (pos >= len || !IsDigit(format[pos])) throw FormatException(kBadFormat);
        std::size_t index = 0;
        do {
            index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
            pos++;
            if (index >= 1000000) throw FormatException(kBadFormat);
        } while (pos < len && IsDigit(format[pos]));
        while (pos < len && format[pos] == ' ')
            pos++;
        bool leftJustify = false;
        std::size_t width = 0;
        if (pos < len && format[pos] == ',') {
            pos++;
            while (pos < len && format[pos] == ' ')
                pos++;
            if (pos < len && format[pos] == '-') {
                leftJustify = true;
                pos++;
            }
            if (pos >= len || !IsDigit(format[pos])) throw FormatException(kBadFormat);
            do {
                width = width * 10 + static_cast<std::size_t>(format[pos] - '0');
                pos++;
                if (width >= 1000000) throw FormatException(kBadFormat);
            } while (pos < len && IsDigit(format[pos]));
            while (pos < len && format[pos] == ' ')
                pos++;
        }
        std::string_view itemFormat;
        if (pos < len && format[pos] == ':') {
            pos++;
            const std::size_t start = pos;
            while (pos < len && format[pos] != '}') {
                if (format[pos] == '{') throw FormatException(kBadFormat);
                pos++;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= len || format[pos] != '}') throw FormatException(kBadFormat);
        pos++;
        if (index >= count) throw FormatException(kBadIndex);
        const std::string text = textOf(index, itemFormat);
        std::size_t units = 0;
        if (width > 0) AppendUtf16Length(text, units);
        const std::size_t pad = width > units ? width - units : 0;
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
}

template <class GetText>
std::string FormatCompositeWith(std::string_view format, std::size_t count, GetText&& textOf) {
    std::string out;
    AppendCompositeWith(out, format, count, std::forward<GetText>(textOf));
    return out;
}

std::string FormatComposite(std::string_view format, const FormatArg* args, std::size_t count) {
    return FormatCompositeWith(
        format, count, [args](std::size_t i, std::string_view f) { return args[i].text(args[i].value, f); });
}

void AppendComposite(std::string& out, std::string_view format, const FormatArg* args, std::size_t count) {
    AppendCompositeWith(out, format, count,
                        [args](std::size_t i, std::string_view f) { return args[i].text(args[i].value, f); });
}

}  // namespace detail

std::string FormatArray(std::string_view format, std::span<const FormatArgument> args) {
    return detail::FormatCompositeWith(format, args.size(),
                                       [args](std::size_t i, std::string_view f) { return args[i].Text(f); });
}

}  // namespace lang
