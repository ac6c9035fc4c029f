#include "engine/platform/PeriodicTimer.h"

#include <condition_variable>
#include <exception>
#include <string>
#include <thread>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

namespace engine {

// Owned by the timer object and by its thread, so that a thread left to end on its own (a
// timer destroyed from inside its own tick) never touches freed memory.
struct PeriodicTimer::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

PeriodicTimer::PeriodicTimer(Tick tick, std::chrono::milliseconds period,
                             std::chrono::milliseconds firstDelay) {
    Start(std::move(tick), period, firstDelay);
}

PeriodicTimer::~PeriodicTimer() {
    Release(true);
}

void PeriodicTimer::Start(Tick tick, std::chrono::milliseconds period, std::chrono::milliseconds firstDelay) {
    if (period.count() <= 0)
        throw lang::ArgumentOutOfRangeException("period", "The timer period must be above zero.");
    if (firstDelay.count() < 0)
        throw lang::ArgumentOutOfRangeException("firstDelay", "The first delay must not be negative.");
    if (!tick) throw lang::ArgumentNullException("tick");
    {
        std::lock_guard lock(control_);
        if (shared_) {
            std::lock_guard inner(shared_->mutex);
            if (!shared_->stopping) throw lang::InvalidOperationException("The timer is already running.");
            if (shared_->thread.get_id() == std::this_thread::get_id())
                throw lang::InvalidOperationException("A timer cannot be restarted from its own tick.");
        }
    }
    Release(false);  // the thread of an earlier run that stopped itself

    auto shared = std::make_shared<Shared>();
    std::lock_guard control(control_);
    // The thread waits for this lock before its first step, so `thread` is assigned first.
    std::lock_guard hold(shared->mutex);
    shared->thread = std::thread([shared, tick = std::move(tick), period, firstDelay] {
        using Clock = std::chrono::steady_clock;
        std::unique_lock lock(shared->mutex);
        auto next = Clock::now() + firstDelay;
        for (;;) {
            if (shared->wake.wait_until(lock, next, [&] { return shared->stopping; })) break;
            lock.unlock();
            try {
                tick();
            } catch (const std::exception& e) {
                Debug::LogError(std::string("periodic timer tick failed: ") + e.what());
            } catch (...) {
                Debug::LogError("periodic timer tick failed");
            }
            next += period;
            if (auto now = Clock::now(); next < now) next = now + period;
            lock.lock();
        }
    });
    shared_ = shared;
}

void PeriodicTimer::Stop() {
    std::shared_ptr<Shared> shared;
    {
        std::lock_guard lock(control_);
        shared = shared_;
    }
    if (!shared) return;
    {
        std::lock_guard lock(shared->mutex);
        shared->stopping = true;
    }
    shared->wake.notify_all();
    if (shared->thread.get_id() == std::this_thread::get_id()) return;  // inside a tick
    Release(false);
}

void PeriodicTimer::Release(bool fromDestructor) {
    std::shared_ptr<Shared> shared;
    {
        std::lock_guard lock(control_);
        if (!shared_) return;
        if (!fromDestructor && shared_->thread.get_id() == std::this_thread::get_id()) return;
        shared = std::move(shared_);
    }
    {
        std::lock_guard lock(shared->mutex);
        shared->stopping = true;
    }
    shared->wake.notify_all();
    if (shared->thread.get_id() == std::this_thread::get_id()) {
        shared->thread.detach();  // destroyed from its own tick: the thread holds `shared` and ends after it
    } else if (shared->thread.joinable()) {
        shared->thread.join();
    }
}

bool PeriodicTimer::IsRunning() const {
    std::lock_guard lock(control_);
    if (!shared_) return false;
    std::lock_guard inner(shared_->mutex);
    return !shared_->stopping;
}

}  // namespace engine
