/*
 * Runs the waits and wake-ups behind Task from one process-wide scheduler, which has no lock of
 * its own; other threads get in through PostToMainThread. Completing a state passes its waiting
 * frames to ScheduleContinuation, which resumes them at once inside a Step and otherwise queues
 * them for RunQueuedTaskContinuations. ProcessTaskWaits completes due delays and predicates that
 * hold, and ResetTasks destroys the frames still alive. A failure nobody observed ends in
 * ReportUnobserved.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <stdexcept>

#include "engine/MainThread.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct TaskScheduler {
    struct Timer {
        double due;
        // Null marks a finished entry, which ProcessTaskWaits erases after its pass.
        std::shared_ptr<detail::TaskState<void>> state;
    };
    struct Until {
        std::unique_ptr<std::function<bool()>> predicate;  // stable while the list grows
        std::shared_ptr<detail::TaskState<void>> state;
    };
    std::vector<Timer> timers;
    std::vector<Until> untils;
    std::vector<std::coroutine_handle<>> queued;
    detail::TaskFrameLink* frames = nullptr;
    Tasks::UnobservedExceptionHandler handler;
};

// Allocated once and not deleted, so task states and frame links destroyed during process exit can
// still reach it.
TaskScheduler& T() {
    static TaskScheduler* scheduler = new TaskScheduler();
    return *scheduler;
}

void DefaultUnobserved(const std::exception& e) {
    Debug::LogException(e);
}

}  // namespace

// ---- unobserved failures ----

void Tasks::SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    T().handler = std::move(handler);
}

void Tasks::ReportUnobserved(std::exception_ptr failure) noexcept {
    if (!failure) return;
    // A copy, so a handler that installs another one does not destroy itself while it runs.
    UnobservedExceptionHandler handler = T().handler;
    if (!handler) handler = &DefaultUnobserved;
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            handler(e);
        } catch (...) {
            handler(std::runtime_error("Unknown exception"));
        }
    } catch (...) {
        detail::LogCurrentException();  // a failing handler is logged, never propagated
    }
}

namespace detail {

// ---- frames and continuations ----

void TaskFrameLink::Link(std::coroutine_handle<> f) {
    auto& s = T();
    frame = f;
    prev = nullptr;
    next = s.frames;
    if (next) next->prev = this;
    s.frames = this;
}

// An empty frame handle means not linked, so the destructor may call this again after an explicit
// call.
void TaskFrameLink::Unlink() {
    if (!frame) return;
    auto& s = T();
    if (prev)
        prev->next = next;
    else
        s.frames = next;
    if (next) next->prev = prev;
    prev = next = nullptr;
    frame = {};
}

void ScheduleContinuation(std::coroutine_handle<> frame) {
    if (Engine::IsInStep()) {
        ++hookDepth;
        frame.resume();
        --hookDepth;
    } else {
        T().queued.push_back(frame);
    }
}

bool IsOnMainThread() {
    return MainThread::IsMainThread();
}

void PostToMainThread(std::function<void()> work) {
    MainThread::Post(std::move(work));
}

// ---- task state ----

TaskStateBase::~TaskStateBase() {
    if (status_ == Status::Faulted && !observed_ && !reported_) Tasks::ReportUnobserved(exception_);
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> frame) {
    auto it = std::find(continuations_.begin(), continuations_.end(), frame);
    if (it != continuations_.end()) continuations_.erase(it);
}

void TaskStateBase::Publish() {
    // The first completion wins; later ones change nothing.
    if (status_ != Status::Pending) return;
    if (pendingFailure_) {
        status_ = Status::Faulted;
        exception_ = std::exchange(pendingFailure_, nullptr);
    } else {
        status_ = Status::Succeeded;
    }
    // The status is already final here, so a frame resumed below finds its result in await_resume.
    std::vector<std::coroutine_handle<>> waiting = std::move(continuations_);
    continuations_.clear();
    for (auto frame : waiting)
        ScheduleContinuation(frame);
    // Checked after the resumes, because a frame that just rethrew the failure has observed it.
    // Setting reported_ keeps the destructor from reporting it again.
    if (status_ == Status::Faulted && forgotten_ && !observed_ && !reported_) {
        reported_ = true;
        Tasks::ReportUnobserved(exception_);
    }
}

void TaskStateBase::ThrowIfNotSucceeded() {
    if (status_ == Status::Pending) throw lang::InvalidOperationException("The task has not completed yet.");
    if (status_ == Status::Faulted) {
        observed_ = true;
        std::rethrow_exception(exception_);
    }
}

// Handles a task that failed before it was forgotten; for one still pending, Publish reports the
// failure later.
void TaskStateBase::MarkForgotten() {
    forgotten_ = true;
    if (status_ == Status::Faulted && !observed_ && !reported_) {
        reported_ = true;
        Tasks::ReportUnobserved(exception_);
    }
}

// ---- factories ----

Task<void> TaskFactory::Delay(int32_t milliseconds) {
    if (milliseconds < 0)
        throw lang::ArgumentOutOfRangeException("milliseconds", "The delay cannot be negative.");
    if (milliseconds == 0) return CompletedTask();
    auto state = std::make_shared<TaskState<void>>();
    // The scheduler shares the state with the returned Task. With unscaled time at 10.0, a delay
    // of 250 gives a due time of 10.25.
    T().timers.push_back({Time::unscaledTimeAsDouble() + milliseconds / 1000.0, state});
    return Task<void>(std::move(state));
}

Task<void> TaskFactory::WaitUntil(std::function<bool()> predicate) {
    if (!predicate) throw lang::ArgumentNullException("predicate");
    // This first check runs in the caller, so an exception from it goes to the caller and not into
    // a task.
    if (predicate()) return CompletedTask();
    auto state = std::make_shared<TaskState<void>>();
    T().untils.push_back({std::make_unique<std::function<bool()>>(std::move(predicate)), state});
    return Task<void>(std::move(state));
}

Task<void> TaskFactory::CompletedTask() {
    auto state = std::make_shared<TaskState<void>>();
    state->Publish();
    return Task<void>(std::move(state));
}

// ---- the frame's part ----

void ProcessTaskWaits() {
    auto& s = T();
    if (!s.timers.empty()) {
        const double now = Time::unscaledTimeAsDouble();
        // The count is fixed up front: timers added by resumed frames wait for the next call.
        // Timers complete in the order they were added, not by due time, when several are due in
        // one frame.
        const size_t n = s.timers.size();
        for (size_t i = 0; i < n; ++i) {
            if (!s.timers[i].state || !Reached(now, s.timers[i].due)) continue;
            // Moving the state out marks the entry finished, and the local keeps the state alive
            // while Publish runs.
            auto state = std::move(s.timers[i].state);  // completing may add timers
            state->Publish();
        }
        s.timers.erase(
            std::remove_if(s.timers.begin(), s.timers.end(), [](const auto& t) { return !t.state; }),
            s.timers.end());
    }
    if (!s.untils.empty()) {
        // Taken after the timers are done, so waits added by frames they resumed are already
        // polled in this pass.
        const size_t n = s.untils.size();
        for (size_t i = 0; i < n; ++i) {
            if (!s.untils[i].state) continue;
            // The predicate may call WaitUntil and reallocate the list, so it is called through
            // its own heap address, not through the entry.
            std::function<bool()>* predicate = s.untils[i].predicate.get();
            bool holds = false;
            try {
                holds = (*predicate)();
            } catch (...) {
                auto state = std::move(s.untils[i].state);
                // A throwing predicate ends only its own wait, and the loop goes on with the
                // others.
                state->Fail(std::current_exception());
                continue;
            }
            if (!holds) continue;
            auto state = std::move(s.untils[i].state);
            state->Publish();
        }
        s.untils.erase(
            std::remove_if(s.untils.begin(), s.untils.end(), [](const auto& u) { return !u.state; }),
            s.untils.end());
    }
}

void RunQueuedTaskContinuations() {
    auto& s = T();
    while (!s.queued.empty()) {
        // Resumed frames may queue more, so each round iterates over a batch of its own until a
        // round adds nothing.
        std::vector<std::coroutine_handle<>> batch = std::move(s.queued);
        s.queued.clear();
        for (auto frame : batch) {
            ++hookDepth;
            frame.resume();
            --hookDepth;
        }
    }
}

void ResetTasks() {
    auto& s = T();
    // Dropped first, since these handles point into frames about to be destroyed.
    s.queued.clear();
    // Destroying a waiting frame unlinks it (its promise goes) and takes it off
    // what it awaited.
    while (s.frames) {
        TaskFrameLink* first = s.frames;
        std::coroutine_handle<> frame = first->frame;
        frame.destroy();
        if (s.frames == first) first->Unlink();
    }
    s.timers.clear();
    s.untils.clear();
    // Destructors run by the destroyed frames may have completed other tasks and queued frames
    // again.
    s.queued.clear();
    // Cleared last, so failures that surface during the teardown still reach the installed
    // handler.
    s.handler = nullptr;
}

}  // namespace detail

}  // namespace engine
