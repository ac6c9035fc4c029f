#pragma once
// Taking and giving back plain objects by their type alone, through the pools
// registered in GlobalObjectPoolRegistry. A give-back finds a pool by the
// object's run-time type: objects of GenericObjectPool<T>, of GetFromPool<T>, of
// pools the game registers itself and dictionaries of DictPool are found; lists,
// hash sets and fast lists of their static pools are not (false, not pooled).

#include <memory>
#include <type_traits>

#include "framework/foundation/logging/DL.h"
#include "framework/foundation/pools/GlobalObjectPoolRegistry.h"
#include "framework/foundation/pools/IPoolObject.h"
#include "framework/foundation/pools/ObjectPoolBase.h"

namespace KorvoCommon {

class ObjectPoolUtility {
public:
    ObjectPoolUtility() = delete;

    static constexpr const char* ObjectPoolLogTag = "ObjectPool";

    // An object from the pool registered under T (a pool without callbacks is made
    // and registered when there is none), after its GetFromPool hook. A registered
    // pool that yields another type throws lang::InvalidCastException.
    template <class T>
    requires(std::is_base_of_v<IPoolObject, T>&&
                 std::is_default_constructible_v<T>) static std::shared_ptr<T> GetFromPool() {
        auto pool = GlobalObjectPoolRegistry::GetOrRegister(
            typeid(T), [] { return std::make_shared<ObjectPoolBase<T>>(); });
        PoolObject obj = pool->GetObject();
        if (!obj) return nullptr;
        auto typed = obj.As<T>();
        if (!typed) throw lang::InvalidCastException();
        typed->GetFromPool();
        return typed;
    }

    // Gives `instance` back to the pool registered under its run-time type: true
    // when one took it. A null object is logged and refused (false); a type without
    // a pool gives false silently. The object's own ReleaseToPool hook is called
    // only by pools whose give-back action calls it (GenericObjectPool).
    static bool ReleaseToPool(const PoolObject& instance);
    template <class T>
    static bool ReleaseToPool(const std::shared_ptr<T>& instance) {
        return ReleaseToPool(PoolObject::Of(instance));
    }

    // Clears every registered pool (registrations stay).
    static void ClearAllPools() { GlobalObjectPoolRegistry::Clear(); }
};

}  // namespace KorvoCommon
