#pragma once
// Work handed to the main thread from other threads (HTTP completions, timer
// ticks). Posted work runs when the main thread drains the queue: the engine does
// so at the start of every frame, before queued input.

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThread {
public:
    // Queues `work` for the main thread. Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in posting order; work posted while draining
    // waits for the next drain. An exception from one item is logged and the rest run.
    // Returns the number of items run. Main thread only.
    static int Drain();
    // Number of items waiting.
    static int Pending();
    // Drops everything waiting (test fixtures).
    static void Clear();

    // The main thread is the one that first called any of these, or the one set here.
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
    static std::thread::id Id();
};

}  // namespace engine
