#pragma once
// Text forms of dictionaries and argument lists, typed splitting and small text tests.
// Lengths and indexes count UTF-16 code units, as the game's text rules do.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lang/Exceptions.h"
#include "lang/Format.h"
#include "lang/Parse.h"
#include "lang/Text16.h"

namespace KorvoCommon {

// How CompareContain compares texts: code unit by code unit, or after the invariant
// simple case mapping.
enum class StringComparison { Ordinal = 4, OrdinalIgnoreCase = 5 };

namespace detail {

template <class T>
struct IsOptionalValue : std::false_type {};
template <class T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};

// The text of a value that may be missing (a null pointer or smart pointer, an empty optional).
template <class V>
std::optional<std::string> TextOrMissing(const V& value) {
    if constexpr (std::is_pointer_v<V> && !std::is_convertible_v<V, std::string_view>) {
        if (!value) return std::nullopt;
        return lang::ToText(*value);
    } else if constexpr (requires {
                             value.get();
                             !value;
                         } &&
                         !std::is_convertible_v<V, std::string_view>) {
        if (!value) return std::nullopt;
        return lang::ToText(*value);
    } else if constexpr (IsOptionalValue<V>::value) {
        if (!value) return std::nullopt;
        return lang::ToText(*value);
    } else {
        return lang::ToText(value);
    }
}

}  // namespace detail

class StringUtility {
public:
    StringUtility() = delete;

    // key='value' for every entry, ", " between them, in the map's enumeration order; a
    // missing value reads (null). No text for no dictionary.
    template <class Map>
    static std::string DictionaryToString(const Map& dict) {
        std::string out;
        bool first = true;
        for (const auto& [key, value] : dict) {
            if (!first) out += ", ";
            first = false;
            out += lang::ToText(key);
            out += "='";
            out += detail::TextOrMissing(value).value_or("(null)");
            out += "'";
        }
        return out;
    }
    template <class Map>
    static std::optional<std::string> DictionaryToString(const Map* dict) {
        if (!dict) return std::nullopt;
        return DictionaryToString(*dict);
    }

    // The text of each argument (a missing one, std::nullopt, as the empty text) with
    // `separator` between them; the empty text for no arguments.
    using JoinArgument = std::optional<lang::FormatArgument>;
    static std::string Join(std::string_view separator, std::span<const JoinArgument> args);
    static std::string Join(std::string_view separator, std::initializer_list<JoinArgument> args) {
        return Join(separator, std::span<const JoinArgument>(args.begin(), args.size()));
    }

    // `str` split at every `separator`, empty pieces dropped, each piece converted to T
    // (integers, float, double, bool by the invariant parsers; texts as they are). No
    // pieces for an empty separator. A piece that does not convert throws
    // lang::FormatException (or OverflowException for an integer out of range).
    template <class T>
    static std::vector<T> ParseArray(std::string_view separator, std::string_view str) {
        std::vector<T> out;
        if (separator.empty()) return out;
        for (const auto& piece : lang::Split(str, separator, lang::SplitOptions::RemoveEmptyEntries)) {
            out.push_back(Convert<T>(piece));
        }
        return out;
    }

    // Whether any character has a code of 128 or more.
    static bool ContainsNonAsciiChar(std::string_view str);
    // 0 when either is missing; 1 when `a` contains `b`; -1 when only `b` contains `a`; else 0.
    static std::int32_t CompareContain(const std::optional<std::string>& a,
                                       const std::optional<std::string>& b, StringComparison comparisonType);
    // The UTF-16 index of the last unit of the longest common prefix; -1 when the first
    // units differ or either text is empty.
    static std::int32_t LastIndexOfSamePart(std::string_view a, std::string_view b);

private:
    template <class T>
    static T Convert(const std::string& piece) {
        if constexpr (std::is_same_v<T, std::string>) {
            return piece;
        } else if constexpr (std::is_same_v<T, bool>) {
            return lang::ParseBool(piece);
        } else if constexpr (std::is_same_v<T, float>) {
            return lang::ParseFloat(piece);
        } else if constexpr (std::is_same_v<T, double>) {
            return lang::ParseDouble(piece);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return lang::ParseInt64(piece);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            return lang::ParseUInt64(piece);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            return lang::ParseUInt32(piece);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            const std::int64_t v = lang::ParseInt64(piece);
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
                throw lang::OverflowException("Value was either too large or too small for the target type.");
            }
            return static_cast<T>(v);
        } else {
            static_assert(sizeof(T) == 0, "ParseArray: no text conversion for this element type");
        }
    }
};

// Extension-style helpers on values.
class StringExtensions {
public:
    StringExtensions() = delete;

    // The text itself for a text, no text for a missing object, otherwise its text form.
    template <class T>
    static std::optional<std::string> ToStringEx(const T& o) {
        return detail::TextOrMissing(o);
    }
};

}  // namespace KorvoCommon
