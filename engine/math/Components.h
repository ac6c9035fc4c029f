#pragma once
// Internal to engine/math: indexed access to, and the text of, the components of the
// vector and colour types, driven by each type's table of member pointers (so that an
// index names one member, with no pointer arithmetic across members). Not part of the
// engine surface.

#include <cstddef>
#include <string>

#include "lang/Exceptions.h"

namespace engine::detail {

// The component `index` of `value` (a const reference for a const value), in the order of
// `members`; an index outside the table throws lang::IndexOutOfRangeException whose
// message is `message(index)`, so each type keeps its own wording.
template <class Value, class T, class Struct, std::size_t N, class Message>
auto& ComponentAt(Value& value, T Struct::*const (&members)[N], int index, Message&& message) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw lang::IndexOutOfRangeException(message(index));
    return value.*members[static_cast<std::size_t>(index)];
}

// `prefix` + "(" + the components' texts, each from `text`, joined by ", " + ")".
template <class Struct, class T, std::size_t N, class Text>
std::string ComponentsText(const char* prefix, const Struct& value, T Struct::*const (&members)[N],
                           Text&& text) {
    std::string out = prefix;
    out += '(';
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) out += ", ";
        out += text(value.*members[i]);
    }
    out += ')';
    return out;
}

}  // namespace engine::detail
