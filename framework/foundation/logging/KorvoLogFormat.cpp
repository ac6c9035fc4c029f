#include "framework/foundation/logging/KorvoLogFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "lang/Exceptions.h"

namespace KorvoCommon {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Standard .NET-style text of a float or double: shortest round-trip digits, with
// "E+XX" exponents.
template <class F>
std::string FloatText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    std::string s = fmt::format("{}", v);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mantissa = s.substr(0, e);
    char sign = s[e + 1] == '-' ? '-' : '+';
    std::string digits = s.substr(e + 2);
    if (digits.size() < 2) digits.insert(0, "0");
    return mantissa + "E" + sign + digits;
}

std::string Group(const std::string& fixed) {
    // fixed: optional '-', digits, optional '.' decimals
    std::size_t start = fixed[0] == '-' ? 1 : 0;
    std::size_t dot = fixed.find('.');
    std::size_t intEnd = dot == std::string::npos ? fixed.size() : dot;
    std::string out = fixed.substr(0, start);
    for (std::size_t i = start; i < intEnd; ++i) {
        out += fixed[i];
        std::size_t left = intEnd - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    out += fixed.substr(intEnd);
    return out;
}

bool ParsePrecision(std::string_view spec, int& precision) {
    if (spec.size() == 1) return true;
    int p = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9') return false;
        p = p * 10 + (c - '0');
        if (p > 99) return false;
    }
    precision = p;
    return true;
}

}  // namespace

std::string KorvoLogArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                const char kind = format.empty() ? '\0' : format[0];
                int precision = -1;
                if (kind && !ParsePrecision(format, precision)) {
                    if constexpr (std::is_floating_point_v<V>)
                        return FloatText(v);
                    else
                        return fmt::format("{}", v);
                }
                const double d = static_cast<double>(v);
                switch (kind) {
                    case 'D':
                    case 'd':
                        if constexpr (std::is_integral_v<V>) {
                            bool negative = false;
                            uint64_t magnitude = static_cast<uint64_t>(v);
                            if constexpr (std::is_signed_v<V>) {
                                negative = v < 0;
                                if (negative) magnitude = 0 - magnitude;
                            }
                            std::string digits = fmt::format("{}", magnitude);
                            if (precision > static_cast<int>(digits.size()))
                                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                            return (negative ? "-" : "") + digits;
                        }
                        break;
                    case 'X':
                    case 'x':
                        if constexpr (std::is_integral_v<V>) {
                            std::string hex = kind == 'X' ? fmt::format("{:X}", static_cast<uint64_t>(v))
                                                          : fmt::format("{:x}", static_cast<uint64_t>(v));
                            if constexpr (std::is_same_v<V, int64_t>) {
                                if (v < 0)
                                    hex = kind == 'X' ? fmt::format("{:X}", static_cast<uint32_t>(v))
                                                      : fmt::format("{:x}", static_cast<uint32_t>(v));
                            }
                            if (precision > static_cast<int>(hex.size()))
                                hex.insert(0, static_cast<std::size_t>(precision) - hex.size(), '0');
                            return hex;
                        }
                        break;
                    case 'F':
                    case 'f':
                        return fmt::format("{:.{}f}", d, precision < 0 ? 2 : precision);
                    case 'N':
                    case 'n':
                        return Group(fmt::format("{:.{}f}", d, precision < 0 ? 2 : precision));
                    case 'E':
                    case 'e': {
                        std::string s = fmt::format("{:.{}e}", d, precision < 0 ? 6 : precision);
                        auto e = s.find('e');
                        std::string exp = s.substr(e + 2);
                        while (exp.size() < 3)
                            exp.insert(0, "0");
                        return s.substr(0, e) + (kind == 'E' ? "E" : "e") + s[e + 1] + exp;
                    }
                    case 'P':
                    case 'p':
                        return Group(fmt::format("{:.{}f}", d * 100.0, precision < 0 ? 2 : precision)) + " %";
                    default:
                        break;
                }
                if constexpr (std::is_floating_point_v<V>)
                    return FloatText(v);
                else
                    return fmt::format("{}", v);
            }
        },
        value_);
}

void KorvoLogFormat::AppendFormat(std::string& out, std::string_view format,
                                  std::span<const KorvoLogArg> args) {
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw lang::FormatException(kBadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        ++i;
        if (i >= n || format[i] < '0' || format[i] > '9') throw lang::FormatException(kBadFormat);
        int64_t index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + (format[i] - '0');
            if (index > 1000000) throw lang::FormatException(kBadFormat);
            ++i;
        }
        while (i < n && format[i] == ' ')
            ++i;
        int64_t width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || format[i] < '0' || format[i] > '9') throw lang::FormatException(kBadFormat);
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width > 1000000) throw lang::FormatException(kBadFormat);
                ++i;
            }
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string spec;
        if (i < n && format[i] == ':') {
            ++i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{') throw lang::FormatException(kBadFormat);
                spec += format[i++];
            }
        }
        if (i >= n || format[i] != '}') throw lang::FormatException(kBadFormat);
        ++i;
        if (index >= static_cast<int64_t>(args.size())) throw lang::FormatException(kBadIndex);
        std::string text = args[static_cast<std::size_t>(index)].ToString(spec);
        const auto pad =
            width > static_cast<int64_t>(text.size()) ? static_cast<std::size_t>(width) - text.size() : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
}

std::string KorvoLogFormat::Format(std::string_view format, std::span<const KorvoLogArg> args) {
    std::string out;
    AppendFormat(out, format, args);
    return out;
}

}  // namespace KorvoCommon
