/*
 * Moves log items from any calling thread to the outputs through one bounded queue. A push
 * reserves a place, completes the item with its call stack and enqueues it; a pass, run by the log
 * thread or by Flush, dequeues items, shows them to the outputs and returns them to the pool. Two
 * counters tie this together: m_Queued limits how many items wait, and m_DoneTotal, compared with
 * the queue's running total, tells Flush when earlier items are finished. m_PassMutex serialises
 * passes, while m_ThreadMutex guards only the thread handle and the stop flag.
 */
#include "framework/foundation/logging/KorvoLogging.h"

#include <chrono>
#include <cstdlib>
#include <exception>

#include "engine/LogConsole.h"
#include "framework/foundation/logging/KorvoLogFormat.h"
#include "framework/foundation/logging/KorvoLoggerDefault.h"

namespace KorvoCommon {
namespace {

// Lets Shutdown find the pipeline without calling Instance(), which would create it and start a
// thread.
std::atomic<KorvoLogging*> g_instance{nullptr};

// Frames left out of a captured stack: the push itself and the front end that called it.
constexpr int kPushFrames = 2;

}  // namespace

KorvoLogging& KorvoLogging::Instance() {
    static KorvoLogging* instance = [] {
        // Never deleted, so pushes made late in process exit still find a live object.
        auto* created = new KorvoLogging();
        g_instance.store(created);
        std::atexit(&KorvoLogging::Shutdown);
        return created;
    }();
    return *instance;
}

KorvoLogging::KorvoLogging() {
    KorvoCapturedStack::Prepare();
    m_KorvoLoggers.push_back(std::make_unique<KorvoLoggerDefault>());
    for (auto& output : m_KorvoLoggers)
        output->Initialize();
    // Started last, because passes walk m_KorvoLoggers without a lock of their own: the list must
    // be complete and its outputs initialised by then.
    StartLogThread();
}

// Inlined into the push, so it adds no stack frame and kPushFrames stays correct. Another helper
// function between the front end and the capture would shift the count.
void KorvoLogging::Complete(KorvoLogItem& item, bool enableStackTrace) {
    if (enableStackTrace && GlobalEnableStackTrace.load(std::memory_order_relaxed)) {
        item.stackTrace.CaptureHere(kPushFrames);
    } else {
        item.stackTrace.reset();
    }
}

bool KorvoLogging::Reserve(KorvoLogItem& item) {
    // Adds first and tests the old value, so racing pushes cannot share the last place: with a
    // capacity of 8192, an old value of 8191 is accepted and 8192 is refused. A refused push takes
    // its 1 back, so QueuedCount() can briefly read above the capacity.
    if (m_Queued.fetch_add(1) < m_Capacity.load()) return true;
    m_Queued.fetch_sub(1);
    m_DroppedTotal.fetch_add(1);
    m_DroppedUnreported.fetch_add(1);
    m_Pool.ReturnToPool(std::move(item));
    return false;
}

// A macro rather than a function, so that the capture runs in the push's own frame and the return
// leaves the push itself. The place is reserved before the stack is captured, which spares a
// dropped item that cost. Fields must be set before this point, as the item is moved away here.
#define KORVO_LOGGING_PUSH(item, enableStackTrace)    \
    do {                                              \
        KorvoLogging& self = Instance();              \
        if (!self.Reserve(item)) return;              \
        Complete(item, enableStackTrace);             \
        self.m_LogItemQueue.Enqueue(std::move(item)); \
    } while (false)

void KorvoLogging::PushLoggingMessage(KorvoLogItem cacheableItem, bool enableStackTrace) {
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor,
                                      bool enableStackTrace) {
    cacheableItem.colorInfo = theColor;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessage(KorvoLogItem cacheableItem, KorvoLogLevel logLevel,
                                      bool enableStackTrace) {
    cacheableItem.LogLevel = logLevel;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor,
                                      KorvoLogLevel logLevel, bool enableStackTrace) {
    cacheableItem.colorInfo = theColor;
    cacheableItem.LogLevel = logLevel;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessage(KorvoLogItem cacheableItem, engine::Color theColor,
                                      KorvoLogLevel logLevel, std::string logTag, bool enableStackTrace) {
    cacheableItem.colorInfo = theColor;
    cacheableItem.LogLevel = logLevel;
    cacheableItem.LogTag = std::move(logTag);
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, bool enableStackTrace) {
    cacheableItem.LogTag = std::move(tag);
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, engine::Color theColor,
                                       bool enableStackTrace) {
    cacheableItem.LogTag = std::move(tag);
    cacheableItem.colorInfo = theColor;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, KorvoLogLevel logLevel,
                                       bool enableStackTrace) {
    cacheableItem.LogTag = std::move(tag);
    cacheableItem.LogLevel = logLevel;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

void KorvoLogging::PushLoggingMessageT(std::string tag, KorvoLogItem cacheableItem, engine::Color theColor,
                                       KorvoLogLevel logLevel, bool enableStackTrace) {
    cacheableItem.LogTag = std::move(tag);
    cacheableItem.colorInfo = theColor;
    cacheableItem.LogLevel = logLevel;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

// The first tag is ignored: "A" first and "B" as logTag shows "[B]".
void KorvoLogging::PushLoggingMessageT(std::string, KorvoLogItem cacheableItem, engine::Color theColor,
                                       KorvoLogLevel logLevel, std::string logTag, bool enableStackTrace) {
    cacheableItem.LogTag = std::move(logTag);
    cacheableItem.colorInfo = theColor;
    cacheableItem.LogLevel = logLevel;
    KORVO_LOGGING_PUSH(cacheableItem, enableStackTrace);
}

#undef KORVO_LOGGING_PUSH

void KorvoLogging::ReportDrops() {
    // Reads and clears in one step, so a drop counted meanwhile goes into the next report instead
    // of being lost. The warning goes straight to the console and needs no place in the full
    // queue.
    const int64_t dropped = m_DroppedUnreported.exchange(0);
    if (dropped <= 0) return;
    const KorvoLogArg args[] = {KorvoLogArg::From(dropped)};
    engine::Debug::LogWarning(
        KorvoLogFormat::Format("[KorvoLogging] log queue full: {0} log items were dropped", args));
}

void KorvoLogging::UpdateFrame() {
    // Not recursive: an output must not start a pass from Update or ProcessLogItem. It may push
    // messages, since pushing does not take this mutex.
    std::lock_guard<std::mutex> pass(m_PassMutex);
    // True while an item is out of the queue but not yet counted as done; declared outside the try
    // so that the count can be made good after a failure.
    bool taken = false;
    try {
        for (auto& output : m_KorvoLoggers)
            output->Update();
        ReportDrops();
        KorvoLogItem item;
        for (int count = 0; count < FRAME_PROCESS_COUNT_MAX; ++count) {
            if (!m_LogItemQueue.TryDequeue(item)) break;
            // The place is freed on removal, before the outputs run, so a slow output does not
            // hold it.
            m_Queued.fetch_sub(1);
            taken = true;
            for (auto& output : m_KorvoLoggers)
                output->ProcessLogItem(item);
            m_Pool.ReturnToPool(std::move(item));
            taken = false;
            // The release pairs with the acquire loads in Flush, so a flusher that sees the count
            // also sees what the outputs did for the item.
            m_DoneTotal.fetch_add(1, std::memory_order_release);
        }
    } catch (const std::exception& e) {
        // A format failure in the default output therefore gives two error entries: its own with
        // the partial text, then this one.
        engine::Debug::LogError(std::string("[KorvoLogging] UpdateFrame: Log线程内部发生异常 :") + e.what());
    } catch (...) {
        engine::Debug::LogError("[KorvoLogging] UpdateFrame: Log线程内部发生异常 :unknown failure");
    }
    // The failing item is discarded: it is done with too.
    if (taken) m_DoneTotal.fetch_add(1, std::memory_order_release);
}

void KorvoLogging::Flush() {
    // Every item queued before this call has a place below `target` in the queue's
    // order, and items are done with in that order (one pass at a time), so the
    // call may return once that many items are done: written to every output, or
    // discarded by a failing pass. A pass that the log thread is running when we
    // look still holds its items; our own passes wait for it to end.
    const uint64_t target = m_LogItemQueue.EnqueuedTotal();
    // Runs a pass even if the queue is empty, so that pending drops are reported too.
    if (m_DroppedUnreported.load() > 0) UpdateFrame();
    // With 40 items waiting and no log thread, this takes three passes: 16, 16 and 8.
    while (m_DoneTotal.load(std::memory_order_acquire) < target) {
        const uint64_t before = m_DoneTotal.load(std::memory_order_acquire);
        UpdateFrame();
        // A pass takes at least one queued item; none taken means nothing is left
        // to wait for (the queue was emptied some other way).
        if (m_DoneTotal.load(std::memory_order_acquire) == before && QueuedCount() == 0) break;
    }
}

void KorvoLogging::ThreadMain() {
    std::unique_lock<std::mutex> lock(m_ThreadMutex);
    while (!m_StopRequested) {
        // The mutex is released during a pass so that stopping or querying the thread does not
        // have to wait for the outputs.
        lock.unlock();
        UpdateFrame();
        lock.lock();
        // Pushes do not signal m_Wake, so a message may wait a full interval; only a stop request
        // ends the wait early, and the predicate absorbs spurious wake-ups.
        m_Wake.wait_for(lock, std::chrono::milliseconds(TICK_THREAD_SLEEP_TIME),
                        [this] { return m_StopRequested; });
    }
}

void KorvoLogging::StartLogThread() {
    std::lock_guard<std::mutex> lock(m_ThreadMutex);
    if (m_Thread.joinable()) return;
    m_StopRequested = false;
    m_Thread = std::thread([this] { ThreadMain(); });
}

void KorvoLogging::StopLogThread() {
    std::thread stopping;
    {
        std::lock_guard<std::mutex> lock(m_ThreadMutex);
        if (!m_Thread.joinable()) return;
        m_StopRequested = true;
        // The handle is moved out so that the join happens without m_ThreadMutex. ThreadMain must
        // retake that mutex to see the flag, so joining while holding it would deadlock.
        stopping = std::move(m_Thread);
    }
    m_Wake.notify_all();
    // A thread cannot join itself; detached, it leaves its loop once the current pass returns.
    if (stopping.get_id() == std::this_thread::get_id()) {
        stopping.detach();  // called from an output on the log thread itself
    } else {
        stopping.join();
    }
}

bool KorvoLogging::IsLogThreadRunning() {
    std::lock_guard<std::mutex> lock(m_ThreadMutex);
    return m_Thread.joinable();
}

void KorvoLogging::Shutdown() {
    KorvoLogging* self = g_instance.load();
    if (!self) return;
    // The thread goes first, then the calling thread writes the rest. A repeated call finds no
    // thread to stop and flushes only what was queued since.
    self->StopLogThread();
    self->Flush();
}

void KorvoLogging::SetQueueCapacity(int capacity) {
    // 0 or -5 becomes 1. Lowering the limit removes nothing already queued; it refuses new pushes
    // until enough items are taken.
    m_Capacity.store(capacity < 1 ? 1 : capacity);
}

void KorvoLogging::DiscardQueued() {
    // Waits for a running pass, so no item is halfway through the outputs while the queue is
    // emptied.
    std::lock_guard<std::mutex> pass(m_PassMutex);
    KorvoLogItem item;
    while (m_LogItemQueue.TryDequeue(item)) {
        m_Queued.fetch_sub(1);
        m_Pool.ReturnToPool(std::move(item));
        // Discarded items count as done, otherwise a later Flush would find the total short of its
        // target. DroppedCount() is left unchanged.
        m_DoneTotal.fetch_add(1, std::memory_order_release);
    }
    m_DroppedUnreported.store(0);
}

}  // namespace KorvoCommon
