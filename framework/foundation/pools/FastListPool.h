#pragma once
// The shared pool of FastList<T>, cleared (Clear) when given back. Registered
// under the pool's own type, ObjectPoolBase<FastList<T>>.

#include "framework/foundation/FastList.h"
#include "framework/foundation/pools/StaticObjectPool.h"

namespace KorvoCommon {

template <class T>
class FastListPool : public detail::StaticObjectPool<FastListPool<T>, FastList<T>> {
public:
    static std::shared_ptr<ObjectPoolBase<FastList<T>>> CreatePool() {
        auto pool = std::make_shared<ObjectPoolBase<FastList<T>>>(
            nullptr, lang::Action<FastList<T>&>(
                         static_cast<void (*)(FastList<T>&)>([](FastList<T>& l) { l.Clear(); })));
        GlobalObjectPoolRegistry::Register(typeid(ObjectPoolBase<FastList<T>>), pool);
        return pool;
    }
};

}  // namespace KorvoCommon
