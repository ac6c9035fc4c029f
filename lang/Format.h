#pragma once
// Text forms of values and composite formatting ("{0}", "{1,-8:F2}"), always with
// invariant rules: "." as the decimal point, "," between groups of three digits,
// "-" for negatives, never the machine's locale.
//
// The default text of a value (ToText):
//   - integers in decimal; bool "True" / "False";
//   - float and double in the shortest text that reads back to the same value,
//     laid out as the managed runtime does ("1", "0.1", "1E+20", "-0", "NaN",
//     "Infinity", "-Infinity"); a float is printed from its float value;
//   - std::string, std::string_view and const char* as they are (null: empty);
//   - a type with a `ToString()` const member: that member;
//   - an enumeration: its underlying integer;
//   - std::optional: empty text when it holds nothing;
//   - a game type can also specialise lang::TextTraits<T> (see below).
//
// Number format strings are the managed runtime's: standard ones (a letter and an
// optional precision: D, E, F, G, N, P, R, X) and custom ones ("0.00", "00", "0.#",
// "#,##0", "0.0%", "0;-0;zero", ...). Rounding, exactly as documented in
// docs/architecture/lang.md:
//   - integers are exact;
//   - standard formats of float and double work on the exact binary value and round
//     a half away from zero (2.5 "F0" is "3"; 0.125 "F2" is "0.13"; 2.675 "F2" is
//     "2.67" because the double 2.675 lies below the half);
//   - custom formats first take 15 significant digits of a double (7 of a float),
//     then round a half of those digits away from zero (2.675 "0.00" is "2.68").
// P multiplies by 100 and writes "n %" ("-n %" when negative), the invariant layout.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "lang/Exceptions.h"

namespace lang {

// Customisation point for the text of a game type. Specialise it with
//   static std::string ToText(const T& value);
// and, when the type understands format strings, also
//   static std::string ToText(const T& value, std::string_view format);
// A specialisation wins over a ToString() member.
template <class T>
struct TextTraits {
    using NotSpecialised = void;
};

namespace detail {

// Number forms, implemented once in Format.cpp. An empty format is the default text.
// `raw` is the value's two's-complement bits, used by X for negative values, and
// `bits` the width of its type.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t raw, int bits,
                          std::string_view format);
std::string FormatDouble(double value, std::string_view format);
std::string FormatFloat(float value, std::string_view format);
std::string CodeUnitToUtf8(char32_t unit);

template <class T>
concept HasTextTraits = !requires {
    typename TextTraits<T>::NotSpecialised;
};
template <class T>
concept TraitsWithFormat = HasTextTraits<T> && requires(const T& v, std::string_view f) {
    { TextTraits<T>::ToText(v, f) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringWithFormat = requires(const T& v, std::string_view f) {
    { v.ToString(f) } -> std::convertible_to<std::string>;
};
template <class T>
concept CharType = std::is_same_v<T, char> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t> || std::is_same_v<T, wchar_t>;
template <class T>
concept NumberType = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !CharType<T>;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The kinds ToText handles without a pointer or optional around them.
template <class T>
concept HasDirectText = HasTextTraits<T> || HasToString<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_same_v<T, std::string> || std::is_convertible_v<const T&, std::string_view>;

template <NumberType T>
std::string FormatNumberImpl(T value, std::string_view format) {
    if constexpr (std::is_same_v<T, float>) {
        return FormatFloat(value, format);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatDouble(static_cast<double>(value), format);
    } else {
        using U = std::make_unsigned_t<T>;
        const U bits = static_cast<U>(value);
        bool negative = false;
        std::uint64_t magnitude = bits;
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) {
                negative = true;
                magnitude = static_cast<std::uint64_t>(static_cast<U>(U(0) - bits));
            }
        }
        return FormatInteger(magnitude, negative, bits, static_cast<int>(sizeof(T) * 8), format);
    }
}

}  // namespace detail

// True for a type that has a default text (ToText compiles for it).
template <class T>
concept HasText = detail::HasDirectText<std::remove_cvref_t<T>>;

// The number in the given format ("F2", "D3", "0.00", ...); an empty format gives the
// default text. A malformed format, or D / X for a float or double, throws FormatException.
template <detail::NumberType T>
std::string FormatNumber(T value, std::string_view format) {
    return detail::FormatNumberImpl(value, format);
}

// The default text of a value (see the top of this file).
template <class T>
std::string ToText(const T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (detail::HasTextTraits<V>) {
        return std::string(TextTraits<V>::ToText(value));
    } else if constexpr (detail::HasToString<V>) {
        return std::string(value.ToString());
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char> || std::is_same_v<V, char8_t>) {
        return std::string(1, static_cast<char>(value));
    } else if constexpr (detail::CharType<V>) {
        return detail::CodeUnitToUtf8(static_cast<char32_t>(value));
    } else if constexpr (detail::NumberType<V>) {
        return detail::FormatNumberImpl(value, {});
    } else if constexpr (std::is_enum_v<V>) {
        return ToText(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};  // before the text branch: nullptr converts to string_view too
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<V>) {
            if (!value) return {};
        }
        return std::string(std::string_view(value));
    } else if constexpr (detail::IsOptional<V>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<V> || detail::IsSharedPtr<V>::value) {
        return value ? ToText(*value) : std::string();
    } else {
        static_assert(sizeof(V) == 0,
                      "no text form: give the type a ToString() const member or specialise lang::TextTraits");
        return {};
    }
}

// The text of a value under a format item's format string. Numbers and enumerations
// follow the number formats; types with ToString(format) or a TextTraits specialisation
// with a format overload use it; anything else ignores the format. An empty format is
// the default text.
template <class T>
std::string ToText(const T& value, std::string_view format) {
    using V = std::remove_cv_t<T>;
    if (format.empty()) return ToText(value);
    if constexpr (detail::TraitsWithFormat<V>) {
        return std::string(TextTraits<V>::ToText(value, format));
    } else if constexpr (detail::HasTextTraits<V>) {
        return std::string(TextTraits<V>::ToText(value));
    } else if constexpr (detail::HasToStringWithFormat<V>) {
        return std::string(value.ToString(format));
    } else if constexpr (detail::NumberType<V>) {
        return detail::FormatNumberImpl(value, format);
    } else if constexpr (std::is_enum_v<V>) {
        return detail::FormatNumberImpl(static_cast<std::underlying_type_t<V>>(value), format);
    } else if constexpr (detail::IsOptional<V>::value) {
        return value ? ToText(*value, format) : std::string();
    } else {
        return ToText(value);
    }
}

namespace detail {

// One argument of a composite format: a borrowed value and the function that writes it.
struct FormatArg {
    const void* value;
    std::string (*text)(const void* value, std::string_view format);
};

template <class T>
std::string TextOfArg(const void* value, std::string_view format) {
    return ToText(*static_cast<const T*>(value), format);
}

inline std::string TextOfCharArray(const void* value, std::string_view) {
    return std::string(static_cast<const char*>(value));
}

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_array_v<T>) {
        using E = std::remove_cv_t<std::remove_extent_t<T>>;
        static_assert(std::is_same_v<E, char>, "only character arrays can be format arguments");
        return {static_cast<const void*>(&value[0]), &TextOfCharArray};
    } else {
        return {static_cast<const void*>(&value), &TextOfArg<T>};
    }
}

// The composite formatter over an argument list; throws FormatException.
std::string FormatComposite(std::string_view format, const FormatArg* args, std::size_t count);
// The same, appending to `out`; on a failure `out` keeps the text formatted before it.
void AppendComposite(std::string& out, std::string_view format, const FormatArg* args, std::size_t count);

}  // namespace detail

// Composite formatting: every item {index[,alignment][:format]} is replaced by the text
// of argument `index` (ToText with the item's format), padded with spaces to |alignment|
// UTF-16 code units (on the left for a positive alignment, on the right for a negative
// one); "{{" and "}}" are literal braces. A malformed item or a lone brace throws
// FormatException "Input string was not in a correct format."; an index past the
// arguments throws FormatException "Index (zero based) must be greater than or equal to
// zero and less than the size of the argument list.". Arguments are only borrowed.
template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return detail::FormatComposite(format, nullptr, 0);
    } else {
        const detail::FormatArg list[] = {detail::MakeFormatArg(args)...};
        return detail::FormatComposite(format, list, sizeof...(A));
    }
}

// An owning, type-erased format argument, for argument lists built at run time
// (an array of arguments). It copies the value.
class FormatArgument {
public:
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, FormatArgument>>>
    FormatArgument(T&& value) {  // NOLINT: implicit on purpose, like a boxed argument
        using V = std::decay_t<T>;
        if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
            text_ = [copy = std::string(value)](std::string_view) { return copy; };
        } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            std::string copy = value ? std::string(value) : std::string();
            text_ = [copy = std::move(copy)](std::string_view) { return copy; };
        } else {
            text_ = [v = V(std::forward<T>(value))](std::string_view format) { return ToText(v, format); };
        }
    }

    // The argument's text under a format item's format string.
    std::string Text(std::string_view format) const { return text_(format); }

private:
    std::function<std::string(std::string_view)> text_;
};

// Composite formatting over a run-time list of arguments; the same rules as Format.
std::string FormatArray(std::string_view format, std::span<const FormatArgument> args);

}  // namespace lang
