#pragma once
// Asynchronous tasks resumed on the main thread, inside Engine::Step.
//
//   engine::Task<int> LoadCount() {
//       co_await engine::Task<>::Delay(250);           // unscaled engine time
//       int n = co_await source.Task();                 // completed by a callback
//       co_return n + 1;
//   }
//   LoadCount().Forget();                               // fire and forget
//
// A task function starts at once and runs up to its first wait that is not
// already complete. When what it waits for completes on the main thread inside
// a Step, it goes on right there; completed outside a Step (or posted from
// another thread), it goes on at the start of the next Step. A failure is
// stored in the task and comes back from co_await or GetResult(). A failure
// nobody observes reaches the handler set with
// Tasks::SetUnobservedExceptionHandler: at once for a task given to Forget(),
// otherwise when the last handle to the failed task goes away.
// Routines may co_await a task too (polled after Update each frame).
// Engine::Reset destroys every task frame still waiting.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace engine {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

// The process-wide hook for task failures nobody observed.
class Tasks {
public:
    using UnobservedExceptionHandler = std::function<void(const std::exception&)>;
    // Replaces the handler; an empty one restores the default, which logs the
    // exception at error level. Engine::Reset restores the default too.
    static void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
    // Hands a failure to the handler (a non-standard exception arrives as a
    // std::runtime_error). A throwing handler is logged, never propagated.
    static void ReportUnobserved(std::exception_ptr failure) noexcept;
};

namespace detail {

// Continues an awaiting frame: now when inside a Step, else at the next Step.
void ScheduleContinuation(std::coroutine_handle<> frame);
bool IsOnMainThread();
void PostToMainThread(std::function<void()> work);

// Every task frame alive, so Engine::Reset can destroy the ones still waiting.
struct TaskFrameLink {
    TaskFrameLink* prev = nullptr;
    TaskFrameLink* next = nullptr;
    std::coroutine_handle<> frame;
    void Link(std::coroutine_handle<> f);
    void Unlink();
    TaskFrameLink() = default;
    TaskFrameLink(const TaskFrameLink&) = delete;
    TaskFrameLink& operator=(const TaskFrameLink&) = delete;
    ~TaskFrameLink() { Unlink(); }
};

class TaskStateBase {
public:
    enum class Status : unsigned char { Pending, Succeeded, Faulted };
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsCompleted() const { return status_ != Status::Pending; }
    bool IsFaulted() const { return status_ == Status::Faulted; }
    bool IsSucceeded() const { return status_ == Status::Succeeded; }

    void AddContinuation(std::coroutine_handle<> frame) { continuations_.push_back(frame); }
    void RemoveContinuation(std::coroutine_handle<> frame);
    // Stores a failure to be published by Publish() (or at once by Fail()).
    void StoreFailure(std::exception_ptr failure) { pendingFailure_ = std::move(failure); }
    // Completes: as failed when a failure was stored, otherwise as succeeded.
    void Publish();
    void Fail(std::exception_ptr failure) {
        StoreFailure(std::move(failure));
        Publish();
    }
    // Throws what a GetResult on this state throws, and marks a failure observed.
    void ThrowIfNotSucceeded();
    std::exception_ptr Exception() {
        observed_ = true;
        return exception_;
    }
    void MarkForgotten();

private:
    Status status_ = Status::Pending;
    bool observed_ = false;
    bool forgotten_ = false;
    bool reported_ = false;
    std::exception_ptr exception_;
    std::exception_ptr pendingFailure_;
    std::vector<std::coroutine_handle<>> continuations_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    template <class U>
    void StoreValue(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T GetResult() {
        ThrowIfNotSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void GetResult() { ThrowIfNotSucceeded(); }
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskFrameLink link;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    struct FinalAwaiter {
        TaskState<T>* state;
        // Publishes once the body's locals are gone; the frame then ends by itself.
        bool await_ready() const noexcept {
            state->Publish();
            return true;
        }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {state.get()}; }
    void unhandled_exception() noexcept { state->StoreFailure(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->StoreValue(std::forward<U>(value));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() const noexcept {}
};

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    std::coroutine_handle<> waiting;
    TaskAwaiter(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : state(std::move(other.state)), waiting(std::exchange(other.waiting, {})) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    // A frame destroyed while waiting takes itself off the awaited task.
    ~TaskAwaiter() {
        if (waiting && state) state->RemoveContinuation(waiting);
    }
    bool await_ready() const {
        if (!state) throw lang::InvalidOperationException("An empty Task cannot be awaited.");
        return state->IsCompleted();
    }
    void await_suspend(std::coroutine_handle<> frame) {
        waiting = frame;
        state->AddContinuation(frame);
    }
    T await_resume() {
        waiting = {};
        return state->GetResult();
    }
};

// Delay, wait-until, completed and failed tasks (reached as Task<>::Delay, ...).
struct TaskFactory {
    // Completes after `milliseconds` of unscaled engine time; 0 gives a
    // completed task. Throws lang::ArgumentOutOfRangeException when negative.
    static Task<void> Delay(int32_t milliseconds);
    // Completes after Update of the first frame in which `predicate` holds
    // (completed at once when it already holds); a throwing predicate fails it.
    static Task<void> WaitUntil(std::function<bool()> predicate);
    static Task<void> CompletedTask();
    template <class U>
    static Task<std::decay_t<U>> FromResult(U&& value);
    template <class U = void>
    static Task<U> FromException(std::exception_ptr failure);
};

}  // namespace detail

// The result of an asynchronous operation; a shared handle (copies name the
// same task). A default-built Task is empty: awaiting it throws.
template <class T>
class Task : public detail::TaskFactory {
public:
    using promise_type = detail::TaskPromise<T>;
    using ResultType = T;

    Task() = default;

    bool IsValid() const { return static_cast<bool>(state_); }
    // True once it has succeeded or failed.
    bool IsCompleted() const { return state_ && state_->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return state_ && state_->IsSucceeded(); }
    bool IsFaulted() const { return state_ && state_->IsFaulted(); }
    // The failure (marks it observed), or null.
    std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

    // The value; rethrows the failure. Throws lang::InvalidOperationException
    // while the task has not completed (never blocks).
    T GetResult() const {
        if (!state_) throw lang::InvalidOperationException("The Task is empty.");
        return state_->GetResult();
    }
    T Result() const { return GetResult(); }

    // Lets the task run on with nobody awaiting it; a failure goes to the
    // unobserved-exception handler as soon as it happens.
    void Forget() const {
        if (state_) state_->MarkForgotten();
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(state_); }

private:
    friend struct detail::TaskPromise<T>;
    friend struct detail::TaskFactory;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

// A task completed by hand, for callback-based operations (asset loads, HTTP).
// On the main thread a completion takes effect at once; from another thread it
// is posted to the main thread (then a Try* result only says it was posted).
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    engine::Task<T> Task() const { return engine::Task<T>(state_); }

    // Completes with a value; throws lang::InvalidOperationException when already completed.
    template <class U = T, class V, class = std::enable_if_t<!std::is_void_v<U>>>
    void SetResult(V&& value) {
        if (!TrySetResult(std::forward<V>(value))) ThrowCompleted();
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    void SetResult() {
        if (!TrySetResult()) ThrowCompleted();
    }
    template <class U = T, class V, class = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(V&& value) {
        if (!detail::IsOnMainThread()) {
            detail::PostToMainThread([state = state_, v = U(std::forward<V>(value))]() mutable {
                if (state->IsCompleted()) return;
                state->StoreValue(std::move(v));
                state->Publish();
            });
            return true;
        }
        if (state_->IsCompleted()) return false;
        state_->StoreValue(std::forward<V>(value));
        state_->Publish();
        return true;
    }
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        if (!detail::IsOnMainThread()) {
            detail::PostToMainThread([state = state_] {
                if (!state->IsCompleted()) state->Publish();
            });
            return true;
        }
        if (state_->IsCompleted()) return false;
        state_->Publish();
        return true;
    }

    // Completes with a failure; throws lang::InvalidOperationException when already completed.
    void SetException(std::exception_ptr failure) {
        if (!TrySetException(std::move(failure))) ThrowCompleted();
    }
    bool TrySetException(std::exception_ptr failure) {
        if (!failure) throw lang::ArgumentNullException("exception");
        if (!detail::IsOnMainThread()) {
            detail::PostToMainThread([state = state_, failure] {
                if (!state->IsCompleted()) state->Fail(failure);
            });
            return true;
        }
        if (state_->IsCompleted()) return false;
        state_->Fail(std::move(failure));
        return true;
    }
    template <class E, class = std::enable_if_t<std::is_base_of_v<std::exception, E>>>
    void SetException(const E& failure) {
        SetException(std::make_exception_ptr(failure));
    }

private:
    [[noreturn]] static void ThrowCompleted() {
        throw lang::InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had already completed.");
    }
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    this->link.Link(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    link.Link(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
    return Task<void>(this->state);
}

template <class U>
Task<std::decay_t<U>> TaskFactory::FromResult(U&& value) {
    auto state = std::make_shared<TaskState<std::decay_t<U>>>();
    state->StoreValue(std::forward<U>(value));
    state->Publish();
    return Task<std::decay_t<U>>(std::move(state));
}

template <class U>
Task<U> TaskFactory::FromException(std::exception_ptr failure) {
    if (!failure) throw lang::ArgumentNullException("exception");
    auto state = std::make_shared<TaskState<U>>();
    state->Fail(std::move(failure));
    return Task<U>(std::move(state));
}

}  // namespace detail

}  // namespace engine
