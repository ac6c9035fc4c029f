/*
 * Runs scheduled motions against a clock and implements the handles that control them. Schedule
 * numbers an entry, stamps its start time and lists it; Advance then moves the clock, and the
 * entry derives its loop and progress from the time since that stamp. A motion that completes or
 * is cancelled through its handle stays listed until Advance sweeps it out for reuse. Because
 * entries are recycled, a handle checks both serial and state before it acts.
 */
#include "engine/tween/MotionScheduler.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

namespace engine {

std::string_view DelayTypeName(DelayType value) {
    switch (value) {
        case DelayType::FirstLoop:
            return "FirstLoop";
        case DelayType::EveryLoop:
            return "EveryLoop";
    }
    return "DelayType(?)";
}

std::string_view LoopTypeName(LoopType value) {
    switch (value) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
        case LoopType::Incremental:
            return "Incremental";
    }
    return "LoopType(?)";
}

namespace detail {

std::string SchedulerText(const MotionScheduler* scheduler) {
    return scheduler ? scheduler->name() : std::string();
}

float MotionEntry::EaseAt(float progress) const {
    // CustomAnimationCurve without a curve falls through to EaseUtility, which returns the
    // progress unchanged, so the motion runs linearly.
    if (timing.ease == Ease::CustomAnimationCurve && timing.customEaseCurve) {
        return timing.customEaseCurve->Evaluate(progress);
    }
    return EaseUtility::Evaluate(progress, timing.ease);
}

void MotionEntry::WriteAt(float progress, int64_t loop) {
    currentLoop = loop;
    // Odd Yoyo loops reverse the raw progress before easing: in loop 1, progress 0.25 is eased as
    // 0.75, so the curve is retraced backwards.
    const bool backward = timing.loopType == LoopType::Yoyo && (loop % 2) != 0;
    const float eased = EaseAt(backward ? 1.f - progress : progress);
    if (!Apply(eased, timing.loopType == LoopType::Incremental ? loop : 0)) CancelNow(false);
}

void MotionEntry::CompleteNow() {
    if (state != State::Active) return;
    // The final value belongs to the last loop: 2 Yoyo loops end in loop 1, at eased progress 0.
    // An endless motion finishes the loop it last wrote.
    const int64_t last = timing.loops >= 0 ? (timing.loops > 0 ? timing.loops - 1 : 0) : currentLoop;
    WriteAt(1.f, last);
    if (state != State::Active) return;  // the target went away: cancelled instead
    state = State::Completed;
    if (onComplete && onComplete.IsTargetAlive()) onComplete.Invoke();
}

void MotionEntry::CancelNow(bool notify) {
    if (state != State::Active) return;
    // Set before the callback runs, so a callback that uses the handle finds the motion already
    // inactive.
    state = State::Cancelled;
    if (notify && onCancel && onCancel.IsTargetAlive()) onCancel.Invoke();
}

void MotionEntry::Advance(double now) {
    if (state != State::Active) return;
    const double elapsed = now - startTime;
    const double duration = timing.duration;
    const double delay = timing.delay;
    double local;
    double loopLength;
    if (timing.delayType == DelayType::FirstLoop) {
        if (elapsed < delay) {
            if (!timing.skipValuesDuringDelay) WriteAt(0.f, 0);
            return;
        }
        local = elapsed - delay;
        loopLength = duration;
    } else {
        local = elapsed;
        loopLength = delay + duration;
    }
    if (!(loopLength > 0.0)) {
        CompleteNow();
        return;
    }
    // With EveryLoop, delay 1, duration 2 and 7.5 seconds elapsed, the loop length is 3: this is
    // loop 2, 1.5 seconds in. Taking off the delay leaves 0.5, a progress of 0.25.
    const auto loop = static_cast<int64_t>(std::floor(local / loopLength));
    if (timing.loops >= 0 && loop >= timing.loops) {
        CompleteNow();
        return;
    }
    double inLoop = local - static_cast<double>(loop) * loopLength;
    if (timing.delayType == DelayType::EveryLoop) {
        if (inLoop < delay) {
            if (!timing.skipValuesDuringDelay) WriteAt(0.f, loop);
            return;
        }
        inLoop -= delay;
    }
    // Duration 0 gets here only with EveryLoop and a positive delay; the value then jumps to the
    // loop's end once the delay is over.
    const double progress = duration > 0.0 ? inLoop / duration : 1.0;
    WriteAt(static_cast<float>(progress < 1.0 ? progress : 1.0), loop);
}

}  // namespace detail

std::shared_ptr<detail::MotionEntry> MotionHandle::Running() const {
    auto entry = entry_.lock();
    // A successful lock is not enough: the free list keeps finished entries alive, and one may
    // already run another motion under a new serial.
    if (!entry || entry->serial != serial_ || entry->state != detail::MotionEntry::State::Active) return {};
    return entry;
}

bool MotionHandle::IsActive() const {
    return Running() != nullptr;
}

bool MotionHandle::TryCancel() {
    auto entry = Running();
    if (!entry) return false;
    entry->CancelNow(true);
    return true;
}

bool MotionHandle::TryComplete() {
    auto entry = Running();
    if (!entry) return false;
    entry->CompleteNow();
    return true;
}

bool MotionHandle::TryRestart() {
    auto entry = Running();
    if (!entry || !entry->scheduler || entry->scheduler->advancing_) return false;
    entry->startTime = entry->scheduler->time_;
    entry->currentLoop = 0;
    if (entry->writeOnStart) entry->WriteAt(0.f, 0);
    return true;
}

MotionScheduler::~MotionScheduler() {
    // A motion someone else still holds no longer names this scheduler.
    for (auto& m : motions_)
        if (m) m->scheduler = nullptr;
}

int32_t MotionScheduler::count() const {
    int32_t n = 0;
    // Finished motions stay listed until the next sweep, so the list's size could count too many.
    for (const auto& m : motions_) {
        if (m->state == detail::MotionEntry::State::Active) ++n;
    }
    return n;
}

void MotionScheduler::CancelAll() {
    // Taken out first: nothing is called, but a motion's destruction may release
    // objects that schedule again.
    auto motions = std::move(motions_);
    motions_.clear();
    for (auto& m : motions)
        m->CancelNow(false);
    Retire(motions);
}

void MotionScheduler::Retire(std::vector<std::shared_ptr<detail::MotionEntry>>& finished) {
    for (auto& m : finished) {
        // A count of 1 means that no handle call or running Advance still holds the entry.
        // Resetting it while its own callback runs would destroy that callback mid-call.
        if (m.use_count() == 1) {
            detail::MotionEntry* entry = m.get();
            entry->Retire(std::move(m));
        }
        m.reset();
    }
    finished.clear();
}

MotionHandle MotionScheduler::Schedule(std::shared_ptr<detail::MotionEntry> entry) {
    // One counter serves all schedulers because handles compare by serial alone; numbering starts
    // at 1, as 0 means none.
    static uint64_t lastSerial = 0;
    if (!entry) throw lang::ArgumentNullException("entry");
    entry->serial = ++lastSerial;
    entry->startTime = time_;
    entry->scheduler = this;
    motions_.push_back(entry);
    return MotionHandle(entry, entry->serial);
}

void MotionScheduler::Advance(double deltaTime) {
    if (advancing_)
        throw lang::InvalidOperationException(
            "A motion scheduler cannot be advanced from inside its own advance.");
    advancing_ = true;
    // Clears the flag even when an exception not derived from std::exception escapes the loop;
    // left set, it would make later advances throw.
    struct EndOfAdvance {
        bool& flag;
        ~EndOfAdvance() { flag = false; }
    } end{advancing_};
    time_ += deltaTime;
    // Motions started by callbacks land past this count and wait for the next advance. The second
    // loop test covers a callback that empties the list through CancelAll.
    const std::size_t count = motions_.size();
    for (std::size_t i = 0; i < count && i < motions_.size(); ++i) {
        std::shared_ptr<detail::MotionEntry> entry = motions_[i];  // kept alive through its callbacks
        try {
            entry->Advance(time_);
        } catch (const std::exception& e) {
            Debug::LogException(e);
            if (entry->timing.cancelOnError) entry->CancelNow(false);
        }
    }
    // The finished ones leave (order kept), then go back to their pools once the
    // list is settled: releasing a callback may start another motion.
    std::size_t kept = 0;
    // With A and C active and B finished between them, B goes to finished_, C moves to slot 1 and
    // the list shrinks to 2.
    for (std::size_t i = 0; i < motions_.size(); ++i) {
        if (motions_[i]->state != detail::MotionEntry::State::Active)
            finished_.push_back(std::move(motions_[i]));
        else if (kept++ != i)
            motions_[kept - 1] = std::move(motions_[i]);
    }
    motions_.resize(kept);
    Retire(finished_);
}

void ManualMotionScheduler::Update(float deltaTime) {
    // Checked before the clock moves, since a NaN added to time_ would persist through later
    // advances.
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) {
        throw lang::ArgumentOutOfRangeException("deltaTime",
                                                "The time step must be finite and not negative.");
    }
    Advance(deltaTime);
}

void ManualMotionScheduler::Reset() {
    // Must come first: RestartClock does nothing while motions remain, as their start times refer
    // to the old clock.
    CancelAll();
    RestartClock();
}

}  // namespace engine

namespace engine::detail {

void ValidateTiming(const MotionTiming& timing) {
    if (!std::isfinite(timing.duration) || timing.duration < 0.f) {
        throw lang::ArgumentOutOfRangeException("duration",
                                                "A motion's duration must be finite and not negative.");
    }
    if (!std::isfinite(timing.delay) || timing.delay < 0.f) {
        throw lang::ArgumentOutOfRangeException("delay", "A motion's delay must be finite and not negative.");
    }
    if (timing.loops == 0 || timing.loops < -1) {
        throw lang::ArgumentOutOfRangeException("loops", "A motion loops at least once, or -1 for ever.");
    }
    const float loopLength =
        timing.duration + (timing.delayType == DelayType::EveryLoop ? timing.delay : 0.f);
    // A FirstLoop delay does not repeat, so it cannot give an endless motion its length: duration
    // 0 with delay 1 is rejected for FirstLoop but accepted for EveryLoop.
    if (timing.loops == -1 && !(loopLength > 0.f)) {
        throw lang::ArgumentException("An endless motion needs a loop longer than 0 seconds.", "loops");
    }
}

}  // namespace engine::detail
