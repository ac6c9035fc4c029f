#pragma once
// The asynchronous log pipeline. A caller only fills a pooled item (text,
// captured arguments, colour, tag, level and, by default, the return addresses
// of its call stack) and queues it; one background log thread wakes every 33 ms,
// takes up to 16 items, formats each into one text, writes it to the engine's
// log console and gives the item back to the pool.
//
// The queue is bounded: when it is full a new item is dropped and counted, and
// the next pass writes one warning with the number dropped. The thread starts
// with the pipeline (first use) and is stopped and joined by Shutdown(), which
// also writes what is still queued; the process calls it at exit. Tests stop the
// thread and run passes themselves with UpdateFrame() or Flush().

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/logging/IKorvoLogger.h"
#include "framework/foundation/logging/KorvoLogItem.h"
#include "framework/foundation/logging/KorvoLogItemPool.h"
#include "framework/foundation/logging/KorvoThreadSafeQueue.h"

namespace KorvoCommon {

class KorvoLogging {
public:
    static constexpr int TICK_THREAD_SLEEP_TIME = 33;    // milliseconds between passes
    static constexpr int FRAME_PROCESS_COUNT_MAX = 16;   // items per pass
    static constexpr int DEFAULT_QUEUE_CAPACITY = 8192;  // items waiting at most (about 17 s of passes)

    // Whether pushes capture call stacks at all (read without synchronisation
    // beyond the atomic; a change reaches later pushes).
    static inline std::atomic<bool> GlobalEnableStackTrace{true};

    // The pipeline; the first use creates it and starts the log thread.
    static KorvoLogging& Instance();
    // The item pool of the pipeline.
    static KorvoLogItemPool& LogItemPool() { return Instance().m_Pool; }

    // Completes `cacheableItem` and queues it. Forms that do not name a colour or
    // level keep the item's. With `enableStackTrace` and GlobalEnableStackTrace the
    // caller's stack is captured, leaving out this call and the front end that
    // made it. Safe from any thread; never blocks beyond the queue's lock.
    static void PushLoggingMessage(KorvoLogItem cacheableItem, bool enableStackTrace);
    static void PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor, bool enableStackTrace);
    static void PushLoggingMessage(KorvoLogItem cacheableItem, KorvoLogLevel logLevel, bool enableStackTrace);
    static void PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor, KorvoLogLevel logLevel,
                                   bool enableStackTrace);
    static void PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor, KorvoLogLevel logLevel,
                                   std::string logTag, bool enableStackTrace);
    // The same forms with a tag first, stored as the item's tag (in the last form
    // `logTag` replaces `tag`).
    static void PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, bool enableStackTrace);
    static void PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, engine::Color theColor,
                                    bool enableStackTrace);
    static void PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, KorvoLogLevel logLevel,
                                    bool enableStackTrace);
    static void PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, engine::Color theColor,
                                    KorvoLogLevel logLevel, bool enableStackTrace);
    static void PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, engine::Color theColor,
                                    KorvoLogLevel logLevel, std::string logTag, bool enableStackTrace);

    // One pass: Update on every output, the drop report (if items were dropped
    // since the last one), then up to 16 items, each written by every output and
    // given back to the pool. A failure is written to the error log and ends the
    // pass; the failing item is discarded and later items stay queued. Passes
    // never overlap, whoever runs them.
    void UpdateFrame();
    // Returns once every item queued before the call has been written to every
    // output (or discarded by a failing pass), running passes itself as needed;
    // a pass the log thread is running meanwhile is waited for. Items pushed
    // meanwhile may be written too.
    void Flush();

    // Stops the log thread and waits for it; queued items stay queued.
    void StopLogThread();
    // Starts the log thread if it is not running.
    void StartLogThread();
    bool IsLogThreadRunning();
    // Stops the log thread and writes everything still queued. Safe to call more
    // than once; nothing happens if the pipeline was never used.
    static void Shutdown();

    // Items allowed to wait (at least 1). Pushes beyond it are dropped and counted.
    void SetQueueCapacity(int capacity);
    int QueueCapacity() const { return m_Capacity.load(); }
    int QueuedCount() const { return m_Queued.load(); }
    // Items dropped because the queue was full, since start-up.
    int64_t DroppedCount() const { return m_DroppedTotal.load(); }
    // Throws away everything queued (tests); the items go back to the pool and
    // pending drop reports are forgotten.
    void DiscardQueued();

private:
    KorvoLogging();
    ~KorvoLogging() = delete;  // lives until the process ends

    [[gnu::always_inline]] inline static void Complete(KorvoLogItem& item, bool enableStackTrace);
    bool Reserve(KorvoLogItem& item);
    void ReportDrops();
    void ThreadMain();

    KorvoThreadSafeQueue<KorvoLogItem> m_LogItemQueue{KorvoThreadQueueType::Lock};
    std::vector<std::unique_ptr<IKorvoLogger>> m_KorvoLoggers;
    KorvoLogItemPool m_Pool;

    std::atomic<int> m_Capacity{DEFAULT_QUEUE_CAPACITY};
    std::atomic<int> m_Queued{0};
    std::atomic<int64_t> m_DroppedTotal{0};
    std::atomic<int64_t> m_DroppedUnreported{0};
    // Items taken from the queue and done with (written, discarded or failed).
    std::atomic<uint64_t> m_DoneTotal{0};

    std::mutex m_PassMutex;
    std::mutex m_ThreadMutex;
    std::condition_variable m_Wake;
    bool m_StopRequested = false;
    std::thread m_Thread;
};

// Switches call-stack capture of every later push on or off.
class KorvoLoggerSetting {
public:
    KorvoLoggerSetting() = delete;
    static void EnableGlobalStackTrace() { KorvoLogging::GlobalEnableStackTrace.store(true); }
    static void DisableGlobalStackTrace() { KorvoLogging::GlobalEnableStackTrace.store(false); }
};

}  // namespace KorvoCommon
