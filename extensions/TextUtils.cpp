#include "extensions/TextUtils.h"

#include <utf8cpp/utf8.h>

#include "lang/Exceptions.h"

namespace EngineExtensions {

namespace {

int32_t Length(std::u16string_view text) {
    return static_cast<int32_t>(text.size());
}

template <class Char>
std::basic_string<Char> RemovePaired(std::basic_string_view<Char> text, BracketType bracketType) {
    char16_t l = 0, r = 0;
    TextUtils::ToChars(bracketType, l, r);
    std::basic_string<Char> s(text);
    if (l == 0) return s;
    const auto left = static_cast<Char>(l);
    const auto right = static_cast<Char>(r);
    while (true) {
        const auto close = s.find(right);
        if (close == std::basic_string<Char>::npos) break;
        const auto open = s.rfind(left, close);
        if (open == std::basic_string<Char>::npos) break;
        s.erase(open, close - open + 1);
    }
    return s;
}

template <class String>
int32_t IndexOfIn(const String& builder, typename String::value_type c, int32_t startIndex) {
    if (startIndex < 0) throw lang::ArgumentOutOfRangeException("startIndex");
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < builder.size(); ++i)
        if (builder[i] == c) return static_cast<int32_t>(i);
    return -1;
}

template <class String>
int32_t LastIndexOfIn(const String& builder, typename String::value_type c, int32_t startIndex) {
    if (startIndex >= static_cast<int32_t>(builder.size()))
        throw lang::ArgumentOutOfRangeException("startIndex");
    for (int32_t i = startIndex; i >= 0; --i)
        if (builder[static_cast<std::size_t>(i)] == c) return i;
    return -1;
}

}  // namespace

bool TextUtils::IsWhiteSpace(char16_t c) {
    switch (c) {
        case 0x0009:
        case 0x000A:
        case 0x000B:
        case 0x000C:
        case 0x000D:
        case 0x0020:
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

std::u16string TextUtils::ToUtf16(std::string_view text) {
    std::u16string out;
    try {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        throw lang::ArgumentException("text is not valid UTF-8", "text");
    }
    return out;
}

std::string TextUtils::ToUtf8(std::u16string_view text) {
    std::string out;
    try {
        utf8::utf16to8(text.begin(), text.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        throw lang::ArgumentException("text holds an unpaired surrogate", "text");
    }
    return out;
}

int32_t TextUtils::IndexOfNonWhiteSpace(std::u16string_view text, int32_t startIndex) {
    if (startIndex < 0) throw lang::ArgumentOutOfRangeException("startIndex");
    for (int32_t i = startIndex; i < Length(text); ++i)
        if (!IsWhiteSpace(text[static_cast<std::size_t>(i)])) return i;
    return -1;
}
int32_t TextUtils::IndexOfNonWhiteSpace(std::string_view text, int32_t startIndex) {
    return IndexOfNonWhiteSpace(std::u16string_view(ToUtf16(text)), startIndex);
}

int32_t TextUtils::LastIndexOfNonWhiteSpace(std::u16string_view text, int32_t startIndex) {
    if (startIndex >= Length(text)) throw lang::ArgumentOutOfRangeException("startIndex");
    for (int32_t i = startIndex; i >= 0; --i)
        if (!IsWhiteSpace(text[static_cast<std::size_t>(i)])) return i;
    return -1;
}
int32_t TextUtils::LastIndexOfNonWhiteSpace(std::string_view text, int32_t startIndex) {
    return LastIndexOfNonWhiteSpace(std::u16string_view(ToUtf16(text)), startIndex);
}
int32_t TextUtils::LastIndexOfNonWhiteSpace(std::u16string_view text) {
    return LastIndexOfNonWhiteSpace(text, Length(text) - 1);
}
int32_t TextUtils::LastIndexOfNonWhiteSpace(std::string_view text) {
    return LastIndexOfNonWhiteSpace(std::u16string_view(ToUtf16(text)));
}

bool TextUtils::IsWhiteSpace(std::u16string_view text, int32_t startIndex, int32_t length) {
    if (startIndex < 0 || startIndex > Length(text)) throw lang::ArgumentOutOfRangeException("startIndex");
    const int64_t end = length <= 0 ? Length(text) : static_cast<int64_t>(startIndex) + length;
    if (end > Length(text)) throw lang::ArgumentOutOfRangeException("length");
    for (int64_t i = startIndex; i < end; ++i)
        if (!IsWhiteSpace(text[static_cast<std::size_t>(i)])) return false;
    return true;
}
bool TextUtils::IsWhiteSpace(std::string_view text, int32_t startIndex, int32_t length) {
    return IsWhiteSpace(std::u16string_view(ToUtf16(text)), startIndex, length);
}

std::u16string TextUtils::Replace(std::u16string_view text, int32_t index, char16_t newChar) {
    if (index < 0 || index >= Length(text)) throw lang::ArgumentOutOfRangeException("index");
    std::u16string copy(text);
    copy[static_cast<std::size_t>(index)] = newChar;
    return copy;
}
std::string TextUtils::Replace(std::string_view text, int32_t index, char16_t newChar) {
    return ToUtf8(Replace(std::u16string_view(ToUtf16(text)), index, newChar));
}

std::string TextUtils::RemoveSuffix(std::string_view text, std::string_view suffix) {
    if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        return std::string(text.substr(0, text.size() - suffix.size()));
    return std::string(text);
}
std::u16string TextUtils::RemoveSuffix(std::u16string_view text, std::u16string_view suffix) {
    if (!suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix)
        return std::u16string(text.substr(0, text.size() - suffix.size()));
    return std::u16string(text);
}

std::u16string TextUtils::Remove(std::u16string_view text, std::u16string_view chars) {
    if (chars.empty()) return std::u16string(text);
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (chars.find(c) == std::u16string_view::npos) out.push_back(c);
    return out;
}
std::string TextUtils::Remove(std::string_view text, std::u16string_view chars) {
    if (chars.empty()) return std::string(text);
    return ToUtf8(Remove(std::u16string_view(ToUtf16(text)), chars));
}

void TextUtils::ToChars(BracketType bracketType, char16_t& left, char16_t& right) {
    switch (bracketType) {
        case BracketType::Angle:
            left = u'<';
            right = u'>';
            return;
        case BracketType::Round:
            left = u'(';
            right = u')';
            return;
        case BracketType::Square:
            left = u'[';
            right = u']';
            return;
        case BracketType::Curly:
            left = u'{';
            right = u'}';
            return;
    }
    left = right = 0;
}

int32_t TextUtils::IndexOf(const std::u16string& builder, char16_t c, int32_t startIndex) {
    return IndexOfIn(builder, c, startIndex);
}
int32_t TextUtils::IndexOf(const std::string& builder, char c, int32_t startIndex) {
    return IndexOfIn(builder, c, startIndex);
}
int32_t TextUtils::LastIndexOf(const std::u16string& builder, char16_t c, int32_t startIndex) {
    return LastIndexOfIn(builder, c, startIndex);
}
int32_t TextUtils::LastIndexOf(const std::string& builder, char c, int32_t startIndex) {
    return LastIndexOfIn(builder, c, startIndex);
}

std::string TextUtils::ToPercentageString(float value, int32_t decimalDigits) {
    switch (decimalDigits) {
        case 2:
            return lang::FormatNumber(value, "P2");
        case 1:
            return lang::FormatNumber(value, "P1");
        case 0:
            return lang::FormatNumber(value, "P0");
        default:
            return lang::FormatNumber(value, lang::Format("P{0}", decimalDigits));
    }
}

// The brackets are ASCII, which never occurs inside a multi-byte UTF-8 sequence, so
// the UTF-8 form works on the bytes directly.
std::string TextUtils::RemovePairedBrackets(std::string_view text, BracketType bracketType) {
    return RemovePaired<char>(text, bracketType);
}
std::u16string TextUtils::RemovePairedBrackets(std::u16string_view text, BracketType bracketType) {
    return RemovePaired<char16_t>(text, bracketType);
}

}  // namespace EngineExtensions
