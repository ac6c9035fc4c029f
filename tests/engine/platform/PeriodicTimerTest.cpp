/*
 * Runs real timers with short periods and checks their ticks, restarts, failures and shutdown.
 * Callbacks on the timer thread report to a TickCounter, whose mutex and condition variable let
 * the test thread wait for a count instead of sleeping. Counters are declared before the timers
 * that use them, so a timer is destroyed, and its thread joined, while its counter still exists.
 */
#include "engine/platform/PeriodicTimer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

using engine::PeriodicTimer;
using namespace std::chrono_literals;

namespace {

// Counts ticks from the timer thread; the test thread waits for a count.
struct TickCounter {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    std::thread::id thread;

    void Tick() {
        std::lock_guard lock(mutex);
        ++count;
        thread = std::this_thread::get_id();
        changed.notify_all();
    }
    bool WaitFor(int n) {
        std::unique_lock lock(mutex);
        // The predicate is checked before sleeping, so ticks that came before the call count too;
        // after 10 seconds without enough ticks the result is false and the test fails instead of
        // hanging.
        return changed.wait_for(lock, 10s, [&] { return count >= n; });
    }
    int Count() {
        std::lock_guard lock(mutex);
        return count;
    }
};

}  // namespace

TEST(PeriodicTimer, TicksOnItsOwnThreadUntilStopped) {
    TickCounter ticks;
    PeriodicTimer timer([&] { ticks.Tick(); }, 5ms, 0ms);
    EXPECT_TRUE(timer.IsRunning());
    ASSERT_TRUE(ticks.WaitFor(3));
    EXPECT_NE(ticks.thread, std::this_thread::get_id());
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    int afterStop = ticks.Count();
    timer.Stop();  // again: nothing
    EXPECT_EQ(ticks.Count(), afterStop) << "the thread is joined: no tick can follow";

    timer.Start([&] { ticks.Tick(); }, 5ms, 0ms);  // a stopped timer starts again
    // The counter is not reset, so one more than the count at the stop proves a tick from the
    // second run.
    ASSERT_TRUE(ticks.WaitFor(afterStop + 1));
    EXPECT_THROW(timer.Start([] {}, 5ms, 0ms), lang::InvalidOperationException);
}

TEST(PeriodicTimer, StopDoesNotWaitForTheNextTick) {
    TickCounter ticks;
    auto started = std::chrono::steady_clock::now();
    {
        // With no third argument the first tick does not come at once: the count is still 0 at the
        // end.
        PeriodicTimer timer([&] { ticks.Tick(); }, std::chrono::hours(1));
    }  // the destructor stops and joins
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(ticks.Count(), 0);
}

TEST(PeriodicTimer, AFailingTickIsLoggedAndTheTimerGoesOn) {
    engine::LogCapture log;
    TickCounter ticks;
    PeriodicTimer timer(
        [&] {
            // Counting comes before the throw, so a count of 3 means the timer outlived at least
            // two failed ticks.
            ticks.Tick();
            throw std::runtime_error("tick broke");
        },
        2ms, 0ms);
    ASSERT_TRUE(ticks.WaitFor(3));
    timer.Stop();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "tick broke"));
}

TEST(PeriodicTimer, StoppedOrDestroyedFromItsOwnTick) {
    TickCounter ticks;
    PeriodicTimer timer;
    timer.Start(
        [&] {
            ticks.Tick();
            // This runs on the timer's own thread, which cannot join itself; the join is left to
            // the Stop on the test thread.
            timer.Stop();
        },
        1ms, 0ms);
    ASSERT_TRUE(ticks.WaitFor(1));
    timer.Stop();  // joins the thread that stopped itself
    EXPECT_EQ(ticks.Count(), 1);

    TickCounter owned;
    auto self = std::make_unique<PeriodicTimer>();
    std::mutex handoff;
    std::unique_lock hold(handoff);  // the tick waits until `self` is set
    self->Start(
        [&] {
            {
                // The guard's scope ends before owned.Tick(), so the mutex is free again by the
                // time the test can finish and destroy it.
                std::lock_guard lock(handoff);
                self.reset();  // the timer destroyed from inside its own tick
            }
            // The callback goes on after its timer is gone, so the callable and its captures must
            // outlive the timer object. Ticking last also means that WaitFor(1) returns after the
            // reset, which makes reading `self` below well ordered.
            owned.Tick();
        },
        1ms, 0ms);
    hold.unlock();
    ASSERT_TRUE(owned.WaitFor(1));
    EXPECT_EQ(self, nullptr);
}

TEST(PeriodicTimer, RejectsBadArguments) {
    PeriodicTimer timer;
    EXPECT_THROW(timer.Start([] {}, 0ms, 0ms), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(timer.Start([] {}, 5ms, -1ms), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(timer.Start(nullptr, 5ms, 0ms), lang::ArgumentNullException);
    EXPECT_FALSE(timer.IsRunning());
}
