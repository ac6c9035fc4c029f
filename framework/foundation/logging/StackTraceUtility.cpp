#include "framework/foundation/logging/StackTraceUtility.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace KorvoCommon {
namespace {

// "module(mangled+0x12) [0xaddr]" -> "  at demangled (module)"; other shapes stay as they are.
std::string FrameLine(std::string_view raw) {
    auto open = raw.find('(');
    auto plus = raw.find('+', open == std::string_view::npos ? 0 : open);
    auto close = raw.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || close == std::string_view::npos ||
        plus > close || plus == open + 1) {
        return "  at " + std::string(raw) + "\n";
    }
    std::string mangled(raw.substr(open + 1, plus - open - 1));
    std::string module(raw.substr(0, open));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : mangled;
    return "  at " + name + " (" + module + ")\n";
}

}  // namespace

KorvoCapturedStack KorvoCapturedStack::Capture(int skipFrames) {
    if (skipFrames < 0) skipFrames = 0;
    KorvoCapturedStack stack;
    constexpr int kBuffer = kMaxFrames + 16;
    void* raw[kBuffer];
    int n = backtrace(raw, kBuffer);
    int first = 1 + skipFrames;  // frame 0 is this function
    for (int i = first; i < n && stack.count_ < kMaxFrames; ++i)
        stack.frames_[static_cast<std::size_t>(stack.count_++)] = raw[i];
    return stack;
}

std::string KorvoCapturedStack::ToString() const {
    if (count_ == 0) return {};
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(const_cast<void* const*>(frames_.data()), count_), &std::free);
    std::string out;
    for (int i = 0; i < count_; ++i) {
        if (symbols) {
            out += FrameLine(symbols.get()[i]);
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%p", frames_[static_cast<std::size_t>(i)]);
            out += std::string("  at ") + buf + "\n";
        }
    }
    return out;
}

std::string StackTraceUtility::GetCurrentStackTrace() {
    return KorvoCapturedStack::Capture(1).ToString();
}

}  // namespace KorvoCommon
