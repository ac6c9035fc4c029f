/*
 * Runs the wrapped routine inside RunToEnd on the manager's component, whose last step sets the
 * finished flag that the queue polls.
 */
#include "framework/foundation/queues/SimpleCoroutineQueueAction.h"

#include "framework/foundation/queues/ActionQueueManager.h"

namespace KorvoCommon {

engine::Routine SimpleCoroutineQueueAction::RunToEnd(std::weak_ptr<SimpleCoroutineQueueAction> self,
                                                     engine::Routine inner) {
    if (inner) co_await inner;
    // The weak pointer keeps the running routine from extending the action's life; if the queue
    // has dropped it, nothing is marked.
    if (auto action = self.lock()) action->m_IsFinished = true;
}

void SimpleCoroutineQueueAction::Start() {
    ActionQueueManager* host = ActionQueueManager::Instance();
    _host = host;
    if (!host) {
        // Without a host the routine never runs, and finishing here lets the queue move on.
        m_IsFinished = true;
        return;
    }
    _running = host->StartCoroutine(RunToEnd(weak_from_this(), std::move(_coroutine)));
}

void SimpleCoroutineQueueAction::Abort() {
    if (ActionQueueManager* host = _host.Get()) host->StopCoroutine(_running);
    _running = {};
    _coroutine = {};
    m_IsFinished = true;
}

void SimpleCoroutineQueueAction::UnInit() {
    _coroutine = {};
    _running = {};
}

}  // namespace KorvoCommon
