#pragma once
// The stack-based pools of the game layer (namespace RuntimeDataStructure::Pool):
//   Pool<T>              the base: a stack of cached items and a factory for new ones;
//   SimpleObjectPool<T>  with an allocate and a reset callback on each item;
//   EngineObjectPool<T>  (EngineObjectPool.h) of scene components cloned from a template.
// An item is a T as it stands: a handle, a pointer or a value. Main thread only.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace RuntimeDataStructure::Pool {

template <class T>
class Pool {
public:
    using Factory = std::function<T()>;

    virtual ~Pool() = default;

    // Number of cached items.
    int32_t CurCount() const { return static_cast<int32_t>(mCacheStack.size()); }

    // The most recently cached item, or a new one from the factory when the cache is empty
    // (InvalidOperationException when there is no factory).
    virtual T Allocate() {
        if (mCacheStack.empty()) {
            if (!mFactory) throw lang::InvalidOperationException("The pool is empty and has no factory.");
            return mFactory();
        }
        T item = std::move(mCacheStack.back());
        mCacheStack.pop_back();
        return item;
    }
    // Puts an item back; true when it was taken.
    virtual bool Recycle(T item) = 0;

    // Calls `onClearItem` (when given) on every cached item, most recently cached first,
    // then empties the cache.
    void Clear(const std::function<void(T&)>& onClearItem = nullptr) {
        if (onClearItem)
            for (auto it = mCacheStack.rbegin(); it != mCacheStack.rend(); ++it)
                onClearItem(*it);
        mCacheStack.clear();
    }

protected:
    std::vector<T> mCacheStack;
    Factory mFactory;
    int32_t mMaxCount = 12;  // kept; no operation reads it
};

template <class T>
class SimpleObjectPool : public Pool<T> {
public:
    using ItemCallback = std::function<void(T&)>;

    // Keeps the callbacks and caches `initCount` new items from the factory.
    explicit SimpleObjectPool(typename Pool<T>::Factory factory, ItemCallback allocateMethod = nullptr,
                              ItemCallback resetMethod = nullptr, int32_t initCount = 0)
        : mResetMethod(std::move(resetMethod)), mAllocateMethod(std::move(allocateMethod)) {
        this->mFactory = std::move(factory);
        for (int32_t i = 0; i < initCount; ++i)
            this->mCacheStack.push_back(this->mFactory());
    }

    // The base allocation, then the allocate callback on the item (also on a new one).
    T Allocate() override {
        T item = Pool<T>::Allocate();
        if (mAllocateMethod) mAllocateMethod(item);
        return item;
    }
    // The reset callback, then the item goes on the cache. Always true: there is no test for
    // an item already cached (it is then cached twice) nor for a maximum.
    bool Recycle(T item) override {
        if (mResetMethod) mResetMethod(item);
        this->mCacheStack.push_back(std::move(item));
        return true;
    }

private:
    ItemCallback mResetMethod;
    ItemCallback mAllocateMethod;
};

}  // namespace RuntimeDataStructure::Pool
