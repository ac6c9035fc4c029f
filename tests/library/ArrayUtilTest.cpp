/*
 * Exercises the ArrayUtil templates by building small literal lists, calling one operation and
 * comparing the whole result, so a changed element order fails as surely as a wrong value. The
 * searches are checked against hand-worked positions and against each other. The random picks and
 * shuffles draw on the static generator in RandomSource, so those cases seed it first and judge
 * counts within a tolerance. Edits work in place, and several cases chain calls on one list, which
 * makes the order of their statements matter.
 */
#include "library/ArrayUtil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "library/Array2D.h"
#include "library/RandomSource.h"

using Korvo::ArrayUtil;
using Korvo::detail::RandomSource;

namespace {

using Ints = std::vector<int32_t>;
using Strings = std::vector<std::string>;

// A comparer: elements below `limit` lie before the searched position.
struct AtLeast {
    int32_t limit;
    // The sign is seen from the searched position: 1 means the element lies before it, so the
    // search must go on to the right. With limit 5, element 3 gives 1, element 5 gives 0 and
    // element 7 gives -1.
    int CompareTo(int32_t element) const { return limit > element ? 1 : (limit < element ? -1 : 0); }
};

}  // namespace

TEST(ArrayUtilGuards, AnswerWithoutFailing) {
    const Ints v{10, 20, 30};
    const int32_t raw[2] = {1, 2};
    EXPECT_TRUE(ArrayUtil::HasIndex(v, 0));
    EXPECT_TRUE(ArrayUtil::HasIndex(v, 2));
    EXPECT_FALSE(ArrayUtil::HasIndex(v, 3));
    EXPECT_FALSE(ArrayUtil::HasIndex(v, -1));
    EXPECT_TRUE(ArrayUtil::HasIndex(raw, 1));

    int32_t out = 99;
    EXPECT_TRUE(ArrayUtil::TryGetItem(v, 1, out));
    EXPECT_EQ(out, 20);
    // A failed read still writes the out parameter: the 20 from the call before is replaced by the
    // default 0, so a caller can't count on an earlier value surviving.
    EXPECT_FALSE(ArrayUtil::TryGetItem(v, 7, out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(ArrayUtil::GetItemOrDefault(v, 2), 30);
    EXPECT_EQ(ArrayUtil::GetItemOrDefault(v, -5), 0);

    std::vector<std::shared_ptr<int>> ptrs{std::make_shared<int>(1)};
    // The default of a shared_ptr is null, so a missing entry and a stored null look alike to the
    // caller.
    EXPECT_EQ(ArrayUtil::GetItemOrDefault(ptrs, 1), nullptr);

    Ints w{1, 2};
    EXPECT_TRUE(ArrayUtil::TrySetItem(w, 1, 5));
    EXPECT_FALSE(ArrayUtil::TrySetItem(w, 2, 6));
    EXPECT_EQ(w, (Ints{1, 5}));
}

TEST(ArrayUtilGuards, TwoDimensionalReadsRowThenColumn) {
    Korvo::Array2D<int32_t> grid(2, 3);
    grid(1, 2) = 7;
    EXPECT_TRUE(ArrayUtil::HasIndex(grid, 1, 2));
    // This pins the argument order: with 2 rows and 3 columns, (2, 1) would be in range if the
    // column came first, but there is no row 2.
    EXPECT_FALSE(ArrayUtil::HasIndex(grid, 2, 1));
    EXPECT_FALSE(ArrayUtil::HasIndex(grid, 0, 3));
    EXPECT_FALSE(ArrayUtil::HasIndex(grid, -1, 0));
    int32_t out = -1;
    EXPECT_TRUE(ArrayUtil::TryGetItem(grid, 1, 2, out));
    EXPECT_EQ(out, 7);
    EXPECT_FALSE(ArrayUtil::TryGetItem(grid, 3, 0, out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(ArrayUtil::GetItemOrDefault(grid, 1, 2), 7);
}

TEST(ArrayUtilSearch, FirstNotLessOnSortedLists) {
    const Ints v{1, 3, 5, 5, 7};
    struct Case {
        int32_t value;
        int32_t expected;
    };
    // The result is the position of the first element not less than the value. For 5 that is 2,
    // the earlier of two equal elements; 4 is absent and also gives 2, its insertion point; 8
    // exceeds the whole list and gives the count, 5. A result is thus no proof that the value is
    // present, and it may be one past the end.
    for (const Case c : {Case{5, 2}, Case{0, 0}, Case{8, 5}, Case{4, 2}, Case{7, 4}, Case{1, 0}}) {
        EXPECT_EQ(ArrayUtil::BinarySearch(v, c.value), c.expected) << c.value;
        EXPECT_EQ(ArrayUtil::IndexOfSearch(v, c.value), c.expected) << c.value;
        EXPECT_EQ(ArrayUtil::SmartSearch(v, c.value), c.expected) << c.value;
        EXPECT_EQ(ArrayUtil::BinarySearch(v, AtLeast{c.value}), c.expected) << c.value;
    }
    EXPECT_EQ(ArrayUtil::BinarySearch(Ints{}, 3), 0);

    // Both sides of the scan/bisection switch give the same answers.
    for (int32_t n : {8, 9}) {
        Ints sorted;
        for (int32_t i = 0; i < n; ++i)
            sorted.push_back(i * 2);
        // The elements are 0, 2, up to 2n - 2, so odd values fall into the gaps, -1 lies before
        // the start, and 2n - 1 and 2n lie past the end, where the answer is n.
        for (int32_t value = -1; value <= 2 * n; ++value) {
            const int32_t expected = ArrayUtil::IndexOfSearch(sorted, value);
            EXPECT_EQ(ArrayUtil::SmartSearch(sorted, value), expected);
            EXPECT_EQ(ArrayUtil::BinarySearch(sorted, value), expected);
            EXPECT_EQ(ArrayUtil::SmartSearch(sorted, AtLeast{value}), expected);
        }
    }

    const std::vector<float> f{0.5f, 1.5f, 1.5f, 3.0f};
    EXPECT_EQ(ArrayUtil::BinarySearch(f, 1.5f), 1);
    EXPECT_EQ(ArrayUtil::SmartSearch(f, 2.0f), 3);
    const Strings s{"a", "c", "e"};
    EXPECT_EQ(ArrayUtil::BinarySearch(s, std::string("d")), 2);
}

TEST(ArrayUtilSearch, IntegerBisectionComparesByWrappingDifference) {
    // INT32_MIN - 1 wraps to a positive difference: it does not count as smaller.
    const Ints v{INT32_MIN, 0};
    // By plain comparison both elements are below 1 and the answer would be 2. The wrapped
    // difference makes index 0 the hit instead, so the result can be relied on only while element
    // minus value fits in 32 bits.
    EXPECT_EQ(ArrayUtil::BinarySearch(v, 1), 0);
}

TEST(ArrayUtilSums, PrefixSumsInEveryForm) {
    EXPECT_EQ(ArrayUtil::GetSumArray(Ints{1, 2, 3}), (Ints{1, 3, 6}));
    EXPECT_TRUE(ArrayUtil::GetSumArray(Ints{}).empty());
    EXPECT_EQ(ArrayUtil::GetFloatSumArray(std::vector<float>{0.5f, 0.25f}),
              (std::vector<float>{0.5f, 0.75f}));

    // The target starts longer than the source, so this also covers shrinking: the five old values
    // must go and only 2 and 2 + 2 = 4 remain.
    Ints reused{9, 9, 9, 9, 9};
    auto& same = ArrayUtil::GetSumList(Ints{2, 2}, reused);
    EXPECT_EQ(&same, &reused);
    EXPECT_EQ(reused, (Ints{2, 4}));

    Ints inPlace{1, 1, 1};
    ArrayUtil::ToSumArray(inPlace);
    EXPECT_EQ(inPlace, (Ints{1, 2, 3}));
    std::vector<float> fl{1.0f, 2.0f};
    ArrayUtil::ToFloatSumArray(fl);
    EXPECT_EQ(fl, (std::vector<float>{1.0f, 3.0f}));

    std::array<int32_t, 3> arr{1, 2, 3};
    ArrayUtil::ToSumSpan(std::span<int32_t>(arr));
    EXPECT_EQ(arr, (std::array<int32_t, 3>{1, 3, 6}));
}

TEST(ArrayUtilRandom, WeightedPicks) {
    // The generator is static, so without a seed here the counts below would depend on the draws
    // made by earlier tests.
    RandomSource::Seed(7);
    // As prefix sums, 0, 0, 4 give the first two entries no width, so the whole range belongs to
    // index 2.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ArrayUtil::RandomBySumArray(Ints{0, 0, 4}), 2);
    EXPECT_EQ(ArrayUtil::RandomBySumArray(Ints{}), -1);
    // A total of zero or below leaves nothing to draw from and is reported as -1, just like an
    // empty list. Callers must test for it before using the result as an index.
    EXPECT_EQ(ArrayUtil::RandomBySumArray(Ints{0, 0}), -1);
    EXPECT_EQ(ArrayUtil::RandomByWeight(Ints{0, -3}), -1);
    EXPECT_EQ(ArrayUtil::RandomByFloatSumArray(std::vector<float>{}), -1);
    EXPECT_EQ(ArrayUtil::RandomByFloatWeight(std::vector<float>{0.0f, 0.0f}), -1);

    int counts[2] = {0, 0};
    for (int i = 0; i < 8000; ++i)
        ++counts[ArrayUtil::RandomByWeight(Ints{1, 3})];
    // Weights 1 and 3 become sums 1 and 4, so about 2000 of the 8000 draws should hit index 0 and
    // 6000 index 1, a ratio of 3.
    EXPECT_NEAR(counts[1] / static_cast<double>(counts[0]), 3.0, 0.3);

    int fcounts[3] = {0, 0, 0};
    for (int i = 0; i < 8000; ++i)
        ++fcounts[ArrayUtil::RandomByFloatWeight(std::vector<float>{1.0f, 0.0f, 1.0f})];
    EXPECT_LE(fcounts[1], 5);  // only a draw of exactly the first sum can land there
    // The sums are 1, 1, 2, so the outer entries own half the range each, about 4000 draws.
    EXPECT_NEAR(fcounts[0], fcounts[2], 400);
}

TEST(ArrayUtilEdits, CompleteRemoveAndPop) {
    Ints v{1, 2, 3};
    // The requested count is a minimum: a list that is already longer is not cut.
    ArrayUtil::CompleteList(v, 2, 0);
    EXPECT_EQ(v, (Ints{1, 2, 3}));
    ArrayUtil::CompleteList(v, 5, 9);
    EXPECT_EQ(v, (Ints{1, 2, 3, 9, 9}));

    std::vector<std::shared_ptr<int>> refs;
    ArrayUtil::CompleteList(refs, 2);
    EXPECT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[1], nullptr);
    int made = 0;
    ArrayUtil::CompleteList(refs, 5, [&] { return std::make_shared<int>(++made); });
    // The factory runs once per missing slot, here from size 2 up to 5, and in order, so the last
    // slot holds the third object.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(*refs[4], 3);

    Ints popped{4, 5};
    EXPECT_EQ(ArrayUtil::Pop(popped), 5);
    ArrayUtil::RemoveLast(popped);
    EXPECT_TRUE(popped.empty());
    // Popping an empty list yields the default value, which can't be told apart from a stored 0.
    EXPECT_EQ(ArrayUtil::Pop(popped), 0);
    ArrayUtil::RemoveLast(popped);
    EXPECT_TRUE(popped.empty());
}

TEST(ArrayUtilEdits, SwapAndRemoveLast) {
    Strings v{"a", "b", "c"};
    // The last element fills the gap, so the order is not kept: removing "a" puts "c" in front of
    // "b".
    ArrayUtil::SwapAndRemoveLast(v, 0);
    EXPECT_EQ(v, (Strings{"c", "b"}));
    ArrayUtil::SwapAndRemoveLast(v, 1);
    EXPECT_EQ(v, (Strings{"c"}));
    // Index 1 was valid one call earlier but now equals the count. Indexes outside the list, on
    // either side, leave it unchanged.
    ArrayUtil::SwapAndRemoveLast(v, 1);
    ArrayUtil::SwapAndRemoveLast(v, -1);
    EXPECT_EQ(v, (Strings{"c"}));
}

TEST(ArrayUtilEdits, RemoveAllMatchKeepsSurvivorOrder) {
    Ints v{1, 2, 3, 2, 4, 2};
    ArrayUtil::RemoveAllMatch(v, 2);
    EXPECT_EQ(v, (Ints{1, 3, 4}));
    ArrayUtil::RemoveAllMatch(v, [](int32_t x) { return x % 2 == 1; });
    EXPECT_EQ(v, (Ints{4}));
}

TEST(ArrayUtilEdits, RemoveByIndexes) {
    const Strings base{"a", "b", "c", "d", "e"};
    struct Case {
        Ints indexes;
        Strings expected;
    };
    // The results fit one walk over the list with a cursor into the indexes that advances only
    // when the current position equals its entry. For {2, 1}, position 2 removes "c", then the
    // cursor waits at 1, which has already been passed. A leading -1 blocks the entries after it
    // in the same way. Indexes must therefore be ascending and distinct to be applied in full, and
    // they refer to positions before the removal.
    const std::vector<Case> cases{
        {{1, 3}, {"a", "c", "e"}},
        {{-1, 2}, base},
        {{}, base},
        {{1, 1, 3}, {"a", "c", "d", "e"}},  // a repeat stops the consumption
        {{0, 4}, {"b", "c", "d"}},
        {{3, 9}, {"a", "b", "c", "e"}},  // beyond the count: never consumed
        {{2, 1}, {"a", "b", "d", "e"}},
    };
    for (const auto& c : cases) {
        Strings v = base;
        ArrayUtil::RemoveByIndexes(v, c.indexes);
        EXPECT_EQ(v, c.expected) << ::testing::PrintToString(c.indexes);
    }
}

TEST(ArrayUtilEdits, CopyToChecksBothLists) {
    const Ints source{1, 2, 3, 4};
    Ints dest(3, 0);
    // The last two arguments are a start and an exclusive end, and they apply to both lists:
    // positions 1 and 2 are copied and dest[0] keeps its 0.
    ArrayUtil::CopyTo(source, dest, 1, 3);
    EXPECT_EQ(dest, (Ints{0, 2, 3}));
    EXPECT_THROW(ArrayUtil::CopyTo(source, dest, 0, 4), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayUtil::CopyTo(source, dest, -1, 2), lang::ArgumentOutOfRangeException);
    Ints all(3, 0);
    ArrayUtil::CopyToIList(source, all);
    EXPECT_EQ(all, (Ints{1, 2, 3}));
}

TEST(ArrayUtilShuffle, PartialAndFullListShuffles) {
    RandomSource::Seed(11);
    const Ints base{0, 1, 2, 3, 4, 5};
    for (int round = 0; round < 200; ++round) {
        Ints v = base;
        ArrayUtil::ShuffleSelf(v, 0);
        EXPECT_EQ(v, base);
        ArrayUtil::ShuffleSelf(v, 1);  // at most the last position and its partner move
        int changed = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            changed += v[i] != base[i];
        // The values are distinct, so an exchange alters exactly two positions, or none when the
        // last position is paired with itself.
        EXPECT_TRUE(changed == 0 || (changed == 2 && v[5] != 5));
    }

    // The full list shuffle reaches every order of three elements about equally often.
    std::map<Ints, int> seen;
    for (int round = 0; round < 6000; ++round) {
        Ints v{0, 1, 2};
        ArrayUtil::ShuffleSelf(v);
        ++seen[v];
    }
    // Three elements have 3 * 2 * 1 = 6 orders, so 6000 rounds should give each about 1000.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen)
        EXPECT_NEAR(n, 1000, 150) << ::testing::PrintToString(order);

    // Two elements: the list form exchanges position 1 with 0 half of the time.
    int swapped = 0;
    for (int round = 0; round < 2000; ++round) {
        Ints v{0, 1};
        ArrayUtil::ShuffleSelf(v);
        swapped += v[0] == 1;
    }
    EXPECT_NEAR(swapped, 1000, 150);
}

TEST(ArrayUtilShuffle, SpanShuffleReachesEveryOrder) {
    // The pass runs down to index 1: the middle item can come first, and two items swap.
    RandomSource::Seed(3);
    int swapped = 0;
    for (int round = 0; round < 2000; ++round) {
        std::array<int32_t, 2> two{1, 2};
        ArrayUtil::ShuffleSelf(std::span<int32_t>(two));
        swapped += two[0] == 2;
    }
    EXPECT_NEAR(swapped, 1000, 150);
    std::map<std::array<int32_t, 3>, int> seen;
    for (int round = 0; round < 6000; ++round) {
        std::array<int32_t, 3> three{0, 1, 2};
        ArrayUtil::ShuffleSelf(std::span<int32_t>(three));
        ++seen[three];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen)
        EXPECT_NEAR(n, 1000, 150) << ::testing::PrintToString(order);
}

TEST(ArrayUtilSort, KeySortAndMulKeySort) {
    Strings v{"ccc", "a", "bb", "dddd"};
    // Keys sort in ascending order, so negating the length puts the longest string first: -4, -3,
    // -2, -1.
    ArrayUtil::KeySort(v, [](const std::string& s) { return -static_cast<float>(s.size()); });
    EXPECT_EQ(v, (Strings{"dddd", "ccc", "bb", "a"}));

    struct Item {
        int group;
        int rank;
    };
    std::vector<Item> items{{2, 1}, {1, 2}, {1, 1}};
    std::vector<std::function<float(const Item&)>> keys{[](const Item& i) { return float(i.rank); },
                                                        [](const Item& i) { return float(i.group); }};
    ArrayUtil::MulKeySort(items, keys);
    EXPECT_EQ(items.front().group, 1);
    // The last key in the list dominates. Were rank the main key, {1, 2} would end up at the back
    // and its group would be 1, not 2.
    EXPECT_EQ(items.back().group, 2);

    std::vector<float> withNan{2.0f, std::nanf(""), 1.0f};
    ArrayUtil::KeySort(withNan, [](float f) { return f; });
    // NaN compares false with every number, so its place needs a rule of its own: it goes ahead of
    // them.
    EXPECT_TRUE(std::isnan(withNan[0]));
    EXPECT_EQ(withNan[1], 1.0f);
}

TEST(ArrayUtilCompare, EqualityHashAndCounts) {
    EXPECT_TRUE(ArrayUtil::ValueEquals(Ints{}, Ints{}));
    EXPECT_TRUE(ArrayUtil::ValueEquals(Ints{1, 2}, std::array<int32_t, 2>{1, 2}));
    EXPECT_FALSE(ArrayUtil::ValueEquals(Ints{1, 2}, Ints{2, 1}));
    EXPECT_FALSE(ArrayUtil::ValueEquals(Ints{1}, Ints{1, 1}));
    EXPECT_EQ(ArrayUtil::GetValueHashCode(Ints{1, 2}), ArrayUtil::GetValueHashCode(Ints{1, 2}));
    EXPECT_NE(ArrayUtil::GetValueHashCode(Ints{1, 2}), ArrayUtil::GetValueHashCode(Ints{2, 1}));
    EXPECT_EQ(ArrayUtil::GetAppearCount(Strings{"a", "b", "a"}, std::string("a")), 2);
    EXPECT_EQ(ArrayUtil::GetAppearCount(std::set<int>{1, 2}, 3), 0);
}

TEST(ArrayUtilEdits, MoveOnlyElements) {
    std::vector<std::unique_ptr<int>> v;
    for (int i = 0; i < 4; ++i)
        v.push_back(std::make_unique<int>(i));
    // A unique_ptr can't be copied, so this case compiles only while the edit templates move their
    // elements. The values go from 0, 1, 2, 3 to 1, 3, then 3 replaces 1, and Pop hands over the
    // last owner.
    ArrayUtil::RemoveAllMatch(v, [](const std::unique_ptr<int>& p) { return *p % 2 == 0; });
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(*v[0], 1);
    ArrayUtil::SwapAndRemoveLast(v, 0);
    EXPECT_EQ(*v[0], 3);
    auto last = ArrayUtil::Pop(v);
    EXPECT_EQ(*last, 3);
    EXPECT_TRUE(v.empty());
}
