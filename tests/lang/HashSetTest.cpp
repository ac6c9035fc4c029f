/*
 * Fixes the enumeration order of lang::HashSet, which follows slots rather than time of insertion:
 * a new item takes the slot freed last, or a fresh one at the end if none is free. The set
 * operations are checked for the same order, and changing a set while looping over it must throw.
 */
#include "lang/HashSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Set = lang::HashSet<std::string>;
using Items = std::vector<std::string>;

Items ItemsOf(const Set& s) {
    return Items(s.begin(), s.end());
}

TEST(HashSetTest, InsertionOrderWithSlotReuse) {
    Set s;
    EXPECT_TRUE(s.Add("A"));
    EXPECT_TRUE(s.Add("B"));
    EXPECT_TRUE(s.Add("C"));
    EXPECT_FALSE(s.Add("B"));
    EXPECT_TRUE(s.Remove("B"));
    EXPECT_FALSE(s.Remove("B"));
    EXPECT_TRUE(s.Add("D"));
    // Removing B freed slot 1 and D took it, so D stands between A and C.
    EXPECT_EQ(ItemsOf(s), (Items{"A", "D", "C"}));
    EXPECT_TRUE(s.Contains("D"));
    EXPECT_FALSE(s.Contains("B"));
    EXPECT_EQ(s.Count(), 3);
    s.Add("E");
    EXPECT_EQ(s.Capacity(), 7);
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Capacity(), 7);
}

TEST(HashSetTest, SetOperationsKeepSlotOrder) {
    Set s{"a", "b", "c", "d"};
    s.UnionWith(Items{"c", "e", "a", "f"});
    EXPECT_EQ(ItemsOf(s), (Items{"a", "b", "c", "d", "e", "f"}));

    s.ExceptWith(Items{"b", "e"});  // frees slot 1, then slot 4
    s.Add("x");                     // takes slot 4, the last freed
    EXPECT_EQ(ItemsOf(s), (Items{"a", "c", "d", "x", "f"}));

    Set t{"a", "b", "c", "d", "e"};
    t.IntersectWith(Items{"e", "b", "z"});  // removes a, c, d in slot order
    EXPECT_EQ(ItemsOf(t), (Items{"b", "e"}));
    t.Add("y");  // slot 3 (d), freed last
    t.Add("w");  // slot 2 (c)
    EXPECT_EQ(ItemsOf(t), (Items{"b", "w", "y", "e"}));
    t.Add("v");  // slot 0 (a), the first freed
    EXPECT_EQ(ItemsOf(t), (Items{"v", "b", "w", "y", "e"}));

    Set u{"p", "q"};
    Set other{"q"};
    u.IntersectWith(other);
    EXPECT_EQ(ItemsOf(u), (Items{"q"}));
    // The set is its own argument here, so each operation reads the items it may be changing;
    // ExceptWith must still end with an empty set.
    u.UnionWith(u);
    u.IntersectWith(u);
    EXPECT_EQ(ItemsOf(u), (Items{"q"}));
    u.ExceptWith(u);
    EXPECT_EQ(u.Count(), 0);
}

TEST(HashSetTest, ChangeDuringEnumerationThrows) {
    Set s{"a", "b"};
    EXPECT_THROW(
        {
            for (const auto& item : s)
                s.Add(item + "!");
        },
        lang::InvalidOperationException);
}

}  // namespace
