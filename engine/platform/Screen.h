#pragma once
// The screen the game believes it runs on. Headless there is no display, so these are
// settable values with a phone's defaults: 1080 x 1920 pixels, portrait, 440 dpi, the safe
// area covering the whole screen. Tests and the app set them.
//
// The safe area is a rectangle in pixels, origin at the bottom left.
//
// Thread-safe; read on the main thread. The size reads take no lock.

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation : int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

class Screen {
public:
    struct Size {
        int32_t width;
        int32_t height;
    };
    // Width and height of one resolution (never half of a change made meanwhile).
    static Size size();
    static int32_t width();
    static int32_t height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();

    // New size in pixels (both above zero, else ArgumentOutOfRangeException naming the
    // parameter). The safe area becomes the whole new screen.
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float dpi);
    // Any rectangle; the game clamps what it uses.
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);

    static void ResetForTests();
};

}  // namespace engine
