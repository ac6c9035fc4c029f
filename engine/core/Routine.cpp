// The routine scheduler: one runner per started routine, parked in the list of
// the frame point its current wait resumes at.

#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"
#include "engine/core/Time.h"

namespace engine::detail {

// Owns one started routine and drives it from wait to wait. A runner goes from Waiting to Running
// in Resume, then back to Waiting or on to Done, and Done is final. It shares ownership of itself
// because SuspendRoutine gets a raw pointer and has to park a shared one.
class RoutineRunner : public std::enable_shared_from_this<RoutineRunner> {
public:
    enum class State { Waiting, Running, Done };

    MonoBehaviour* host = nullptr;  // null once the host is gone
    Routine root;
    std::coroutine_handle<> current;  // innermost suspended frame
    WaitRequest wait;
    // Frame in which the current wait was issued; IsReady uses it to hold the wait until a later
    // frame.
    int32_t issuedFrame = 0;
    State state = State::Waiting;
    bool stopRequested = false;
    // Exception thrown by an Until or While predicate, kept here until RethrowWaitFailure hands it
    // over.
    std::exception_ptr waitFailure;
    std::vector<std::weak_ptr<RoutineRunner>> waiters;  // routines awaiting this one

    static Coroutine Start(MonoBehaviour* host, Routine routine);
    static void StopStarted(MonoBehaviour* host, const Coroutine& routine);
    static void DropAll();
    static void Resume(const std::shared_ptr<RoutineRunner>& runner);
    static void Stop(const std::shared_ptr<RoutineRunner>& runner);
    bool IsReady();

private:
    static void End(const std::shared_ptr<RoutineRunner>& runner, bool finished);
};

namespace {

// Each waiting list has a walk partner. A pass swaps the two and iterates the partner, so routines
// that suspend meanwhile are added to the other vector and do not disturb the loop. `ended` counts
// finished runners still held in `all`.
struct Scheduler {
    std::vector<std::shared_ptr<RoutineRunner>> all;
    std::vector<std::shared_ptr<RoutineRunner>> frame, frameWalk;
    std::vector<std::shared_ptr<RoutineRunner>> fixed, fixedWalk;
    std::vector<std::shared_ptr<RoutineRunner>> endOfFrame, endOfFrameWalk;
    size_t ended = 0;
};

Scheduler& R() {
    // Allocated once and not deleted, so no destructor runs for it at program exit.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

void LogRoutineFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace

bool RoutineRunner::IsReady() {
    // Tested before the frame check, so a waiter released by a stopped routine need not wait for
    // another frame.
    if (wait.kind == WaitKind::Ready) return true;
    const auto& t = timeState;
    // A wait issued in frame 10 is first considered in frame 11, even if it asks for zero seconds.
    if (t.frameCount <= issuedFrame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Reached(t.time, wait.target);
        case WaitKind::RealtimeSeconds:
            return Reached(t.realtime, wait.target);
        case WaitKind::Until:
        case WaitKind::While: {
            // Until goes on when the predicate returns true, While when it returns false.
            const bool goOnWhen = wait.kind == WaitKind::Until;
            try {
                return (*wait.predicate)() == goOnWhen;
            } catch (...) {
                waitFailure = std::current_exception();
                // A throwing predicate counts as ready, otherwise the routine would stay parked
                // and the failure would go unnoticed.
                return true;
            }
        }
        case WaitKind::Poll:
            return wait.poll(wait.pollTarget);
        // Fixed-update, end-of-frame and routine waits are not polled here; ResumeAll and End
        // resume them.
        default:
            return false;
    }
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineRunner>& runner) {
    if (runner->state != State::Waiting) return;
    runner->state = State::Running;
    // Cleared before resuming, because the routine may suspend again inside resume() and store its
    // next wait here.
    runner->wait = WaitRequest{};
    ++hookDepth;
    runner->current.resume();  // failures are caught by the frames' promises
    --hookDepth;
    // Completion is tested before the stop request, so a routine that was asked to stop but ran to
    // its end counts as finished.
    if (runner->root.IsDone())
        End(runner, true);
    else if (runner->stopRequested)
        End(runner, false);
    else
        runner->state = State::Waiting;
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineRunner>& runner) {
    if (runner->state == State::Done) return;
    if (runner->state == State::Running) {
        // A coroutine may be destroyed only while suspended, so a running one is just flagged and
        // Resume ends it once control comes back.
        runner->stopRequested = true;  // ends at its next wait
        return;
    }
    End(runner, false);
}

void RoutineRunner::End(const std::shared_ptr<RoutineRunner>& runner, bool finished) {
    runner->state = State::Done;
    std::exception_ptr failure;
    // The exception lives in the promise, which Reset destroys, so it is moved out first.
    if (finished && runner->root.handle_)
        failure = std::exchange(runner->root.handle_.promise().exception, nullptr);
    // The host is already null if StopRoutinesOf detached it, which keeps the count from dropping
    // twice.
    if (runner->host) {
        --World::RoutineCount(runner->host);
        runner->host = nullptr;
    }
    ++R().ended;
    ++hookDepth;
    runner->root.Reset();  // destroys every frame of the routine, nested ones included
    --hookDepth;
    if (failure) LogRoutineFailure(failure);
    // Routines waiting for this one: at once when it finished, at the next
    // routine pass when it was stopped (a stop may come from a destroy sweep).
    std::vector<std::weak_ptr<RoutineRunner>> waiters = std::move(runner->waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        // A registered waiter may since have been stopped or moved on to another wait, so both its
        // state and the routine it awaits are checked.
        if (!waiter || waiter->state != State::Waiting || waiter->wait.kind != WaitKind::Routine) continue;
        if (waiter->wait.awaited.lock() != runner) continue;
        if (finished) {
            Resume(waiter);
        } else {
            waiter->wait.kind = WaitKind::Ready;
            R().frame.push_back(waiter);
        }
    }
}

// ---- entry points ----

void SuspendRoutine(RoutineRunner* runner, std::coroutine_handle<> frame, WaitRequest request) {
    const auto& t = timeState;
    auto& s = R();
    // Called as a frame suspends. It records where to resume and what for, then parks the runner
    // in the list that serves this kind of wait.
    runner->current = frame;
    runner->wait = std::move(request);
    runner->issuedFrame = t.frameCount;
    runner->waitFailure = nullptr;
    std::shared_ptr<RoutineRunner> self = runner->shared_from_this();
    switch (runner->wait.kind) {
        case WaitKind::Seconds:
            // The target comes in as a duration and becomes a point in time: 1.5 seconds asked for
            // at time 12 gives 13.5.
            runner->wait.target += Time::timeAsDouble();
            break;
        case WaitKind::RealtimeSeconds:
            runner->wait.target += t.realtime;
            break;
        default:
            break;
    }
    switch (runner->wait.kind) {
        case WaitKind::FixedUpdate:
            s.fixed.push_back(std::move(self));
            break;
        case WaitKind::EndOfFrame:
            s.endOfFrame.push_back(std::move(self));
            break;
        case WaitKind::Routine:
            // No frame list holds this runner; End of the awaited routine finds it through the
            // waiters. The entry is weak, so it does not keep the waiter alive.
            if (auto awaited = runner->wait.awaited.lock()) awaited->waiters.push_back(self);
            break;
        default:
            s.frame.push_back(std::move(self));
            break;
    }
}

void RethrowWaitFailure(RoutineRunner* runner) {
    // The exchange empties the field, so a failure is thrown once.
    if (runner && runner->waitFailure) std::rethrow_exception(std::exchange(runner->waitFailure, nullptr));
}

bool IsRunnerRunning(const std::weak_ptr<RoutineRunner>& runner) {
    auto r = runner.lock();
    return r && r->state != RoutineRunner::State::Done;
}

Coroutine StartRoutine(MonoBehaviour* host, Routine routine) {
    return RoutineRunner::Start(host, std::move(routine));
}

void StopRoutine(MonoBehaviour* host, const Coroutine& routine) {
    RoutineRunner::StopStarted(host, routine);
}

Coroutine RoutineRunner::Start(MonoBehaviour* host, Routine routine) {
    if (!routine || routine.IsDone()) {
        Debug::LogError("StartCoroutine: the routine is empty.");
        return Coroutine();
    }
    if (World::IsGone(host)) {
        Debug::LogError("Coroutine couldn't be started because the behaviour on '" + host->name() +
                        "' is being destroyed.");
        return Coroutine();
    }
    if (!host->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + host->name() +
                        "' is inactive!");
        return Coroutine();
    }
    auto runner = std::make_shared<RoutineRunner>();
    runner->host = host;
    runner->root = std::move(routine);
    // The promise holds a plain pointer back, as the runner owns the coroutine frame and a shared
    // one would form a cycle.
    runner->root.handle_.promise().runner = runner.get();
    runner->current = runner->root.handle_;
    auto& s = R();
    // Listed and counted before the first resume, so a stop of the host's routines during that run
    // finds this one.
    s.all.push_back(runner);
    ++World::RoutineCount(host);
    // Runs the routine up to its first wait before returning, so the handle may already belong to
    // a finished routine.
    RoutineRunner::Resume(runner);
    return Coroutine(runner);
}

void RoutineRunner::StopStarted(MonoBehaviour* host, const Coroutine& routine) {
    auto runner = routine.runner_.lock();
    if (!runner || runner->state == RoutineRunner::State::Done) return;
    if (runner->host != host) {
        Debug::LogWarning("StopCoroutine on '" + host->name() +
                          "': the routine was started by another behaviour.");
        return;
    }
    RoutineRunner::Stop(runner);
}

void StopRoutinesOf(MonoBehaviour* host, bool hostGone) {
    auto& s = R();
    // Stopping may start or stop others: walk a copy.
    std::vector<std::shared_ptr<RoutineRunner>> mine;
    for (auto& r : s.all)
        if (r->host == host && r->state != RoutineRunner::State::Done) mine.push_back(r);
    for (auto& r : mine) {
        RoutineRunner::Stop(r);
        // After Stop, a host is still set only if the runner is running. It is detached now so
        // that the later End does not touch a host that is gone.
        if (hostGone && r->host == host) {
            --World::RoutineCount(host);
            r->host = nullptr;
        }
    }
}

namespace {

void DropEnded() {
    auto& s = R();
    // Compacts only when at least 64 runners have ended and they make up half the list or more: 70
    // of 200 stay, 100 of 150 are removed.
    if (s.ended < 64 || s.ended * 2 < s.all.size()) return;
    s.all.erase(std::remove_if(s.all.begin(), s.all.end(),
                               [](const auto& r) { return r->state == RoutineRunner::State::Done; }),
                s.all.end());
    s.ended = 0;
}

}  // namespace

void ProcessRoutineFrameWaits() {
    auto& s = R();
    if (s.frame.empty()) return;
    // Waits issued during the walk go into the emptied list and are looked at in the next pass, as
    // are runners that are not ready yet.
    s.frameWalk.swap(s.frame);
    for (auto& runner : s.frameWalk) {
        // Stopped routines leave their entries behind in the lists; they are dropped here.
        if (runner->state != RoutineRunner::State::Waiting) continue;
        if (runner->IsReady())
            RoutineRunner::Resume(runner);
        else
            s.frame.push_back(std::move(runner));
    }
    s.frameWalk.clear();
    DropEnded();
}

namespace {

void ResumeAll(std::vector<std::shared_ptr<RoutineRunner>>& waiting,
               std::vector<std::shared_ptr<RoutineRunner>>& walk, WaitKind kind) {
    if (waiting.empty()) return;
    // The kind is checked as well as the state, so an entry is ignored if its runner no longer
    // waits for this point.
    walk.swap(waiting);  // routines that wait again go to the next point
    for (auto& runner : walk)
        if (runner->state == RoutineRunner::State::Waiting && runner->wait.kind == kind)
            RoutineRunner::Resume(runner);
    walk.clear();
}

}  // namespace

void ProcessRoutineFixedWaits() {
    ResumeAll(R().fixed, R().fixedWalk, WaitKind::FixedUpdate);
}

void ProcessRoutineEndOfFrame() {
    ResumeAll(R().endOfFrame, R().endOfFrameWalk, WaitKind::EndOfFrame);
}

void ResetRoutines() {
    RoutineRunner::DropAll();
}

void RoutineRunner::DropAll() {
    auto& s = R();
    // Takes the list out first, because destroying frames runs destructors that may call back into
    // the scheduler. The local vector keeps the runners alive meanwhile.
    std::vector<std::shared_ptr<RoutineRunner>> all = std::move(s.all);
    s.all.clear();
    for (auto& r : all) {
        r->host = nullptr;
        // Nothing is resumed or logged on a reset; routines waiting on each other are dropped
        // together.
        r->waiters.clear();
        if (r->state != RoutineRunner::State::Done) {
            // Set before Reset, so a Stop or Resume called from a destructor returns at once.
            r->state = RoutineRunner::State::Done;
            r->root.Reset();
        }
    }
    s.frame.clear();
    s.fixed.clear();
    s.endOfFrame.clear();
    s.ended = 0;
}

}  // namespace engine::detail
