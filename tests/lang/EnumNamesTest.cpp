/*
 * Checks name lookup through the table that KORVO_ENUM_NAMES ties to an enumeration, and the
 * fallback for values the table does not hold: EnumName gives empty text, EnumText the number. The
 * macro is used in a namespace, as a friend inside a class and at global scope.
 */
#include "lang/EnumNames.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace names {

// Resume takes the value after Pause, 5. Again repeats 4, so the order of the list decides which
// name wins.
enum class Key : int32_t { Start = 1, Pause = 4, Resume, Again = 4, Hidden = 9, Negative = -3 };
KORVO_ENUM_NAMES(Key, Start, Pause, Resume, Again,
                 Negative)  // Hidden left out; Again shares Pause's value

enum class Bare : uint8_t { A, B };

struct Holder {
    enum class Nested { X = 2 };
    friend KORVO_ENUM_NAMES(Nested, X)
};

}  // namespace names

enum Plain { PlainOne = 1 };
KORVO_ENUM_NAMES(Plain, PlainOne)

static_assert(lang::HasEnumNames<names::Key>);
static_assert(lang::HasEnumNames<names::Holder::Nested>);
// A type without a table fails the trait, yet EnumName and EnumText still accept it below.
static_assert(!lang::HasEnumNames<names::Bare>);
static_assert(lang::EnumName(names::Key::Resume) == "Resume");

TEST(EnumNames, NamesComeFromTheOneTable) {
    using names::Key;
    EXPECT_EQ(lang::EnumName(Key::Start), "Start");
    EXPECT_EQ(lang::EnumName(Key::Again), "Pause");  // the first listed member of the value
    EXPECT_EQ(lang::EnumName(Key::Negative), "Negative");
    EXPECT_EQ(lang::EnumName(Key::Hidden), "");
    EXPECT_EQ(lang::EnumText(Key::Hidden), "9");
    EXPECT_EQ(lang::EnumText(static_cast<Key>(77)), "77");
    EXPECT_EQ(lang::EnumText(Key::Negative), "Negative");

    EXPECT_EQ(lang::EnumText(names::Holder::Nested::X), "X");
    EXPECT_EQ(lang::EnumText(PlainOne), "PlainOne");
    EXPECT_EQ(lang::EnumName(names::Bare::B), "");
    EXPECT_EQ(lang::EnumText(names::Bare::B), "1");  // a byte-sized enumeration is a number, not a character
}
