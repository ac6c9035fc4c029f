#pragma once
// Schedulers run motions: each keeps a clock and advances its motions when the
// clock moves. The default scheduler (MotionScheduler::Default()) advances at
// the start of every engine frame by the frame's unscaled time, so time scale
// and pauses do not touch it. A ManualMotionScheduler advances only when its
// owner calls Update (the world drives one with its own game time).
//
// A motion created while its scheduler advances first moves at the next advance.
// Errors thrown by a motion's setter or callbacks are logged; the motion goes on
// unless it was made with cancelOnError. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MotionHandle.h"
#include "engine/tween/MotionSettings.h"
#include "lang/Delegate.h"

namespace engine {

namespace detail {

// The timing part of a motion, shared by every value type.
struct MotionTiming {
    float duration = 0.f;
    float delay = 0.f;
    DelayType delayType = DelayType::FirstLoop;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::optional<AnimationCurve> customEaseCurve;
    bool cancelOnError = false;
    bool skipValuesDuringDelay = true;
};

// A running motion without its value type.
class MotionEntry {
public:
    enum class State { Active, Completed, Cancelled };

    virtual ~MotionEntry() = default;

    // Moves to scheduler time `now`; writes the value, or completes.
    void Advance(double now);
    // Writes the value at raw progress `progress` of loop `loop` (loop type and
    // ease applied). Cancels quietly when the bound target is gone.
    void WriteAt(float progress, int64_t loop);
    // Writes the final value, marks the motion completed and calls onComplete.
    void CompleteNow();
    // Marks the motion cancelled; with `notify`, calls onCancel.
    void CancelNow(bool notify);

    // Called by the scheduler once the motion has finished and left it, with the
    // scheduler's last reference: a pooled entry drops its callbacks and binding
    // and goes back to its free list; by default the entry is simply released.
    virtual void Retire(std::shared_ptr<MotionEntry> self) { self.reset(); }

    MotionTiming timing;
    uint64_t serial = 0;  // the running motion's number (see MotionHandle); 0 before scheduling
    double startTime = 0.0;
    // The scheduler running the motion (cleared when it goes), and whether the motion
    // writes its start value as it starts (a restart does the same).
    MotionScheduler* scheduler = nullptr;
    bool writeOnStart = false;
    State state = State::Active;
    int64_t currentLoop = 0;
    lang::Action<> onComplete;
    lang::Action<> onCancel;

protected:
    // Writes the value for an eased factor in `loop` (Incremental loops add
    // (end - start) × loop). False when the bound target is gone.
    virtual bool Apply(float eased, int64_t loop) = 0;

private:
    float EaseAt(float progress) const;
};

}  // namespace detail

class MotionScheduler {
public:
    // Ends every motion (their handles read inactive). Not from inside the
    // scheduler's own advance.
    virtual ~MotionScheduler();
    MotionScheduler(const MotionScheduler&) = delete;
    MotionScheduler& operator=(const MotionScheduler&) = delete;

    // The default scheduler (advanced at the start of every engine frame by the
    // unscaled frame time).
    static MotionScheduler& Default();

    // Seconds this scheduler has advanced.
    double time() const { return time_; }
    // Motions still active.
    int32_t count() const;
    // Cancels every motion (their cancel callbacks are not called) and forgets them.
    void CancelAll();

    // The scheduler's name, shown in settings texts.
    virtual std::string name() const = 0;

    // Takes a motion; it starts at the current time. Used by Motion.
    MotionHandle Schedule(std::shared_ptr<detail::MotionEntry> entry);

protected:
    MotionScheduler() = default;
    // Advances the clock by `deltaTime` and every motion present before the call.
    // Throws lang::InvalidOperationException when called from inside itself.
    void Advance(double deltaTime);
    // Sets the clock back to 0 (only with no motion left).
    void RestartClock() {
        if (motions_.empty()) time_ = 0.0;
    }

private:
    friend class MotionHandle;
    // Hands finished motions back to their entries' pools, unless something
    // outside the scheduler still holds the entry (a callback running through a
    // handle): that entry is then only released.
    static void Retire(std::vector<std::shared_ptr<detail::MotionEntry>>& finished);

    std::vector<std::shared_ptr<detail::MotionEntry>> motions_;
    std::vector<std::shared_ptr<detail::MotionEntry>> finished_;  // reused by Advance
    double time_ = 0.0;
    bool advancing_ = false;
};

// A scheduler advanced by its owner.
class ManualMotionScheduler final : public MotionScheduler {
public:
    ManualMotionScheduler() = default;
    explicit ManualMotionScheduler(std::string name) : name_(std::move(name)) {}

    // Advances by `deltaTime` seconds (0 is allowed). A negative or non-finite
    // time throws lang::ArgumentOutOfRangeException.
    void Update(float deltaTime);
    // Cancels every motion and sets the clock back to 0.
    void Reset();

    std::string name() const override { return name_; }

private:
    std::string name_ = "Manual";
};

}  // namespace engine
