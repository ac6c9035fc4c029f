#include "engine/platform/Screen.h"

#include <atomic>
#include <mutex>

#include "lang/Exceptions.h"

namespace engine {
namespace {

constexpr int32_t kDefaultWidth = 1080, kDefaultHeight = 1920;

// The size is read for every screen conversion (hundreds a frame): it lives in one atomic
// word, width in the high half, so a read takes no lock and never sees half of a change.
// The other values, rarely read, stay under the mutex.
constexpr uint64_t PackSize(int32_t width, int32_t height) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(width)) << 32U) | static_cast<uint32_t>(height);
}

constinit std::atomic<uint64_t> packedSize{PackSize(kDefaultWidth, kDefaultHeight)};

struct ScreenState {
    float dpi = 440.0f;
    Rect safeArea{0, 0, kDefaultWidth, kDefaultHeight};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

ScreenState& State() {
    static ScreenState s;
    return s;
}

}  // namespace

Screen::Size Screen::size() {
    const uint64_t packed = packedSize.load(std::memory_order_acquire);
    return {static_cast<int32_t>(packed >> 32U), static_cast<int32_t>(packed & 0xFFFFFFFFU)};
}

int32_t Screen::width() {
    return size().width;
}

int32_t Screen::height() {
    return size().height;
}

float Screen::dpi() {
    std::lock_guard lock(Mutex());
    return State().dpi;
}

Rect Screen::safeArea() {
    std::lock_guard lock(Mutex());
    return State().safeArea;
}

ScreenOrientation Screen::orientation() {
    std::lock_guard lock(Mutex());
    return State().orientation;
}

void Screen::SetResolution(int32_t width, int32_t height) {
    if (width <= 0) throw lang::ArgumentOutOfRangeException("width", "The screen width must be above zero.");
    if (height <= 0)
        throw lang::ArgumentOutOfRangeException("height", "The screen height must be above zero.");
    std::lock_guard lock(Mutex());
    auto& s = State();
    packedSize.store(PackSize(width, height), std::memory_order_release);
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) {
    std::lock_guard lock(Mutex());
    State().dpi = dpi;
}

void Screen::SetSafeArea(const Rect& area) {
    std::lock_guard lock(Mutex());
    State().safeArea = area;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    std::lock_guard lock(Mutex());
    State().orientation = orientation;
}

void Screen::ResetForTests() {
    std::lock_guard lock(Mutex());
    State() = ScreenState{};
    packedSize.store(PackSize(kDefaultWidth, kDefaultHeight), std::memory_order_release);
}

}  // namespace engine
