#pragma once
// Where the UI reads the device's safe area and the host's menu-button
// rectangle, both in screen fractions (x, y, width, height, each 0 to 1). This
// is the one place that asks for them: the current platform's safe-area service
// (Korvo::Channel::CurrentSafeArea) when a platform runs; otherwise engine::Screen's safe area (pixels
// over the screen size) and a settable menu-button rectangle (position (1, 1),
// size 0 by default: a button that limits nothing).

#include "engine/math/Rect.h"

struct PlatformSafeArea {
    engine::Rect safeArea;
    engine::Rect menuButton;

    // The current values.
    static PlatformSafeArea Read();
    // Sets the menu-button rectangle the stand-in reports (the app and tests).
    static void SetMenuButtonRect(const engine::Rect& fractions);
    static void ResetForTests();
};
