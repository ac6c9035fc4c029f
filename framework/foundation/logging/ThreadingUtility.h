#pragma once
// Which thread is the main one. The main thread is the engine's (the thread that
// first touched the engine's main-thread services, or the one the engine set).

#include <thread>

namespace KorvoCommon {

class ThreadingUtility {
public:
    ThreadingUtility() = delete;

    static constexpr const char* ThreadingUtilityTag = "ThreadingUtility";

    static std::thread::id ManagedMainThreadId();
    // True on the main thread.
    static bool IsMainThread();
    // In editor builds (ENGINE_EDITOR) writes an error line naming both thread
    // ids when called off the main thread; in other builds it does nothing.
    static void AssertMainThread();
};

}  // namespace KorvoCommon
