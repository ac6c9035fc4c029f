/*
 * Checks small helpers with fixed inputs and expected results: values to text and back, comparison
 * of strings and colours, mip level counts, growing and packing of two-dimensional arrays, and the
 * question whether a type is plain data. Some bad inputs give an empty or neutral result and
 * others a typed exception, and the tests fix which is which. Most cases stand alone; the enum
 * drop-down depends on a global registry and a cache, which its test clears at both ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/foundation/utils/BlittableHelper.h"
#include "framework/foundation/utils/EnumRegistry.h"
#include "framework/foundation/utils/KorvoArrayUtility.h"
#include "framework/foundation/utils/KorvoUtility.h"
#include "framework/foundation/utils/StringUtility.h"
#include "lang/Dictionary.h"

using namespace KorvoCommon;

namespace {

// The values 1 and 4 differ from the positions 0 and 1, so a label built from the position would
// be noticed.
enum class Fruit { Apple = 1, Pear = 4 };

}  // namespace

TEST(StringUtilityTest, TextForms) {
    lang::Dictionary<std::string, std::shared_ptr<int>> d;
    d.Add("k", nullptr);
    d.Add("n", std::make_shared<int>(3));
    // A null value inside the dictionary becomes the text (null), while a null dictionary gives no
    // text at all.
    EXPECT_EQ(StringUtility::DictionaryToString(d), "k='(null)', n='3'");
    const lang::Dictionary<std::string, int>* noDictionary = nullptr;
    EXPECT_EQ(StringUtility::DictionaryToString(noDictionary), std::nullopt);

    // A missing element keeps its place and leaves nothing between its two separators.
    EXPECT_EQ(StringUtility::Join(", ", {1, std::nullopt, 3}), "1, , 3");
    EXPECT_EQ(StringUtility::Join(", ", {}), "");
    EXPECT_EQ(StringExtensions::ToStringEx(std::string("t")), "t");
    EXPECT_EQ(StringExtensions::ToStringEx(std::shared_ptr<int>()), std::nullopt);
    EXPECT_EQ(StringExtensions::ToStringEx(2.5f), "2.5");
}

TEST(StringUtilityTest, ParseAndCompare) {
    // Empty parts are skipped: "1;;2" splits into "1", "" and "2", and the middle one is not
    // parsed as a number.
    EXPECT_EQ(StringUtility::ParseArray<int>(";", "1;;2"), (std::vector<int>{1, 2}));
    EXPECT_EQ(StringUtility::ParseArray<std::string>("--", "a--b----c"),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(StringUtility::ParseArray<bool>(",", "true,False"), (std::vector<bool>{true, false}));
    // An empty separator gives an empty result instead of an attempt to parse the whole text.
    EXPECT_TRUE(StringUtility::ParseArray<int>("", "1;2").empty());
    EXPECT_THROW(StringUtility::ParseArray<int>(";", "1;x"), lang::FormatException);
    // 70000 is a well-formed number but above 32767, the largest 16-bit value, so the error
    // differs from the one for "x".
    EXPECT_THROW(StringUtility::ParseArray<std::int16_t>(";", "70000"), lang::OverflowException);

    // 1 means that the first text contains the second, -1 the reverse, and 0 neither; a missing
    // text also gives 0.
    EXPECT_EQ(StringUtility::CompareContain("abc", "b", StringComparison::Ordinal), 1);
    EXPECT_EQ(StringUtility::CompareContain("b", "abc", StringComparison::Ordinal), -1);
    EXPECT_EQ(StringUtility::CompareContain("ab", "cd", StringComparison::Ordinal), 0);
    EXPECT_EQ(StringUtility::CompareContain("ABC", "b", StringComparison::OrdinalIgnoreCase), 1);
    EXPECT_EQ(StringUtility::CompareContain(std::nullopt, "b", StringComparison::Ordinal), 0);

    EXPECT_TRUE(StringUtility::ContainsNonAsciiChar("ab中"));
    EXPECT_FALSE(StringUtility::ContainsNonAsciiChar("abc~"));
    // The result is the index of the last equal unit, not a length. The two shared characters have
    // indexes 0 and 1; counted in UTF-8 bytes it would be 5.
    EXPECT_EQ(StringUtility::LastIndexOfSamePart("中文a", "中文b"), 1);  // UTF-16 units
    EXPECT_EQ(StringUtility::LastIndexOfSamePart("x", "y"), -1);
    EXPECT_EQ(StringUtility::LastIndexOfSamePart("", "y"), -1);
}

TEST(KorvoUtilityTest, ComparisonsAndMipMaps) {
    // The channels differ by 0.02, 0.01 and 0, all within 0.05. Alpha differs by 1 and is not
    // compared.
    EXPECT_TRUE(KorvoUtility::CompareColor({0.5f, 0.5f, 0.5f, 0}, {0.52f, 0.49f, 0.5f, 1}, 0.05f));
    EXPECT_FALSE(KorvoUtility::CompareColor({0.5f, 0.5f, 0.5f, 1}, {0.6f, 0.5f, 0.5f, 1}, 0.05f));
    // The difference equals the tolerance exactly, and that already counts as different.
    EXPECT_FALSE(KorvoUtility::CompareFloat(1, 1.5f, 0.5f));
    // The count is the whole part of log2(width) plus 1, capped at 13: 1024 gives 10 + 1 = 11 and
    // 3 gives 1 + 1 = 2, while 100000 would give 17 and is cut to 13. Zero and NaN give 0.
    struct Case {
        float width;
        std::int32_t levels;
    };
    for (const Case& c : {Case{1, 1}, Case{1024, 11}, Case{4096, 13}, Case{100000, 13}, Case{3, 2},
                          Case{0, 0}, Case{1.5f, 1}, Case{NAN, 0}}) {
        EXPECT_EQ(KorvoUtility::CalculateTextureMipMapCount(c.width), c.levels) << c.width;
    }
    lang::Dictionary<std::string, int> d;
    KorvoUtility::SafeSet(d, "a", 1);
    KorvoUtility::SafeSet(d, "a", 2);
    EXPECT_EQ(d["a"], 2);
}

TEST(KorvoUtilityTest, EnumDropDownFromRegisteredValues) {
    EnumRegistry::Clear();
    // The list is cached per enum, so the cache has to be reset together with the registry, or it
    // could show values from an earlier registration.
    KorvoUtility::ResetEnumDropDownCache();
    // The failed attempt must not be cached: the same call has to succeed once the enum is
    // registered.
    EXPECT_THROW(KorvoUtility::GetDefaultEnumDropDown<Fruit>(), lang::ArgumentException);
    EnumRegistry::Register<Fruit>("Game.Fruit",
                                  {{Fruit::Apple, "Apple", {DisplayLabel{"苹果"}}}, {Fruit::Pear, "Pear"}});
    const auto& list = KorvoUtility::GetDefaultEnumDropDown<Fruit>();
    ASSERT_EQ(list.size(), 2u);
    // The number is the enum value, followed by the display label if there is one, otherwise by
    // the registered name.
    EXPECT_EQ(list[0].first, "[1]苹果");
    EXPECT_EQ(list[1].first, "[4]Pear");
    EXPECT_EQ(list[1].second, Fruit::Pear);
    try {
        // A try block instead of EXPECT_THROW, because the message with the type name is checked
        // too.
        KorvoUtility::GetDefaultEnumDropDown<int>();
        FAIL();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "GetEnumDropdownValues：传入了不支持的类型：int");
    }
    EnumRegistry::Clear();
    KorvoUtility::ResetEnumDropDownCache();
}

TEST(KorvoArrayUtilityTest, BoundsGrowthAndPacking) {
    using Array = KorvoArrayUtility::Array<int>;
    std::optional<Array> none;
    EXPECT_FALSE(KorvoArrayUtility::TestInBound(none, {0, 0}));
    std::optional<Array> a = Array(2, 2);
    (*a)(1, 1) = 7;
    EXPECT_FALSE(KorvoArrayUtility::TestInBound(a, {-1, 0}));
    EXPECT_TRUE(KorvoArrayUtility::TestInBound(a, {1, 1}));
    // Position (1, 0) already lies inside the 2 x 2 array, so nothing is resized and the result is
    // false.
    EXPECT_FALSE(KorvoArrayUtility::AutoResizeArray(a, {1, 0}, 9));
    // Row 3 needs a length of 4 in the first dimension; the second stays at 2. Old cells keep
    // their values, including the 0 at (0, 0), and only new cells get 9.
    EXPECT_TRUE(KorvoArrayUtility::AutoResizeArray(a, {3, 0}, 9));
    EXPECT_EQ(a->GetLength(0), 4);
    EXPECT_EQ(a->GetLength(1), 2);
    EXPECT_EQ((*a)(1, 1), 7);
    EXPECT_EQ((*a)(0, 0), 0);
    EXPECT_EQ((*a)(3, 1), 9);
    // With no array yet, one is created just large enough: position (1, 2) needs 2 x 3.
    EXPECT_TRUE(KorvoArrayUtility::AutoResizeArray(none, {1, 2}, 5));
    EXPECT_EQ(none->GetLength(1), 3);
    EXPECT_EQ((*none)(1, 2), 5);
    // A length past the last position would overflow: refused, the array untouched.
    constexpr int kLast = std::numeric_limits<int>::max();
    // Each axis is tried alone, first without an array and then with an existing one, since the
    // needed length is the position plus 1 in both cases.
    for (const engine::Vector2Int pos : {engine::Vector2Int(kLast, 0), engine::Vector2Int(0, kLast)}) {
        std::optional<Array> empty;
        EXPECT_THROW(KorvoArrayUtility::AutoResizeArray(empty, pos, 1), lang::ArgumentOutOfRangeException);
        EXPECT_FALSE(empty.has_value());
        try {
            KorvoArrayUtility::AutoResizeArray(a, pos, 1);
            ADD_FAILURE() << "no error for " << pos.x << ", " << pos.y;
        } catch (const lang::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "accessPos");
        }
        EXPECT_EQ(a->GetLength(0), 4);
        EXPECT_EQ(a->GetLength(1), 2);
    }

    const std::vector<int> source{1, 2, 3, 4, 5};
    std::optional<Array> packed;
    int in = 0;
    std::vector<engine::Vector3Int> outs;
    // Five values at width 2 need 3 rows, which makes 6 cells. The first callback is called for
    // cells that have a source value, the second for the rest. t.z is the flat index, y * 2 + x.
    KorvoArrayUtility::PackArray1DToArray2D<int>(
        source, packed, 2,
        [&](Array& arr, engine::Vector3Int t) {
            arr(t.x, t.y) = source[static_cast<std::size_t>(t.z)], ++in;
        },
        [&](Array&, engine::Vector3Int t) { outs.push_back(t); });
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->GetLength(0), 2);
    EXPECT_EQ(packed->GetLength(1), 3);
    EXPECT_EQ(in, 5);
    // Cell (1, 2) has flat index 2 * 2 + 1 = 5, one past the last source value, so it is the one
    // left over.
    EXPECT_EQ(outs, (std::vector<engine::Vector3Int>{{1, 2, 5}}));
    EXPECT_EQ((*packed)(0, 2), 5);
    EXPECT_THROW(KorvoArrayUtility::PackArray1DToArray2D<int>(source, packed, 0, nullptr, nullptr),
                 lang::ArgumentOutOfRangeException);
}

TEST(BlittableHelperTest, PlainDataOnly) {
    struct Plain {
        int a;
        float b;
    };
    EXPECT_TRUE(BlittableHelper<Plain>::IsBlittable);
    EXPECT_TRUE(BlittableHelper<int>::IsBlittable);
    // A raw pointer could be copied byte by byte, yet it is not counted as plain data here.
    EXPECT_FALSE(BlittableHelper<int*>::IsBlittable);
    EXPECT_FALSE(BlittableHelper<std::string>::IsBlittable);
}
