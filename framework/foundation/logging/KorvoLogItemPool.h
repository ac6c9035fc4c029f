#pragma once
// Recycles log items per argument count, so that an item's text and argument
// storage are reused instead of allocated for every message.

#include <string>
#include <string_view>
#include <utility>

#include "framework/foundation/logging/KorvoLogItem.h"
#include "framework/foundation/logging/KorvoThreadSafeQueue.h"

namespace KorvoCommon {

class KorvoLogItemPool {
public:
    static constexpr engine::Color DefaultColor{-1.0f, -1.0f, -1.0f, -1.0f};
    static constexpr KorvoLogLevel DefaultLevel = KorvoLogLevel::Info;

    KorvoLogItemPool();
    KorvoLogItemPool(const KorvoLogItemPool&) = delete;
    KorvoLogItemPool& operator=(const KorvoLogItemPool&) = delete;

    // An item for `str` and its arguments (captured now): a spare item of that
    // argument count when there is one, else a new one. No colour, no tag, level
    // Info. Safe from any thread.
    template <class... Args>
    KorvoLogItem GetLogItemFromCache(std::string_view str, const Args&... args) {
        static_assert(sizeof...(Args) <= 3, "a log item carries at most three arguments");
        KorvoLogItem item;
        if (QueueFor(sizeof...(Args)).TryDequeue(item)) {
            // Reused: its text, argument and frame storage serve again.
            item.formatStr.assign(str);
            if constexpr (sizeof...(Args) > 0) {
                std::size_t i = 0;
                ((item.argsArray[i++] = KorvoLogArg::From(args)), ...);
            }
            item.colorInfo = DefaultColor;
            item.LogTag.clear();
            item.LogLevel = DefaultLevel;
            item.stackTrace.reset();
        } else {
            item.formatStr.assign(str);
            if constexpr (sizeof...(Args) > 0) item.argsArray = {KorvoLogArg::From(args)...};
        }
        return item;
    }

    // Keeps `itemToPush` for reuse by its argument count. An item with more than
    // three arguments is reported on the engine's error log and dropped.
    void ReturnToPool(KorvoLogItem itemToPush);

private:
    KorvoThreadSafeQueue<KorvoLogItem>& QueueFor(std::size_t argumentCount);

    KorvoThreadSafeQueue<KorvoLogItem> m_CacheQueueArg0{KorvoThreadQueueType::Lock};
    KorvoThreadSafeQueue<KorvoLogItem> m_CacheQueueArg1{KorvoThreadQueueType::Lock};
    KorvoThreadSafeQueue<KorvoLogItem> m_CacheQueueArg2{KorvoThreadQueueType::Lock};
    KorvoThreadSafeQueue<KorvoLogItem> m_CacheQueueArg3{KorvoThreadQueueType::Lock};
};

}  // namespace KorvoCommon
