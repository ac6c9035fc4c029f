#include "framework/foundation/logging/StackTraceUtility.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/StackTrace.h"

namespace KorvoCommon {
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// backtrace_symbols gives "module(symbol+0xoff) [0xaddr]" or "module(+0xoff) [0xaddr]";
// written in the engine's stack-trace form: "  at <function> [<module>]".
std::string FrameLine(const char* line) {
    std::string text(line);
    auto open = text.find('(');
    auto close = text.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return "  at " + text + "\n";
    std::string module = text.substr(0, open);
    if (auto slash = module.rfind('/'); slash != std::string::npos) module = module.substr(slash + 1);
    std::string inner = text.substr(open + 1, close - open - 1);
    auto plus = inner.find('+');
    std::string symbol = inner.substr(0, plus);
    if (symbol.empty()) return "  at " + module + (plus == std::string::npos ? "" : inner.substr(plus)) + "\n";
    return "  at " + engine::StackTrace::Demangle(symbol.c_str()) + " [" + module + "]\n";
}

}  // namespace

KorvoCapturedStack KorvoCapturedStack::Capture(int skipFrames) {
    KorvoCapturedStack stack;
    constexpr int kBuffer = kMaxFrames + 32;
    void* raw[kBuffer];
    const int n = backtrace(raw, kBuffer);
    // The caller's frame holds our return address; frames before it are this function's
    // and whatever wraps backtrace (a sanitizer's interceptor, say).
    void* caller = __builtin_extract_return_addr(__builtin_return_address(0));
    int first = 1;
    for (int i = 0; i < n; ++i) {
        if (raw[i] == caller) {
            first = i;
            break;
        }
    }
    first += skipFrames > 0 ? skipFrames : 0;
    for (int i = first; i < n && stack.count_ < kMaxFrames; ++i)
        stack.frames_[static_cast<std::size_t>(stack.count_++)] = raw[i];
    return stack;
}

std::string KorvoCapturedStack::ToString() const {
    if (count_ == 0) return {};
    std::unique_ptr<char*, FreeDeleter> symbols(backtrace_symbols(frames_.data(), count_));
    std::string out;
    for (int i = 0; i < count_; ++i) out += symbols ? FrameLine(symbols.get()[i]) : std::string("  at ?\n");
    return out;
}

std::string StackTraceUtility::GetCurrentStackTrace() { return engine::StackTrace::Current(1); }

}  // namespace KorvoCommon
