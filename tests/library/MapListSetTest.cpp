/*
 * Exercises a set that gives strings dense integer indexes and finds them again by value or by
 * index. Adding returns the index, removal may renumber one other element, and an enumerator
 * notices real changes made after it was created.
 */
#include "library/MapListSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Set = Korvo::MapListSet<std::string>;
using Strings = std::vector<std::string>;

TEST(MapListSet, InternsInOrderOfFirstAddition) {
    Set set;
    EXPECT_EQ(set.TryAdd("a"), 0);
    EXPECT_EQ(set.TryAdd("b"), 1);
    EXPECT_EQ(set.TryAdd("a"), 0);
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.ToArray(), (Strings{"a", "b"}));
    EXPECT_EQ(set[1], "b");
    EXPECT_THROW(set[2], lang::ArgumentOutOfRangeException);
    EXPECT_EQ(set.IndexOf("z"), -1);
    EXPECT_FALSE(set.Contains("z"));
}

TEST(MapListSet, RemovalSwapsTheLastElementIn) {
    Set set;
    for (const char* s : {"a", "b", "c"})
        set.Add(s);
    // The last element fills the hole: {a, b, c} becomes {c, b}, and the stored index of "c" must
    // drop from 2 to 0. An index kept by a caller is therefore stale after a removal.
    set.Remove("a");
    EXPECT_EQ(set.ToArray(), (Strings{"c", "b"}));
    EXPECT_EQ(set.IndexOf("c"), 0);
    EXPECT_EQ(set.IndexOf("a"), -1);
    EXPECT_FALSE(set.Contains("a"));
    EXPECT_EQ(set.TryAdd("a"), 2);

    Set tail;
    for (const char* s : {"a", "b", "c"})
        tail.Add(s);
    tail.Remove("c");
    // Removing an absent value is a no-op.
    tail.Remove("zz");
    EXPECT_EQ(tail.ToArray(), (Strings{"a", "b"}));
    EXPECT_EQ(tail.IndexOf("b"), 1);

    tail.Clear();
    EXPECT_EQ(tail.Count(), 0);
    EXPECT_EQ(tail.TryAdd("q"), 0);
}

TEST(MapListSet, EnumerationFailsOnlyWhenTheSetChanges) {
    Set set;
    set.Add("a");
    set.Add("b");
    auto walk = set.GetEnumerator();
    ASSERT_TRUE(walk.MoveNext());
    set.TryAdd("a");  // present: nothing changes
    ASSERT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), "b");
    set.TryAdd("c");
    EXPECT_THROW(walk.MoveNext(), lang::InvalidOperationException);

    Strings seen;
    for (const auto& s : set)
        seen.push_back(s);
    EXPECT_EQ(seen, (Strings{"a", "b", "c"}));
}
