/*
 * Offers string operations on UTF-8 text whose lengths and indexes count UTF-16 code units. Most
 * of them convert the text through Units, work on the units and convert back with ToUtf8, so a
 * call costs time and memory in proportion to the text. Malformed UTF-8 becomes U+FFFD on the way
 * in, and half a surrogate pair becomes U+FFFD on the way out. Replace works on bytes, as do
 * Length16, StartsWith and EndsWith when their input is valid. Letter, digit and case functions
 * answer ASCII directly and search sorted tables for the rest.
 */
#include "lang/Text16.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "lang/Exceptions.h"
#include "lang/UnicodeTables.h"

namespace lang {

namespace {

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Needs ranges that are sorted and do not overlap; both ends are inclusive. upper_bound finds the
// first range starting after c, so only the one before it can hold c. With ranges 10-20 and 30-40,
// 25 stops at the second, steps back to the first and fails on its last value.
bool InRanges(std::span<const unicode::Range> table, char16_t c) {
    auto it = std::upper_bound(table.begin(), table.end(), c,
                               [](char16_t v, const unicode::Range& r) { return v < r.first; });
    if (it == table.begin()) return false;
    --it;
    return c <= it->last;
}

// Needs a table sorted by `from`. A unit without an entry maps to itself.
char16_t Mapped(std::span<const unicode::Mapping> table, char16_t c) {
    auto it = std::lower_bound(table.begin(), table.end(), c,
                               [](const unicode::Mapping& m, char16_t v) { return m.from < v; });
    return (it != table.end() && it->from == c) ? it->to : c;
}

// The gate in front of the utf8::unchecked conversions, which do not test their input themselves.
bool IsValid(std::string_view s) {
    return utf8::find_invalid(s.begin(), s.end()) == s.end();
}

// Code-unit view of a text, made once per operation.
std::u16string Units(std::string_view text) {
    return ToUtf16(text);
}

// `cp` must be a scalar value (no surrogate, at most 0x10FFFF).
void AppendUtf8(std::string& out, char32_t cp) {
    utf8::unchecked::append(cp, std::back_inserter(out));
}

// Being noreturn, it ends the caller's path, so the code after a range check may rely on the index
// being in range.
[[noreturn]] void OutOfRange(const char* param, const char* message) {
    throw ArgumentOutOfRangeException(param, message);
}

// Signed, so that comparing it with a negative int32 index does not turn that index into a huge
// unsigned value.
std::int32_t Size32(const std::u16string& s) {
    return static_cast<std::int32_t>(s.size());
}

// The end scan stops at b, so text of white space only gives an empty string.
std::string TrimUnits(std::string_view text, bool start, bool end) {
    const std::u16string u = Units(text);
    std::size_t b = 0, e = u.size();
    if (start) {
        while (b < e && IsWhiteSpace(u[b]))
            ++b;
    }
    if (end) {
        while (e > b && IsWhiteSpace(u[e - 1]))
            --e;
    }
    return ToUtf8(std::u16string_view(u).substr(b, e - b));
}

std::vector<std::string> SplitUnits(std::string_view text, std::u16string_view separator,
                                    SplitOptions options) {
    const std::u16string u = Units(text);
    const bool removeEmpty =
        (static_cast<int>(options) & static_cast<int>(SplitOptions::RemoveEmptyEntries)) != 0;
    const bool trim = (static_cast<int>(options) & static_cast<int>(SplitOptions::TrimEntries)) != 0;
    std::vector<std::string> parts;
    auto add = [&](std::u16string_view part) {
        if (trim) {
            std::size_t b = 0, e = part.size();
            while (b < e && IsWhiteSpace(part[b]))
                ++b;
            while (e > b && IsWhiteSpace(part[e - 1]))
                --e;
            part = part.substr(b, e - b);
        }
        // Tested after trimming: with both options a part of only white space is dropped, with
        // RemoveEmptyEntries alone it stays.
        if (removeEmpty && part.empty()) return;
        parts.push_back(ToUtf8(part));
    };
    const std::u16string_view all(u);
    // An empty separator would match at `from` without ever advancing, so the whole text becomes
    // the single part, still subject to the options.
    if (separator.empty()) {
        add(all);
        return parts;
    }
    std::size_t from = 0;
    while (true) {
        // Matches are taken from left to right without overlap, and n matches yield n + 1 parts
        // before the options apply: "a,,b" split at "," gives "a", "" and "b". Empty text yields
        // one empty part.
        const std::size_t at = all.find(separator, from);
        if (at == std::u16string_view::npos) {
            add(all.substr(from));
            break;
        }
        add(all.substr(from, at - from));
        from = at + separator.size();
    }
    return parts;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // The byte count is enough room for valid text: sequences of one to three bytes give one unit,
    // those of four bytes give two.
    out.reserve(utf8.size());
    if (IsValid(utf8)) {
        utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(out));
    } else {
        // Repaired first, because the unchecked converter presumes valid input.
        const std::string valid = ToValidUtf8(utf8);
        utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        // The bounds test comes before the look at the next unit; a high surrogate at the very end
        // therefore counts as unpaired.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            const char32_t cp =
                0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            // Skips the low half, which would otherwise be written again as U+FFFD.
            ++i;
        } else if (IsSurrogate(c)) {
            // AppendUtf8 takes no surrogates, so an unpaired one has to be replaced before the
            // call.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// Valid text is copied unchanged. A replacement takes three bytes, so the result can be longer
// than the input and the reservation is only a hint.
std::string ToValidUtf8(std::string_view utf8) {
    if (IsValid(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(out), 0xFFFD);
    return out;
}

// Counts units from the bytes without building the UTF-16 text. Malformed input takes the
// conversion instead, so that the length agrees with the indexes the other functions use.
std::int32_t Length16(std::string_view text) {
    if (!IsValid(text)) return Size32(ToUtf16(text));
    std::int32_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes (10xxxxxx) add nothing, and a lead byte from 0xF0 up stands for a
        // surrogate pair. "a", U+20AC and U+1F600 together give 1 + 1 + 2 = 4.
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Converts the whole text on each call, so a loop over all indexes takes quadratic time; convert
// once with ToUtf16 for that. The unit returned may be half of a surrogate pair.
char16_t CharAt16(std::string_view text, std::int32_t index) {
    const std::u16string u = Units(text);
    if (index < 0 || index >= Size32(u)) throw IndexOutOfRangeException();
    return u[static_cast<std::size_t>(index)];
}

// A start equal to the length gives an empty string. A start between the halves of a pair leaves a
// lone low surrogate, which comes back as U+FFFD.
std::string Substring16(std::string_view text, std::int32_t start) {
    const std::u16string u = Units(text);
    if (start < 0) OutOfRange("startIndex", "StartIndex cannot be less than zero.");
    if (start > Size32(u)) OutOfRange("startIndex", "startIndex cannot be larger than length of string.");
    return ToUtf8(std::u16string_view(u).substr(static_cast<std::size_t>(start)));
}

std::string Substring16(std::string_view text, std::int32_t start, std::int32_t length) {
    const std::u16string u = Units(text);
    if (start < 0) OutOfRange("startIndex", "StartIndex cannot be less than zero.");
    if (start > Size32(u)) OutOfRange("startIndex", "startIndex cannot be larger than length of string.");
    if (length < 0) OutOfRange("length", "Length cannot be less than zero.");
    // Subtracts because start + length could overflow int32; with length known to be non-negative,
    // the difference cannot. For 5 units, start 3 and length 3, 3 > 2 throws.
    if (start > Size32(u) - length)
        OutOfRange("length", "Index and length must refer to a location within the string.");
    return ToUtf8(
        std::u16string_view(u).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

// An empty value is found at startIndex itself, even when that equals the length.
std::int32_t IndexOf16(std::string_view text, std::string_view value, std::int32_t startIndex) {
    const std::u16string u = Units(text);
    if (startIndex < 0 || startIndex > Size32(u)) {
        OutOfRange("startIndex",
                   "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const std::u16string v = Units(value);
    const std::size_t at = u.find(v, static_cast<std::size_t>(startIndex));
    return at == std::u16string::npos ? -1 : static_cast<std::int32_t>(at);
}

std::int32_t IndexOf16(std::string_view text, char16_t unit, std::int32_t startIndex) {
    const std::u16string u = Units(text);
    // A startIndex equal to the length is allowed and finds nothing.
    if (startIndex < 0 || startIndex > Size32(u)) {
        OutOfRange("startIndex",
                   "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const std::size_t at = u.find(unit, static_cast<std::size_t>(startIndex));
    return at == std::u16string::npos ? -1 : static_cast<std::int32_t>(at);
}

std::int32_t LastIndexOf16(std::string_view text, std::string_view value) {
    const std::u16string u = Units(text);
    const std::u16string v = Units(value);
    // An empty value counts as found at the end, so the result is the length and not the index of
    // a unit.
    if (v.empty()) return Size32(u);
    const std::size_t at = u.rfind(v);
    return at == std::u16string::npos ? -1 : static_cast<std::int32_t>(at);
}

std::int32_t LastIndexOf16(std::string_view text, char16_t unit) {
    const std::u16string u = Units(text);
    const std::size_t at = u.rfind(unit);
    return at == std::u16string::npos ? -1 : static_cast<std::int32_t>(at);
}

// startIndex is the last position examined; the search runs from there towards the front. In
// "abcabc", 'c' from 4 is found at 2.
std::int32_t LastIndexOf16(std::string_view text, char16_t unit, std::int32_t startIndex) {
    const std::u16string u = Units(text);
    // Comes before the range check, so empty text gives -1 for any startIndex and does not throw.
    if (u.empty()) return -1;
    if (startIndex < 0 || startIndex >= Size32(u)) {
        OutOfRange("startIndex",
                   "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    const std::size_t at = u.rfind(unit, static_cast<std::size_t>(startIndex));
    return at == std::u16string::npos ? -1 : static_cast<std::int32_t>(at);
}

// An index equal to the length appends. Inserting between the halves of a pair turns both into
// U+FFFD, unless the inserted units complete them.
std::string Insert16(std::string_view text, std::int32_t index, std::string_view value) {
    std::u16string u = Units(text);
    if (index < 0 || index > Size32(u)) {
        OutOfRange("startIndex", "Index must be within the bounds of the string.");
    }
    u.insert(static_cast<std::size_t>(index), Units(value));
    return ToUtf8(u);
}

std::string Remove16(std::string_view text, std::int32_t start) {
    const std::u16string u = Units(text);
    if (start < 0) OutOfRange("startIndex", "StartIndex cannot be less than zero.");
    // A start equal to the length throws here, while Substring16 and the overload with a count of
    // 0 accept it.
    if (start >= Size32(u)) OutOfRange("startIndex", "startIndex must be less than length of string.");
    return ToUtf8(std::u16string_view(u).substr(0, static_cast<std::size_t>(start)));
}

std::string Remove16(std::string_view text, std::int32_t start, std::int32_t count) {
    std::u16string u = Units(text);
    if (start < 0) OutOfRange("startIndex", "StartIndex cannot be less than zero.");
    if (count < 0) OutOfRange("count", "Count cannot be less than zero.");
    // The same overflow-free form as in Substring16; count has to be checked for a negative value
    // first.
    if (start > Size32(u) - count)
        OutOfRange("count", "Index and count must refer to a location within the string.");
    u.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return ToUtf8(u);
}

// U+200B and U+FEFF are not in the list, so the trimming functions keep them.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsDigit(char16_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return InRanges(unicode::DecimalDigits(), c);
}

// Sees one code unit, so a character above U+FFFF can only be tested half by half. The same holds
// for the other character tests and the case mappings.
bool IsLetter(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return InRanges(unicode::Letters(), c);
}

bool IsLetterOrDigit(char16_t c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsUpper(char16_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return InRanges(unicode::Uppercase(), c);
}

bool IsLower(char16_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z';
    return InRanges(unicode::Lowercase(), c);
}

// Maps one unit to one unit, so changing the case of a text keeps its UTF-16 length and its
// indexes, though its UTF-8 size may change.
char16_t ToUpperInvariant(char16_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? static_cast<char16_t>(c - 'a' + 'A') : c;
    return Mapped(unicode::ToUpperMap(), c);
}

char16_t ToLowerInvariant(char16_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c - 'A' + 'a') : c;
    return Mapped(unicode::ToLowerMap(), c);
}

std::string ToUpperInvariant(std::string_view text) {
    std::u16string u = Units(text);
    for (auto& c : u)
        c = ToUpperInvariant(c);
    return ToUtf8(u);
}

std::string ToLowerInvariant(std::string_view text) {
    std::u16string u = Units(text);
    for (auto& c : u)
        c = ToLowerInvariant(c);
    return ToUtf8(u);
}

std::string Trim(std::string_view text) {
    return TrimUnits(text, true, true);
}
std::string TrimStart(std::string_view text) {
    return TrimUnits(text, true, false);
}
std::string TrimEnd(std::string_view text) {
    return TrimUnits(text, false, true);
}

// An empty trimUnits removes nothing; it does not fall back to white space.
std::string Trim(std::string_view text, std::u16string_view trimUnits) {
    const std::u16string u = Units(text);
    auto trimmed = [&](char16_t c) { return trimUnits.find(c) != std::u16string_view::npos; };
    std::size_t b = 0, e = u.size();
    while (b < e && trimmed(u[b]))
        ++b;
    while (e > b && trimmed(u[e - 1]))
        --e;
    return ToUtf8(std::u16string_view(u).substr(b, e - b));
}

// True for empty text as well, since all_of holds on an empty range.
bool IsNullOrWhiteSpace(std::string_view text) {
    const std::u16string u = Units(text);
    return std::all_of(u.begin(), u.end(), [](char16_t c) { return IsWhiteSpace(c); });
}

std::vector<std::string> Split(std::string_view text, char16_t separator, SplitOptions options) {
    const char16_t sep[1] = {separator};
    return SplitUnits(text, std::u16string_view(sep, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    // The temporary from Units lives until the call ends, and the parts are strings of their own,
    // so no view outlives it.
    return SplitUnits(text, Units(separator), options);
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue) {
    // An empty oldValue would match at every position without moving `pos`, and the loop would not
    // end.
    if (oldValue.empty()) throw ArgumentException("String cannot be of zero length.", "oldValue");
    // On valid UTF-8 a byte search finds exactly the code-unit matches.
    const std::string s = ToValidUtf8(text);
    const std::string from = ToValidUtf8(oldValue);
    const std::string to = ToValidUtf8(newValue);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = s.find(from, pos);
        if (at == std::string::npos) break;
        out.append(s, pos, at - pos);
        out += to;
        // Goes on after the match in the source, so inserted text is not searched again: replacing
        // "aa" by "a" in "aaa" gives "aa".
        pos = at + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

bool StartsWith(std::string_view text, std::string_view value) {
    // substr shortens the prefix when the text is the shorter one, so the comparison is then
    // simply false. Malformed input is compared in units instead, where a broken sequence equals a
    // literal U+FFFD.
    if (IsValid(text) && IsValid(value)) return text.substr(0, value.size()) == value;
    const std::u16string u = Units(text), v = Units(value);
    return u.compare(0, v.size(), v) == 0 && u.size() >= v.size();
}

bool EndsWith(std::string_view text, std::string_view value) {
    if (IsValid(text) && IsValid(value)) {
        // The size test has to come first, because the unsigned subtraction would wrap for a value
        // longer than the text.
        return text.size() >= value.size() && text.substr(text.size() - value.size()) == value;
    }
    const std::u16string u = Units(text), v = Units(value);
    return u.size() >= v.size() && u.compare(u.size() - v.size(), v.size(), v) == 0;
}

}  // namespace lang
