/*
 * Keeps a mutex-guarded queue of functions that any thread may fill and the main thread runs in
 * batches. The same shared state remembers which thread counts as the main one.
 */
#include "engine/MainThread.h"

#include <exception>
#include <string>

#include "engine/LogConsole.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    // Set when the state is first created, so the thread making the first call becomes the main
    // one until SetMainThread changes it.
    std::thread::id mainId = std::this_thread::get_id();
};

Queue& Q() {
    static Queue* q = new Queue();  // never destroyed: workers may post during exit
    return *q;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    // An empty function would throw when called, so it is dropped here and never counted.
    if (!work) return;
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

int MainThread::Drain() {
    auto& q = Q();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Only the swap happens under the lock. Work runs unlocked and may call Post itself
        // without a deadlock.
        batch.swap(q.items);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("main-thread work failed: ") + e.what());
        } catch (...) {
            Debug::LogError("main-thread work failed");
        }
    }
    // Items that threw are included in the count.
    return static_cast<int>(batch.size());
}

int MainThread::Pending() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.items.size());
}

void MainThread::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

void MainThread::SetMainThread(std::thread::id id) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.mainId = id;
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == Id(); }

std::thread::id MainThread::Id() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.mainId;
}

}  // namespace engine
