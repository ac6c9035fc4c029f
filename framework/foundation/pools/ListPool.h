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
        return detail::MakeClearingPool<std::vector<T>, ObjectPoolBase<std::vector<T>>>();
    }
};

}  // namespace KorvoCommon
