/*
 * Finds the pool registered under an object's exact run-time type and hands the object to it,
 * refusing null with a log message.
 */
#include "framework/foundation/pools/ObjectPoolUtility.h"

namespace KorvoCommon {

bool ObjectPoolUtility::ReleaseToPool(const PoolObject& instance) {
    if (!instance) {
        DL::ErrorT(ObjectPoolLogTag, "{0}: 要释放的实例为null。操作已被忽略。", "ReleaseToPool");
        return false;
    }
    auto pool = GlobalObjectPoolRegistry::Get(instance.Type());
    if (!pool) return false;
    pool->Release(instance);
    return true;
}

}  // namespace KorvoCommon
