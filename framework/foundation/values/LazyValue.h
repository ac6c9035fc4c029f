#pragma once
// A value computed by a producer on first use and cached. With `useLock` the holder may
// be read from several threads: the first readers race to one producer call (the flag is
// tested, then tested again under the holder's own lock), and the producer runs with the
// lock held. A producer failure reaches the reader and nothing is cached.
//
// The flag is atomic and published after the value. The cached value itself is copied out
// under the lock in the locked form, since an unlocked copy racing with ClearCache would
// be a data race; the unlocked form is for one thread at a time.

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include "lang/Exceptions.h"

namespace KorvoCommon {

template <class T>
class LazyValue {
public:
    // `getValueFunc` must be given (an empty one throws ArgumentNullException "getValueFunc").
    explicit LazyValue(std::function<T()> getValueFunc, bool useLock = false)
        : m_GetValueFunc(std::move(getValueFunc)), m_UseLock(useLock) {
        if (!m_GetValueFunc) throw lang::ArgumentNullException("getValueFunc");
    }
    LazyValue(const LazyValue&) = delete;
    LazyValue& operator=(const LazyValue&) = delete;

    // With caching on: the cached value, computed first when there is none. With caching
    // off: any cached value is dropped and the producer's result is returned unkept.
    T value() {
        if (!m_EnableCache.load(std::memory_order_acquire)) {
            Drop();
            return m_GetValueFunc();
        }
        if (!m_UseLock) {
            CacheValue();
            return m_CachedValue;
        }
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!m_HasValue.load(std::memory_order_relaxed)) Store();
        return m_CachedValue;
    }

    bool enableCache() const { return m_EnableCache.load(std::memory_order_acquire); }
    void SetEnableCache(bool enable) { m_EnableCache.store(enable, std::memory_order_release); }
    bool useLock() const { return m_UseLock; }
    bool HasValue() const { return m_HasValue.load(std::memory_order_acquire); }

    // Computes and keeps the value unless one is cached.
    void CacheValue() {
        if (m_HasValue.load(std::memory_order_acquire)) return;
        if (m_UseLock) {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (!m_HasValue.load(std::memory_order_relaxed)) Store();
        } else {
            Store();
        }
    }
    // Drops the cached value (reset to default first, then the flag).
    void ClearCache() {
        if (!m_HasValue.load(std::memory_order_acquire)) return;
        if (m_UseLock) {
            std::lock_guard<std::mutex> guard(m_Lock);
            if (m_HasValue.load(std::memory_order_relaxed)) Reset();
        } else {
            Reset();
        }
    }

private:
    void Store() {
        m_CachedValue = m_GetValueFunc();
        m_HasValue.store(true, std::memory_order_release);
    }
    void Reset() {
        m_CachedValue = T();
        m_HasValue.store(false, std::memory_order_release);
    }
    void Drop() {
        if (m_UseLock) {
            std::lock_guard<std::mutex> guard(m_Lock);
            Reset();
        } else {
            Reset();
        }
    }

    std::atomic<bool> m_EnableCache{true};
    std::atomic<bool> m_HasValue{false};
    T m_CachedValue{};
    std::function<T()> m_GetValueFunc;
    bool m_UseLock;
    std::mutex m_Lock;
};

}  // namespace KorvoCommon
