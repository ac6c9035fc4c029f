#pragma once
// A FIFO queue that several threads may use at once, with the locking strategy
// chosen when it is made: a recursive mutex, a busy-waiting spin flag, or a
// lock-free queue. Elements are stored by value.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/foundation/logging/KorvoLockFreeQueue.h"

namespace KorvoCommon {

enum class KorvoThreadQueueType : int32_t {
    Lock = 0,
    SpinLock = 1,
    ConcurrentQueue = 2,
};

template <class T>
class KorvoThreadSafeQueue {
public:
    explicit KorvoThreadSafeQueue(KorvoThreadQueueType threadingType) { SetThreadingMode(threadingType); }
    KorvoThreadSafeQueue(const KorvoThreadSafeQueue&) = delete;
    KorvoThreadSafeQueue& operator=(const KorvoThreadSafeQueue&) = delete;

    // Chooses the mode and starts from a new empty store (an unknown mode gets
    // none: the queue then accepts nothing). Meant for the constructor: items
    // queued before are dropped, and no other thread may use the queue meanwhile.
    void SetThreadingMode(KorvoThreadQueueType threadingType) {
        m_ThreadingType = threadingType;
        m_LogItemQueue.reset();
        m_ConcurrentLogItemQueue.reset();
        switch (threadingType) {
            case KorvoThreadQueueType::Lock:
            case KorvoThreadQueueType::SpinLock:
                m_LogItemQueue = std::make_unique<std::deque<T>>();
                break;
            case KorvoThreadQueueType::ConcurrentQueue:
                m_ConcurrentLogItemQueue = std::make_unique<KorvoLockFreeQueue<T>>();
                break;
        }
    }

    KorvoThreadQueueType ThreadingType() const { return m_ThreadingType; }

    // Appends `item` at the tail. Safe from any thread.
    void Enqueue(const T& item) { Enqueue(T(item)); }
    void Enqueue(T&& item) {
        switch (m_ThreadingType) {
            case KorvoThreadQueueType::Lock: {
                std::lock_guard<std::recursive_mutex> guard(locker);
                m_LogItemQueue->push_back(std::move(item));
                m_EnqueuedTotal.store(m_EnqueuedTotal.load(std::memory_order_relaxed) + 1,
                                      std::memory_order_release);
                break;
            }
            case KorvoThreadQueueType::SpinLock: {
                SpinGuard guard(LOG_QUQUE_THREAD_TOKEN);
                m_LogItemQueue->push_back(std::move(item));
                m_EnqueuedTotal.store(m_EnqueuedTotal.load(std::memory_order_relaxed) + 1,
                                      std::memory_order_release);
                break;
            }
            case KorvoThreadQueueType::ConcurrentQueue:
                m_ConcurrentLogItemQueue->Enqueue(std::move(item));
                m_EnqueuedTotal.fetch_add(1, std::memory_order_acq_rel);
                break;
        }
    }

    // Items appended since the queue was made. In the locked modes it is counted
    // under the lock, so the first N items ever appended are exactly those that a
    // count of N has seen (the lock-free mode counts after the append).
    uint64_t EnqueuedTotal() const { return m_EnqueuedTotal.load(std::memory_order_acquire); }

    // Moves the head into `result` and returns true; when the queue is empty,
    // sets `result` to the default value and returns false. Safe from any thread.
    bool TryDequeue(T& result) {
        switch (m_ThreadingType) {
            case KorvoThreadQueueType::Lock: {
                std::lock_guard<std::recursive_mutex> guard(locker);
                return PopPlain(result);
            }
            case KorvoThreadQueueType::SpinLock: {
                SpinGuard guard(LOG_QUQUE_THREAD_TOKEN);
                return PopPlain(result);
            }
            case KorvoThreadQueueType::ConcurrentQueue:
                if (m_ConcurrentLogItemQueue->TryDequeue(result)) return true;
                result = EmptyLogItem;
                return false;
        }
        result = EmptyLogItem;
        return false;
    }

private:
    // Busy-waits on the flag with a full barrier before every attempt: for very
    // short critical sections only. Released on every path.
    class SpinGuard {
    public:
        explicit SpinGuard(std::atomic<int32_t>& flag) : flag_(flag) {
            for (;;) {
                std::atomic_thread_fence(std::memory_order_seq_cst);
                int32_t expected = 0;
                if (flag_.compare_exchange_strong(expected, 1)) break;
            }
        }
        ~SpinGuard() {
            std::atomic_thread_fence(std::memory_order_seq_cst);
            flag_.store(0);
        }
        SpinGuard(const SpinGuard&) = delete;
        SpinGuard& operator=(const SpinGuard&) = delete;

    private:
        std::atomic<int32_t>& flag_;
    };

    bool PopPlain(T& result) {
        if (m_LogItemQueue->empty()) {
            result = EmptyLogItem;
            return false;
        }
        result = std::move(m_LogItemQueue->front());
        m_LogItemQueue->pop_front();
        return true;
    }

    std::recursive_mutex locker;
    std::atomic<int32_t> LOG_QUQUE_THREAD_TOKEN{0};
    std::unique_ptr<std::deque<T>> m_LogItemQueue;
    std::unique_ptr<KorvoLockFreeQueue<T>> m_ConcurrentLogItemQueue;
    const T EmptyLogItem{};
    std::atomic<uint64_t> m_EnqueuedTotal{0};
    KorvoThreadQueueType m_ThreadingType = KorvoThreadQueueType::Lock;
};

}  // namespace KorvoCommon
