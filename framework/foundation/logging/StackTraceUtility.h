#pragma once
// Call stacks for log messages. Capturing takes only the return addresses (cheap
// enough for the caller's thread); turning them into text is left to whoever
// reads them, normally the log thread. The text has the engine's stack-trace form
// (engine/platform/StackTrace): one "  at <function> [<module>]" line per frame,
// innermost first; file and line are not available on this platform.

#include <array>
#include <string>

namespace KorvoCommon {

class KorvoCapturedStack {
public:
    static constexpr int kMaxFrames = 48;

    // The stack from the caller of Capture outwards, leaving out its `skipFrames`
    // innermost frames, up to kMaxFrames frames.
    [[gnu::noinline]] static KorvoCapturedStack Capture(int skipFrames);

    int FrameCount() const { return count_; }
    // One frame per line, innermost first, each line ending with a line break.
    std::string ToString() const;

private:
    std::array<void*, kMaxFrames> frames_{};
    int count_ = 0;
};

class StackTraceUtility {
public:
    StackTraceUtility() = delete;

    // The text of the call stack at the call, all frames (innermost first).
    [[gnu::noinline]] static std::string GetCurrentStackTrace();
};

}  // namespace KorvoCommon
