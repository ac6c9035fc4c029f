#pragma once
// Text rules that count UTF-16 code units over UTF-8 text.
//
// Korvo keeps text as UTF-8 std::string, but the game's rules count lengths, indexes
// and characters in 16-bit code units, as its managed origin does: "中文abc😀" is 7
// units long (the emoji is a surrogate pair). Every function here takes UTF-8, works
// in code units, and gives UTF-8 back.
//
// Invalid UTF-8 never fails: each malformed sequence reads as one U+FFFD. A cut that
// splits a surrogate pair (Substring16 in the middle of an emoji) leaves a lone
// surrogate, which UTF-8 cannot hold; it comes back as U+FFFD.
//
// Comparisons and searches are ordinal (code unit by code unit), never by culture.
// Character classes cover the whole Basic Multilingual Plane from generated Unicode
// tables (see docs/architecture/lang.md); a surrogate code unit is in none of them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

// Conversions. Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// The text with every malformed sequence replaced by U+FFFD (the text itself when valid).
std::string ToValidUtf8(std::string_view utf8);

// Length in UTF-16 code units.
std::int32_t Length16(std::string_view text);
// The code unit at `index`; IndexOutOfRangeException outside 0 .. Length16 - 1.
char16_t CharAt16(std::string_view text, std::int32_t index);

// The units from `start` to the end / `length` units from `start`.
// ArgumentOutOfRangeException ("startIndex" / "length") when the range leaves the text.
std::string Substring16(std::string_view text, std::int32_t start);
std::string Substring16(std::string_view text, std::int32_t start, std::int32_t length);

// First unit index at or after `startIndex` where `value` starts, or -1. An empty value
// is found at `startIndex`. ArgumentOutOfRangeException ("startIndex") outside 0 .. Length16.
std::int32_t IndexOf16(std::string_view text, std::string_view value, std::int32_t startIndex = 0);
std::int32_t IndexOf16(std::string_view text, char16_t unit, std::int32_t startIndex = 0);
// Last unit index where `value` starts, or -1; an empty value is found at Length16.
std::int32_t LastIndexOf16(std::string_view text, std::string_view value);
std::int32_t LastIndexOf16(std::string_view text, char16_t unit);
// The same, searching backwards from `startIndex` (which must lie inside a non-empty text).
std::int32_t LastIndexOf16(std::string_view text, char16_t unit, std::int32_t startIndex);

// `value` inserted before unit `index` (0 .. Length16); ArgumentOutOfRangeException ("startIndex").
std::string Insert16(std::string_view text, std::int32_t index, std::string_view value);
// Without the units from `start` to the end / `count` units from `start`.
// ArgumentOutOfRangeException ("startIndex" / "count") when the range leaves the text.
std::string Remove16(std::string_view text, std::int32_t start);
std::string Remove16(std::string_view text, std::int32_t start, std::int32_t count);

// Character classes of one code unit.
bool IsWhiteSpace(char16_t c);  // Unicode White_Space
bool IsDigit(char16_t c);       // decimal digits of every script (category Nd)
bool IsLetter(char16_t c);      // categories Lu, Ll, Lt, Lm, Lo
bool IsLetterOrDigit(char16_t c);
bool IsUpper(char16_t c);  // Lu
bool IsLower(char16_t c);  // Ll
// Simple case mappings; a unit without one maps to itself. The Turkic dotted capital I
// (U+0130) and dotless small i (U+0131) keep their case, as in the invariant culture.
char16_t ToUpperInvariant(char16_t c);
char16_t ToLowerInvariant(char16_t c);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// White space (Unicode White_Space) removed from both ends / the start / the end.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// The given code units removed from both ends.
std::string Trim(std::string_view text, std::u16string_view trimUnits);
// True for an empty text or one of white space only.
bool IsNullOrWhiteSpace(std::string_view text);

enum class SplitOptions {
    None = 0,
    RemoveEmptyEntries = 1,  // drop empty parts
    TrimEntries = 2,         // trim white space from each part (before dropping empty ones)
};
constexpr SplitOptions operator|(SplitOptions a, SplitOptions b) {
    return static_cast<SplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// The parts between separators, in order; "a,,b" gives "a", "", "b" and an empty text
// one empty part. An empty string separator splits nothing.
std::vector<std::string> Split(std::string_view text, char16_t separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

// Every ordinal occurrence of `oldValue` replaced, left to right without overlap.
// An empty `oldValue` throws ArgumentException ("oldValue").
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue);

// Ordinal prefix and suffix tests; an empty value always matches.
bool StartsWith(std::string_view text, std::string_view value);
bool EndsWith(std::string_view text, std::string_view value);

// The parts with `separator` between them.
template <class Range>
std::string Join(std::string_view separator, const Range& parts) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out += separator;
        first = false;
        out += std::string_view(part);
    }
    return out;
}
inline std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts) {
    return Join<std::initializer_list<std::string_view>>(separator, parts);
}

}  // namespace lang
