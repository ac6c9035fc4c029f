/*
 * Checks a dictionary that keeps a list in insertion order beside a map for lookup by key. GetAt
 * and iteration follow the list, whereas Keys and Values follow the map, so the two may differ in
 * order but must hold the same entries after additions, removals and failures. The closing test
 * covers helpers that keep numeric counters at or above a lower bound.
 */
#include "framework/foundation/collections/ListDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/collections/DictionaryHelper.h"
#include "lang/Dictionary.h"

using KorvoCommon::DictionaryHelper;
using KorvoCommon::ListDictionary;

namespace {

using Dict = ListDictionary<std::string, int>;

// Walks the dictionary itself, so the pairs come out in list order rather than map order.
std::vector<std::pair<std::string, int>> Pairs(const Dict& d) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : d)
        out.emplace_back(e->key(), e->val());
    return out;
}

}  // namespace

TEST(ListDictionaryTest, KeepsFirstInsertionOrderAcrossRemovals) {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.RemoveByKey("b");
    d.Add("d", 4);
    EXPECT_EQ(d.GetAt(0), 1);
    EXPECT_EQ(d.GetAt(1), 3);
    EXPECT_EQ(d.GetAt(2), 4);
    EXPECT_EQ(Pairs(d), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"c", 3}, {"d", 4}}));
    // The map refilled b's slot: its own order differs from the list's.
    std::vector<std::string> keys;
    for (const auto& k : d.Keys())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "d", "c"}));
    std::vector<int> values;
    for (int v : d.Values())
        values.push_back(v);
    EXPECT_EQ(values, (std::vector<int>{1, 4, 3}));

    // Setting a present key replaces the value in place: the entry keeps position 0 and the count
    // stays 3.
    d.Set("a", 5);
    EXPECT_EQ(d.GetAt(0), 5);
    EXPECT_EQ(d.Count(), 3);
}

TEST(ListDictionaryTest, RemovalsReleaseEntriesAndKeepBothContainersInStep) {
    Dict d;
    d.Add("x", 3);
    d.Add("y", 3);
    d.Add("z", 9);
    // Holds on to the entry of "x" past its removal. Releasing an entry resets its key and value,
    // which is what a remaining holder sees afterwards.
    auto kept = *d.begin();
    EXPECT_TRUE(d.RemoveByValue(3));  // only the first in list order
    // "x" and "y" both hold 3; "x" went, and "y" still answers for the value.
    EXPECT_TRUE(d.Contains(3));
    EXPECT_FALSE(d.ContainsKey("x"));
    EXPECT_EQ(kept->key(), "");
    EXPECT_EQ(kept->val(), 0);

    // With "x" gone, index 0 is "y". Removing by position has to drop the key from the map too.
    d.RemoveAt(0);
    EXPECT_FALSE(d.ContainsKey("y"));
    EXPECT_EQ(d.Count(), 1);
    EXPECT_FALSE(d.RemoveByKey("y"));
    EXPECT_FALSE(d.RemoveByValue(42));
}

TEST(ListDictionaryTest, FailuresChangeNothing) {
    Dict d;
    d.Add("a", 1);
    EXPECT_THROW(d.Add("a", 2), lang::ArgumentException);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d["a"], 1);
    EXPECT_THROW((void)d["b"], lang::KeyNotFoundException);
    EXPECT_THROW(d.GetAt(1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(d.GetAt(-1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(d.RemoveAt(5), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(d.Count(), 1);
    int v = 7;
    // The output is overwritten with 0 even though the lookup fails, so the 7 must not survive.
    EXPECT_FALSE(d.TryGetValue("b", v));
    EXPECT_EQ(v, 0);
}

TEST(ListDictionaryTest, ChangingDuringAWalkFailsTheWalk) {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    // Both kinds of walk must notice a change made in their body: this one goes through the list,
    // the later one through the map's values.
    EXPECT_THROW(
        {
            for (const auto& e : d)
                d.RemoveByKey(e->key());
        },
        lang::InvalidOperationException);
    d.Add("c", 3);
    EXPECT_THROW(
        {
            for (int v : d.Values())
                d.Add("n" + std::to_string(v), v);
        },
        lang::InvalidOperationException);
}

TEST(DictionaryHelperTest, CountersAreClampedBelow) {
    lang::Dictionary<std::string, int> ints;
    DictionaryHelper::AddInt(ints, "k", 2);  // absent: starts from 0
    EXPECT_EQ(ints["k"], 2);
    DictionaryHelper::SetInt(ints, "k", 3);
    DictionaryHelper::AddInt(ints, "k", 2);
    EXPECT_EQ(ints["k"], 5);
    // 5 - 9 gives -4, which the default lower bound lifts to 0.
    DictionaryHelper::AddInt(ints, "k", -9);
    EXPECT_EQ(ints["k"], 0);
    // The last argument is the lower bound, so 1 is stored as 4.
    DictionaryHelper::SetInt(ints, "k", 1, 4);
    EXPECT_EQ(ints["k"], 4);

    lang::Dictionary<std::string, float> floats;
    // An absent key counts as 0, and 0 + 0.5 is lifted to the bound 1.0. The next call has no
    // explicit bound and gives 1.25; these values are exact in binary, so comparing with == holds.
    DictionaryHelper::AddFloat(floats, "f", 0.5f, 1.0f);
    EXPECT_EQ(floats["f"], 1.0f);
    DictionaryHelper::AddFloat(floats, "f", 0.25f);
    EXPECT_EQ(floats["f"], 1.25f);
    // NaN compares false with any bound, so the clamp must let it through instead of replacing it.
    DictionaryHelper::SetFloat(floats, "f", NAN);
    EXPECT_TRUE(std::isnan(floats["f"]));
}
