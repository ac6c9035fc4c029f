#pragma once
// The shared pool of lists of T (std::vector<T>), cleared when given back.
// Registered under the pool's own type, ObjectPoolBase<std::vector<T>>, so a list
// is not found by ObjectPoolUtility.ReleaseToPool through its own type.

#include <vector>

#include "framework/foundation/pools/StaticObjectPool.h"

namespace KorvoCommon {

template <class T>
class ListPool : public detail::StaticObjectPool<ListPool<T>, std::vector<T>> {
public:
    static std::shared_ptr<ObjectPoolBase<std::vector<T>>> CreatePool() {
        using List = std::vector<T>;
        auto pool = std::make_shared<ObjectPoolBase<List>>(
            nullptr, lang::Action<List&>(static_cast<void (*)(List&)>([](List& l) { l.clear(); })));
        GlobalObjectPoolRegistry::Register(typeid(ObjectPoolBase<List>), pool);
        return pool;
    }
};

}  // namespace KorvoCommon
