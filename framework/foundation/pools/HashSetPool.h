#pragma once
// The shared pool of insertion-ordered hash sets (lang::HashSet<T>), cleared when
// given back. Registered under the pool's own type, ObjectPoolBase<HashSet<T>>, so
// a set is not found by ObjectPoolUtility.ReleaseToPool through its own type.

#include "framework/foundation/pools/StaticObjectPool.h"
#include "lang/HashSet.h"

namespace KorvoCommon {

template <class T>
class HashSetPool : public detail::StaticObjectPool<HashSetPool<T>, lang::HashSet<T>> {
public:
    using Set = lang::HashSet<T>;
    static std::shared_ptr<ObjectPoolBase<Set>> CreatePool() {
        auto pool = std::make_shared<ObjectPoolBase<Set>>(
            nullptr, lang::Action<Set&>(static_cast<void (*)(Set&)>([](Set& s) { s.Clear(); })));
        GlobalObjectPoolRegistry::Register(typeid(ObjectPoolBase<Set>), pool);
        return pool;
    }
};

}  // namespace KorvoCommon
