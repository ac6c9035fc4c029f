/*
 * Takes a load from pending to its one outcome: Succeed or Fail sets the status, then Finish runs
 * the queued callbacks in order and lastly completes the task WhenDone gave out.
 */
#include "engine/assets/AsyncOperation.h"

#include <exception>

#include "engine/LogConsole.h"

namespace engine::detail {

void AssetOperation::AddCompleted(std::function<void()> callback) {
    if (!callback) return;
    // The status is set before Finish runs, so a callback added from inside another runs here at
    // once.
    if (IsDone()) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
        return;
    }
    callbacks_.push_back(std::move(callback));
}

Task<void> AssetOperation::WhenDone() {
    if (IsDone()) return Task<>::CompletedTask();
    if (!done_) done_.emplace();
    return done_->Task();
}

void AssetOperation::Succeed() {
    if (IsDone()) return;
    status_ = AsyncOperationStatus::Succeeded;
    Finish();
}

void AssetOperation::Fail(std::string error) {
    if (IsDone()) return;
    status_ = AsyncOperationStatus::Failed;
    error_ = std::move(error);
    Finish();
}

void AssetOperation::Finish() {
    // Moving the list out lets a callback call Abandon without disturbing this loop, and frees the
    // handles the callbacks hold when Finish returns.
    std::vector<std::function<void()>> callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("A load completion callback threw a non-standard exception.");
        }
    }
    if (done_) done_->TrySetResult();
}

}  // namespace engine::detail
