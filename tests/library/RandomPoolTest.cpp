/*
 * Tests weighted random picking in pools whose weights can change between picks and in pools built
 * from fixed weights. A draw sequence copies a template pool into a working pool, lets rules
 * adjust the working weights, and picks until enough items are drawn or none can be. The template
 * stays unchanged, so one pair of pools serves many rounds. The random source is shared static
 * state, and tests seed it to make their draws repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "library/RandomPool.h"
#include "library/RandomRulePool.h"
#include "library/RandomSource.h"

using Korvo::RandomRulePool;
using Korvo::detail::RandomSource;

namespace {

using Pool = RandomRulePool<std::string>;
using Rules = std::vector<std::unique_ptr<Korvo::IRandomPoolRule<std::string>>>;

// One draw sequence as every owner drives it.
std::vector<std::string> DrawSequence(const Pool& tmpl, Pool& working, const Rules& rules, int wanted) {
    std::vector<std::string> result;
    // Copying first restores the weights that rules lowered in the previous sequence.
    tmpl.CopyTo(working);
    for (const auto& rule : rules)
        rule->ApplyRuleStart(working, result);
    for (int i = 0; i < wanted; ++i) {
        // Rules run before the pick and see the items drawn so far, so an item drawn in one step
        // can be blocked in the next.
        for (const auto& rule : rules)
            rule->ApplyRuleEvery(working, result);
        std::string item;
        // A failed pick ends the sequence early, so the result may be shorter than the number
        // wanted.
        if (!working.TryRandom(item)) break;
        result.push_back(item);
    }
    return result;
}

}  // namespace

TEST(RandomRulePool, ZeroWeightsAndTheTwoComparisons) {
    RandomSource::Seed(5);
    Pool pool(3);
    pool.Add("a", 1.0f);
    pool.Add("b", 0.0f);
    pool.Add("c", 1.0f);
    std::map<std::string, int> random, tryRandom;
    for (int i = 0; i < 4000; ++i) {
        ++random[pool.Random()];
        std::string item;
        if (pool.TryRandom(item)) ++tryRandom[item];
    }
    EXPECT_EQ(random.count("b"), 0u);
    EXPECT_EQ(tryRandom.count("b"), 0u);
    // About 2000 draws are expected for each of "a" and "c". The difference has a standard
    // deviation near 63, so 300 leaves wide room for chance.
    EXPECT_NEAR(random["a"], random["c"], 300);
    EXPECT_NEAR(tryRandom["a"], tryRandom["c"], 300);

    Pool zeros;
    zeros.Add("x", 0.0f);
    zeros.Add("y", 0.0f);
    std::string out = "untouched";
    // With a zero total the two methods differ: Random falls back to the first item, while
    // TryRandom reports failure and overwrites its output with the default.
    EXPECT_EQ(zeros.Random(), "x");
    EXPECT_FALSE(zeros.TryRandom(out));
    EXPECT_EQ(out, "");

    Pool empty;
    EXPECT_EQ(empty.Random(), "");
    EXPECT_FALSE(empty.TryRandom(out));
}

TEST(RandomRulePool, ConstructionCopiesAndClones) {
    const std::vector<std::string> items{"a", "b"};
    EXPECT_THROW(Pool(items, std::vector<float>{1.0f}), lang::ArgumentException);
    try {
        Pool(items, std::vector<float>{1.0f});
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "items.Count != weights.Count");
    }
    Pool pool(items, std::vector<float>{1.0f, 2.0f});
    Pool copy(pool);
    Pool clone = pool.Clone();
    // Changing the source after both copies were made shows that they own their weights.
    pool.Weights[0] = 0.0f;
    EXPECT_EQ(copy.Weights, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(clone.Items, items);
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
}

TEST(RandomRulePool, EliminateDuplicatesAndCopyToRestoringTheTemplate) {
    RandomSource::Seed(9);
    Pool tmpl, working;
    tmpl.Add("a", 1.0f);
    tmpl.Add("b", 2.0f);
    tmpl.Add("c", 3.0f);
    Rules rules;
    rules.push_back(std::make_unique<Korvo::EliminateDuplicates<std::string>>());
    for (int round = 0; round < 50; ++round) {
        auto drawn = DrawSequence(tmpl, working, rules, 4);
        ASSERT_EQ(drawn.size(), 3u);  // the fourth pick fails
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
        // The rules also run before the failing fourth pick, and that run clears the weight of the
        // third item drawn. Hence all three weights are 0 here.
        EXPECT_EQ(working.Weights, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    }
    tmpl.CopyTo(working);
    EXPECT_EQ(working.Weights, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(working.Items, tmpl.Items);
}

TEST(RandomRulePool, MaxAppearLimitWithASeededSequence) {
    Pool tmpl, working;
    tmpl.Add("a", 1.0f);
    tmpl.Add("b", 1.0f);
    tmpl.Add("never", 5.0f);
    Rules rules;
    rules.push_back(std::make_unique<Korvo::MaxAppearLimit<std::string>>(
        [](const std::string& item) { return item == "never" ? 0 : 2; }));
    rules.push_back(std::make_unique<Korvo::EliminateDuplicates<std::string>>());

    // Both rules: duplicates are out at once, so each of a and b at most once.
    RandomSource::Seed(1234);
    const auto first = DrawSequence(tmpl, working, rules, 5);
    RandomSource::Seed(1234);
    EXPECT_EQ(DrawSequence(tmpl, working, rules, 5), first);  // reproducible under a seed
    EXPECT_EQ(first.size(), 2u);

    // The limit alone: every item at most twice, "never" (limit 0) not at all.
    rules.pop_back();
    // With a limit of 2, "a" and "b" give four picks in total. The fifth of the six wanted picks
    // finds no weight left and stops the sequence.
    for (int round = 0; round < 30; ++round) {
        const auto drawn = DrawSequence(tmpl, working, rules, 6);
        EXPECT_EQ(drawn.size(), 4u);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "a"), 2);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "never"), 0);
    }
}

TEST(RandomPool, ChecksAndPicks) {
    RandomSource::Seed(77);
    auto pool = Korvo::RandomPool<std::string>::CreateByWeights({2.0f, 0.0f, 2.0f}, {"a", "b", "c"});
    // The array holds running totals: 2, 2 + 0, 2 + 2. The item "b" spans no distance between its
    // neighbours' totals, so no draw should land on it.
    EXPECT_EQ(pool.sumArray, (std::vector<float>{2.0f, 2.0f, 4.0f}));
    int counts[2] = {0, 0};
    for (int i = 0; i < 2000; ++i) {
        const auto& item = pool.Random();
        EXPECT_NE(item, "b");
        ++counts[item == "a" ? 0 : 1];
    }
    EXPECT_NEAR(counts[0], counts[1], 200);

    // Runs a constructor call and returns the text of its argument error. The fallback text makes
    // a missing exception show up as a failed comparison.
    auto message = [](auto&& make) {
        try {
            make();
        } catch (const lang::ArgumentException& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([] { Korvo::RandomPool<int>({1.0f}, {1, 2}); }), "Weights must have the same length");
    EXPECT_EQ(message([] { Korvo::RandomPool<int>({}, {}); }), "Weights must not be empty");
    EXPECT_EQ(message([] {
                  Korvo::RandomWeightPool<int>({1.0f, 2.0f}, {1});
              }),
              "Weights must have the same length");
    EXPECT_EQ(message([] { Korvo::RandomWeightPool<int>({}, {}); }), "Weights must not be empty");

    Korvo::RandomWeightPool<int> weighted({0.0f, 3.0f}, {1, 2});
    // The first weight is 0, so item 2 holds the whole total and must come up each time.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(weighted.Random(), 2);
}

TEST(RandomPool, AZeroTotalIsAnOutOfRangeFailureNotAnItem) {
    auto pool = Korvo::RandomPool<int>::CreateByWeights({0.0f, 0.0f}, {1, 2});
    EXPECT_THROW(pool.Random(), lang::IndexOutOfRangeException);
    // The weights add up to -1, and a negative total must fail in the same way as a zero one.
    Korvo::RandomWeightPool<int> weighted({0.0f, -1.0f}, {1, 2});
    EXPECT_THROW(weighted.Random(), lang::IndexOutOfRangeException);
}
