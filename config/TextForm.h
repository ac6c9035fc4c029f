#pragma once
// The text form of table values: numbers in their ordinary decimal form, bools
// as True/False, enumerations by member name (by number where no member has the
// value), strings as they are, nested values by their own ToString, arrays and
// lists as [a,b], maps as {k:v,k:v,}. Every generated ToString goes through here.

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/OrderedMap.h"
#include "lang/EnumNames.h"
#include "library/RandomPool.h"

namespace cfg::detail {

// Shortest text that reads back as the same float ("1.2", "0.5", "1E-05"), as lang::ToText.
std::string FloatText(float value);

template <class T>
concept HasToStringMember = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
void AppendText(std::string& out, const T& value);

template <class T>
void AppendSequence(std::string& out, const T& sequence) {
    out += '[';
    bool first = true;
    for (const auto& element : sequence) {
        if (!first) out += ',';
        first = false;
        AppendText(out, element);
    }
    out += ']';
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<lang::Dictionary<K, V, H, E>> : std::true_type {};
template <class T>
struct IsRandomPool : std::false_type {};
template <class T>
struct IsRandomPool<Korvo::RandomPool<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
void AppendText(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (std::is_same_v<T, float>) {
        out += FloatText(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += value;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(lang::HasEnumNames<T>, "a table enumeration needs its member names (lang/EnumNames.h)");
        out += lang::EnumText(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) AppendText(out, *value);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        AppendSequence(out, value);
    } else if constexpr (IsOrderedMap<T>::value) {
        out += '{';
        for (const auto& [key, mapped] : value) {
            AppendText(out, key);
            out += ':';
            AppendText(out, mapped);
            out += ',';
        }
        out += '}';
    } else if constexpr (IsRandomPool<T>::value) {
        out += "{sumArray:";
        AppendText(out, value.sumArray);
        out += ",items:";
        AppendText(out, value.items);
        out += '}';
    } else if constexpr (HasToStringMember<T>) {
        out += value.ToString();
    } else {
        static_assert(sizeof(T) == 0, "no text form for this field type");
    }
}

// The text of one value, for messages.
template <class T>
std::string Text(const T& value) {
    std::string out;
    AppendText(out, value);
    return out;
}

}  // namespace cfg::detail
