// The belt's landing queues keep their storage: first in first out across fills and drains,
// and a queue filled and drained at a steady rate stops growing.
#include <gtest/gtest.h>

#include <cstddef>

#include "game/belts/ReuseQueue.h"

namespace {

using TransmissionBelt::ReuseQueue;

TEST(ReuseQueue, FirstInFirstOutWhileItsStorageStaysBoundedAtASteadyRate) {
    ReuseQueue<int> queue;
    int next = 0;
    int expected = 0;
    // Three waiting, then one in and one out for a long while: never fully drained.
    for (; next < 3; ++next) queue.push_back(next);
    std::size_t warmed = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i == 100) warmed = queue.capacity();
        queue.push_back(next++);
        ASSERT_EQ(queue.front(), expected++);
        queue.pop_front();
        ASSERT_EQ(queue.size(), 3u);
        ASSERT_EQ(queue[2], next - 1);
    }
    // The storage stopped growing once warmed up (the taken slots are reused).
    EXPECT_EQ(queue.capacity(), warmed);
    EXPECT_LE(warmed, 16u);
    std::size_t slots = 0;
    for (auto it = queue.begin(); it != queue.end(); ++it) ++slots;
    EXPECT_EQ(slots, 3u);
    while (!queue.empty()) {
        EXPECT_EQ(queue.front(), expected++);
        queue.pop_front();
    }
    EXPECT_EQ(expected, next);
    queue.push_back(7);
    EXPECT_EQ(queue.front(), 7);
    queue.clear();
    EXPECT_TRUE(queue.empty());
}

}  // namespace
