/*
 * Both routines wait before they call the delegate, and the argument type picks the overload: 2
 * waits two frames, 2.0f waits two seconds.
 */
#include "framework/foundation/queues/ActionQueueHelper.h"

namespace KorvoCommon {

engine::Routine ActionQueueHelper::DelayCoroutine(lang::Action<> action, float delayInSeconds) {
    co_await engine::WaitForSeconds(delayInSeconds);
    if (action) action();
}

engine::Routine ActionQueueHelper::DelayCoroutine(lang::Action<> action, std::int32_t delayInFrames) {
    for (std::int32_t i = 0; i < delayInFrames; ++i)
        co_await engine::NextFrame{};
    if (action) action();
}

}  // namespace KorvoCommon
