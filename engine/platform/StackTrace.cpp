/*
 * Captures the calling thread's stack as return addresses and turns each one into a readable log
 * line. Current finds where the caller's frames begin, FormatFrame rewrites the text of each, and
 * Demangle decodes the symbol in it. No state is kept between calls.
 */
#include "engine/platform/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// backtrace_symbols gives "module(symbol+0xoff) [0xaddr]" or "module(+0xoff) [0xaddr]".
std::string FormatFrame(const char* line) {
    // "/opt/liba.so(_Z3barv+0x1a) [0x7f00]" becomes "  at bar() [liba.so]", and "/opt/app(+0x1a2b)
    // [0x5500]" becomes "  at app+0x1a2b".
    std::string text(line);
    auto open = text.find('(');
    auto close = text.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return "  at " + text;
    std::string module = text.substr(0, open);
    if (auto slash = module.rfind('/'); slash != std::string::npos) module = module.substr(slash + 1);
    std::string inner = text.substr(open + 1, close - open - 1);
    auto plus = inner.find('+');
    std::string symbol = inner.substr(0, plus);
    if (symbol.empty()) return "  at " + module + (plus == std::string::npos ? "" : inner.substr(plus));
    return "  at " + StackTrace::Demangle(symbol.c_str()) + " [" + module + "]";
}

}  // namespace

std::string StackTrace::Demangle(const char* symbol) {
    if (!symbol) return {};
    int status = 0;
    // The result is allocated with malloc, so it must be released with free, not delete.
    std::unique_ptr<char, FreeDeleter> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, &status));
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(symbol);
}

// Must stay out of line: inlined, the return address read below would belong to an outer function.
__attribute__((noinline)) std::string StackTrace::Current(int skipFrames) {
    constexpr int kMaxFrames = 128;
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    // The caller's frame is the one holding our return address; frames before it belong to
    // this function and to whatever wraps backtrace (a sanitizer's interceptor, say).
    void* caller = __builtin_extract_return_addr(__builtin_return_address(0));
    // The fallback when no captured address matches the caller: only frame 0 is dropped.
    int first = 1;
    for (int i = 0; i < count; ++i) {
        if (frames[i] == caller) {
            first = i;
            break;
        }
    }
    first += skipFrames > 0 ? skipFrames : 0;
    std::string out;
    if (first >= count) return out;
    // One malloc block holds both the pointers and their strings, so the strings must not be freed
    // singly.
    std::unique_ptr<char*, FreeDeleter> symbols(backtrace_symbols(frames + first, count - first));
    for (int i = 0; i < count - first; ++i) {
        out += symbols ? FormatFrame(symbols.get()[i]) : "  at ?";
        out += '\n';
    }
    return out;
}

}  // namespace engine
