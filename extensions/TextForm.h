#pragma once
// The text form of a value, as logs and code-style dumps print it: texts as they
// are, numbers in their shortest round-trip form, booleans as "True"/"False",
// objects through their `ToString()` member when they have one. A null pointer or
// an empty optional has no text form (HasValue reports it) and callers print their
// own word for it ("null", "Null").

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace EngineExtensions::detail {

template <class T, class = void>
struct HasToStringMember : std::false_type {};
template <class T>
struct HasToStringMember<T, std::void_t<decltype(std::declval<const T&>().ToString())>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

// Whether the value is something (not a null pointer or an empty optional).
template <class T>
bool HasValue(const T& value) {
    if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value || IsOptional<T>::value) {
        return static_cast<bool>(value);
    } else {
        (void)value;
        return true;
    }
}

template <class F>
std::string ShortestFloat(F value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The text form of a value that HasValue accepts.
template <class T>
std::string ToText(const T& value) {
    using V = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return ShortestFloat(value);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (IsOptional<V>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<V> || IsSmartPointer<V>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (HasToStringMember<V>::value) {
        return std::string(value.ToString());
    } else {
        return typeid(V).name();
    }
}

}  // namespace EngineExtensions::detail
