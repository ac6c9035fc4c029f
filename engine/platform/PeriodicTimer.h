#pragma once
// A worker thread that calls a function every period until stopped. Ticks run on that
// thread, never on the main thread: what they touch must be locked (or they post work
// through MainThread::Post). Ticks keep a fixed rate; a tick that runs late does not cause a
// burst of catch-up ticks. An exception from a tick is written to the log console and the
// timer goes on.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class PeriodicTimer {
public:
    using Tick = std::function<void()>;

    PeriodicTimer() = default;
    // Same as Start on a new timer.
    PeriodicTimer(Tick tick, std::chrono::milliseconds period, std::chrono::milliseconds firstDelay);
    PeriodicTimer(Tick tick, std::chrono::milliseconds period)
        : PeriodicTimer(std::move(tick), period, period) {}
    // Stops the timer (see Stop).
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Starts the thread: the first tick after `firstDelay` (0 or more), then one every
    // `period` (above 0, else ArgumentOutOfRangeException naming "period"; a negative first
    // delay names "firstDelay"). A timer that is running throws InvalidOperationException;
    // a stopped one can be started again.
    void Start(Tick tick, std::chrono::milliseconds period, std::chrono::milliseconds firstDelay);
    // Stops the timer and joins its thread: when Stop returns, no tick is running and none
    // will run. Called from inside a tick it only stops further ticks (a thread cannot join
    // itself); a later Stop, Start or the destructor joins the thread. Stopping a stopped
    // timer does nothing.
    void Stop();
    // Started and not stopped.
    bool IsRunning() const;

private:
    struct Shared;
    // Takes the thread out of the timer and joins it (or leaves it to end on its own when
    // called on that very thread).
    void Release(bool fromDestructor);

    mutable std::mutex control_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
