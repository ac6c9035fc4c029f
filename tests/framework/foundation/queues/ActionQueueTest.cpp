/*
 * Checks a manager that keeps numbered action queues, each on its own game object, and runs their
 * actions one after another as the tests step engine frames by hand. An enqueued action waits
 * until a run starts it, is ticked until it is finished, and then makes room for the next. Actions
 * come from callbacks, tick functions, routines or IQueueAction objects, and the tests compare the
 * recorded order of calls with the frames stepped. The manager accepts work between Init and
 * UnInit. The engine and the logger are shared by the whole process, so the fixture resets the one
 * and takes over the other for each test.
 */
#include "framework/foundation/queues/ActionQueueManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "framework/foundation/queues/ActionQueueHelper.h"

using namespace KorvoCommon;

namespace {

// The engine from scratch, and the log pipeline run by hand so that DL lines can be read.
class ActionQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        auto& log = KorvoLogging::Instance();
        // The thread is stopped before the queue is discarded; otherwise it could still write
        // older lines into the capture.
        log.StopLogThread();
        log.DiscardQueued();
        KorvoLoggerSetting::DisableGlobalStackTrace();
        // Fetched after the reset, so that the manager belongs to the fresh engine.
        manager = ActionQueueManager::Instance();
    }
    void TearDown() override {
        // The engine goes first, so lines logged while it is torn down are discarded as well.
        // Stack traces and the log thread are then switched back on for other tests in the
        // process.
        engine::Engine::Reset();
        auto& log = KorvoLogging::Instance();
        log.DiscardQueued();
        KorvoLoggerSetting::EnableGlobalStackTrace();
        log.StartLogThread();
    }
    static void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            engine::Engine::Step(dt);
    }
    // True when a written DL line contains `text`.
    bool Logged(const std::string& text) {
        // With the log thread stopped, lines appear in the capture only after this flush. The
        // capture is not emptied, so a line found once is found by later checks too.
        KorvoLogging::Instance().Flush();
        return capture.Contains(text);
    }
    lang::Action<> Record(const std::string& what) {
        return lang::Action<>::Lambda([this, what] { events.push_back(what); });
    }
    // A tick callback that records and asks for `more` further ticks.
    lang::Func<bool> Ticks(const std::string& what, int more) {
        // Shared, not copied: every copy of the returned function counts down the same number.
        auto left = std::make_shared<int>(more);
        return lang::Func<bool>::Lambda([this, what, left] {
            events.push_back(what);
            // The test happens before the decrement, so `more` = 2 answers true, true, false. That
            // makes three ticks in all, one more than the argument.
            return (*left)-- > 0;
        });
    }

    engine::LogCapture capture;
    ActionQueueManager* manager = nullptr;
    std::vector<std::string> events;
};

// An action that records its steps and can refuse to finish when aborted.
class Probe : public IQueueAction {
public:
    // The log is borrowed, so it must outlive every call the queue makes on the probe.
    explicit Probe(std::vector<std::string>* log, bool abortable = true) : log_(log), abortable_(abortable) {}
    bool CanTick() const override { return true; }
    bool IsFinished() const override { return finished_; }
    void Init() override { log_->push_back("init"); }
    void UnInit() override { log_->push_back("uninit"); }
    void Start() override { log_->push_back("start"); }
    void Tick() override { log_->push_back("tick"); }
    void Abort() override {
        log_->push_back("abort");
        // With abortable false the probe still reports unfinished after Abort, which the queue
        // treats as a failed abort.
        finished_ = abortable_;
    }
    std::string ToString() const override { return "Probe"; }

private:
    std::vector<std::string>* log_;
    bool abortable_;
    // Only Abort can set this, so a started probe keeps being ticked until something removes it.
    bool finished_ = false;
};

// A probe whose abort enqueues a follow-up action on its queue.
class EnqueuesOnAbort : public Probe {
public:
    EnqueuesOnAbort(std::vector<std::string>* log, ActionQueue* queue, std::shared_ptr<IQueueAction> next)
        : Probe(log), queue_(queue), next_(std::move(next)) {}
    void Abort() override {
        // The base call comes first, so "abort" is logged and the probe is finished before its
        // queue is changed from inside the abort.
        Probe::Abort();
        queue_->EnqueueAction(next_, false);
    }

private:
    ActionQueue* queue_;
    std::shared_ptr<IQueueAction> next_;
};

}  // namespace

TEST_F(ActionQueueTest, ACallbackRunsInTheFirstLateUpdate) {
    manager->EnqueueAction(Record("a"));
    // Enqueueing runs nothing by itself; the action waits for the next step.
    EXPECT_EQ(manager->GetActionCount(0), 1);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a"}));
    EXPECT_EQ(manager->GetActionCount(0), 0);
    // The queue was created by the first enqueue and is kept after it runs empty.
    EXPECT_EQ(manager->FindQueue(0)->gameObject()->name(), "ActionQueue[0]");
    EXPECT_TRUE(Logged("EnqueueAction: Enqueueing action 'Action' , Queue id is 0"));
}

TEST_F(ActionQueueTest, ATickingActionHoldsTheQueueUntilItsTickSaysDone) {
    manager->EnqueueAction(Record("start"), Ticks("tick", 2));
    manager->EnqueueAction(Record("next"));
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "tick"}));  // started and ticked in one step
    Step(2);
    EXPECT_EQ(events,
              (std::vector<std::string>{"start", "tick", "tick", "tick"}));  // the last tick said done
    Step(1);
    // The tick that said done used up its run, so "next" had to wait one more step.
    EXPECT_EQ(events.back(), "next");

    // With three steps per run one running action is ticked three times per run.
    events.clear();
    manager->SetQueueMaxActionsPerTick(0, 3);
    manager->EnqueueAction(Record("s"), Ticks("t", 100));
    Step(1);
    // The start does not use up one of the three steps: one frame gives the start and three ticks.
    EXPECT_EQ(events, (std::vector<std::string>{"s", "t", "t", "t"}));
}

TEST_F(ActionQueueTest, AnIntervalSpacesTheRunsStrictly) {
    manager->SetQueueInterval(0, 0.5f);
    manager->EnqueueAction(Record("s"), Ticks("t", 100));
    std::vector<int> frames;
    for (int frame = 1; frame <= 20; ++frame) {
        const auto before = events.size();
        Step(1, 0.1f);
        // The action wants 100 more ticks, so each run adds at least one event and a larger count
        // marks a run.
        if (events.size() != before) frames.push_back(frame);
    }
    // Strictly more than 0.5 s between runs: every 6th frame of 0.1 s.
    EXPECT_EQ(frames, (std::vector<int>{6, 12, 18}));
}

TEST_F(ActionQueueTest, AnIdleQueueSleepsAndAnEnqueueWakesIt) {
    manager->EnqueueAction(Record("a"));
    Step(1);
    ActionQueue* queue = manager->FindQueue(0);
    Step(30);  // 3 s after the last run: not more than 3 yet
    EXPECT_TRUE(queue->gameObject()->activeSelf());
    // Brings the idle time to about 3.2 s, past the limit. Only the game object is switched off;
    // the queue itself and the pointer to it stay valid.
    Step(2);
    EXPECT_FALSE(queue->gameObject()->activeSelf());
    manager->EnqueueAction(Record("b"));
    // Already active before any step: the enqueue itself wakes the object.
    EXPECT_TRUE(queue->gameObject()->activeSelf());
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ActionQueueTest, CutInGoesRightAfterTheRunningActionAndIndexesFollow) {
    manager->EnqueueAction(Record("first"), Ticks("first.tick", 1));
    auto older = manager->EnqueueAction(Record("older"));
    // Asking twice gives the same object, so returned pointers can be compared to find an action's
    // place.
    EXPECT_EQ(manager->GetAction(0, 0), manager->GetAction(0, 0));
    // Starts "first", which then holds index 0. Its tick was given 1 and therefore runs twice,
    // once in this step and once in the next.
    Step(1);
    auto cut = manager->EnqueueAction(Record("cut"), {}, 0, true);
    EXPECT_EQ(manager->GetAction(0, 1), cut);  // right after the running one
    EXPECT_EQ(manager->GetAction(0, 2), older);
    EXPECT_EQ(manager->GetAction(0, 3), nullptr);
    // One step for the last tick, one each for "cut" and "older", and one to spare.
    Step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "first.tick", "first.tick", "cut", "older"}));

    auto waiting = manager->EnqueueAction(Record("w"));
    // Index 0 means the running action if there is one, otherwise the first waiting one.
    EXPECT_EQ(manager->GetAction(0, 0), waiting);  // nothing running: the waiting one is 0
}

TEST_F(ActionQueueTest, RemovingAndClearingAbortRunningActions) {
    std::vector<std::string> log;
    auto running = std::make_shared<Probe>(&log);
    manager->EnqueueAction(running);
    manager->EnqueueAction(std::make_shared<Probe>(&log));
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "tick"}));
    EXPECT_TRUE(manager->RemoveAction(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "tick", "abort", "uninit"}));
    EXPECT_TRUE(manager->RemoveAction(0, 0));  // a waiting one is just dropped
    // Still five entries: the dropped probe was never initialised, and it gets neither an abort
    // nor an uninit.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_FALSE(manager->RemoveAction(0, 0));
    EXPECT_FALSE(manager->RemoveAction(7, 0));  // no such queue

    log.clear();
    manager->EnqueueAction(std::make_shared<Probe>(&log, false));
    Step(1);
    manager->ClearQueue(0, true);
    // The refused abort is logged, yet the probe is uninitialised and removed all the same.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "start", "tick", "abort", "uninit"}));
    EXPECT_TRUE(Logged("ActionQueue: Clear: Failed to abort action 'Probe'"));
    EXPECT_EQ(manager->GetActionCount(0), 0);
}

TEST_F(ActionQueueTest, UnInitUninitialisesWhatAnAbortEnqueuesDuringTheClear) {
    std::vector<std::string> log, running, waiting;
    // Serves to make the manager create queue 0, whose pointer the probes below need.
    manager->EnqueueAction(Record("first"));
    ActionQueue* queue = manager->FindQueue(0);
    ASSERT_NE(queue, nullptr);
    queue->EnqueueAction(std::make_shared<EnqueuesOnAbort>(&running, queue, std::make_shared<Probe>(&log)),
                         false);
    queue->EnqueueAction(std::make_shared<EnqueuesOnAbort>(&waiting, queue, std::make_shared<Probe>(&log)),
                         false);
    // Two actions per run let one step finish "first" and also start the running probe.
    queue->SetMaxActionsPerTick(2);
    Step(1);
    EXPECT_EQ(running, (std::vector<std::string>{"init", "start", "tick"}));

    queue->UnInit();
    EXPECT_EQ(running, (std::vector<std::string>{"init", "start", "tick", "abort", "uninit"}));
    // Unlike RemoveAction, which drops a waiting action silently, UnInit aborts and uninitialises
    // it even though it had no init.
    EXPECT_EQ(waiting, (std::vector<std::string>{"abort", "uninit"}));
    // Each abort puts a new probe on the queue while it is being cleared. A single pass over the
    // actions present at the start would leave these two without their uninit.
    EXPECT_EQ(log, (std::vector<std::string>{"uninit", "uninit"}));  // the two follow-ups, never started
    EXPECT_FALSE(queue->Inited());
}

TEST_F(ActionQueueTest, AThrowingActionIsDroppedAndTheQueueGoesOn) {
    // The start callback records "bad" before the tick throws, so the event is there although the
    // action fails.
    manager->EnqueueAction(Record("bad"),
                           lang::Func<bool>::Lambda([]() -> bool { throw std::runtime_error("boom"); }));
    manager->EnqueueAction(Record("good"));
    Step(1);
    EXPECT_TRUE(Logged("TickCoroutine: Error occured while processing action queue ActionQueue[0]"));
    // Needs no flush of its own, because the Logged call above has just done it.
    EXPECT_TRUE(capture.Contains(engine::LogType::Error, "boom"));
    // The exception ends this run; "good" stays queued and starts with the next step.
    EXPECT_EQ(manager->GetActionCount(0), 1);
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"bad", "good"}));
}

TEST_F(ActionQueueTest, ARemovedQueueIsReusedForTheNextId) {
    manager->EnqueueAction(Record("a"), {}, 4);
    // Switched off before removal, so that the later check can tell whether reuse makes the queue
    // active again.
    manager->SetQueueActive(4, false);
    EXPECT_FALSE(manager->IsQueueActive(4));
    ActionQueue* queue = manager->FindQueue(4);
    manager->RemoveQueue(4);
    // Removal parks the queue under a pool name instead of destroying it, which is why the pointer
    // can still be used here and be recognised under id 9.
    EXPECT_EQ(queue->gameObject()->name(), "ActionQueue[In-Pool]");
    EXPECT_EQ(manager->PooledQueueCount(), 1);
    EXPECT_EQ(manager->FindQueue(4), nullptr);

    manager->EnqueueAction(Record("b"), {}, 9);
    EXPECT_EQ(manager->FindQueue(9), queue);
    EXPECT_EQ(queue->gameObject()->name(), "ActionQueue[9]");
    EXPECT_TRUE(manager->IsQueueActive(9));
    Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"b"}));  // "a" went with the reset
}

TEST_F(ActionQueueTest, RoutinesRunOverFramesAndRetireAfterTheirEnd) {
    manager->EnqueueAction(ActionQueueHelper::DelayCoroutine(Record("after 3 frames"), 3));
    manager->EnqueueAction(Record("next"));
    Step(1);
    EXPECT_TRUE(events.empty());
    // The routine is still waiting and counts as the running action, so "next" is held back behind
    // it.
    EXPECT_EQ(manager->GetActionCount(0), 2);
    Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"after 3 frames"}));
    // The callback has run, but the routine leaves the queue only after it has ended, so "next"
    // does not follow in the same step.
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"after 3 frames", "next"}));

    events.clear();
    manager->EnqueueAction(ActionQueueHelper::DelayCoroutine(Record("late"), 1.0f));
    Step(1);
    manager->ClearQueue(0, true);  // aborting stops the routine
    // 20 steps of 0.1 s make 2 s, well past the delay of 1 s. A routine that was still alive would
    // have recorded "late" by now.
    Step(20);
    EXPECT_TRUE(events.empty());
}

TEST_F(ActionQueueTest, RefusalsAndStandby) {
    EXPECT_EQ(manager->EnqueueAction(lang::Action<>()), nullptr);
    EXPECT_EQ(manager->EnqueueAction(engine::Routine()), nullptr);
    EXPECT_EQ(manager->EnqueueAction(std::shared_ptr<IQueueAction>(), 5), nullptr);
    manager->Init();
    EXPECT_TRUE(Logged("EnqueueAction: Try to enqueue null action. Ignoring."));
    EXPECT_TRUE(Logged("EnqueueAction: Try to enqueue null coroutine. Ignoring."));
    EXPECT_TRUE(Logged("EnqueueAction: Try to enqueue null action. Ignoring , Queue id is 5"));
    EXPECT_TRUE(Logged("Trying to init more than once. Ignoring."));
    // The null check comes before the queue is created, so a refused action leaves no empty queue
    // 5 behind.
    EXPECT_EQ(manager->FindQueue(5), nullptr);

    manager->UnInit();
    EXPECT_EQ(manager->EnqueueAction(Record("x")), nullptr);  // outside Standby: nothing
    EXPECT_EQ(manager->GetActionCount(0), 0);
    manager->Init();
    // UnInit is not final: a new Init makes the manager accept actions again.
    EXPECT_NE(manager->EnqueueAction(Record("y")), nullptr);
}
