#pragma once
// The safe-area service (declared by the framework, implemented by the platform channel): where the interface may draw, as fractions of the screen
// (x, y, width, height, each 0 to 1), and the host's menu button to keep clear of.

#include "engine/math/Rect.h"

namespace Korvo::Channel {

class SafeAreaSystem {
public:
    virtual ~SafeAreaSystem() = default;
    virtual engine::Rect GetSafeArea() = 0;
    // The host's menu-button rectangle in the same units; by default x 1, y 1, no size: a
    // button that limits nothing.
    virtual engine::Rect GetMenuButtonBoundingClientRect() { return engine::Rect(1, 1, 0, 0); }
};

// The engine screen's safe area divided by the screen size (which is never zero).
class EngineSafeArea : public SafeAreaSystem {
public:
    engine::Rect GetSafeArea() override;
};

// Where the UI asks for the current platform's safe-area service (nullptr: no platform
// runs). The platform channel registers its source when it makes its first facade.
void SetSafeAreaSource(SafeAreaSystem* (*source)());
SafeAreaSystem* CurrentSafeArea();

}  // namespace Korvo::Channel
