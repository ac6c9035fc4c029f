#pragma once
// MotionHandle: the caller's handle to one running motion. A default handle is
// "none". A handle reads inactive once its motion has completed or been
// cancelled (or its scheduler is gone); every operation on an inactive handle
// is ignored. Copyable; equal when made for the same motion.

#include <memory>

namespace engine {

namespace detail {
class MotionEntry;
}

class MotionHandle {
public:
    MotionHandle() = default;
    static MotionHandle None() { return {}; }

    bool IsNone() const { return id_ == nullptr; }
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

    bool operator==(const MotionHandle& other) const { return id_ == other.id_; }

private:
    friend class MotionScheduler;
    explicit MotionHandle(const std::shared_ptr<detail::MotionEntry>& entry)
        : entry_(entry), id_(entry.get()) {}

    std::weak_ptr<detail::MotionEntry> entry_;
    const void* id_ = nullptr;
};

}  // namespace engine
