/*
 * Turns the engine's safe area into fractions of the screen and hands out the service that a
 * registered source supplies.
 */
#include "framework/runtime/platform/SafeAreaSystem.h"

#include "engine/platform/Screen.h"

namespace Korvo::Channel {

namespace {
SafeAreaSystem* (*g_safeAreaSource)() = nullptr;
}  // namespace

engine::Rect EngineSafeArea::GetSafeArea() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Rect area = engine::Screen::safeArea();
    // On a 1000 by 2000 screen, an area at y 100 that is 1800 high gives 0.05 and 0.9.
    return engine::Rect(area.x() / width, area.y() / height, area.width() / width, area.height() / height);
}

void SetSafeAreaSource(SafeAreaSystem* (*source)()) {
    g_safeAreaSource = source;
}

SafeAreaSystem* CurrentSafeArea() {
    return g_safeAreaSource != nullptr ? g_safeAreaSource() : nullptr;
}

}  // namespace Korvo::Channel
