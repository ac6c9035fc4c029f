#pragma once
// One argument of a log message, captured when the message is pushed: numbers
// and booleans keep their value, everything else is turned into its text at
// once. The log thread formats later, so it must never read a caller's object:
// an argument shows the state it had at the call.

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace KorvoCommon {

class KorvoLogArg;

namespace detail {

template <class T>
concept HasToStringMember = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
// An enumeration (or other type) may give its text through a free ToString found by lookup.
template <class T>
concept HasFreeToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
// Called from here rather than inside KorvoLogArg, whose member ToString would hide it.
template <class T>
std::string FreeToString(const T& v) {
    return std::string(ToString(v));
}

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

}  // namespace detail

class KorvoLogArg {
public:
    // The null argument: it formats as empty text.
    KorvoLogArg() = default;

    // Captures `value` now. Numbers and booleans keep their value; texts are
    // copied; exceptions give their message; a pointer gives its target's form
    // (empty when null); other types give their ToString(), a free ToString(v)
    // or their stream form.
    template <class T>
    static KorvoLogArg From(const T& value) {
        using U = std::remove_cvref_t<T>;
        KorvoLogArg a;
        if constexpr (std::is_same_v<U, KorvoLogArg>) {
            a = value;
        } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
        } else if constexpr (std::is_same_v<U, bool>) {
            a.value_ = value;
        } else if constexpr (std::is_same_v<U, char>) {
            a.value_ = std::string(1, value);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) <= 4) {
            a.value_ = static_cast<int32_t>(value);  // keeps its width for hexadecimal forms
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            a.value_ = static_cast<int64_t>(value);
        } else if constexpr (std::is_integral_v<U> && sizeof(U) <= 4) {
            a.value_ = static_cast<uint32_t>(value);
        } else if constexpr (std::is_integral_v<U>) {
            a.value_ = static_cast<uint64_t>(value);
        } else if constexpr (std::is_same_v<U, float>) {
            a.value_ = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            a.value_ = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const U&, std::string_view> && !std::is_pointer_v<U>) {
            a.value_ = std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            if (value) a.value_ = std::string(value);
        } else if constexpr (std::is_pointer_v<U> || detail::IsSmartPointer<U>::value) {
            if (value) a = From(*value);
        } else if constexpr (std::is_base_of_v<std::exception, U>) {
            a.value_ = std::string(value.what());
        } else if constexpr (detail::HasToStringMember<U>) {
            a.value_ = std::string(value.ToString());
        } else if constexpr (detail::HasFreeToString<U>) {
            a.value_ = detail::FreeToString(value);
        } else if constexpr (std::is_enum_v<U>) {
            a = From(static_cast<std::underlying_type_t<U>>(value));
        } else if constexpr (detail::Streamable<U>) {
            std::ostringstream os;
            os << value;
            a.value_ = os.str();
        } else {
            static_assert(sizeof(U) == 0, "a log argument needs ToString(), a free ToString() or operator<<");
        }
        return a;
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    // The argument's text under an optional format (the part after ':' in a
    // placeholder): numbers and booleans as lang::ToText gives them, texts as
    // they are (a text ignores the format), null as empty text.
    std::string ToString(std::string_view format = {}) const;

    friend bool operator==(const KorvoLogArg&, const KorvoLogArg&) = default;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, float, double, std::string>
        value_;
};

}  // namespace KorvoCommon
