#pragma once
// Member names of enumerations. C++ cannot name an enumeration's members at run time,
// so each enumeration that needs its names declares one table of them, right after its
// definition and in the same header (every file that sees the enumeration must see the
// table too):
//
//   enum class GameEventKey : int32_t { Start, Pause = 4, Resume };
//   KORVO_ENUM_NAMES(GameEventKey, Start, Pause, Resume)
//
// The macro defines the function `KorvoEnumNames(E)` beside the enumeration, where
// argument lookup finds it; for an enumeration nested in a class, write
// `friend KORVO_ENUM_NAMES(Nested, A, B)` inside the class. Generated code (the table
// generator) writes the same function with the table spelt out. Members left out of the
// table have no name; when two members share a value, the first listed names it.
//
// Then, for any enumeration: EnumName(value) is the member's name (empty for a value no
// listed member has, or an enumeration without a table), EnumText(value) the name or else
// the number, and HasEnumNames<E> tells whether E has a table.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace lang {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    KorvoEnumNames(e);
};

namespace detail {

template <class E>
inline constexpr auto kEnumMembers = KorvoEnumNames(E{});

// The number of names in a macro argument list ("A, B, C" has three).
constexpr std::size_t CountEnumNames(std::string_view list) {
    std::size_t n = 1;
    for (char c : list)
        if (c == ',') ++n;
    return n;
}

constexpr bool IsNameSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Pairs each value with its name, taken in order from the macro's argument text.
template <class E, std::size_t N>
constexpr std::array<EnumMember<E>, N> PairEnumNames(const std::array<E, N>& values, std::string_view list) {
    std::array<EnumMember<E>, N> members{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::size_t from = start, to = end;
        while (from < to && IsNameSpace(list[from]))
            ++from;
        while (to > from && IsNameSpace(list[to - 1]))
            --to;
        members[i] = EnumMember<E>{values[i], list.substr(from, to - from)};
        start = end + 1;
    }
    return members;
}

}  // namespace detail

// The name of the first listed member whose value is `value`; empty when none is.
template <class E>
constexpr std::string_view EnumName(E value) noexcept {
    static_assert(std::is_enum_v<E>, "EnumName takes an enumeration value");
    if constexpr (HasEnumNames<E>) {
        for (const auto& member : detail::kEnumMembers<E>)
            if (member.value == value) return member.name;
    }
    return {};
}

// The member's name, or the value's number when no listed member has it.
template <class E>
std::string EnumText(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace lang

// Declares the member names of enumeration E: KORVO_ENUM_NAMES(E, A, B, C) lists members
// by their plain names (no values). A member that E lacks fails to compile.
#define KORVO_ENUM_NAMES(E, ...)                                                                     \
    constexpr auto KorvoEnumNames(E) noexcept {                                                      \
        using enum E;                                                                                \
        return ::lang::detail::PairEnumNames<E>(                                                     \
            std::array<E, ::lang::detail::CountEnumNames(#__VA_ARGS__)>{__VA_ARGS__}, #__VA_ARGS__); \
    }
