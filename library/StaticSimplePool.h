#pragma once
// One SimplePool per object type for the whole process. StaticSimplePool<T>::Pool()
// is the usual way in (a static, no lookup); StaticSimplePool<>::Release hands an
// object back to the pool of its exact run-time type, so that a manager holding
// objects of many derived types (state-machine states, say) returns each one to its
// own pool without knowing its type.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "library/SimplePool.h"

namespace Korvo {

template <class T = void>
class StaticSimplePool;

// The registry of per-type pools.
template <>
class StaticSimplePool<void> {
public:
    StaticSimplePool() = delete;

    // The pool registered for T, as a SimplePool<T> (null when what is registered
    // there is not one); when nothing is registered yet, StaticSimplePool<T>::Pool(),
    // whose creation registers it (once).
    template <class T>
    static SimplePool<T>* GetPool();

    // Hands `obj` to the pool registered for its exact run-time type (not for T);
    // null is ignored, and an object whose type has no pool is destroyed.
    template <class T>
    static void Release(std::unique_ptr<T> obj) {
        if (!obj) return;
        auto [address, type] = detail::MostDerived(obj.get());
        SimplePool<>* pool = Find(*type);
        if (!pool) return;
        if (pool->ReleaseObject(address, *type)) static_cast<void>(obj.release());
    }

    // Whether a pool is registered for exactly this type.
    static bool IsRegistered(const std::type_info& type) { return Pools().count(std::type_index(type)) > 0; }

    // Empties every registered pool's queue; the registrations stay, as the per-type
    // pools do (used between tests and on a game-mode change).
    static void ClearAll() {
        for (auto& [type, pool] : Pools())
            pool->ClearQueued();
    }

private:
    template <class T>
    friend class StaticSimplePool;

    // Registered pools by type; it only grows. Never destroyed, so that objects
    // released during shutdown still find it.
    static std::unordered_map<std::type_index, SimplePool<>*>& Pools() {
        static auto* pools = new std::unordered_map<std::type_index, SimplePool<>*>();
        return *pools;
    }

    // The pool registered for a run-time type, or null. The types released lately
    // are remembered by the address of their type_info (a type_index hashes and
    // compares the type's name): a state machine hands back a few kinds of states
    // all the time. A remembered pool stays valid, as the registry only grows;
    // a type not registered yet is never remembered.
    static SimplePool<>* Find(const std::type_info& type) {
        struct Recent {
            const std::type_info* type = nullptr;
            SimplePool<>* pool = nullptr;
        };
        static constexpr std::size_t kRecent = 8;
        static Recent recent[kRecent];
        static std::size_t next = 0;
        for (const Recent& r : recent)
            if (r.type == &type) return r.pool;
        const auto it = Pools().find(std::type_index(type));
        if (it == Pools().end()) return nullptr;
        recent[next] = Recent{&type, it->second};
        next = (next + 1) % kRecent;
        return it->second;
    }
};

// The process-wide pool of T: at most 10 queued objects unless its MaxSize is changed.
template <class T>
class StaticSimplePool {
public:
    StaticSimplePool() = delete;

    static SimplePool<T>& Pool() {
        static SimplePool<T>* pool = [] {
            auto* created = new SimplePool<T>(10);  // lives for the rest of the run
            StaticSimplePool<>::Pools().emplace(std::type_index(typeid(T)), created);
            return created;
        }();
        return *pool;
    }
};

template <class T>
SimplePool<T>* StaticSimplePool<void>::GetPool() {
    auto it = Pools().find(std::type_index(typeid(T)));
    if (it == Pools().end()) return &StaticSimplePool<T>::Pool();
    return dynamic_cast<SimplePool<T>*>(it->second);
}

}  // namespace Korvo
