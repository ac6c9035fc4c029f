#pragma once
// Routines for the routine form of ActionQueueManager::EnqueueAction.

#include <cstdint>

#include "engine/core/Routine.h"
#include "lang/Delegate.h"

namespace KorvoCommon {

class ActionQueueHelper {
public:
    ActionQueueHelper() = delete;

    // Waits `delayInSeconds` of game time, then runs `action` (when given).
    static engine::Routine DelayCoroutine(lang::Action<> action, float delayInSeconds);
    // Waits one frame `delayInFrames` times (none for 0 or less), then runs `action`.
    static engine::Routine DelayCoroutine(lang::Action<> action, std::int32_t delayInFrames);
};

}  // namespace KorvoCommon
