#pragma once
// Routines: frame-driven C++20 coroutines run by a MonoBehaviour host
// (MonoBehaviour::StartCoroutine). A routine is a function returning
// engine::Routine; it waits with `co_await` (the only style):
//
//   engine::Routine Blink() {
//       engine::WaitForSeconds half(0.5f);          // wait objects are reusable
//       while (true) {
//           co_await half;                          // 0.5 s of scaled time
//           co_await engine::NextFrame{};           // the next frame
//           co_await engine::WaitUntil([this] { return ready_; });
//           co_await Fade();                        // a nested routine, run to its end
//       }
//   }
//
// StartCoroutine runs the routine at once up to its first wait. Where each wait
// resumes in the frame:
//   NextFrame, WaitForSeconds (scaled), WaitForSecondsRealtime (unscaled),
//   WaitUntil, WaitWhile       after Update of a later frame;
//   WaitForFixedUpdate         at the end of the next fixed step;
//   WaitForEndOfFrame          after LateUpdate, before the destroy sweep;
//   a Routine                  runs nested at once; the caller continues when it ends;
//   a Coroutine                (co_await StartCoroutine(...)) when that routine ends
//                              (finished or stopped);
//   a Task<T>                  after Update of the first frame in which it has completed;
//                              the result (or its failure) comes back from the co_await.
// A routine stops at its end, by handle (StopCoroutine), with StopAllCoroutines,
// when its host's object becomes inactive, and when its host is destroyed;
// stopping destroys its coroutine frames (locals are destroyed). Disabling only
// the host component does not stop it. An exception that escapes a routine is
// logged and ends it; one thrown by a nested routine reaches the co_await.
//
// Keep a routine's state in its host or in its own locals and parameters:
// a capturing lambda must not be a routine (its captures die with the lambda).

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class MonoBehaviour;
class Routine;
class Coroutine;

// Resumes after Update of the next frame.
struct NextFrame {};
// Resumes at the end of the frame, after LateUpdate and before the destroy sweep.
struct WaitForEndOfFrame {};
// Resumes at the end of the next fixed step (after FixedUpdate and physics).
struct WaitForFixedUpdate {};

// Resumes after `seconds` of scaled time (never while the time scale is 0);
// at least one frame later.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }

private:
    float seconds_;
};

// Resumes after `seconds` of unscaled time; at least one frame later.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }

private:
    float seconds_;
};

// Goes on at once when the predicate holds, otherwise after Update of the
// first later frame in which it holds. A throwing predicate throws at the co_await.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    const std::function<bool()>& predicate() const { return predicate_; }

private:
    std::function<bool()> predicate_;
};

// Goes on at once when the predicate is false, otherwise after Update of the
// first later frame in which it is false.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    const std::function<bool()>& predicate() const { return predicate_; }

private:
    std::function<bool()> predicate_;
};

namespace detail {

class RoutineRunner;

enum class WaitKind : unsigned char {
    None,
    Ready,  // resume at the next pass whatever happens (an awaited routine was stopped)
    NextFrame,
    Seconds,
    RealtimeSeconds,
    Until,
    While,
    EndOfFrame,
    FixedUpdate,
    Routine,  // another runner
    Poll,     // a task
};

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double target = 0.0;
    const std::function<bool()>* predicate = nullptr;
    std::weak_ptr<RoutineRunner> awaited{};
    bool (*poll)(const void*) = nullptr;
    const void* pollTarget = nullptr;
};

// Parks the routine whose innermost frame is `frame` on a wait.
void SuspendRoutine(RoutineRunner* runner, std::coroutine_handle<> frame, WaitRequest request);
// Rethrows a failure of the wait itself (a throwing predicate) inside the routine.
void RethrowWaitFailure(RoutineRunner* runner);
bool IsRunnerRunning(const std::weak_ptr<RoutineRunner>& runner);

// A completed-or-not operation a routine can wait for by polling (Task<T>).
template <class T>
concept PollableTask = requires(T& t) {
    { t.IsCompleted() } -> std::convertible_to<bool>;
    t.GetResult();
};

}  // namespace detail

// The return type of a routine. Owns its coroutine frame until handed to
// StartCoroutine or awaited by another routine. Move-only.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for an empty Routine (default-built or moved from).
    explicit operator bool() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }

private:
    friend class detail::RoutineRunner;
    friend struct promise_type;
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// A handle to a started routine: stop it (MonoBehaviour::StopCoroutine), test
// it, or wait for it inside another routine (co_await). Empty when
// StartCoroutine refused to start. Copies name the same routine.
class Coroutine {
public:
    Coroutine() = default;
    // True until the routine ends or is stopped.
    bool IsRunning() const { return detail::IsRunnerRunning(runner_); }
    bool IsEmpty() const { return runner_.expired() && !started_; }

private:
    friend class detail::RoutineRunner;
    friend class MonoBehaviour;
    friend struct Routine::promise_type;
    explicit Coroutine(std::weak_ptr<detail::RoutineRunner> runner)
        : runner_(std::move(runner)), started_(true) {}
    std::weak_ptr<detail::RoutineRunner> runner_;
    bool started_ = false;
};

namespace detail {

struct RoutineFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
        auto next = frame.promise().continuation;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

struct RoutineWaitAwaiter {
    WaitRequest request;
    RoutineRunner* runner = nullptr;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        runner = frame.promise().runner;
        SuspendRoutine(runner, frame, std::move(request));
    }
    void await_resume() { RethrowWaitFailure(runner); }
};

struct RoutinePredicateAwaiter {
    WaitRequest request;
    bool goOnWhen;  // the predicate value that ends the wait
    RoutineRunner* runner = nullptr;
    bool await_ready() const { return (*request.predicate)() == goOnWhen; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        runner = frame.promise().runner;
        SuspendRoutine(runner, frame, std::move(request));
    }
    void await_resume() { RethrowWaitFailure(runner); }
};

template <class T>
struct RoutinePollAwaiter {
    T task;
    RoutineRunner* runner = nullptr;
    bool await_ready() { return task.IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) {
        runner = frame.promise().runner;
        WaitRequest request;
        request.kind = WaitKind::Poll;
        request.poll = [](const void* t) {
            return static_cast<bool>(static_cast<const T*>(t)->IsCompleted());
        };
        request.pollTarget = &task;
        SuspendRoutine(runner, frame, std::move(request));
    }
    decltype(auto) await_resume() { return task.GetResult(); }
};

}  // namespace detail

struct Routine::promise_type {
    detail::RoutineRunner* runner = nullptr;  // the started routine this frame runs in
    std::coroutine_handle<> continuation;     // the awaiting frame when nested
    std::exception_ptr exception;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::RoutineFinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    detail::RoutineWaitAwaiter await_transform(NextFrame) const { return {{detail::WaitKind::NextFrame}}; }
    detail::RoutineWaitAwaiter await_transform(WaitForEndOfFrame) const {
        return {{detail::WaitKind::EndOfFrame}};
    }
    detail::RoutineWaitAwaiter await_transform(WaitForFixedUpdate) const {
        return {{detail::WaitKind::FixedUpdate}};
    }
    detail::RoutineWaitAwaiter await_transform(const WaitForSeconds& wait) const {
        return {{detail::WaitKind::Seconds, static_cast<double>(wait.seconds())}};
    }
    detail::RoutineWaitAwaiter await_transform(const WaitForSecondsRealtime& wait) const {
        return {{detail::WaitKind::RealtimeSeconds, static_cast<double>(wait.seconds())}};
    }
    detail::RoutinePredicateAwaiter await_transform(const WaitUntil& wait) const {
        detail::WaitRequest request{detail::WaitKind::Until};
        request.predicate = &wait.predicate();
        return {request, true};
    }
    detail::RoutinePredicateAwaiter await_transform(const WaitWhile& wait) const {
        detail::WaitRequest request{detail::WaitKind::While};
        request.predicate = &wait.predicate();
        return {request, false};
    }

    // A nested routine: runs at once inside this one; its failure reaches the co_await.
    struct NestedAwaiter {
        Routine owned;                // a temporary routine awaited by value
        Routine* external = nullptr;  // or a routine the caller keeps
        Routine& target() { return external ? *external : owned; }
        bool await_ready() noexcept { return target().IsDone(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            Handle child = target().handle_;
            child.promise().runner = parent.promise().runner;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            Handle child = target().handle_;
            if (!child) return;
            if (auto failure = std::exchange(child.promise().exception, nullptr))
                std::rethrow_exception(failure);
        }
    };
    NestedAwaiter await_transform(Routine&& nested) const { return {std::move(nested), nullptr}; }
    NestedAwaiter await_transform(Routine& nested) const { return {Routine(), &nested}; }

    // Another started routine: goes on when it has ended.
    struct CoroutineAwaiter {
        std::weak_ptr<detail::RoutineRunner> awaited;
        detail::RoutineRunner* runner = nullptr;
        bool await_ready() const { return !detail::IsRunnerRunning(awaited); }
        void await_suspend(Handle frame) {
            runner = frame.promise().runner;
            detail::WaitRequest request{detail::WaitKind::Routine};
            request.awaited = awaited;
            detail::SuspendRoutine(runner, frame, std::move(request));
        }
        void await_resume() const noexcept {}
    };
    CoroutineAwaiter await_transform(const Coroutine& started) const { return {started.runner_}; }

    // A task: polled after Update each frame until it has completed.
    template <detail::PollableTask T>
    detail::RoutinePollAwaiter<std::decay_t<T>> await_transform(T&& task) const {
        return {std::forward<T>(task)};
    }
};

}  // namespace engine
