#pragma once
// Touch input settings. With multi-touch off only one touch is delivered at a time: a touch
// that begins while another is down is not delivered, nor are its later events, and the
// next touch after the first ends is. Whatever delivers pointer events asks BeginTouch when
// a finger goes down and EndTouch when it comes up. Main thread only.

#include <cstdint>

namespace engine {

class Input {
public:
    Input() = delete;

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    // A finger went down: true when its events are to be delivered.
    static bool BeginTouch(int32_t pointerId);
    // Whether the events of this touch are delivered (between BeginTouch and EndTouch).
    static bool IsDelivered(int32_t pointerId);
    // A finger came up: true when this touch was being delivered.
    static bool EndTouch(int32_t pointerId);

    // Multi-touch on, no touch down.
    static void ResetForTests();
};

}  // namespace engine
