// Tasks: continuations on the main thread inside Step, composition, delays,
// completion sources and failures nobody observed.

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/MainThread.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using engine::Engine;
using engine::Task;
using engine::TaskCompletionSource;
using engine::Tasks;

namespace {

// Checks when and where a suspended task goes on. Small coroutines write what they see at
// resumption into a Seen record, and the tests drive frames by hand with Step and read the record
// between them. Outcomes arrive from a completion source, a delay or a polled condition, and
// failures travel through awaits, GetResult or the unobserved handler. Nothing waits on a real
// clock, so each result depends on the number and length of the steps.
struct Seen {
    bool resumed = false;
    bool inStep = false;
    bool onMainThread = false;
    int value = 0;
    int frame = -1;
};

// The source is taken by value, so the coroutine frame holds its own handle while suspended. The
// Seen pointer is only borrowed and must outlive the wait.
Task<int> AwaitSource(TaskCompletionSource<int> source, Seen* seen) {
    int v = co_await source.Task();
    seen->resumed = true;
    seen->inStep = Engine::IsInStep();
    seen->onMainThread = engine::MainThread::IsMainThread();
    seen->value = v;
    seen->frame = engine::Time::frameCount();
    co_return v * 2;
}

Task<int> Twice(Task<int> inner) {
    int a = co_await inner;
    int b = co_await inner;  // a completed task can be awaited again
    co_return a + b;
}

// The message is a by-value parameter because it is read after the suspension, when a caller's
// temporary would be gone.
Task<> Fail(std::string message) {
    co_await Task<>::Delay(10);
    throw std::runtime_error(message);
}

Task<std::string> Recover() {
    try {
        co_await Fail("inner failure");
    } catch (const std::runtime_error& e) {
        co_return std::string("recovered: ") + e.what();
    }
    co_return "not reached";
}

// Sets the flag when the coroutine frame holding it is destroyed, which makes the end of a frame
// that never finishes visible.
struct Local {
    bool* destroyed;
    ~Local() { *destroyed = true; }
};

Task<> WaitForever(TaskCompletionSource<> source, bool* destroyed) {
    Local local{destroyed};
    co_await source.Task();
}

class TaskTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::MainThread::SetMainThread(std::this_thread::get_id());
    }
};

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThreadInsideStep) {
    TaskCompletionSource<int> source;
    Seen seen;
    Task<int> task = AwaitSource(source, &seen);
    // Joining before the checks rules out a race: the result is already set, yet the continuation
    // has not run.
    std::thread worker([source]() mutable { source.SetResult(21); });
    worker.join();
    EXPECT_FALSE(seen.resumed);  // posted, waits for the next frame
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(seen.resumed);
    EXPECT_TRUE(seen.inStep);
    EXPECT_TRUE(seen.onMainThread);
    EXPECT_EQ(task.GetResult(), 42);
}

TEST_F(TaskTest, CompletionOutsideStepWaitsForTheNextStepInsideStepGoesOnAtOnce) {
    TaskCompletionSource<int> outside;
    Seen a;
    AwaitSource(outside, &a).Forget();
    outside.SetResult(1);
    EXPECT_FALSE(a.resumed);
    Step();
    EXPECT_TRUE(a.resumed);
    EXPECT_EQ(a.frame, 1);

    // Completed by a delay inside a Step: the awaiting task goes on there.
    Seen b;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // captures stay in the lambda object.
    auto chained = [](Seen* seen) -> Task<> {
        co_await Task<>::Delay(30);
        seen->resumed = true;
        seen->inStep = Engine::IsInStep();
        seen->frame = engine::Time::frameCount();
    };
    chained(&b).Forget();
    // The 30 ms delay is still pending after frame 2 (20 ms) and is over in frame 3 (40 ms).
    Step(2, 0.02F);  // 0.04 s unscaled since frame 1
    EXPECT_TRUE(b.resumed);
    EXPECT_TRUE(b.inStep);
    EXPECT_EQ(b.frame, 3);
    EXPECT_THROW(outside.SetResult(2), lang::InvalidOperationException);
    EXPECT_FALSE(outside.TrySetResult(2));
}

TEST_F(TaskTest, DelayCountsUnscaledTimeAndWaitUntilPolls) {
    engine::Time::SetTimeScale(0.0F);
    Task<> delay = Task<>::Delay(100);
    bool flag = false;
    Task<> until = Task<>::WaitUntil([&] { return flag; });
    // Four steps give 80 ms of the 100; the fifth completes the delay although the time scale is
    // 0.
    Step(4, 0.02F);
    EXPECT_FALSE(delay.IsCompleted());
    Step(1, 0.02F);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_FALSE(until.IsCompleted());
    flag = true;
    // Changing the flag completes nothing by itself, as the condition is looked at again only
    // during a Step.
    EXPECT_FALSE(until.IsCompleted());
    Step();
    EXPECT_TRUE(until.IsCompleted());
    EXPECT_TRUE(Task<>::Delay(0).IsCompleted());
    EXPECT_THROW(Task<>::Delay(-1), lang::ArgumentOutOfRangeException);
}

TEST_F(TaskTest, TasksComposeAndCarryFailures) {
    EXPECT_EQ(Twice(Task<>::FromResult(5)).GetResult(), 10);  // completed tasks never suspend

    Task<std::string> recovered = Recover();
    // GetResult does not block: on a pending task it throws. One 20 ms step then outlasts the 10
    // ms delay and carries the failure through the catch.
    EXPECT_THROW(recovered.GetResult(), lang::InvalidOperationException);  // not yet
    Step(1, 0.02F);
    EXPECT_EQ(recovered.GetResult(), "recovered: inner failure");

    Task<> failing = Fail("direct");
    Step(1, 0.02F);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, FailuresNobodyObservedReachTheHandler) {
    std::vector<std::string> reported;
    Tasks::SetUnobservedExceptionHandler([&](const std::exception& e) { reported.push_back(e.what()); });

    Fail("forgotten").Forget();
    Step(1, 0.02F);
    EXPECT_EQ(reported, (std::vector<std::string>{"forgotten"}));

    {
        Task<> dropped = Fail("dropped");
        Step(1, 0.02F);
        // While a handle exists someone could still look at the failure, so the report comes when
        // the scope ends.
        EXPECT_EQ(reported.size(), 1u);  // still held
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"forgotten", "dropped"}));

    {
        Task<> observed = Fail("observed");
        Step(1, 0.02F);
        // Reading the result counts as observing, so leaving this scope adds no report.
        EXPECT_THROW(observed.GetResult(), std::runtime_error);
    }
    Recover().Forget();  // awaited inside: observed there
    Step(1, 0.02F);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TaskTest, DefaultHandlerLogsTheFailure) {
    engine::LogCapture log;
    // The task has already failed, so Forget reports at once, without a Step.
    Task<>::FromException(std::make_exception_ptr(std::runtime_error("lost failure"))).Forget();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "lost failure"));
}

class Loader : public engine::MonoBehaviour {
public:
    std::string got;
    engine::Routine Load(Task<std::string> task) { got = co_await task; }
};

TEST_F(TaskTest, RoutinesCanAwaitTasks) {
    TaskCompletionSource<std::string> source;
    auto* loader = engine::GameObject::Create("loader")->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load(source.Task()));
    Step();
    EXPECT_TRUE(loader->got.empty());
    source.SetResult("asset");
    Step();
    EXPECT_EQ(loader->got, "asset");
}

TEST_F(TaskTest, ResetDestroysWaitingTaskFrames) {
    TaskCompletionSource<> never;
    bool destroyed = false;
    WaitForever(never, &destroyed).Forget();
    Step();
    EXPECT_FALSE(destroyed);
    // The source still exists here, so it is the reset, not the loss of the last handle, that
    // destroys the suspended frame. The later SetResult must not resume it.
    Engine::Reset();
    EXPECT_TRUE(destroyed);
    never.SetResult();  // nobody waits any more
    Step();
}

}  // namespace
