#pragma once
// The shared machinery of the static pools (GenericObjectPool, ListPool,
// DictPool, HashSetPool, FastListPool): one ObjectPoolBase per closed type,
// made and registered on first use and shared by every caller. After
// GlobalObjectPoolRegistry::ResetForTests the next use makes a fresh one.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>

#include "framework/foundation/pools/GlobalObjectPoolRegistry.h"
#include "framework/foundation/pools/ObjectPoolBase.h"

namespace KorvoCommon::detail {

// Derived supplies `static std::shared_ptr<ObjectPoolBase<Object>> CreatePool()`,
// which makes (or adopts) the pool and registers it.
template <class Derived, class Object>
class StaticObjectPool {
public:
    using Ptr = std::shared_ptr<Object>;
    using Handle = typename ObjectPoolBase<Object>::PoolObjectHandle;

    StaticObjectPool() = delete;

    // The shared pool of this closed type.
    static ObjectPoolBase<Object>& s_SingletonPool() {
        State& s = state();
        const int32_t generation = GlobalObjectPoolRegistry::Generation();
        if (s.generation.load(std::memory_order_acquire) != generation) {
            std::lock_guard<std::mutex> lock(s.lock);
            if (s.generation.load(std::memory_order_relaxed) != generation) {
                s.pool = Derived::CreatePool();
                s.generation.store(generation, std::memory_order_release);
            }
        }
        return *s.pool;
    }

    static Ptr Get() { return s_SingletonPool().Get(); }
    static Handle Get(Ptr& obj) { return s_SingletonPool().Get(obj); }
    static void Release(Ptr toRelease) { s_SingletonPool().Release(std::move(toRelease)); }
    // Nothing for an empty variable; otherwise empties it first, then gives the object back.
    static void SafeRelease(Ptr& toRelease) {
        if (!toRelease) return;
        Ptr obj = std::move(toRelease);
        toRelease.reset();
        s_SingletonPool().Release(std::move(obj));
    }

private:
    struct State {
        std::mutex lock;
        std::atomic<int32_t> generation{-1};
        std::shared_ptr<ObjectPoolBase<Object>> pool;
    };
    static State& state() {
        static State* s = new State();  // lives to the end: pools may be used during exit
        return *s;
    }
};

}  // namespace KorvoCommon::detail
