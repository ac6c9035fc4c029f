#include "library/TimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Korvo::ActionTimerManager;
using Korvo::TimerManager;

namespace {

int g_freeRuns = 0;
void FreeCallback() {
    ++g_freeRuns;
}

struct Counter {
    int runs = 0;
    void Tick() { ++runs; }
    void Other() { ++runs; }
};

struct Log {
    std::vector<std::string> lines;
    lang::Action<> Make(const std::string& name) {
        return lang::Action<>(this, [this, name] { lines.push_back(name); });
    }
};

}  // namespace

TEST(TimerManager, LoopCounts) {
    struct Case {
        int32_t loop;
        int advances;
        int expectedRuns;
        bool stillPending;
    };
    for (const Case c :
         {Case{1, 4, 1, false}, Case{3, 4, 3, false}, Case{0, 6, 6, true}, Case{-2, 5, 5, true}}) {
        ActionTimerManager timers;
        Counter counter;
        lang::Action<> tick(&counter, &Counter::Tick);
        ASSERT_TRUE(timers.AddTimer(tick, 1.0f, c.loop));
        for (int i = 0; i < c.advances; ++i)
            timers.RunTime(1.0f);
        EXPECT_EQ(counter.runs, c.expectedRuns) << "loop " << c.loop;
        EXPECT_EQ(timers.HasTimer(tick), c.stillPending) << "loop " << c.loop;
        timers.StopTimer(tick);
        timers.RunTime(1.0f);
        EXPECT_EQ(counter.runs, c.expectedRuns) << "loop " << c.loop;
    }
}

TEST(TimerManager, HalfStepsAndReschedulingFromTheCurrentClock) {
    ActionTimerManager timers;
    Counter once, repeat;
    timers.AddTimer(lang::Action<>(&once, &Counter::Tick), 1.0f, 1);
    timers.RunTime(0.5f);
    EXPECT_EQ(once.runs, 0);
    timers.RunTime(0.5f);
    EXPECT_EQ(once.runs, 1);
    EXPECT_EQ(timers.Count(), 0);

    lang::Action<> tick(&repeat, &Counter::Tick);
    timers.AddTimer(tick, 1.0f, 0);
    timers.RunTime(10.0f);  // late: runs once, no catching up
    EXPECT_EQ(repeat.runs, 1);
    timers.RunTime(0.9f);
    EXPECT_EQ(repeat.runs, 1);
    timers.RunTime(0.1f);  // due at the new clock (11) + 1
    EXPECT_EQ(repeat.runs, 2);
}

TEST(TimerManager, SameCallbackIsOneKey) {
    ActionTimerManager timers;
    Counter counter;
    EXPECT_TRUE(timers.AddTimer(lang::Action<>(&counter, &Counter::Tick), 1.0f, 1));
    EXPECT_FALSE(timers.AddTimer(lang::Action<>(&counter, &Counter::Tick), 2.0f, 1));
    EXPECT_TRUE(timers.AddTimer(lang::Action<>(&counter, &Counter::Other), 2.0f, 1));
    timers.StopTimer(lang::Action<>(&counter, &Counter::Tick));
    EXPECT_TRUE(timers.AddTimer(lang::Action<>(&counter, &Counter::Tick), 2.0f, 1));
    EXPECT_THROW(timers.AddTimer(lang::Action<>(), 1.0f, 1), lang::ArgumentNullException);
}

// The callback is kept once: scheduling a callback handed over and firing it copy nothing
// of what it captures (the key is its identity); one pending under the same binding with
// other captures is the same key.
TEST(TimerManager, ActionTimersKeepTheCallbackOnce) {
    struct Copies {
        int* copies;
        int* runs;
        Copies(int* c, int* r) : copies(c), runs(r) {}
        Copies(const Copies& o) : copies(o.copies), runs(o.runs) { ++*copies; }
        Copies& operator=(const Copies&) = delete;
        void operator()() const { ++*runs; }
    };
    ActionTimerManager timers;
    Counter owner;
    int copies = 0, runs = 0;
    ASSERT_TRUE(timers.AddTimer(lang::Action<>(&owner, Copies(&copies, &runs)), 1.0f, 0));
    const int afterMaking = copies;  // what building the delegate itself copied
    for (int i = 0; i < 3; ++i)
        timers.RunTime(1.0f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(copies, afterMaking);
    int otherRuns = 0;
    EXPECT_TRUE(timers.HasTimer(lang::Action<>(&owner, Copies(&copies, &otherRuns))));
    EXPECT_FALSE(timers.AddTimer(lang::Action<>(&owner, Copies(&copies, &otherRuns)), 1.0f, 0));
    timers.StopTimer(lang::Action<>(&owner, Copies(&copies, &otherRuns)));
    EXPECT_FALSE(timers.HasTimer(lang::Action<>(&owner, Copies(&copies, &runs))));
}

TEST(TimerManager, CallbacksWithoutATargetAreDropped) {
    TimerManager<> timers;
    g_freeRuns = 0;
    int lambdaRuns = 0;
    timers.AddTimer(lang::Action<>(&FreeCallback), 0.5f, 0);
    timers.AddTimer(lang::Action<>::Lambda([&lambdaRuns] { ++lambdaRuns; }), 0.5f, 0);
    EXPECT_EQ(timers.Count(), 2);
    timers.RunTime(1.0f);
    EXPECT_EQ(g_freeRuns, 0);
    EXPECT_EQ(lambdaRuns, 0);
    EXPECT_EQ(timers.Count(), 0);
}

TEST(TimerManager, IdsAreTakenWhetherOrNotSchedulingSucceeds) {
    TimerManager<> timers;
    Counter c;
    EXPECT_EQ(timers.AddTimer(lang::Action<>(&c, &Counter::Tick), 1.0f, 1), 0u);
    EXPECT_EQ(timers.AddTimer(lang::Action<>(&c, &Counter::Tick), 1.0f, 1), 1u);
    EXPECT_EQ(timers.AddTimer(lang::Action<>(&c, &Counter::Tick), 1.0f, 1), 2u);
    timers.StopTimer(1u);
    timers.RunTime(1.0f);
    EXPECT_EQ(c.runs, 2);
}

TEST(TimerManager, CallbacksThatStopTimers) {
    TimerManager<std::string> timers;
    Log log;
    int selfRuns = 0;
    Counter owner;
    timers.AddTimer("self",
                    lang::Action<>(&owner,
                                   [&] {
                                       ++selfRuns;
                                       timers.StopTimer("self");  // cancels its own next run
                                   }),
                    1.0f, 0);
    timers.AddTimer("killer", lang::Action<>(&owner, [&] { timers.StopTimer("victim"); }), 1.0f, 1);
    timers.AddTimer("victim", log.Make("victim"), 1.5f, 1);
    timers.RunTime(2.0f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(timers.HasTimer("self"));
    EXPECT_EQ(timers.Count(), 0);
}

TEST(TimerManager, SettingTheClockFiresEveryDueTimerEarliestFirst) {
    TimerManager<std::string> timers;
    Log log;
    timers.AddTimer("c", log.Make("c"), 3.0f, 1);
    timers.AddTimer("a", log.Make("a"), 1.0f, 1);
    timers.AddTimer("late", log.Make("late"), 9.0f, 1);
    timers.AddTimer("b", log.Make("b"), 2.0f, 1);
    timers.SetTime(5.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(timers.Time(), 5.0f);

    // A timer added by a callback and already due fires in the same pass.
    Counter owner;
    timers.AddTimer("adder",
                    lang::Action<>(&owner, [&] { timers.AddTimer("added", log.Make("added"), 0.0f, 1); }),
                    1.0f, 1);
    timers.RunTime(1.0f);
    EXPECT_EQ(log.lines.back(), "added");
}

TEST(TimerManager, ATimerDueAgainAtOnceRunsOncePerPass) {
    ActionTimerManager timers;
    Counter zero, negative, normal;
    lang::Action<> z(&zero, &Counter::Tick), n(&negative, &Counter::Tick), k(&normal, &Counter::Tick);
    timers.AddTimer(z, 0.0f, 0);
    timers.AddTimer(n, -1.0f, 0);
    timers.AddTimer(k, 1.0f, 0);
    timers.RunTime(0.0f);  // an interval of 0 fires at the next advance, even of 0
    EXPECT_EQ(zero.runs, 1);
    EXPECT_EQ(negative.runs, 1);
    EXPECT_EQ(normal.runs, 0);
    timers.RunTime(1.0f);
    EXPECT_EQ(zero.runs, 2);
    EXPECT_EQ(negative.runs, 2);
    EXPECT_EQ(normal.runs, 1);
    // Held back for the next pass, they are still pending and can be stopped or re-added.
    EXPECT_TRUE(timers.HasTimer(z));
    EXPECT_FALSE(timers.AddTimer(z, 5.0f, 1));
    timers.StopTimer(z);
    timers.RunTime(0.0f);
    EXPECT_EQ(zero.runs, 2);
    EXPECT_EQ(negative.runs, 3);
}

TEST(TimerManager, AnExceptionLeavesTheRestForTheNextAdvance) {
    TimerManager<std::string> timers;
    Log log;
    Counter owner;
    timers.AddTimer("throws", lang::Action<>(&owner, [] { throw std::runtime_error("boom"); }), 1.0f, 0);
    timers.AddTimer("later", log.Make("later"), 1.5f, 1);
    EXPECT_THROW(timers.RunTime(2.0f), std::runtime_error);
    EXPECT_TRUE(timers.HasTimer("throws"));  // already scheduled again
    EXPECT_TRUE(log.lines.empty());
    timers.RunTime(0.0f);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"later"}));
}

// A one-shot timer due at once whose callback adds its key again (directly, or
// through another timer's callback) runs once per pass, as repeating timers do:
// the pass ends, and the next advance runs it again.
TEST(TimerManager, AOneShotTimerAddedAgainByItsCallbackRunsOncePerPass) {
    TimerManager<std::string> timers;
    Counter owner;
    int selfRuns = 0, pingRuns = 0, pongRuns = 0;
    std::function<void()> self = [&] {
        ++selfRuns;
        timers.AddTimer("self", lang::Action<>(&owner, self), 0.0f, 1);
    };
    std::function<void()> ping, pong;
    ping = [&] {
        ++pingRuns;
        timers.AddTimer("pong", lang::Action<>(&owner, pong), 0.0f, 1);
    };
    pong = [&] {
        ++pongRuns;
        timers.AddTimer("ping", lang::Action<>(&owner, ping), 0.0f, 1);
    };
    timers.AddTimer("self", lang::Action<>(&owner, self), 0.0f, 1);
    timers.AddTimer("ping", lang::Action<>(&owner, ping), 0.0f, 1);
    timers.RunTime(0.0f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(pingRuns, 1);
    EXPECT_EQ(pongRuns, 1);  // added during the pass and not run in it yet: it runs
    EXPECT_TRUE(timers.HasTimer("self"));
    EXPECT_TRUE(timers.HasTimer("ping"));
    timers.RunTime(0.0f);
    EXPECT_EQ(selfRuns, 2);
    EXPECT_EQ(pingRuns, 2);
    EXPECT_EQ(pongRuns, 2);
    // A key added again with a later due time is unaffected.
    timers.StopTimer("self");
    timers.StopTimer("ping");
    timers.StopTimer("pong");
    int laterRuns = 0;
    std::function<void()> later = [&] {
        ++laterRuns;
        if (laterRuns == 1) timers.AddTimer("later", lang::Action<>(&owner, later), 1.0f, 1);
    };
    timers.AddTimer("later", lang::Action<>(&owner, later), 0.0f, 1);
    timers.RunTime(0.0f);
    EXPECT_EQ(laterRuns, 1);
    timers.RunTime(1.0f);
    EXPECT_EQ(laterRuns, 2);
    EXPECT_FALSE(timers.HasTimer("later"));
}

// A repeating timer whose callback advances the clock itself: the nested advance
// does not run it again (it is running) nor lose it, and it goes on afterwards.
TEST(TimerManager, AnAdvanceInsideARepeatingCallbackKeepsThatTimer) {
    TimerManager<std::string> timers;
    Counter owner;
    int runs = 0;
    timers.AddTimer("tick",
                    lang::Action<>(&owner,
                                   [&] {
                                       ++runs;
                                       if (runs == 1) timers.RunTime(1.0f);
                                   }),
                    1.0f, 0);
    timers.RunTime(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(timers.HasTimer("tick"));
    timers.RunTime(1.0f);
    EXPECT_EQ(runs, 2);
    timers.RunTime(1.0f);
    EXPECT_EQ(runs, 3);
}
