/*
 * Tests the small collection helpers that wrap other containers: a walk over nested rows, a filter
 * by run-time type, a list of one element and a front that admits items by a condition. The
 * enumerators share one protocol, in which MoveNext must return true before Current is read and
 * Reset goes back to the start. The row walker and the conditional front keep pointers to
 * containers owned by the test, so those containers must outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "library/CondCollection.h"
#include "library/CrossArrayEnumerator.h"
#include "library/OneReadOnlyList.h"
#include "library/RawList.h"

using Korvo::CrossArrayEnumerator;

namespace {

// Takes the enumerator by value, so the caller's own position is not moved. References and const
// are stripped from the element type because a vector can't store them.
template <class E>
auto Collect(E e) {
    std::vector<std::remove_cvref_t<decltype(e.Current())>> out;
    while (e.MoveNext())
        out.push_back(e.Current());
    return out;
}

struct Animal {
    // The virtual destructor makes the type polymorphic, which a run-time check such as
    // dynamic_cast needs.
    virtual ~Animal() = default;
    std::string name;
};
struct Cat : Animal {};
struct Dog : Animal {};

}  // namespace

// The enumerator points at its rows, so it must not be made from a temporary.
static_assert(std::is_constructible_v<CrossArrayEnumerator<int>, std::vector<std::vector<int>>&>);
static_assert(std::is_constructible_v<CrossArrayEnumerator<int>, const std::vector<std::vector<int>>&>);
// A const reference would also bind to a temporary, so rvalues have to be rejected separately or
// the stored pointer would dangle.
static_assert(!std::is_constructible_v<CrossArrayEnumerator<int>, std::vector<std::vector<int>>>);
static_assert(!std::is_constructible_v<CrossArrayEnumerator<int>, std::vector<std::vector<int>>&&>);

TEST(CrossArrayEnumerator, WalksRowByRowSkippingEmptyRows) {
    using Rows = std::vector<std::vector<std::string>>;
    const Rows a{{"a", "b"}, {}, {"c"}};
    EXPECT_EQ(Collect(CrossArrayEnumerator<std::string>(a)), (std::vector<std::string>{"a", "b", "c"}));
    const Rows b{{"x"}, {"y", "z"}};
    EXPECT_EQ(Collect(CrossArrayEnumerator<std::string>(b)), (std::vector<std::string>{"x", "y", "z"}));
    const Rows none;
    EXPECT_TRUE(Collect(CrossArrayEnumerator<std::string>(none)).empty());

    CrossArrayEnumerator<std::string> walk(b);
    while (walk.MoveNext()) {
    }
    // Once exhausted, the walk stays at its end until Reset, unlike one that starts over by
    // itself.
    EXPECT_FALSE(walk.MoveNext());
    walk.Reset();
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "x");

    std::vector<std::string> ranged;
    // Only the enumerator is a temporary here, and the loop keeps it alive; the rows belong to a,
    // which outlives it.
    for (const auto& s : CrossArrayEnumerator<std::string>(a))
        ranged.push_back(s);
    EXPECT_EQ(ranged.size(), 3u);
}

TEST(CheckTypeEnumerator, FiltersByRunTimeTypeAndSkipsNulls) {
    Cat c1, c2;
    Dog d;
    c1.name = "c1";
    c2.name = "c2";
    const std::vector<std::vector<Animal*>> grid{{&c1, nullptr}, {nullptr, &d, &c2}};
    auto nonNull =
        Korvo::CrossArrayEnumeratorExtensions::CreateCheckNullEnumerator(CrossArrayEnumerator<Animal*>(grid));
    EXPECT_EQ(Collect(nonNull), (std::vector<Animal*>{&c1, &d, &c2}));

    // The template arguments are the inner enumerator, its element type and the type wanted.
    // Elements come out already converted to Cat*, with the dog and the nulls left out.
    Korvo::CheckTypeEnumerator<CrossArrayEnumerator<Animal*>, Animal*, Cat*> cats{
        CrossArrayEnumerator<Animal*>(grid)};
    EXPECT_EQ(Collect(cats), (std::vector<Cat*>{&c1, &c2}));

    // Wrapping the list's own enumerator and shared pointers works the same.
    Korvo::RawList<std::shared_ptr<Animal>> list(0);
    list.Add(std::make_shared<Dog>());
    list.Add(std::make_shared<Cat>());
    list.Add(nullptr);
    Korvo::CheckTypeEnumerator<Korvo::RawList<std::shared_ptr<Animal>>::Enumerator, std::shared_ptr<Animal>,
                               std::shared_ptr<Cat>>
        sharedCats(list.GetEnumerator());
    int n = 0;
    for (const auto& cat : sharedCats) {
        EXPECT_NE(cat, nullptr);
        ++n;
    }
    // Of the dog, the cat and the null, one element passes.
    EXPECT_EQ(n, 1);
}

TEST(OneReadOnlyList, ExactlyOneElement) {
    Korvo::OneReadOnlyList<std::string> one("v");
    EXPECT_EQ(one.Count(), 1);
    EXPECT_EQ(one[0], "v");
    // Both neighbours of the single valid index throw rather than return the stored value.
    EXPECT_THROW(one[1], lang::IndexOutOfRangeException);
    EXPECT_THROW(one[-1], lang::IndexOutOfRangeException);
    int runs = 0;
    for (const auto& v : one) {
        EXPECT_EQ(v, "v");
        ++runs;
    }
    EXPECT_EQ(runs, 1);

    auto e = one.GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), "v");
    // Reset alone would let MoveNext succeed again, so the false result below is due to Dispose.
    e.Reset();
    e.Dispose();
    EXPECT_FALSE(e.MoveNext());
}

TEST(CondCollection, AdmitsOnlyWhatTheConditionAccepts) {
    std::vector<int> list;
    Korvo::CondCollection<std::vector<int>, int> evens(&list, [](const int& v) { return v % 2 == 0; });
    // A refused item is dropped silently: there is no exception and no return value to test.
    evens.Add(1);
    evens.Add(2);
    evens.Add(4);
    EXPECT_EQ(list, (std::vector<int>{2, 4}));
    evens.Remove(1);
    EXPECT_EQ(list, (std::vector<int>{2, 4}));
    evens.Remove(2);
    EXPECT_EQ(list, (std::vector<int>{4}));

    Korvo::RawList<int> raw(0);
    Korvo::CondCollection<Korvo::RawList<int>, int> all(&raw, [](const int&) { return true; });
    all.Add(3);
    all.Remove(3);
    EXPECT_EQ(raw.Count(), 0);

    using Front = Korvo::CondCollection<std::vector<int>, int>;
    try {
        // Both arguments are null, yet the message names the collection, so that check comes
        // first. ADD_FAILURE is reached only if the constructor does not throw.
        Front(nullptr, nullptr);
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "collection cannot be null");
    }
    try {
        Front(&list, nullptr);
        ADD_FAILURE();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "condition cannot be null");
    }
}
