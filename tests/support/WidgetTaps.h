#pragma once
// A finger on a page's controls: the middle of a widget on the screen (the world corners of
// its rectangle: the pages' canvas is an overlay, so world is screen) and a tap there. The
// fixtures that drive pages take the mixin, whose tap steps the engine in the same frames as
// EngineTest::Step; a fixture that steps other frames passes its own to pointer::Tap.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/support/PointerDriver.h"

namespace pointer {

// The seconds of the frame EngineTest::Step runs when not told otherwise.
inline constexpr float kTestFrame = 0.02F;

inline engine::Vector2 CentreOf(const engine::Component* c) {
    std::array<engine::Vector3, 4> corners{};
    static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5F, (corners[0].y + corners[2].y) * 0.5F};
}

// Adds to a test fixture `Base`: the middle of a control, and a finger's tap there (down and
// up, each in a frame of kTestFrame seconds).
template <class Base>
class WidgetTaps : public Base {
protected:
    static engine::Vector2 CentreOf(const engine::Component* c) { return pointer::CentreOf(c); }
    static void Tap(const engine::Component* c) { pointer::Tap(pointer::CentreOf(c), 0, kTestFrame); }
};

}  // namespace pointer
