#pragma once
// MotionHandle: the caller's handle to one running motion. A default handle is
// "none". A handle reads inactive once its motion has completed or been
// cancelled (or its scheduler is gone); every operation on an inactive handle
// is ignored. Copyable; equal when made for the same motion.
//
// Finished motions' entries are reused for later motions, so a handle names its
// motion by the serial number the scheduler gave it: a handle to a finished
// motion stays inactive when its entry runs another one.

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class MotionEntry;
}

class MotionHandle {
public:
    MotionHandle() = default;
    static MotionHandle None() { return {}; }

    bool IsNone() const { return serial_ == 0; }
    // True while the motion is scheduled (waiting out its delay or playing).
    bool IsActive() const;

    // Stops the motion where it is (no further value is written) and calls its
    // cancel callback. False, and nothing happens, when it is not active.
    bool TryCancel();
    void Cancel() { (void)TryCancel(); }
    // Jumps to the end: writes the final value and calls the completion
    // callback. False, and nothing happens, when it is not active.
    bool TryComplete();
    void Complete() { (void)TryComplete(); }
    // Starts the motion over from its start, at its scheduler's current time, as making
    // it again with the same settings and callbacks would (its start value written at
    // once when it was made so), but without a cancel callback and in its own place
    // among its scheduler's motions (no new entry, no new handle: this one and its
    // copies stay the motion's). False, and nothing happens, when it is not active or
    // its scheduler is advancing (a motion made then would first move at the next
    // advance, which a restarted one later in the list would not wait for).
    bool TryRestart();

    bool operator==(const MotionHandle& other) const { return serial_ == other.serial_; }

private:
    friend class MotionScheduler;
    MotionHandle(const std::shared_ptr<detail::MotionEntry>& entry, uint64_t serial)
        : entry_(entry), serial_(serial) {}

    // The entry while it still runs this handle's motion, else null.
    std::shared_ptr<detail::MotionEntry> Running() const;

    std::weak_ptr<detail::MotionEntry> entry_;
    uint64_t serial_ = 0;
};

}  // namespace engine
