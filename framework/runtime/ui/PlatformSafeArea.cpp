/*
 * Takes both rectangles from one source per call: the platform's service if there is one, else the
 * screen and a rectangle stored here, which the setter replaces and the reset restores.
 */
#include "framework/runtime/ui/PlatformSafeArea.h"

#include "engine/platform/Screen.h"
#include "framework/runtime/platform/SafeAreaSystem.h"

namespace {
const engine::Rect kNoMenuButton(1.f, 1.f, 0.f, 0.f);
engine::Rect& MenuButton() {
    static engine::Rect rect = kNoMenuButton;
    return rect;
}
}  // namespace

PlatformSafeArea PlatformSafeArea::Read() {
    if (auto* service = Korvo::Channel::CurrentSafeArea())
        return {service->GetSafeArea(), service->GetMenuButtonBoundingClientRect()};
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    const engine::Rect px = engine::Screen::safeArea();
    // Pixels become fractions: x 100 on a screen 2000 wide gives 0.05.
    const engine::Rect safe(px.x() / w, px.y() / h, px.width() / w, px.height() / h);
    return {safe, MenuButton()};
}

void PlatformSafeArea::SetMenuButtonRect(const engine::Rect& fractions) {
    MenuButton() = fractions;
}

void PlatformSafeArea::ResetForTests() {
    MenuButton() = kNoMenuButton;
}
