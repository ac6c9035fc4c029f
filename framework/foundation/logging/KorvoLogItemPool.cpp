/*
 * Sorts spare log items into four queues by argument count, so that a reused item already has
 * exactly the argument slots GetLogItemFromCache overwrites by index.
 */
#include "framework/foundation/logging/KorvoLogItemPool.h"

#include "engine/LogConsole.h"

namespace KorvoCommon {

KorvoLogItemPool::KorvoLogItemPool() = default;

KorvoThreadSafeQueue<KorvoLogItem>& KorvoLogItemPool::QueueFor(std::size_t argumentCount) {
    switch (argumentCount) {
        case 0:
            return m_CacheQueueArg0;
        case 1:
            return m_CacheQueueArg1;
        case 2:
            return m_CacheQueueArg2;
        // Means 3 here: ReturnToPool turns away larger counts and GetLogItemFromCache refuses them
        // at compile time.
        default:
            return m_CacheQueueArg3;
    }
}

void KorvoLogItemPool::ReturnToPool(KorvoLogItem itemToPush) {
    const std::size_t count = itemToPush.argsArray.size();
    if (count > 3) {
        engine::Debug::LogError("[PushBackLogItem] itemToPush.argsArray.Length Unknown Exception:");
        return;
    }
    QueueFor(count).Enqueue(std::move(itemToPush));
}

}  // namespace KorvoCommon
