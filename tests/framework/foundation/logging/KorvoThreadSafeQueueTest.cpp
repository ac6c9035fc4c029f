/*
 * Checks that the queue keeps the same contract in each threading mode: items leave in the order
 * they came, an empty queue returns false and a default value, and nothing is lost or doubled when
 * threads compete. The QueueModes tests run once for each mode listed at the instantiation; the
 * two plain tests cover an unknown mode and a change of mode.
 */
#include "framework/foundation/logging/KorvoThreadSafeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using KorvoCommon::KorvoThreadQueueType;
using KorvoCommon::KorvoThreadSafeQueue;

namespace {

class QueueModes : public ::testing::TestWithParam<KorvoThreadQueueType> {};

TEST_P(QueueModes, ItemsComeOutInOrderAndEmptyYieldsDefault) {
    KorvoThreadSafeQueue<std::string> q(GetParam());
    // The stale text shows that a failed dequeue resets the output instead of leaving it as it
    // was.
    std::string out = "stale";
    EXPECT_FALSE(q.TryDequeue(out));
    EXPECT_EQ(out, "");
    // Still usable after an empty dequeue (the spin flag was released).
    for (const char* s : {"a", "b", "c"})
        q.Enqueue(s);
    std::vector<std::string> seen;
    while (q.TryDequeue(out))
        seen.push_back(out);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(out, "");
}

// Several producers and consumers at once: every item arrives exactly once, and
// the items of one producer arrive in the order it queued them.
TEST_P(QueueModes, ConcurrentProducersAndConsumersLoseNothing) {
    constexpr int kProducers = 4, kConsumers = 3, kPerProducer = 5000;
    KorvoThreadSafeQueue<int> q(GetParam());
    std::atomic<int> producersLeft{kProducers};
    std::vector<std::vector<int>> received(kConsumers);
    std::vector<std::thread> threads;
    for (int p = 0; p < kProducers; ++p) {
        threads.emplace_back([&, p] {
            // Each value encodes its origin: item 7 of producer 2 is 2 * 5000 + 7 = 10007, and
            // 10007 / 5000 gives back 2.
            for (int i = 0; i < kPerProducer; ++i)
                q.Enqueue(p * kPerProducer + i);
            // Counted down only after the producer's last Enqueue, so a consumer that reads 0
            // knows that no more items will be added.
            producersLeft.fetch_sub(1);
        });
    }
    for (int c = 0; c < kConsumers; ++c) {
        threads.emplace_back([&, c] {
            int v = 0;
            for (;;) {
                if (q.TryDequeue(v)) {
                    received[c].push_back(v);
                } else if (producersLeft.load() == 0) {
                    // An item may have been queued between the failed dequeue and the read of the
                    // counter. With no producers left, a second empty result is final; without
                    // this retry such an item could be lost.
                    if (!q.TryDequeue(v)) break;
                    received[c].push_back(v);
                } else {
                    std::this_thread::yield();
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();

    std::vector<int> count(kProducers * kPerProducer, 0);
    for (const auto& list : received) {
        // Order can be judged only within one consumer's list, since the lists have no common
        // timeline. Starting at -1 lets item 0 of producer 0 pass.
        std::vector<int> last(kProducers, -1);
        for (int v : list) {
            ++count[v];
            int producer = v / kPerProducer;
            EXPECT_LT(last[producer], v) << "items of one producer out of order";
            last[producer] = v;
        }
    }
    for (int i = 0; i < kProducers * kPerProducer; ++i)
        ASSERT_EQ(count[i], 1) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(AllModes, QueueModes,
                         ::testing::Values(KorvoThreadQueueType::Lock, KorvoThreadQueueType::SpinLock,
                                           KorvoThreadQueueType::ConcurrentQueue));

TEST(KorvoThreadSafeQueue, UnknownModeAcceptsNothing) {
    KorvoThreadSafeQueue<int> q(static_cast<KorvoThreadQueueType>(7));
    q.Enqueue(5);
    int out = 9;
    EXPECT_FALSE(q.TryDequeue(out));
    EXPECT_EQ(out, 0);
}

TEST(KorvoThreadSafeQueue, SettingTheModeAgainStartsEmpty) {
    KorvoThreadSafeQueue<int> q(KorvoThreadQueueType::Lock);
    q.Enqueue(1);
    q.SetThreadingMode(KorvoThreadQueueType::ConcurrentQueue);
    int out = 0;
    EXPECT_FALSE(q.TryDequeue(out));
    q.Enqueue(2);
    EXPECT_TRUE(q.TryDequeue(out));
    EXPECT_EQ(out, 2);
}

}  // namespace
