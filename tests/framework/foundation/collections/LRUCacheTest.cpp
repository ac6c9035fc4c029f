/*
 * Pins down eviction order, replacement, clearing, callbacks that re-enter the cache, and expiry.
 * The first constructor argument is the capacity, the fourth the time to live in seconds, and the
 * fifth says whether a read refreshes recency. The fixture installs a test clock, so entries age
 * when a test advances it rather than through sleeping. The timer test near the end needs real
 * time as well, because it waits for the cache's own sweep.
 */
#include "framework/foundation/collections/LRUCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lang/DateTime.h"

using KorvoCommon::LRUCache;

namespace {

using Cache = LRUCache<std::string, int>;

class LRUCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        lang::Clock::SetForTests(lang::DateTime(2024, 1, 1, 0, 0, 0), lang::TimeSpan::Zero);
    }
    // Without the reset the fixed time would leak into later tests in the same process.
    void TearDown() override { lang::Clock::Reset(); }
};

}  // namespace

TEST_F(LRUCacheTest, EvictsTheLeastRecentlyUsedAndTellsTheCallback) {
    std::vector<std::pair<std::string, int>> evicted;
    // The same sequence runs with and without refresh. The list of evictions is shared by both
    // rounds, so back() picks the one from the current round.
    for (bool refresh : {false, true}) {
        Cache c(2, 0, 0, 0, refresh);
        c.SetOnRemoveCacheNode([&](const std::string& k, const int& v) { evicted.emplace_back(k, v); });
        c.Add("a", 1);
        c.Add("b", 2);
        int v = 0;
        EXPECT_TRUE(c.TryGetValue("a", v));
        EXPECT_EQ(v, 1);
        c.Add("c", 3);
        EXPECT_EQ(c.Count(), 2);
        EXPECT_TRUE(c.IsFull());
        // With refresh the read made "a" recent, so "b" goes.
        EXPECT_EQ(evicted.back(), (std::pair<std::string, int>{refresh ? "b" : "a", refresh ? 2 : 1}))
            << refresh;
        EXPECT_FALSE(c.TryGetValue(refresh ? "b" : "a", v));
        // A failed lookup overwrites the output with the default value; v still held 1 from the
        // earlier read.
        EXPECT_EQ(v, 0);
    }
}

TEST_F(LRUCacheTest, WritingAPresentKeyReplacesWithoutEviction) {
    int calls = 0;
    Cache c(2, 0, 0, 0, false);
    c.SetOnRemoveCacheNode([&](const std::string&, const int&) { ++calls; });
    c.Add("a", 1);
    c.Add("b", 2);
    // The cache is full here, but the key is present, so nothing has to leave. The write moves "a"
    // to the head although refresh is off, since that flag concerns reads.
    c.Add("a", 10);
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(calls, 0);
    c.Add("c", 3);  // "b" is now the oldest
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"c", "a"}));
}

TEST_F(LRUCacheTest, ClearEmptiesWithoutTellingAndTheCacheRefills) {
    int calls = 0;
    Cache c(2, 0, 0, 0, false);
    c.SetOnRemoveCacheNode([&](const std::string&, const int&) { ++calls; });
    c.Add("a", 1);
    c.Add("b", 2);
    // Clear must also reset the count: with capacity 2, one add afterwards leaves room and the
    // second fills the cache.
    EXPECT_TRUE(c.Clear());
    EXPECT_EQ(c.Count(), 0);
    c.Add("c", 3);
    EXPECT_FALSE(c.IsFull());
    c.Add("d", 4);
    EXPECT_TRUE(c.IsFull());
    EXPECT_EQ(calls, 0);
}

TEST_F(LRUCacheTest, ACallbackMayUseTheCacheUnderItsLock) {
    Cache c(1, 0, 0, 0, false);
    std::vector<std::string> seen;
    // The callback runs in the middle of the outer Add. The evicted key is already gone at that
    // point, and "b" is not yet in, so "side" goes in first and "b" lands in front of it.
    c.SetOnRemoveCacheNode([&](const std::string& k, const int&) {
        int v = 0;
        seen.push_back(k + (c.TryGetValue(k, v) ? " still there" : " gone"));
        if (k == "a") c.Add("side", 9);  // re-entrant add during an eviction
    });
    c.Add("a", 1);
    c.Add("b", 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a gone"}));
    // The key the callback added stays until the next add makes room again.
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"b", "side"}));
    // Two entries sit in a cache of capacity 1, so this add has to remove both "side" and "b" to
    // make room for "c".
    c.Add("c", 3);
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"c"}));
}

TEST_F(LRUCacheTest, ACallbackAddingFreshKeysCannotKeepTheEvictionGoing) {
    Cache c(2, 0, 0, 0, false);
    int fresh = 0;
    c.SetOnRemoveCacheNode([&](const std::string&, const int&) {
        // The limit of 1000 makes a cache that keeps evicting fail on the count below instead of
        // hanging the test.
        if (fresh < 1000) c.Add("fresh" + std::to_string(fresh++), 0);
    });
    c.Add("a", 1);
    c.Add("b", 2);
    c.Add("c", 3);  // evicts "a" only, though its callback adds "fresh0"
    EXPECT_EQ(fresh, 1);
    // Three entries at capacity 2: the number to evict does not grow with what the callback adds,
    // so the surplus stays for a later add.
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"c", "fresh0", "b"}));
}

TEST_F(LRUCacheTest, CapacityBelowOneIsOne) {
    Cache c(0, 0, 0, 0, false);
    EXPECT_EQ(c.Capacity(), 1);
    c.Add("a", 1);
    c.Add("b", 2);
    EXPECT_EQ(c.Count(), 1);
}

TEST_F(LRUCacheTest, SweepDropsExpiredEntriesFromTheTailOnly) {
    Cache c(4, 0, 0, 1, true);
    EXPECT_TRUE(c.HasExpiryTimer());
    int calls = 0;
    c.SetOnRemoveCacheNode([&](const std::string&, const int&) { ++calls; });
    c.Add("old", 1);
    lang::Clock::Advance(lang::TimeSpan::FromMilliseconds(600));
    c.Add("young", 2);
    lang::Clock::Advance(lang::TimeSpan::FromMilliseconds(500));  // old 1.1 s, young 0.5 s
    c.Purge();
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"young"}));

    // A read moves an entry to the head without renewing it: an expired entry in front
    // of a fresh one waits.
    c.Add("fresh", 3);
    int v = 0;
    c.TryGetValue("young", v);                                    // order: young, fresh
    lang::Clock::Advance(lang::TimeSpan::FromMilliseconds(700));  // young 1.2 s, fresh 0.7 s
    // The sweep starts at the tail and stops at the first entry still alive. "fresh" is 0.7 s old
    // there, so "young" in front of it is not reached.
    c.Purge();
    EXPECT_EQ(c.KeysByRecency(), (std::vector<std::string>{"young", "fresh"}));
    lang::Clock::Advance(lang::TimeSpan::FromMilliseconds(400));  // fresh 1.1 s
    c.Purge();
    EXPECT_EQ(c.Count(), 0);
    // Expiry drops entries without calling the removal callback; only eviction for room reports
    // them.
    EXPECT_EQ(calls, 0);
}

TEST_F(LRUCacheTest, NoTimeToLiveNoTimerNoExpiry) {
    Cache c(2, 0, 0, 0, false);
    EXPECT_FALSE(c.HasExpiryTimer());
    c.Add("a", 1);
    lang::Clock::Advance(lang::TimeSpan::FromDays(400));
    c.Purge();
    EXPECT_EQ(c.Count(), 1);
}

TEST_F(LRUCacheTest, TheTimerRunsTheFirstSweepAfterTheTimeToLive) {
    Cache c(2, 0, 0, 1, false);
    c.Add("a", 1);
    lang::Clock::Advance(lang::TimeSpan::FromSeconds(2));  // already expired by the test clock
    // The test clock decides whether the entry is expired, while the timer fires in real time, so
    // the wait is measured with steady_clock. Four seconds leave ample room for a first sweep
    // after one second, and they end the loop if the timer does not run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    while (c.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(c.Count(), 0);
}
