/*
 * Routes work to queues looked up by integer id, building a queue the first time an id is used for
 * enqueueing or configuration. The EnqueueAction overloads turn their argument into an
 * IQueueAction and meet in Enqueue, which goes through GetOrAddQueue to FindQueue and, failing
 * that, SpawnQueue. Both containers exist only between Init and UnInit, so the Standby test at
 * each entry point also guards their dereference. The stored references can outlive their
 * components and are resolved again at each use. Removal and clearing detach queues from the
 * containers before running code that can call back into the manager.
 */
#include "framework/foundation/queues/ActionQueueManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/foundation/logging/DL.h"

namespace KorvoCommon {

namespace {

std::string QueueName(std::int32_t queueId) {
    return "ActionQueue[" + std::to_string(queueId) + "]";
}

std::string CallbackText(const lang::Action<>& action) {
    return action.HasTarget() ? "Action (bound to a target)" : "Action";
}

}  // namespace

void ActionQueueManager::Init() {
    if (InitState() != InitableState::NotInited) {
        DL::ErrorT(LogTag, "Trying to init more than once. Ignoring.");
        return;
    }
    _actionQueues.emplace();
    _queuePool.emplace();
    // Set last, because Standby tells the other methods that both containers exist.
    SetInitState(InitableState::Standby);
}

void ActionQueueManager::ResetAll() {
    if (!InStandby()) return;
    ClearAllQueues();
}

void ActionQueueManager::UnInit() {
    if (!InStandby()) return;
    // Must come before the state change: ClearAllQueues returns at once outside Standby, and it
    // reads both containers.
    ClearAllQueues();
    _actionQueues.reset();
    _queuePool.reset();
    SetInitState(InitableState::NotInited);
}

// Gives nullptr in three cases: the manager is not in Standby, the id is unknown, or the entry
// remains but its component has been destroyed. Callers that only query or remove therefore need
// no Standby test of their own.
ActionQueue* ActionQueueManager::FindQueue(std::int32_t queueId) {
    if (!InStandby()) return nullptr;
    const engine::Ref<ActionQueue>* found = _actionQueues->Find(queueId);
    return found ? found->Get() : nullptr;
}

// Requires Standby, since the pool is dereferenced unchecked. Pooled queues are reused oldest
// first; a new child object is built only when no live one is left.
ActionQueue* ActionQueueManager::SpawnQueue() {
    while (!_queuePool->empty()) {
        ActionQueue* pooled = _queuePool->front().Get();
        _queuePool->pop_front();
        if (!pooled) continue;  // destroyed from outside while waiting
        // RemoveQueue left the pooled queue disabled through DoReset, so it has to be switched on
        // again. Its step limit and interval are back at their defaults, but a changed sleep time
        // carries over to the new id.
        if (pooled->Inited()) pooled->SetEnabled(true);
        return pooled;
    }
    engine::GameObject* go = engine::GameObject::Create("ActionQueue");
    go->transform()->SetParent(gameObject()->transform(), false);
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalRotation(engine::Quaternion::identity);
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    ActionQueue* queue = go->AddComponent<ActionQueue>();
    if (!queue) return nullptr;
    queue->Init();
    queue->SetEnabled(true);
    return queue;
}

// Callers test Standby first, because a null from FindQueue is taken here to mean that a queue
// must be made. If the entry's component was destroyed, the same id gets a replacement and the
// stale reference is overwritten.
ActionQueue* ActionQueueManager::GetOrAddQueue(std::int32_t queueId) {
    if (ActionQueue* stored = FindQueue(queueId)) return stored;
    ActionQueue* queue = SpawnQueue();
    if (!queue) return nullptr;
    _actionQueues->Set(queueId, engine::Ref<ActionQueue>(queue));
    // Also renames a reused object, which still carries its pool name.
    queue->gameObject()->SetName(QueueName(queueId));
    return queue;
}

// Keeps the concrete type A, so each public overload can hand back the action it made without a
// cast.
template <class A>
std::shared_ptr<A> ActionQueueManager::Enqueue(std::shared_ptr<A> action, std::int32_t queueId, bool cutIn) {
    ActionQueue* queue = GetOrAddQueue(queueId);
    if (!queue) {
        DL::ErrorT(LogTag, "EnqueueAction: Failed to create queue for queue id '{0}'", queueId);
        return nullptr;
    }
    queue->EnqueueAction(action, cutIn);
    return action;
}

std::shared_ptr<SimpleQueueAction> ActionQueueManager::EnqueueAction(const lang::Action<>& action,
                                                                     const lang::Func<bool>& tickAction,
                                                                     std::int32_t queueId, bool cutIn) {
    if (!InStandby()) return nullptr;
    if (!action) {
        DL::ErrorT(LogTag, "EnqueueAction: Try to enqueue null action. Ignoring.");
        return nullptr;
    }
    DL::InfoT(LogTag, "EnqueueAction: Enqueueing action '{0}' , Queue id is {1}", CallbackText(action),
              queueId);
    // An empty tickAction makes CanTick false in the wrapper, so the action runs once and is not
    // ticked.
    return Enqueue(std::make_shared<SimpleQueueAction>(action, tickAction, lang::Action<>()), queueId, cutIn);
}

std::shared_ptr<SimpleCoroutineQueueAction> ActionQueueManager::EnqueueAction(engine::Routine routine,
                                                                              std::int32_t queueId,
                                                                              bool cutIn) {
    if (!InStandby()) return nullptr;
    if (!routine) {
        DL::ErrorT(LogTag, "EnqueueAction: Try to enqueue null coroutine. Ignoring.");
        return nullptr;
    }
    DL::InfoT(LogTag, "EnqueueAction: Enqueueing coroutine '{0}' Queue id is:{1}", "Routine", queueId);
    return Enqueue(std::make_shared<SimpleCoroutineQueueAction>(std::move(routine)), queueId, cutIn);
}

std::shared_ptr<IQueueAction> ActionQueueManager::EnqueueAction(std::shared_ptr<IQueueAction> action,
                                                                std::int32_t queueId, bool cutIn) {
    if (!InStandby()) return nullptr;
    if (!action) {
        DL::ErrorT(LogTag, "EnqueueAction: Try to enqueue null action. Ignoring , Queue id is {0}", queueId);
        return nullptr;
    }
    DL::InfoT(LogTag, "EnqueueAction: Enqueueing action '{0}' , Queue id is {1}", action->ToString(),
              queueId);
    // The move comes after the log line, which still needs the pointer for ToString.
    return Enqueue(std::move(action), queueId, cutIn);
}

// Reports the enabled flag, not whether the object is switched on: a queue that went to sleep for
// lack of work still counts as active.
bool ActionQueueManager::IsQueueActive(std::int32_t queueId) {
    ActionQueue* queue = FindQueue(queueId);
    return queue && queue->Enabled();
}

// Works before the first enqueue: SetQueueActive(5, false) on an unknown id creates queue 5 and
// disables it, so actions enqueued later wait until it is enabled.
void ActionQueueManager::SetQueueActive(std::int32_t queueId, bool active) {
    if (!InStandby()) return;
    ActionQueue* queue = GetOrAddQueue(queueId);
    if (!queue) {
        DL::ErrorT(LogTag, "SetQueueActive: Failed to create queue for queue id '{0}'", queueId);
        return;
    }
    if (queue->Inited()) queue->SetEnabled(active);
}

void ActionQueueManager::SetQueueInterval(std::int32_t queueId, float interval) {
    if (!InStandby()) return;
    ActionQueue* queue = GetOrAddQueue(queueId);
    if (!queue) {
        DL::ErrorT(LogTag, "SetQueueInterval: Failed to create queue for queue id '{0}'", queueId);
        return;
    }
    queue->SetProcessInterval(interval);
}

void ActionQueueManager::SetQueueMaxActionsPerTick(std::int32_t queueId, std::int32_t maxActionPerTick) {
    if (!InStandby()) return;
    ActionQueue* queue = GetOrAddQueue(queueId);
    if (!queue) {
        DL::ErrorT(LogTag, "SetQueueMaxActionsPerTick: Failed to create queue for queue id '{0}'", queueId);
        return;
    }
    queue->SetMaxActionsPerTick(maxActionPerTick);
}

std::int32_t ActionQueueManager::GetActionCount(std::int32_t queueId) {
    ActionQueue* queue = FindQueue(queueId);
    return queue ? queue->ActionCount() : 0;
}

std::shared_ptr<IQueueAction> ActionQueueManager::GetCurrentAction(std::int32_t queueId) {
    ActionQueue* queue = FindQueue(queueId);
    return queue ? queue->GetCurrentAction() : nullptr;
}

std::shared_ptr<IQueueAction> ActionQueueManager::GetAction(std::int32_t queueId, std::int32_t index) {
    ActionQueue* queue = FindQueue(queueId);
    return queue ? queue->GetAction(index) : nullptr;
}

// Index 0 is the action in progress when there is one, so removing it aborts running work, while
// higher indices drop waiting actions.
bool ActionQueueManager::RemoveAction(std::int32_t queueId, std::int32_t index) {
    ActionQueue* queue = FindQueue(queueId);
    return queue && queue->RemoveAction(index);
}

void ActionQueueManager::ClearQueue(std::int32_t queueId, bool clearCurrent) {
    if (ActionQueue* queue = FindQueue(queueId)) queue->Clear(clearCurrent);
}

// Works on a copy of the references, because an abort callback may enqueue to a new id and so
// change the dictionary during the loop. Queues stay registered and keep their settings.
void ActionQueueManager::ClearAllQueuedActions(bool clearCurrent) {
    if (!InStandby()) return;
    std::vector<engine::Ref<ActionQueue>> queues;
    for (const auto& [id, queue] : *_actionQueues)
        queues.push_back(queue);
    for (const auto& queue : queues) {
        // Resolved only when its turn comes, as an earlier callback may have destroyed this queue.
        if (ActionQueue* q = queue.Get()) q->Clear(clearCurrent);
    }
}

void ActionQueueManager::RemoveQueue(std::int32_t queueId) {
    if (!InStandby()) return;
    engine::Ref<ActionQueue> stored;
    if (!_actionQueues->TryGetValue(queueId, stored)) return;
    // Unregistered before DoReset, whose abort callbacks may enqueue to the same id: they then get
    // another queue instead of the one being reset.
    _actionQueues->Remove(queueId);
    ActionQueue* queue = stored.Get();
    if (!queue) return;
    queue->gameObject()->SetName("ActionQueue[In-Pool]");
    queue->DoReset();
    // Pooled only after the reset has ended, so SpawnQueue cannot hand the queue out while its
    // actions are still being aborted.
    _queuePool->push_back(stored);
}

void ActionQueueManager::ClearAllQueues() {
    if (!InStandby()) return;
    // Taken out first: clearing runs actions' abort callbacks, which may call back here.
    std::vector<engine::Ref<ActionQueue>> queues;
    for (const auto& [id, queue] : *_actionQueues)
        queues.push_back(queue);
    // Pooled queues have child objects too, so they are destroyed along with the registered ones.
    for (const auto& queue : *_queuePool)
        queues.push_back(queue);
    _actionQueues->Clear();
    _queuePool->clear();
    for (const auto& ref : queues) {
        ActionQueue* queue = ref.Get();
        // Skips a queue whose component is already gone; the remaining ones are still cleaned up.
        if (!queue) continue;
        queue->Clear(true);
        // Runs after Clear and before Destroy, so the actions are aborted and uninitialised while
        // the component is still alive.
        queue->UnInit();
        engine::Object::Destroy(queue->gameObject());
    }
}

}  // namespace KorvoCommon
