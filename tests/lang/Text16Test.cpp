/*
 * Checks string functions that take UTF-8 text but count positions and lengths in UTF-16 units, so
 * that an emoji fills two positions. The first tests use the shared kMixed, whose valid unit
 * indexes are 0 to 6, for lookup, slicing and range errors. The others cover character classes,
 * case mapping, trimming, splitting and replacing, and the last feeds in broken UTF-8 to see that
 * counting, conversion and slicing agree on it.
 */
#include "lang/Text16.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lang/Exceptions.h"

namespace {

// "中文abc😀": two CJK units, three ASCII units, and the emoji as a surrogate pair.
const std::string kMixed = "中文abc😀";

TEST(Text16Test, CountsUtf16Units) {
    EXPECT_EQ(lang::Length16(kMixed), 7);
    EXPECT_EQ(lang::Length16(""), 0);
    EXPECT_EQ(lang::CharAt16(kMixed, 0), u'中');
    EXPECT_EQ(lang::CharAt16(kMixed, 4), u'c');
    // The emoji is U+1F600. Less 0x10000 that is 0xF600, whose upper ten bits, 0x3D, are added to
    // 0xD800 and whose lower ten, 0x200, to 0xDC00.
    EXPECT_EQ(lang::CharAt16(kMixed, 5), char16_t(0xD83D));
    EXPECT_EQ(lang::CharAt16(kMixed, 6), char16_t(0xDE00));
    // Index 7 equals the length and names no unit, so it throws here, whereas Substring16 takes 7
    // as a start and returns empty text.
    EXPECT_THROW(lang::CharAt16(kMixed, 7), lang::IndexOutOfRangeException);
    EXPECT_THROW(lang::CharAt16(kMixed, -1), lang::IndexOutOfRangeException);
    EXPECT_EQ(lang::ToUtf8(lang::ToUtf16(kMixed)), kMixed);
    EXPECT_EQ(lang::ToUtf16(kMixed), u"中文abc😀");
    EXPECT_EQ(lang::ToUtf8(u"\x41\xE9\x800"), "A\xC3\xA9\xE0\xA0\x80");  // one, two and three bytes
}

TEST(Text16Test, SubstringIndexInsertRemove) {
    EXPECT_EQ(lang::Substring16(kMixed, 1, 3), "文ab");
    EXPECT_EQ(lang::Substring16(kMixed, 5), "😀");
    EXPECT_EQ(lang::Substring16(kMixed, 7), "");
    EXPECT_EQ(lang::Substring16(kMixed, 5, 1), "\xEF\xBF\xBD");  // half a pair cannot stay in UTF-8
    EXPECT_EQ(lang::IndexOf16(kMixed, "abc"), 2);
    EXPECT_EQ(lang::IndexOf16(kMixed, "😀"), 5);
    // The start index is included in the search: b sits at unit 3 and is found from 3 but not from
    // 4.
    EXPECT_EQ(lang::IndexOf16(kMixed, u'b', 3), 3);
    EXPECT_EQ(lang::IndexOf16(kMixed, u'b', 4), -1);
    EXPECT_EQ(lang::IndexOf16(kMixed, "", 3), 3);
    EXPECT_EQ(lang::LastIndexOf16("abcabc", "bc"), 4);
    EXPECT_EQ(lang::LastIndexOf16("abcabc", u'a'), 3);
    // The search runs backwards from index 2, so the a at 3 is out of reach and the one at 0 is
    // found.
    EXPECT_EQ(lang::LastIndexOf16("abcabc", u'a', 2), 0);
    EXPECT_EQ(lang::LastIndexOf16("", u'a', 0), -1);
    // Empty text matches at the very end, one past the last unit.
    EXPECT_EQ(lang::LastIndexOf16("abc", ""), 3);
    EXPECT_EQ(lang::Insert16(kMixed, 2, "-"), "中文-abc😀");
    EXPECT_EQ(lang::Insert16(kMixed, 7, "!"), "中文abc😀!");
    EXPECT_EQ(lang::Remove16(kMixed, 2, 3), "中文😀");
    EXPECT_EQ(lang::Remove16(kMixed, 5), "中文abc");

    struct Bad {
        // The lambdas need no capture because kMixed has static storage.
        std::function<void()> call;
        const char* param;
    };
    // The parameter name tells which argument is to blame: Substring16 from 5 for 3 units would
    // end at 8, past 7, and since 5 itself is valid the error names length. The end position is
    // valid for Insert16 but not for Remove16.
    const Bad bad[] = {
        {[] { lang::Substring16(kMixed, 8); }, "startIndex"},
        {[] { lang::Substring16(kMixed, -1, 1); }, "startIndex"},
        {[] { lang::Substring16(kMixed, 5, 3); }, "length"},
        {[] { lang::Substring16(kMixed, 0, -1); }, "length"},
        {[] { lang::IndexOf16(kMixed, "a", 8); }, "startIndex"},
        {[] { lang::LastIndexOf16("abc", u'a', 3); }, "startIndex"},
        {[] { lang::Insert16(kMixed, 8, "x"); }, "startIndex"},
        {[] { lang::Remove16(kMixed, 7); }, "startIndex"},
        {[] { lang::Remove16(kMixed, 6, 2); }, "count"},
    };
    for (const auto& b : bad) {
        try {
            b.call();
            ADD_FAILURE() << b.param;
        } catch (const lang::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), b.param);
        }
    }
}

TEST(Text16Test, CharacterClasses) {
    for (char16_t c : {u' ', u'\t', u'\n', u'\r', u'\x0B', u'\x0C', u'\x85', u'\xA0', u'\x1680', u'\x2000',
                       u'\x200A', u'\x2028', u'\x2029', u'\x202F', u'\x205F', u'\x3000'}) {
        EXPECT_TRUE(lang::IsWhiteSpace(c)) << int(c);
    }
    // U+200B, U+FEFF and U+180E have no visible shape but do not count as white space.
    for (char16_t c : {u'a', u'\x200B', u'\xFEFF', u'\x180E', char16_t(0)})
        EXPECT_FALSE(lang::IsWhiteSpace(c)) << int(c);

    EXPECT_TRUE(lang::IsDigit(u'7'));
    EXPECT_TRUE(lang::IsDigit(u'\x0663'));   // Arabic-Indic three
    EXPECT_TRUE(lang::IsDigit(u'\xFF15'));   // fullwidth five
    EXPECT_FALSE(lang::IsDigit(u'\x00B2'));  // superscript two is not a decimal digit
    EXPECT_FALSE(lang::IsDigit(u'四'));

    for (char16_t c : {u'a', u'Z', u'é', u'ß', u'Ж', u'中', u'文', u'あ', u'カ', u'한', u'\x02B0'}) {
        EXPECT_TRUE(lang::IsLetter(c)) << int(c);
    }
    // Half of a surrogate pair does not identify a character by itself, so it is no letter.
    for (char16_t c : {u'1', u'_', u' ', u'，', u'。', char16_t(0xD83D)})
        EXPECT_FALSE(lang::IsLetter(c)) << int(c);
    EXPECT_TRUE(lang::IsLetterOrDigit(u'中'));
    EXPECT_TRUE(lang::IsLetterOrDigit(u'5'));
    EXPECT_FALSE(lang::IsLetterOrDigit(u'-'));

    EXPECT_TRUE(lang::IsUpper(u'Ä'));
    EXPECT_TRUE(lang::IsLower(u'ä'));
    // A letter may have no case, so a false IsUpper does not mean that IsLower is true.
    EXPECT_FALSE(lang::IsUpper(u'中'));
    EXPECT_FALSE(lang::IsLower(u'中'));
}

TEST(Text16Test, InvariantCase) {
    struct Case {
        char16_t from, upper, lower;
    };
    // One unit maps to exactly one unit, so ß stays as it is: its full upper case, SS, would need
    // two. The result may lie in another block, as with µ, which becomes the Greek capital U+039C.
    const Case cases[] = {
        {u'a', u'A', u'a'},
        {u'Z', u'Z', u'z'},
        {u'é', u'É', u'é'},
        {u'ÿ', u'Ÿ', u'ÿ'},
        {u'ß', u'ß', u'ß'},
        {u'µ', u'\x039C', u'µ'},
        {u'Ж', u'Ж', u'ж'},
        {u'中', u'中', u'中'},
        {u'\x0131', u'\x0131', u'\x0131'},  // dotless i keeps its case in the invariant culture
        {u'\x0130', u'\x0130', u'\x0130'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lang::ToUpperInvariant(c.from), c.upper) << int(c.from);
        EXPECT_EQ(lang::ToLowerInvariant(c.from), c.lower) << int(c.from);
    }
    // Characters without case and the surrogate pair pass through unchanged.
    EXPECT_EQ(lang::ToUpperInvariant("abc中é😀"), "ABC中É😀");
    EXPECT_EQ(lang::ToLowerInvariant("ÀBC"), "àbc");
}

TEST(Text16Test, TrimSplitReplaceAffixes) {
    EXPECT_EQ(lang::Trim("\xE3\x80\x80 中文 \xC2\xA0\t"), "中文");  // ideographic and no-break spaces
    EXPECT_EQ(lang::TrimStart("  a  "), "a  ");
    EXPECT_EQ(lang::TrimEnd("  a  "), "  a");
    EXPECT_EQ(lang::Trim("xxaxx", u"x"), "a");
    EXPECT_TRUE(lang::IsNullOrWhiteSpace(" \xE3\x80\x80"));
    EXPECT_TRUE(lang::IsNullOrWhiteSpace(""));
    EXPECT_FALSE(lang::IsNullOrWhiteSpace(" a"));

    using V = std::vector<std::string>;
    EXPECT_EQ(lang::Split("a,,b", u','), (V{"a", "", "b"}));
    // Empty text gives one empty entry, not an empty list.
    EXPECT_EQ(lang::Split("", u','), (V{""}));
    EXPECT_EQ(lang::Split(",a,", u','), (V{"", "a", ""}));
    EXPECT_EQ(lang::Split("a,,b", u',', lang::SplitOptions::RemoveEmptyEntries), (V{"a", "b"}));
    // Trimming comes before empty entries are dropped: the middle entry is a single space, becomes
    // empty and then goes.
    EXPECT_EQ(lang::Split(" a , ,b", u',',
                          lang::SplitOptions::RemoveEmptyEntries | lang::SplitOptions::TrimEntries),
              (V{"a", "b"}));
    EXPECT_EQ(lang::Split("一，二，三", u'，'), (V{"一", "二", "三"}));
    EXPECT_EQ(lang::Split("a::b::", "::"), (V{"a", "b", ""}));
    // An empty separator splits nothing, while Replace below refuses an empty search text with an
    // exception.
    EXPECT_EQ(lang::Split("a::b", ""), (V{"a::b"}));

    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(lang::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(lang::Replace("中文中", "中", "x"), "x文x");
    EXPECT_EQ(lang::Replace("abc", "z", "y"), "abc");
    EXPECT_THROW(lang::Replace("abc", "", "y"), lang::ArgumentException);

    EXPECT_TRUE(lang::StartsWith(kMixed, "中文"));
    EXPECT_TRUE(lang::EndsWith(kMixed, "c😀"));
    EXPECT_TRUE(lang::StartsWith(kMixed, ""));
    // The suffix is longer than the text, which must give false without comparing before its
    // start.
    EXPECT_FALSE(lang::EndsWith("a", "ba"));
    EXPECT_EQ(lang::Join(", ", std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(lang::Join("-", {"x"}), "x");
    EXPECT_EQ(lang::Join("-", std::vector<std::string>{}), "");
}

TEST(Text16Test, InvalidUtf8BecomesReplacementCharacters) {
    // The literals are joined from pieces because b and c are hex digits and would otherwise be
    // read as part of the escapes before them.
    const std::string bad =
        std::string("a\xFF") + "b\xE4\xB8" + "c\xED\xA0\x80";  // stray byte, cut sequence, surrogate
    const std::u16string units = lang::ToUtf16(bad);
    EXPECT_EQ(units.substr(0, 4),
              u"a\xFFFD"
              u"b\xFFFD");
    EXPECT_EQ(units[4], u'c');
    // Length16 and ToUtf16 have to agree on broken input too, or indexes based on one would not
    // fit the other.
    EXPECT_EQ(lang::Length16(bad), static_cast<int>(units.size()));
    EXPECT_EQ(lang::ToUtf8(units), lang::ToValidUtf8(bad));
    // The stray byte becomes one unit at index 1, which puts b at index 2.
    EXPECT_EQ(lang::Substring16(bad, 2, 1), "b");
    EXPECT_EQ(lang::ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");  // lone surrogate
    EXPECT_EQ(lang::Trim(bad).substr(0, 1), "a");
    EXPECT_EQ(lang::Split(bad, u'b').size(), 2u);
}

}  // namespace
