#include "framework/foundation/logging/StackTraceUtility.h"

#include <execinfo.h>
#include <link.h>
#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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
    if (symbol.empty())
        return "  at " + module + (plus == std::string::npos ? "" : inner.substr(plus)) + "\n";
    return "  at " + engine::StackTrace::Demangle(symbol.c_str()) + " [" + module + "]\n";
}

// The code of every module loaded when the first stack is taken, as sorted
// [begin, end) ranges of executable segments.
class CodeRanges {
public:
    static const CodeRanges& Get() {
        static const CodeRanges ranges;
        return ranges;
    }
    bool Contains(uintptr_t address) const {
        auto it = std::upper_bound(
            ranges_.begin(), ranges_.end(), address,
            [](uintptr_t a, const std::pair<uintptr_t, uintptr_t>& r) { return a < r.first; });
        return it != ranges_.begin() && address < std::prev(it)->second;
    }

private:
    CodeRanges() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* out) {
                auto* ranges = static_cast<std::vector<std::pair<uintptr_t, uintptr_t>>*>(out);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const auto& h = info->dlpi_phdr[i];
                    if (h.p_type != PT_LOAD || (h.p_flags & PF_X) == 0) continue;
                    const uintptr_t begin = info->dlpi_addr + h.p_vaddr;
                    ranges->emplace_back(begin, begin + h.p_memsz);
                }
                return 0;
            },
            &ranges_);
        std::sort(ranges_.begin(), ranges_.end());
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> ranges_;
};

// The calling thread's stack, [low, high).
struct StackBounds {
    uintptr_t low = 0;
    uintptr_t high = 0;
};

StackBounds ReadStackBounds() {
    StackBounds bounds;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return bounds;
    void* address = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attr, &address, &size) == 0) {
        bounds.low = reinterpret_cast<uintptr_t>(address);
        bounds.high = bounds.low + size;
    }
    pthread_attr_destroy(&attr);
    return bounds;
}

const StackBounds& ThreadStack() {
    thread_local const StackBounds bounds = ReadStackBounds();
    return bounds;
}

}  // namespace

KorvoCapturedStack::KorvoCapturedStack(const KorvoCapturedStack& other)
    : count_(other.count_), captured_(other.captured_) {
    if (other.frames_) {
        frames_ = std::make_unique<uintptr_t[]>(kMaxFrames);
        std::memcpy(frames_.get(), other.frames_.get(), sizeof(uintptr_t) * static_cast<std::size_t>(count_));
    }
}

KorvoCapturedStack& KorvoCapturedStack::operator=(const KorvoCapturedStack& other) {
    if (this != &other) {
        if (other.frames_ && !frames_) frames_ = std::make_unique<uintptr_t[]>(kMaxFrames);
        if (other.frames_)
            std::memcpy(frames_.get(), other.frames_.get(),
                        sizeof(uintptr_t) * static_cast<std::size_t>(other.count_));
        count_ = other.count_;
        captured_ = other.captured_;
    }
    return *this;
}

void KorvoCapturedStack::Prepare() {
    CodeRanges::Get();
    ThreadStack();
}

KorvoCapturedStack KorvoCapturedStack::Capture(int skipFrames) {
    KorvoCapturedStack stack;
    // One more: the frame of this function, whose caller is where the stack starts.
    stack.CaptureHere(skipFrames + 1);
    asm volatile("" ::: "memory");  // not a tail call: this frame must stay on the stack
    return stack;
}

// The walk may read a frame record that code without frame pointers left behind
// (a stale value that still points into this thread's stack); such a read is
// harmless but not one the address sanitizer can vouch for.
__attribute__((no_sanitize_address)) void KorvoCapturedStack::CaptureHere(int skipFrames) {
    if (!frames_) frames_ = std::make_unique<uintptr_t[]>(kMaxFrames);
    captured_ = true;
    count_ = 0;
    const CodeRanges& code = CodeRanges::Get();
    const StackBounds& stack = ThreadStack();
    if (stack.high <= stack.low) return;  // bounds unknown: no walk
    // Each frame record is {caller's frame pointer, return address}. The first is
    // this function's own: its return address is in our caller.
    auto fp = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    int skip = skipFrames > 0 ? skipFrames : 0;
    while (count_ < kMaxFrames) {
        if (fp < stack.low || fp > stack.high - 2 * sizeof(uintptr_t) || (fp % sizeof(uintptr_t)) != 0) break;
        const auto* record = reinterpret_cast<const uintptr_t*>(fp);
        const uintptr_t next = record[0];
        const uintptr_t ret = record[1];
        if (!code.Contains(ret)) break;
        if (skip > 0) {
            --skip;
        } else {
            frames_[static_cast<std::size_t>(count_++)] = ret;
        }
        if (next <= fp) break;  // frames grow towards higher addresses
        fp = next;
    }
}

std::string KorvoCapturedStack::ToString() const {
    if (count_ == 0) return {};
    std::unique_ptr<char*, FreeDeleter> symbols(
        backtrace_symbols(reinterpret_cast<void* const*>(frames_.get()), count_));
    std::string out;
    for (int i = 0; i < count_; ++i)
        out += symbols ? FrameLine(symbols.get()[i]) : std::string("  at ?\n");
    return out;
}

std::string StackTraceUtility::GetCurrentStackTrace() {
    return engine::StackTrace::Current(1);
}

}  // namespace KorvoCommon
