#pragma once
// FrameEvent: the framework runtime's catalogue of event keys (sent on the
// event bus, KorvoEventSystem).

#include "library/GameEvent.h"

class FrameEvent {
public:
    FrameEvent() = delete;

    // Every touch in progress is to be abandoned (sent when a click block turns on).
    static inline const GameEvent<> CancelAllTouch;
};
