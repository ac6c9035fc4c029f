/*
 * Covers a keyed priority queue and a plain heap that both pop the smallest priority first. The
 * queue holds a key at most once and can remove by key, so its key lookup has to stay in step with
 * the heap as entries move. The heap accepts repeated items and returns default values when empty.
 * Both are held to the same order among equal priorities.
 */
#include "library/PriorityQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/MinHeap.h"

namespace {

using Queue = Korvo::PriorityQueue<std::string, int>;

// Empties the queue: Pop returns an optional, and the loop ends at the first one without a value.
std::vector<std::string> Drain(Queue& q) {
    std::vector<std::string> out;
    while (auto item = q.Pop())
        out.push_back(item->key);
    return out;
}

}  // namespace

TEST(PriorityQueue, DuplicateKeyChangesNothing) {
    Queue q(4);
    EXPECT_TRUE(q.TryAdd(2.0f, "a", 1));
    // The refused add must not touch the stored entry, so value 1 and priority 2 remain even
    // though the new priority is lower.
    EXPECT_FALSE(q.TryAdd(1.0f, "a", 2));
    EXPECT_EQ(q.Count(), 1);
    EXPECT_EQ(q.Peek()->value, 1);
    EXPECT_EQ(q.Peek()->priority, 2.0f);
    EXPECT_TRUE(q.Contains("a"));
    EXPECT_FALSE(q.Contains("b"));
}

TEST(PriorityQueue, EqualPrioritiesFollowTheHeapNotTheAddingOrder) {
    Queue q(0);
    q.TryAdd(1.0f, "A", 0);
    q.TryAdd(5.0f, "B", 0);
    q.TryAdd(5.0f, "C", 0);
    q.TryAdd(5.0f, "D", 0);
    // The order fits a heap that moves its last entry to the root on a pop and does not swap
    // equals: after A leaves, D takes the root, then C, then B.
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"A", "D", "C", "B"}));
}

TEST(PriorityQueue, RemoveByKey) {
    Queue q(0);
    q.TryAdd(1.0f, "A", 0);
    q.TryAdd(2.0f, "B", 0);
    q.TryAdd(3.0f, "C", 0);
    q.TryAdd(4.0f, "D", 0);
    q.Remove("B");
    q.Remove("D");
    q.Remove("missing");
    EXPECT_EQ(q.Count(), 2);
    EXPECT_EQ(q.Peek()->key, "A");
    EXPECT_EQ(Drain(q), (std::vector<std::string>{"A", "C"}));

    Queue two(0);
    two.TryAdd(1.0f, "A", 0);
    two.TryAdd(2.0f, "B", 0);
    two.Remove("B");  // the last position
    EXPECT_EQ(two.Count(), 1);
    EXPECT_EQ(two.Peek()->key, "A");
}

TEST(PriorityQueue, StaysAHeapUnderMixedChanges) {
    Queue q(0);
    // Priorities from a fixed scramble; removals from the middle.
    for (int i = 0; i < 200; ++i)
        q.TryAdd(static_cast<float>((i * 37) % 101), std::to_string(i), i);
    // Removes keys 0, 3, ..., 198, which is 67 of the 200 entries.
    for (int i = 0; i < 200; i += 3)
        q.Remove(std::to_string(i));
    float last = -1.0f;
    int n = 0;
    while (auto item = q.Pop()) {
        // Equal neighbours are allowed because priorities repeat: i and i + 101 give the same
        // remainder.
        EXPECT_GE(item->priority, last);
        last = item->priority;
        ++n;
    }
    EXPECT_EQ(n, 200 - 67);
}

TEST(PriorityQueue, EmptyAndCleared) {
    Queue q(0);
    EXPECT_EQ(q.Peek(), nullptr);
    EXPECT_FALSE(q.Pop().has_value());
    EXPECT_EQ(q.Count(), 0);
    q.TryAdd(1.0f, "x", 0);
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.Contains("x"));
    // Clear must also forget the keys, otherwise this add would be refused as a duplicate.
    EXPECT_TRUE(q.TryAdd(3.0f, "x", 1));
    EXPECT_EQ(q.Pop()->value, 1);

    Korvo::PriorityQueue<std::string*, int> pointers(0);
    EXPECT_THROW(pointers.TryAdd(1.0f, nullptr, 0), lang::ArgumentNullException);
}

TEST(MinHeap, PopsInKeyOrderWithTheQueuesTieRules) {
    Korvo::MinHeap<std::string> heap(0);
    heap.Add(3.0f, "c");
    heap.Add(1.0f, "a");
    heap.Add(2.0f, "b");
    EXPECT_EQ(heap.Pop(), "a");
    EXPECT_EQ(heap.Pop(), "b");
    EXPECT_EQ(heap.Pop(), "c");
    EXPECT_EQ(heap.Count(), 0);

    heap.Add(1.0f, "A");
    heap.Add(5.0f, "B");
    heap.Add(5.0f, "C");
    heap.Add(5.0f, "D");
    std::vector<std::string> order;
    while (heap.Count() > 0)
        order.push_back(heap.Pop());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "D", "C", "B"}));
}

TEST(MinHeap, EmptyRepeatsAndCollections) {
    Korvo::MinHeap<std::string> heap(2);
    // An empty heap returns a default item, which looks the same as a stored empty string, so
    // callers need Count to tell them apart.
    EXPECT_EQ(heap.Peek(), "");
    EXPECT_EQ(heap.Pop(), "");
    EXPECT_EQ(heap.PeekTuple(), std::make_pair(0.0f, std::string()));
    EXPECT_EQ(heap.PopTuple(), std::make_pair(0.0f, std::string()));
    heap.Add(2.0f, "x");
    heap.Add(2.0f, "x");
    EXPECT_EQ(heap.Count(), 2);
    EXPECT_EQ(heap.PeekTuple(), std::make_pair(2.0f, std::string("x")));
    EXPECT_EQ(heap.Pop(), "x");
    EXPECT_EQ(heap.Pop(), "x");
    heap.Add(1.0f, "y");
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    heap.Add(4.0f, "z");
    EXPECT_EQ(heap[0].second, "z");
    // The bound is the count, not the capacity of 2 requested at construction.
    EXPECT_THROW(heap[1], lang::ArgumentOutOfRangeException);

    const std::vector<std::pair<float, int>> pairs{{5.0f, 5}, {1.0f, 1}, {4.0f, 4}, {2.0f, 2}, {3.0f, 3}};
    Korvo::MinHeap<int> built(pairs);
    std::vector<int> out;
    while (built.Count() > 0)
        out.push_back(built.Pop());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5}));
}
