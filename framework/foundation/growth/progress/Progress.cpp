/*
 * Removes updaters from an unordered list: a shared_ptr compares by address, and swapping with the
 * last element changes the order.
 */
#include "framework/foundation/growth/progress/Progress.h"

#include "library/ArrayUtil.h"

namespace Progress {

void ProgressManager::RemoveUpdater(const std::shared_ptr<IAction>& update) {
    const auto it = std::find(updaters.begin(), updaters.end(), update);
    if (it == updaters.end()) return;
    Korvo::ArrayUtil::SwapAndRemoveLast(updaters, static_cast<std::int32_t>(it - updaters.begin()));
}

}  // namespace Progress
