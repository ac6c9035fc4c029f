#pragma once
// An unbounded multi-producer, multi-consumer FIFO queue that never blocks
// (the two-pointer linked queue with a dummy head). Nodes taken out are freed
// through hazard pointers, so a thread still reading a node never sees it freed.

#include <atomic>
#include <optional>
#include <utility>

#include "framework/foundation/logging/HazardPointers.h"

namespace KorvoCommon {

template <class T>
class KorvoLockFreeQueue {
public:
    KorvoLockFreeQueue() {
        Node* dummy = new Node();
        head_.store(dummy);
        tail_.store(dummy);
    }
    // Frees every node still queued. No other thread may use the queue any more.
    ~KorvoLockFreeQueue() {
        Node* n = head_.load();
        while (n) {
            Node* next = n->next.load();
            delete n;
            n = next;
        }
    }
    KorvoLockFreeQueue(const KorvoLockFreeQueue&) = delete;
    KorvoLockFreeQueue& operator=(const KorvoLockFreeQueue&) = delete;

    // Appends `item` at the tail. Safe from any thread; never blocks.
    void Enqueue(T item) {
        Node* node = new Node();
        node->value.emplace(std::move(item));
        auto& hp = detail::HazardPointers::Mine();
        for (;;) {
            Node* tail = tail_.load();
            hp.slots[0].store(tail);
            if (tail_.load() != tail) continue;
            Node* next = tail->next.load();
            if (tail_.load() != tail) continue;
            if (next) {
                tail_.compare_exchange_strong(tail, next);  // help a lagging tail along
                continue;
            }
            Node* expected = nullptr;
            if (tail->next.compare_exchange_strong(expected, node)) {
                tail_.compare_exchange_strong(tail, node);
                break;
            }
        }
        hp.slots[0].store(nullptr);
    }

    // Moves the head item into `result` and returns true; false when empty
    // (`result` untouched). Safe from any thread; never blocks.
    bool TryDequeue(T& result) {
        auto& hp = detail::HazardPointers::Mine();
        for (;;) {
            Node* head = head_.load();
            hp.slots[0].store(head);
            if (head_.load() != head) continue;
            Node* tail = tail_.load();
            Node* next = head->next.load();
            hp.slots[1].store(next);
            if (head_.load() != head) continue;
            if (!next) {
                Clear(hp);
                return false;
            }
            if (head == tail) {
                tail_.compare_exchange_strong(tail, next);
                continue;
            }
            if (head_.compare_exchange_strong(head, next)) {
                // Only the winner of the exchange touches the value; `next` is
                // the new dummy and stays protected by slot 1 until we are done.
                result = std::move(*next->value);
                next->value.reset();
                Clear(hp);
                detail::HazardPointers::Retire(head, &DeleteNode);
                return true;
            }
        }
    }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        std::optional<T> value;
    };

    static void DeleteNode(void* p) { delete static_cast<Node*>(p); }
    static void Clear(detail::HazardPointers::Record& hp) {
        hp.slots[0].store(nullptr);
        hp.slots[1].store(nullptr);
    }

    alignas(64) std::atomic<Node*> head_{nullptr};
    alignas(64) std::atomic<Node*> tail_{nullptr};
};

}  // namespace KorvoCommon
