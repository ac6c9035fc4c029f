#pragma once
// Input: the touches and the mouse as the game reads them in a frame. Headless
// there is no device, so the app and tests feed pointer input through the
// Simulate* calls; what they queue takes effect at the start of the next frame
// (before the UI event system processes it), one change of phase per finger
// and frame:
//
//   engine::Input::SimulateTouchDown(0, {540.f, 960.f});   // next frame: Began
//   engine::Engine::Step(0.02f);
//   engine::Input::SimulateTouchUp(0);                     // next frame: Ended
//   engine::Engine::Step(0.02f);                           // the frame after: gone
//
// A touch reads Began in the frame it went down, Moved in a frame it moved,
// Stationary otherwise, and Ended or Canceled in the frame it went away; it is
// gone the frame after. A queued change of a finger whose phase already
// changed in this frame (it began, ended or was cancelled) waits for the next
// frame, and so does everything queued after it for that finger, so a tap
// queued in one go still reads Began, then Ended.
// With multi-touch off only the first finger down is seen; the others are
// ignored until they lift.
//
// Main thread only. Engine::Reset forgets every touch and queued change.

#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    // Screen position in pixels, origin bottom left.
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    // Where the finger went down.
    Vector2 rawPosition;
    TouchPhase phase = TouchPhase::Began;
    int32_t tapCount = 1;
};

class Input {
public:
    Input() = delete;

    // ---- touches ----
    static int32_t touchCount();
    // Throws lang::ArgumentOutOfRangeException outside [0, touchCount).
    static Touch GetTouch(int32_t index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);
    static bool touchSupported() { return true; }

    // ---- mouse (the debug tool and desktop runs) ----
    // True once the mouse was used (simulated).
    static bool mousePresent();
    static Vector2 mousePosition();
    // The wheel's movement in this frame.
    static Vector2 mouseScrollDelta();
    // Buttons 0 (left), 1 (right), 2 (middle): held, went down or up in this frame.
    static bool GetMouseButton(int32_t button);
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);

    // ---- keyboard (the debug tool and desktop runs) ----
    // Held, went down or up in this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // ---- simulated input (applied at the start of the next frame) ----
    static void SimulateTouchDown(int32_t fingerId, const Vector2& position);
    static void SimulateTouchMove(int32_t fingerId, const Vector2& position);
    // Lifts the finger where it is now (after the moves queued before).
    static void SimulateTouchUp(int32_t fingerId);
    static void SimulateTouchCancel(int32_t fingerId);
    static void SimulateMouseMove(const Vector2& position);
    static void SimulateMouseButton(int32_t button, bool down);
    static void SimulateMouseScroll(const Vector2& delta);
    // A key goes down or up; like a mouse button, one change per key and frame.
    // lang::ArgumentOutOfRangeException for a code outside the key list's range.
    static void SimulateKey(KeyCode key, bool down);
    // Changes queued and not yet applied.
    static int32_t PendingCount();

    // Applies the queued changes for a new frame; the input system calls it at
    // frame start. Exposed for tests that drive input without Engine::Step.
    static void BeginFrame();
    // Forgets every touch, the mouse and every queued change.
    static void Reset();
};

}  // namespace engine
