#pragma once
// Call stacks for log messages. Capturing takes only the return addresses, by
// walking the chain of frame pointers (every target is built with
// -fno-omit-frame-pointer), which costs the caller a few nanoseconds a frame;
// turning them into text is left to whoever reads them, normally the log thread.
// The text has the engine's stack-trace form (engine/platform/StackTrace): one
// "  at <function> [<module>]" line per frame, innermost first; file and line
// are not available on this platform.
//
// The walk reads only the calling thread's own stack and keeps a frame only when
// its return address lies in loaded code, so it stops at the first frame of code
// built without frame pointers (a system library's) once that frame's caller is
// recorded.

#include <cstdint>
#include <memory>
#include <string>

namespace KorvoCommon {

class KorvoCapturedStack {
public:
    static constexpr int kMaxFrames = 48;

    KorvoCapturedStack() = default;
    KorvoCapturedStack(const KorvoCapturedStack& other);
    KorvoCapturedStack& operator=(const KorvoCapturedStack& other);
    KorvoCapturedStack(KorvoCapturedStack&&) noexcept = default;
    KorvoCapturedStack& operator=(KorvoCapturedStack&&) noexcept = default;

    // The stack from the caller of Capture outwards, leaving out its `skipFrames`
    // innermost frames, up to kMaxFrames frames.
    [[gnu::noinline]] static KorvoCapturedStack Capture(int skipFrames);
    // The same into this object, reusing its frame storage (the log items keep
    // theirs from one message to the next).
    [[gnu::noinline]] void CaptureHere(int skipFrames);

    // Whether a stack was captured (a captured stack may still hold no frame).
    explicit operator bool() const { return captured_; }
    // Forgets the stack (the frame storage stays for the next capture).
    void reset() {
        captured_ = false;
        count_ = 0;
    }

    int FrameCount() const { return count_; }
    const void* Frame(int i) const { return reinterpret_cast<const void*>(frames_[i]); }
    // One frame per line, innermost first, each line ending with a line break.
    std::string ToString() const;

    // Reads what the walk needs (the code ranges of the loaded modules, the
    // thread's stack bounds) ahead of the first capture.
    static void Prepare();

private:
    std::unique_ptr<uintptr_t[]> frames_;
    int count_ = 0;
    bool captured_ = false;
};

class StackTraceUtility {
public:
    StackTraceUtility() = delete;

    // The text of the call stack at the call, all frames (innermost first).
    [[gnu::noinline]] static std::string GetCurrentStackTrace();
};

}  // namespace KorvoCommon
