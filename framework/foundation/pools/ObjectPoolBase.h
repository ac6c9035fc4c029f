#pragma once
// A thread-safe pool of plain objects of one type, handed out as shared
// references. The last object given back is the first taken; a second give-back
// of an object that is already waiting is refused with a log message. The stack,
// its identity set and the callbacks are guarded by the pool's own lock; object
// creation, the take and give-back actions and the destroy callback run outside it
// (callback pairs are replaced under a separate short lock and read without one).
// Misuse is logged through DL under the tag "ObjectPool" and then ignored.

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/foundation/TypeNames.h"
#include "framework/foundation/logging/DL.h"
#include "framework/foundation/pools/IObjectPoolBase.h"
#include "framework/foundation/pools/PointerSet.h"
#include "lang/Delegate.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"

namespace KorvoCommon {

inline constexpr const char* kObjectPoolLogTag = "ObjectPool";

template <class T>
class ObjectPoolBase : public IObjectPoolBase, public lang::Trackable {
    static_assert(std::is_default_constructible_v<T>, "pooled objects need a parameterless constructor");

public:
    using Ptr = std::shared_ptr<T>;

    // Scoped use of a pooled object: disposing the handle gives the object back
    // (again on every Dispose, which the pool then refuses as a duplicate). A
    // handle never disposed gives its object back when it goes out of scope.
    // The handle watches its pool's lifetime token: once the pool is gone, a
    // Dispose gives nothing back and the object stays with its other owners.
    class PoolObjectHandle {
    public:
        PoolObjectHandle(ObjectPoolBase* owner, Ptr object) : pool(owner), obj(std::move(object)) {}
        PoolObjectHandle(PoolObjectHandle&& o) noexcept
            : pool(std::exchange(o.pool, nullptr)), obj(std::move(o.obj)), disposed_(o.disposed_) {}
        PoolObjectHandle(const PoolObjectHandle&) = delete;
        PoolObjectHandle& operator=(const PoolObjectHandle&) = delete;
        PoolObjectHandle& operator=(PoolObjectHandle&&) = delete;
        ~PoolObjectHandle() {
            if (!disposed_) Dispose();
        }

        void Dispose() {
            disposed_ = true;
            if (ObjectPoolBase* live = pool.Get()) live->Release(obj);
        }

        lang::TrackedRef<ObjectPoolBase> pool;
        Ptr obj;

    private:
        bool disposed_ = false;
    };

    ObjectPoolBase() : ObjectPoolBase(nullptr, nullptr) {}
    ObjectPoolBase(lang::Action<T&> actionOnGet, lang::Action<T&> actionOnRelease)
        : m_PoolCallbacks(std::make_shared<const CallbackPair>(
              CallbackPair{std::move(actionOnGet), std::move(actionOnRelease)})),
          m_InstanceCallbacks(std::make_shared<const InstanceCallbacks>()) {}
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    // Objects this pool has created (never decreases, not even on Clear).
    int32_t countAll() const { return m_CountAll.load(); }
    // Objects waiting in the pool.
    int32_t countInPool() const { return m_Available.load(); }

    // Takes the last object given back, or makes a new one (with the create
    // callback when set, else T's parameterless constructor); then runs the take
    // action on it.
    Ptr Get() {
        Ptr obj;
        if (m_Available.load() > 0) {
            std::lock_guard<std::mutex> lock(m_LockHelper);
            if (!m_Stack.empty()) {
                obj = std::move(m_Stack.back());
                m_Stack.pop_back();
                m_HashSet.erase(obj.get());
                m_Available.store(static_cast<int32_t>(m_Stack.size()));
            }
        }
        if (!obj) {
            auto create = InstanceCallbacksNow();
            obj = create->create.IsEmpty() ? std::make_shared<T>() : create->create.Invoke();
            m_CountAll.fetch_add(1);
        }
        auto callbacks = PoolCallbacksNow();
        if (obj && !callbacks->onGet.IsEmpty()) callbacks->onGet.Invoke(*obj);
        return obj;
    }
    // Takes an object into `obj` and returns the handle that gives it back.
    PoolObjectHandle Get(Ptr& obj) {
        obj = Get();
        return PoolObjectHandle(this, obj);
    }

    // Gives `element` back: runs the give-back action (also for a duplicate), then
    // keeps it unless it is already waiting. Null is refused. No ownership check.
    void Release(Ptr element) {
        if (!element) {
            DL::ErrorT(kObjectPoolLogTag, "{0}<{1}>: 要释放的实例为null。操作已被忽略。", "Release",
                       TypeNames::Simple<T>());
            return;
        }
        auto callbacks = PoolCallbacksNow();
        if (!callbacks->onRelease.IsEmpty()) callbacks->onRelease.Invoke(*element);
        std::lock_guard<std::mutex> lock(m_LockHelper);
        if (!m_HashSet.insert(element.get()).second) {
            DL::ErrorT(kObjectPoolLogTag, "{0}<{1}>: 禁止重复释放同一实例到池中。操作已被忽略。", "Release",
                       TypeNames::Simple<T>());
            return;
        }
        m_Stack.push_back(std::move(element));
        m_Available.store(static_cast<int32_t>(m_Stack.size()));
    }

    // Drops every waiting object; with a destroy callback, calls it on each (top
    // first) after the lock is released, logging a failure and going on.
    void Clear() override {
        auto instance = InstanceCallbacksNow();
        std::vector<Ptr> dropped;
        {
            std::lock_guard<std::mutex> lock(m_LockHelper);
            dropped.assign(m_Stack.rbegin(), m_Stack.rend());
            m_Stack.clear();
            m_HashSet.clear();
            m_Available.store(0);
        }
        if (instance->destroy.IsEmpty()) return;
        for (auto& obj : dropped) {
            try {
                instance->destroy.Invoke(*obj);
            } catch (const std::exception& e) {
                DL::ErrorT(kObjectPoolLogTag, "{0}<{1}>: {2}", "Clear", TypeNames::Simple<T>(), e);
            }
        }
    }

    // Replace both callbacks of a pair (an empty one removes it).
    void SetInstanceCallbacks(lang::Func<Ptr> createInstanceCallback,
                              lang::Action<T&> destroyInstanceCallback) {
        auto next = std::make_shared<const InstanceCallbacks>(
            InstanceCallbacks{std::move(createInstanceCallback), std::move(destroyInstanceCallback)});
        std::lock_guard<std::mutex> lock(m_CallbackLock);
        m_RetiredCallbacks.push_back(std::move(m_InstanceCallbacks));
        m_InstanceCallbacks = std::move(next);
        m_InstanceCallbacksNow.store(m_InstanceCallbacks.get(), std::memory_order_release);
    }
    void SetPoolCallbacks(lang::Action<T&> actionOnGet, lang::Action<T&> actionOnRelease) {
        auto next = std::make_shared<const CallbackPair>(
            CallbackPair{std::move(actionOnGet), std::move(actionOnRelease)});
        std::lock_guard<std::mutex> lock(m_CallbackLock);
        m_RetiredCallbacks.push_back(std::move(m_PoolCallbacks));
        m_PoolCallbacks = std::move(next);
        m_PoolCallbacksNow.store(m_PoolCallbacks.get(), std::memory_order_release);
    }

    // The untyped interface.
    PoolObject GetObject() override { return PoolObject::Of(Get()); }
    void Release(const PoolObject& instance) override {
        if (!instance) {
            Release(Ptr());
            return;
        }
        Ptr typed = instance.As<T>();
        if (!typed) throw lang::InvalidCastException();
        Release(std::move(typed));
    }

private:
    struct CallbackPair {
        lang::Action<T&> onGet;
        lang::Action<T&> onRelease;
    };
    struct InstanceCallbacks {
        lang::Func<Ptr> create;
        lang::Action<T&> destroy;
    };

    // The pair in force, read without a lock; a replaced pair stays alive until the
    // pool goes, so a use that read it before the replacement finishes with it.
    const CallbackPair* PoolCallbacksNow() const {
        return m_PoolCallbacksNow.load(std::memory_order_acquire);
    }
    const InstanceCallbacks* InstanceCallbacksNow() const {
        return m_InstanceCallbacksNow.load(std::memory_order_acquire);
    }

    std::atomic<int32_t> m_CountAll{0};
    mutable std::mutex m_LockHelper;
    std::vector<Ptr> m_Stack;
    PointerSet m_HashSet;  // identity of the waiting objects
    // The size of m_Stack, readable without the lock (the emptiness test of Get).
    std::atomic<int32_t> m_Available{0};
    // Callback pairs are replaced whole under their own short lock, and each use
    // works on the pair it read, so a callback never runs under a pool lock.
    mutable std::mutex m_CallbackLock;
    std::shared_ptr<const CallbackPair> m_PoolCallbacks;
    std::shared_ptr<const InstanceCallbacks> m_InstanceCallbacks;
    std::atomic<const CallbackPair*> m_PoolCallbacksNow{m_PoolCallbacks.get()};
    std::atomic<const InstanceCallbacks*> m_InstanceCallbacksNow{m_InstanceCallbacks.get()};
    std::vector<std::shared_ptr<const void>> m_RetiredCallbacks;  // replaced pairs, kept for uses in flight
};

}  // namespace KorvoCommon
