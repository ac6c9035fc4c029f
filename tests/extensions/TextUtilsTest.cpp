#include <gtest/gtest.h>

#include <string>

#include "extensions/TextUtils.h"
#include "lang/Exceptions.h"

using namespace EngineExtensions;
using TU = TextUtils;

TEST(TextUtils, WhiteSpaceScans) {
    EXPECT_TRUE(TU::IsWhiteSpace("ab  ", 2, 2));
    EXPECT_TRUE(TU::IsWhiteSpace("ab  ", 2, 0));
    EXPECT_FALSE(TU::IsWhiteSpace("ab  ", 1, 2));
    EXPECT_TRUE(TU::IsWhiteSpace("ab", 2, 0));  // empty range
    EXPECT_THROW(TU::IsWhiteSpace("ab", 1, 5), lang::ArgumentOutOfRangeException);
    // Unicode white space: ideographic space, no-break space, next line.
    EXPECT_EQ(TU::IndexOfNonWhiteSpace("\u3000\u00A0\u0085x"), 3);
    EXPECT_EQ(TU::IndexOfNonWhiteSpace(" \t\r\n"), -1);
    EXPECT_EQ(TU::LastIndexOfNonWhiteSpace(""), -1);
    EXPECT_EQ(TU::LastIndexOfNonWhiteSpace("a  b\u2029 ", 2), 0);
    EXPECT_FALSE(TU::IsWhiteSpace(u'\u200B'));  // zero-width space is not white space
}

TEST(TextUtils, IndexesCountUtf16Units) {
    // "中" is one unit, the emoji two (a surrogate pair), though both are several bytes.
    const std::string text = "中\U0001F600 a ";
    EXPECT_EQ(TU::LastIndexOfNonWhiteSpace(text), 4);
    EXPECT_EQ(TU::IndexOfNonWhiteSpace(text, 3), 4);
    EXPECT_EQ(TU::Replace(text, 4, u'b'), "中\U0001F600 b ");
    EXPECT_EQ(TU::Replace(text, 0, u'文'), "文\U0001F600 a ");
    EXPECT_THROW(TU::Replace(text, 1, u'x'), lang::ArgumentException);  // would split the pair
    EXPECT_THROW(TU::Replace(text, 6, u'x'), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(TU::Remove("a-中-c", u"-中"), "ac");
}

TEST(TextUtils, SuffixAndCharacterRemoval) {
    EXPECT_EQ(TU::RemoveSuffix("file.txt", ".txt"), "file");
    EXPECT_EQ(TU::RemoveSuffix("file.txt", ".tx"), "file.txt");
    EXPECT_EQ(TU::RemoveSuffix("file.txt", ""), "file.txt");
    EXPECT_EQ(TU::Remove("a-b-c", u"-"), "abc");
    EXPECT_EQ(TU::Remove("abc", u""), "abc");
}

TEST(TextUtils, RemovePairedBrackets) {
    EXPECT_EQ(TU::RemovePairedBrackets("x(a(b))y", BracketType::Round), "xy");
    EXPECT_EQ(TU::RemovePairedBrackets("a)b(c)", BracketType::Round), "a)b(c)");  // early closer stops it
    EXPECT_EQ(TU::RemovePairedBrackets("<b>bold</b> text", BracketType::Angle), "bold text");
    EXPECT_EQ(TU::RemovePairedBrackets("中[注]文{x}", BracketType::Square), "中文{x}");
    EXPECT_EQ(TU::RemovePairedBrackets("a(b)", static_cast<BracketType>(3)), "a(b)");
    char16_t l = 1, r = 1;
    TU::ToChars(BracketType::Curly, l, r);
    EXPECT_EQ(l, u'{');
    EXPECT_EQ(r, u'}');
    TU::ToChars(static_cast<BracketType>(16), l, r);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 0);
}

TEST(TextUtils, BuilderSearches) {
    std::u16string b = u"a.b.c";
    EXPECT_EQ(TU::IndexOf(b, u'.', 2), 3);
    EXPECT_EQ(TU::IndexOf(b, u'x', 0), -1);
    EXPECT_EQ(TU::LastIndexOf(b, u'.', 2), 1);
    EXPECT_EQ(TU::LastIndexOf(b, u'.', 0), -1);
    EXPECT_THROW(TU::ToUtf16("\xff"), lang::ArgumentException);
}

TEST(TextUtils, FormattingShortcuts) {
    EXPECT_EQ(TU::Format("{0}-{1}", 1, "a"), "1-a");
    EXPECT_EQ(TU::Format("{0,4}|{1:F2}", 7, 1.5), "   7|1.50");
    EXPECT_EQ(TU::Format("{1}{0}", std::vector<lang::FormatArgument>{std::string("x"), 2}), "2x");
    EXPECT_EQ(TU::ToPercentageString(0.5f, 2), "50.00 %");
    EXPECT_EQ(TU::ToPercentageString(0.125f, 1), "12.5 %");
    EXPECT_EQ(TU::ToPercentageString(0.25f, 0), "25 %");
    EXPECT_EQ(TU::ToPercentageString(0.12345f, 3), "12.345 %");
}
