#include "engine/platform/Screen.h"

#include <mutex>

#include "lang/Exceptions.h"

namespace engine {
namespace {

struct ScreenState {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 440.0f;
    Rect safeArea{0, 0, 1080, 1920};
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

int32_t Screen::width() {
    std::lock_guard lock(Mutex());
    return State().width;
}

int32_t Screen::height() {
    std::lock_guard lock(Mutex());
    return State().height;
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
    s.width = width;
    s.height = height;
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
}

}  // namespace engine
