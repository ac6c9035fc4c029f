/*
 * Pins down the edge cases of the collection helpers: ranges, searching, sorting, growing and
 * shrinking, comparison, and printing or walking arrays of several dimensions. Each test builds
 * small local collections, so no test depends on another. Within a test, though, many calls work
 * on the result of the call before, so reordering them changes the expected values.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "extensions/CollectionUtils.h"

using namespace EngineExtensions;
using CU = CollectionUtils;

TEST(CollectionUtils, SetValuesRanges) {
    std::vector<int> a(5, 0);
    // The arguments after the value are a start and a length, and length 0 means up to the end:
    // start 2 in five elements fills indexes 2 to 4.
    CU::SetValues(a, 7, 2, 0);
    EXPECT_EQ(a, (std::vector<int>{0, 0, 7, 7, 7}));
    std::vector<int> b(5, 0);
    CU::SetValues(b, 7, 1, 2);
    EXPECT_EQ(b, (std::vector<int>{0, 7, 7, 0, 0}));
    CU::SetValues(b, 9, 5, 0);  // at the end: nothing
    EXPECT_EQ(b, (std::vector<int>{0, 7, 7, 0, 0}));
    // Start 4 and length 3 ask for indexes 4 to 6. Index 4 is written before index 5 throws, so a
    // failed call is not rolled back.
    EXPECT_THROW(CU::SetValues(b, 1, 4, 3), lang::IndexOutOfRangeException);
    EXPECT_EQ(b[4], 1);  // written up to the failing element

    MultiArray<int> grid({3, 4});
    CU::SetValues(grid, 1, 1, 2, 0, 0);  // end 0 means the last row / column
    EXPECT_EQ(grid, MultiArray<int>::FromRows({{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}}));
}

TEST(CollectionUtils, FindNearestIndex) {
    // 5 is equally far from both values, and the earlier index wins a tie.
    EXPECT_EQ(CU::FindNearestIndex({0.f, 10.f}, 5.f), 0);
    EXPECT_EQ(CU::FindNearestIndex({0.f, 10.f}, 6.f), 1);
    EXPECT_EQ(CU::FindNearestIndex({}, 6.f), -1);
    EXPECT_EQ(CU::FindNearestIndex({3.f}, -100.f), 0);
}

TEST(CollectionUtils, SortIsStableOverTheRangeOnly) {
    using P = std::pair<int, char>;
    // The letters tell pairs with equal numbers apart, which makes the stability of the sort
    // visible.
    std::vector<P> v{{9, 'x'}, {2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'y'}};
    // Both bounds are inclusive, unlike the start and length of SetValues: indexes 1 to 4 are
    // sorted, while the 9 and the 0 at the ends stay although they are out of order.
    CU::Sort(v, 1, 4, [](const P& l, const P& r) { return l.first - r.first; });
    EXPECT_EQ(v, (std::vector<P>{{9, 'x'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}, {0, 'y'}}));
    auto before = v;
    // A range of one element has nothing to compare, so even a comparer that always answers 1
    // changes nothing.
    CU::Sort(v, 3, 3, [](const P&, const P&) { return 1; });
    EXPECT_EQ(v, before);
    // The last valid index is 5, so an inclusive end of 6 is out of range.
    EXPECT_THROW(CU::Sort(v, 2, 6, [](const P& l, const P& r) { return l.first - r.first; }),
                 lang::IndexOutOfRangeException);
}

TEST(CollectionUtils, ArrayGrowAndShrink) {
    std::vector<int> empty;
    // The value comes before the index. An empty array takes the value whatever the index, here 3;
    // a filled one rejects an index beyond its size, as the throwing Insert below shows.
    CU::Insert(empty, 4, 3);
    EXPECT_EQ(empty, std::vector<int>{4});
    std::vector<int> a{1, 3};
    CU::Insert(a, 2, 1);
    CU::Add(a, 4);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
    CU::RemoveAt(a, 0);
    EXPECT_EQ(a, (std::vector<int>{2, 3, 4}));
    EXPECT_THROW(CU::RemoveAt(a, 3), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(CU::Insert(a, 0, 4), lang::ArgumentOutOfRangeException);
    CU::Resize(a, 5, 0);
    EXPECT_EQ(a, (std::vector<int>{2, 3, 4, 0, 0}));
    // Shrinking keeps the front elements.
    CU::Resize(a, 1);
    EXPECT_EQ(a, std::vector<int>{2});
    std::vector<int> more{5, 6};
    // A whole collection is appended through a pointer, and a null pointer appends nothing.
    CU::Add(a, &more);
    CU::Add(a, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(a, (std::vector<int>{2, 5, 6}));
    CU::Swap(a, 0, 2);
    EXPECT_EQ(a, (std::vector<int>{6, 5, 2}));
    // Last returns a reference, so assigning to it changes the array itself.
    CU::Last(a) = 9;
    EXPECT_EQ(a[2], 9);
    std::vector<int> none;
    EXPECT_THROW(CU::Last(none), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(CU::Concat(a, none), a);
    EXPECT_EQ(CU::Concat(a, more), (std::vector<int>{6, 5, 9, 5, 6}));
}

TEST(CollectionUtils, EqualsTellsNullFromEmpty) {
    std::vector<int32_t> e, f, g{1, 2}, h{1, 2};
    EXPECT_TRUE(CU::Equals(nullptr, nullptr));
    EXPECT_FALSE(CU::Equals(&e, nullptr));
    EXPECT_TRUE(CU::Equals(&e, &f));
    EXPECT_TRUE(CU::Equals(&g, &h));
    h[1] = 3;
    EXPECT_FALSE(CU::Equals(&g, &h));
    EXPECT_TRUE(CU::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_FALSE(CU::IsNullOrEmpty(g));
}

TEST(CollectionUtils, FindByTypeAndKeyByValue) {
    struct Base {
        // A virtual member makes Base polymorphic, which a run-time type test through a Base
        // pointer needs.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    Base b;
    Derived d;
    std::vector<Base*> list{&b, nullptr, &d};
    // The first entry is only a Base and the second is null; both are passed over.
    EXPECT_EQ(CU::Find<Derived>(list), &d);
    EXPECT_EQ(CU::Find<Base>(list), &b);

    std::map<std::string, int> m{{"a", 1}, {"b", 2}, {"c", 2}};
    std::string key = "x";
    // Both "b" and "c" hold 2. The map iterates in key order, so "b" is found first.
    EXPECT_TRUE(CU::TryGetKey(m, 2, key));
    EXPECT_EQ(key, "b");
    EXPECT_FALSE(CU::TryGetKey(m, 5, key));
    EXPECT_EQ(key, "");
}

TEST(CollectionUtils, TraverseAndCodeString) {
    EXPECT_EQ(CU::ToCodeString(std::vector<int>{1, 2, 3}), "{ 1, 2, 3 }");
    EXPECT_EQ(CU::ToCodeString(MultiArray<int>::FromRows({{1, 2}, {3, 4}})), "{\n\t{ 1, 2 },\n\t{ 3, 4 }\n}");
    EXPECT_EQ(CU::ToCodeString(std::vector<int>{}), "");
    // Strings are printed in quotes and an empty optional as a bare null, so the two cannot be
    // confused.
    EXPECT_EQ(CU::ToCodeString(std::vector<std::optional<std::string>>{std::string("x"), std::nullopt}),
              "{ \"x\", null }");
    EXPECT_EQ(CU::ToCodeString(std::vector<std::string>{"x", "y"}), "{ \"x\", \"y\" }");
    EXPECT_EQ(CU::ToCodeString(std::vector<int>{1, 2}, [](const int& i) { return std::to_string(i * 10); }),
              "{ 10, 20 }");

    std::string log;
    MultiArray<int> cube({2, 1, 2});
    CU::Traverse(
        cube,
        [&](int32_t d, const std::vector<int32_t>& i) {
            log += "e" + std::to_string(d) + std::to_string(i[2]);
        },
        [&](int32_t d, const std::vector<int32_t>&) { log += "<" + std::to_string(d); }, {});
    // "<" with a dimension marks the start of a group, "e" the dimension and last index of an
    // element. The whole cube opens 0, then each of its two outer entries opens 1 and 2 before its
    // elements 0 and 1.
    EXPECT_EQ(log, "<0<1<2e20e21<1<2e20e21");
    int calls = 0;
    CU::Traverse(
        MultiArray<int>({2, 0}), [&](int32_t, const std::vector<int32_t>&) { ++calls; },
        [&](int32_t, const std::vector<int32_t>&) { ++calls; });
    // One dimension of length 0 leaves no elements, and then no group is reported either, although
    // the outer length is 2.
    EXPECT_EQ(calls, 0);
}
