#include "library/RingQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// First in, first out across growth while the contents wrap around the array.
TEST(RingQueue, KeepsTheOrderAcrossWrapAndGrowth) {
    Korvo::RingQueue<std::unique_ptr<int>> queue;
    std::deque<int> reference;
    int next = 0;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 3 + round % 7; ++i) {
            queue.push_back(std::make_unique<int>(next));
            reference.push_back(next++);
        }
        for (int i = 0; i < 2 + round % 5 && !reference.empty(); ++i) {
            ASSERT_FALSE(queue.empty());
            EXPECT_EQ(*queue.front(), reference.front());
            queue.pop_front();
            reference.pop_front();
        }
        ASSERT_EQ(queue.size(), reference.size());
    }
    queue.clear();
    EXPECT_TRUE(queue.empty());
    queue.push_back(std::make_unique<int>(7));
    EXPECT_EQ(*queue.front(), 7);
}
