#include "framework/foundation/pools/PointerSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

// Against std::unordered_set over a long mixed run: many colliding runs, removals
// from the middle of runs (the shift-back), growth and clear.
TEST(PointerSet, AgreesWithAStandardSetOverAMixedRun) {
    std::vector<int64_t> storage(600);
    KorvoCommon::PointerSet set;
    std::unordered_set<const void*> reference;
    uint32_t x = 2463534242u;
    for (int step = 0; step < 20000; ++step) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const void* p = &storage[x % storage.size()];
        if ((x >> 20) % 3 == 0) {
            EXPECT_EQ(set.erase(p), reference.erase(p));
        } else {
            EXPECT_EQ(set.insert(p).second, reference.insert(p).second);
        }
        ASSERT_EQ(set.size(), reference.size());
        if (step % 997 == 0) {
            for (const auto& slot : storage)
                ASSERT_EQ(set.contains(&slot), reference.count(&slot) == 1);
        }
        if (step == 15000) {
            set.clear();
            reference.clear();
            EXPECT_TRUE(set.empty());
        }
    }
}

}  // namespace
