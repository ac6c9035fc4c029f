// The timer service: loops and their callbacks, the queue of additions and removals, the
// stored timers and the time that passed while the game was away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "game/ui/EasyTimerManager.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using EasyTimer::EasyTimerManager;
using EasyTimer::ETimer;

// What a timer reported.
struct Counts {
    int loops = 0;
    int finishes = 0;
    int creates = 0;
};

class EasyTimerTest : public savetest::SaveTest {
protected:
    static EasyTimerManager* Timers() { return EasyTimerManager::Instance(); }

    // Counts the timer's loop, finish and create callbacks into `counts`.
    static void Watch(ETimer& timer, Counts& counts) {
        timer.OnOnceLoop(ETimer::Callback(&counts, [&counts](ETimer&) { ++counts.loops; }))
            .OnAllLoopFinish(ETimer::Callback(&counts.finishes, [&counts](ETimer&) { ++counts.finishes; }))
            .OnCreate(ETimer::Callback(&counts.creates, [&counts](ETimer&) { ++counts.creates; }));
    }

    // An auto-repeating, persistent timer that counts the time away, registered and started.
    std::shared_ptr<ETimer> StartAway(const std::string& id, int loops, Counts& counts) {
        std::shared_ptr<ETimer> timer = Timers()->Create(id);
        timer->SetDuration(10)
            .SetLoopTimes(loops)
            .SetAutoNext(true)
            .SetPersistent(true)
            .SetCountTimeOverflowInBackground(true);
        Watch(*timer, counts);
        Step();
        return timer;
    }

    // The application goes to the background (which saves the timers) and comes back.
    static void GoToBackground() {
        engine::Engine::SendApplicationPause(true);
        engine::Engine::SendApplicationFocus(false);
    }
    static void BackToForeground() {
        engine::Engine::SendApplicationPause(false);
        engine::Engine::SendApplicationFocus(true);
    }

    // The game closes (saved when paused) and starts again `away` later: a new service.
    static void RestartAfter(lang::TimeSpan away) {
        engine::Engine::SendApplicationPause(true);
        engine::Object::DestroyImmediate(Timers()->gameObject());
        Restart();
        lang::Clock::Advance(away);
    }

    savetest::SpyPlatform platform;
};

TEST_F(EasyTimerTest, AThreeLoopTimerLoopsThreeTimesThenFinishesAndLeavesTheNextFrame) {
    Counts counts;
    std::shared_ptr<ETimer> timer = Timers()->Create("Loops");
    timer->SetDuration(1).SetLoopTimes(3).SetAutoNext(true);
    Watch(*timer, counts);
    EXPECT_EQ(Timers()->Get("Loops"), timer);  // found while it waits in the queue
    EXPECT_EQ(Timers()->Timers().Count(), 0);

    Step();  // registered and started
    EXPECT_EQ(counts.creates, 1);
    EXPECT_EQ(Timers()->Timers().Count(), 1);
    Step(11, 0.25F);  // 3 s from the start, less one frame
    EXPECT_EQ(counts.loops, 2);
    Step(1, 0.25F);
    EXPECT_EQ(counts.loops, 3);
    EXPECT_EQ(counts.finishes, 1);
    EXPECT_EQ(Timers()->Get("Loops"), timer);  // its removal waits for the next frame
    Step(1, 0.25F);
    EXPECT_EQ(Timers()->Get("Loops"), nullptr);
    EXPECT_EQ(counts.loops, 3);
}

TEST_F(EasyTimerTest, AnInitiallyAvailableTimerIsReadyAtOnceAndCountsFromItsSecondStart) {
    std::shared_ptr<ETimer> timer = Timers()->Create("Gift");
    timer->SetDuration(3725).SetInitAvailable(true);
    Step();
    EXPECT_TRUE(timer->IsReady());
    EXPECT_FALSE(timer->Data().initAvailable);
    Timers()->Restart("Gift", true);
    EXPECT_EQ(timer->RestTime(), 3725);
    EXPECT_EQ(timer->RestTimeInFormat_HMS(), "01:02:05");
    EXPECT_EQ(timer->RestTimeInFormat_HM(), "01:02");
    Timers()->Restart("Gift", true);  // still running: not started again
    Step(1, 0.25F);
    EXPECT_EQ(timer->RestTime(), 3724.75);
    timer->SetDuration(90).Start();
    EXPECT_EQ(timer->RestTimeInFormat_MS(), "01:30");
}

TEST_F(EasyTimerTest, DuplicatesAndUnknownRemovalsAreLoggedAndIgnored) {
    engine::LogCapture log;
    std::shared_ptr<ETimer> first = Timers()->Create("Twice");
    Timers()->Create("Twice");
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Add timer failed! Because repeat timer id:Twice"));
    EXPECT_EQ(Timers()->Get("Twice"), first);
    Timers()->Delete("Twice");
    Timers()->Delete(first);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Delete timer failed! There is no timer with id:Twice"));
    EXPECT_EQ(Timers()->Get("Twice"), nullptr);
    EXPECT_EQ(Timers()->Create()->TimerId().size(), 36U);  // an empty id becomes a GUID text
}

// An auto-repeating timer that counts the time away, back from the background or from a
// closed game: it catches up on the loops it has left, reported one frame after it came back,
// and no loop is counted twice.
TEST_F(EasyTimerTest, TheTimeAwayCountsUpToTheLoopsLeft) {
    struct Case {
        const char* name;
        int loopTimes;
        int awaySeconds;
        int loops;
        bool finished;
        double rest;  // right after coming back
    };
    const std::vector<Case> cases = {
        {"endless, 2.5 loops away", -1, 25, 2, false, 5},
        {"three loops, 2.5 away", 3, 25, 2, false, 5},
        {"three loops, 4.5 away", 3, 45, 3, true, 0},
    };
    // Away for `seconds`, then back: the timer of that name as it is now, watched by `counts`.
    auto comeBack = [this](bool closed, const char* name, int seconds, Counts& counts) {
        if (!closed) {
            GoToBackground();
            lang::Clock::Advance(lang::TimeSpan(0, 0, seconds));
            BackToForeground();
            return Timers()->Get(name);
        }
        RestartAfter(lang::TimeSpan(0, 0, seconds));
        std::shared_ptr<ETimer> reloaded = Timers()->Get(name);
        if (reloaded) Watch(*reloaded, counts = Counts{});
        return reloaded;
    };
    for (const bool closed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (closed ? ", game closed" : ", in the background"));
            Counts counts;
            StartAway(c.name, c.loopTimes, counts);
            std::shared_ptr<ETimer> timer = comeBack(closed, c.name, c.awaySeconds, counts);
            ASSERT_NE(timer, nullptr);
            EXPECT_DOUBLE_EQ(timer->RestTime(), c.rest);
            EXPECT_EQ(counts.loops, 0);  // reported one frame later
            Step();
            EXPECT_EQ(counts.loops, c.loops);
            EXPECT_EQ(counts.finishes, c.finished ? 1 : 0);
            EXPECT_EQ(timer->Data().loopTimes, c.loopTimes < 0 ? -1 : c.loopTimes - c.loops);
            EXPECT_EQ(Timers()->Get(c.name) == nullptr, c.finished);  // removed on that frame
            if (c.finished) continue;

            // Away and back at once: nothing more passed, so nothing more is counted.
            const int before = counts.loops;
            timer = comeBack(closed, c.name, 0, counts);
            Step();
            EXPECT_EQ(counts.loops, closed ? 0 : before);
            Timers()->Delete(timer);
            Step();
        }
    }
}

TEST_F(EasyTimerTest, APersistentTimerSurvivesARestartAndCompletesWhenItRanOutMeanwhile) {
    std::shared_ptr<ETimer> kept = Timers()->Create("PlotTimer");
    kept->SetDuration(60).SetPersistent(true);
    Timers()->Create("Passing")->SetDuration(60);  // not persistent
    Step();
    RestartAfter(lang::TimeSpan(0, 0, 20));

    std::shared_ptr<ETimer> back = Timers()->Get("PlotTimer");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, kept);
    EXPECT_DOUBLE_EQ(back->RestTime(), 40);
    EXPECT_EQ(Timers()->Get("Passing"), nullptr);

    // Closed again for longer than it had left: it completes, one frame after the start.
    RestartAfter(lang::TimeSpan(0, 0, 50));
    Counts counts;
    Watch(*Timers()->Get("PlotTimer"), counts);
    EXPECT_EQ(counts.finishes, 0);
    Step();
    EXPECT_EQ(counts.loops, 1);
    EXPECT_EQ(counts.finishes, 1);
    EXPECT_EQ(Timers()->Get("PlotTimer"), nullptr);
}

TEST_F(EasyTimerTest, AnUnreadableStoredListIsLoggedAndKept) {
    engine::StoredSettings::SetString(EasyTimerManager::kSaveKey, R"({"list":[{"timerId":7}]})");
    engine::LogCapture log;
    EXPECT_EQ(Timers()->Timers().Count(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "list[0].timerId"));
    EXPECT_EQ(engine::StoredSettings::GetString("EasyTimer.corrupt"), R"({"list":[{"timerId":7}]})");
}

}  // namespace
