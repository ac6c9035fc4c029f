/*
 * Exercises three small value holders: LazyValue, which runs a producer on demand and keeps its
 * result, DirtyValue, which accepts one write per dirty cycle, and VariationValue, which reports
 * whether the latest update changed the value. The producers count their own calls, so a test can
 * tell a cached read from a fresh one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/foundation/values/DirtyValue.h"
#include "framework/foundation/values/LazyValue.h"
#include "framework/foundation/values/VariationValue.h"

using namespace KorvoCommon;

TEST(LazyValueTest, ComputesOnceUntilClearedOrCachingIsOff) {
    int calls = 0;
    // The result encodes the call number, so 10 comes from the first call and 20 from the second.
    LazyValue<int> lazy([&] { return ++calls * 10; });
    EXPECT_EQ(lazy.value(), 10);
    EXPECT_EQ(lazy.value(), 10);
    EXPECT_EQ(calls, 1);
    lazy.ClearCache();
    EXPECT_EQ(lazy.value(), 20);
    EXPECT_EQ(calls, 2);

    lazy.SetEnableCache(false);
    EXPECT_EQ(lazy.value(), 30);
    EXPECT_EQ(lazy.value(), 40);
    // Switching caching off discarded the 20, and the reads of 30 and 40 stored nothing, so the
    // next read after switching it on again must produce 50.
    EXPECT_FALSE(lazy.HasValue());  // the value cached earlier was dropped
    lazy.SetEnableCache(true);
    EXPECT_EQ(lazy.value(), 50);
}

TEST(LazyValueTest, AFailingProducerCachesNothing) {
    bool fail = true;
    LazyValue<int> lazy(
        [&] {
            if (fail) throw std::runtime_error("producer");
            return 1;
        },
        true);
    EXPECT_THROW(lazy.value(), std::runtime_error);
    EXPECT_FALSE(lazy.HasValue());
    fail = false;
    EXPECT_EQ(lazy.value(), 1);  // the lock was released
    EXPECT_THROW(LazyValue<int>(nullptr), lang::ArgumentNullException);
}

TEST(LazyValueTest, ConcurrentFirstReadersCallTheProducerOnce) {
    std::atomic<int> calls{0};
    // fetch_add returns the old count, so the first call yields 7. A second call would yield 8 and
    // be counted as wrong by the reader that sees it.
    LazyValue<int> lazy([&] { return calls.fetch_add(1) + 7; }, true);
    std::vector<std::thread> readers;
    std::atomic<int> wrong{0};
    for (int i = 0; i < 8; ++i) {
        readers.emplace_back([&] {
            for (int n = 0; n < 200; ++n) {
                if (lazy.value() != 7) wrong.fetch_add(1);
            }
        });
    }
    for (auto& t : readers)
        t.join();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(wrong.load(), 0);
}

TEST(DirtyValueTest, FirstValueOfADirtyCycleWins) {
    DirtyValue<int> d;
    EXPECT_TRUE(d.SetDataOnce(1));
    EXPECT_FALSE(d.SetDataOnce(2));
    EXPECT_EQ(d.Data, 1);
    d.MakeClean();
    EXPECT_TRUE(d.SetDataOnce(2));
    EXPECT_EQ(d.Data, 2);
    d.Reset(5);
    EXPECT_EQ(d.Data, 5);
    // Reset stores 5 but leaves the holder clean. Only the explicit MakeDirty makes the following
    // SetDataOnce refuse 6.
    EXPECT_FALSE(d.IsDirty());
    d.MakeDirty();
    EXPECT_FALSE(d.SetDataOnce(6));
}

TEST(VariationValueTest, ChangeMeansAnotherObject) {
    struct Thing {
        int v;
        // Equality by content makes a and twin compare equal as objects, so a change reported
        // between them can only come from comparing the pointers.
        bool operator==(const Thing&) const = default;
    };
    auto a = std::make_shared<Thing>(Thing{1});
    auto twin = std::make_shared<Thing>(Thing{1});  // equal, but another object
    VariationValue<std::shared_ptr<Thing>> v;
    EXPECT_TRUE(v.isChangeValue);
    v.UpdateValue(a);
    EXPECT_TRUE(v.isChangeValue);
    v.UpdateValue(a);
    EXPECT_FALSE(v.isChangeValue);
    v.UpdateValue(twin);
    EXPECT_TRUE(v.isChangeValue);
    v.Reset();
    // Reset lowers the flag but keeps the current value, which is still twin.
    EXPECT_FALSE(v.isChangeValue);
    EXPECT_EQ(v.currentFrameValue, twin);
}
