#pragma once
// Text helpers. Texts are UTF-8 `std::string`s, but positions, lengths and
// character tests count UTF-16 code units, as the game's text rules do; every
// operation has a `std::u16string` form that works on the units directly.
// White space is Unicode white space: the space separators, line and paragraph
// separators, and tab, line feed, vertical tab, form feed, carriage return and
// next line. Operations that change nothing give the text back unchanged.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Format.h"

namespace EngineExtensions {

// Bracket kinds, usable as flags.
enum class BracketType : int32_t { Angle = 1, Round = 2, Square = 4, Curly = 8 };

class TextUtils {
public:
    TextUtils() = delete;

    // Whether one UTF-16 unit is Unicode white space.
    static bool IsWhiteSpace(char16_t c);

    // First index at or after `startIndex` whose unit is not white space; -1 when none.
    // A negative start raises ArgumentOutOfRangeException.
    static int32_t IndexOfNonWhiteSpace(std::u16string_view text, int32_t startIndex = 0);
    static int32_t IndexOfNonWhiteSpace(std::string_view text, int32_t startIndex = 0);

    // Last index at or before `startIndex` whose unit is not white space; -1 when none.
    // A start at or past the end raises ArgumentOutOfRangeException.
    static int32_t LastIndexOfNonWhiteSpace(std::u16string_view text, int32_t startIndex);
    static int32_t LastIndexOfNonWhiteSpace(std::string_view text, int32_t startIndex);
    // The same from the last unit.
    static int32_t LastIndexOfNonWhiteSpace(std::u16string_view text);
    static int32_t LastIndexOfNonWhiteSpace(std::string_view text);

    // Whether the `length` units from `startIndex` are all white space (a length of 0
    // or less: to the end). An empty range gives true; a range outside the text
    // raises ArgumentOutOfRangeException.
    static bool IsWhiteSpace(std::u16string_view text, int32_t startIndex, int32_t length);
    static bool IsWhiteSpace(std::string_view text, int32_t startIndex, int32_t length);

    // A copy with the unit at `index` replaced; ArgumentOutOfRangeException outside the
    // text. (The UTF-8 form raises ArgumentException when the result would split a
    // surrogate pair, which UTF-8 cannot hold.)
    static std::u16string Replace(std::u16string_view text, int32_t index, char16_t newChar);
    static std::string Replace(std::string_view text, int32_t index, char16_t newChar);

    // `text` without `suffix` at its end when it ends with it; otherwise `text`.
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix);
    static std::u16string RemoveSuffix(std::u16string_view text, std::u16string_view suffix);

    // `text` without every occurrence of any unit of `chars`.
    static std::u16string Remove(std::u16string_view text, std::u16string_view chars);
    static std::string Remove(std::string_view text, std::u16string_view chars);

    // The bracket pair of a kind; two zero units for any other value.
    static void ToChars(BracketType bracketType, char16_t& left, char16_t& right);

    // First position at or after `startIndex` holding `c` in a builder; -1 when none.
    static int32_t IndexOf(const std::u16string& builder, char16_t c, int32_t startIndex);
    static int32_t IndexOf(const std::string& builder, char c, int32_t startIndex);
    // Last position at or before `startIndex` holding `c`; -1 when none.
    static int32_t LastIndexOf(const std::u16string& builder, char16_t c, int32_t startIndex);
    static int32_t LastIndexOf(const std::string& builder, char c, int32_t startIndex);

    // Removes every bracketed segment of that kind, brackets included, innermost
    // first. An unmatched closing bracket ends the removal at once, even when matched
    // pairs follow it. `text` itself when nothing was removed.
    static std::string RemovePairedBrackets(std::string_view text, BracketType bracketType);
    static std::u16string RemovePairedBrackets(std::u16string_view text, BracketType bracketType);

    // Composite formatting ("{0}", "{1,-8:F2}") with invariant number forms.
    template <class... A>
    static std::string Format(std::string_view text, const A&... args) {
        return lang::Format(text, args...);
    }
    // The same over an argument list built at run time.
    static std::string Format(std::string_view text, const std::vector<lang::FormatArgument>& args) {
        return lang::FormatArray(text, args);
    }

    // The value as a percentage with `decimalDigits` decimals ("P2" for 2, "P{0}" with
    // the count for any other): 0.5 with 2 gives "50.00 %" in the invariant layout.
    static std::string ToPercentageString(float value, int32_t decimalDigits);

    // UTF-8 <-> UTF-16 (ArgumentException naming the text for invalid input).
    static std::u16string ToUtf16(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

}  // namespace EngineExtensions
