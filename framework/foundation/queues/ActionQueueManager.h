#pragma once
// The action queues by integer id, each a component on its own child object named
// "ActionQueue[<id>]". Enqueueing and the three setters create the queue of an unknown id
// (from a pool of removed queues first); queries, removals and clears do not. Every
// operation does nothing (empty, 0 or false) unless the manager is in Standby, which its
// creation hook enters and its destruction hook leaves. Messages go through DL with the
// tag "ActionQueueManager". Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/SingletonMono.h"
#include "framework/foundation/queues/ActionQueue.h"
#include "framework/foundation/queues/IQueueAction.h"
#include "framework/foundation/queues/SimpleCoroutineQueueAction.h"
#include "framework/foundation/queues/SimpleQueueAction.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"

namespace KorvoCommon {

class ActionQueueManager : public SingletonManagerMono<ActionQueueManager> {
public:
    static constexpr const char* LogTag = "ActionQueueManager";

    ActionQueueManager() = default;
    ActionQueueManager(const ActionQueueManager&) = delete;

    // Wraps the callbacks (no abort callback) and queues them; returns the queued action,
    // or empty when refused.
    std::shared_ptr<SimpleQueueAction> EnqueueAction(
        const lang::Action<>& action, const lang::Func<bool>& tickAction = {},
        std::int32_t queueId = ActionQueueId::ACTION_QUEUE_DEFAULT, bool cutIn = false);
    // Queues a routine that suspends and resumes over frames.
    std::shared_ptr<SimpleCoroutineQueueAction> EnqueueAction(
        engine::Routine routine, std::int32_t queueId = ActionQueueId::ACTION_QUEUE_DEFAULT,
        bool cutIn = false);
    std::shared_ptr<IQueueAction> EnqueueAction(std::shared_ptr<IQueueAction> action,
                                                std::int32_t queueId = ActionQueueId::ACTION_QUEUE_DEFAULT,
                                                bool cutIn = false);

    bool IsQueueActive(std::int32_t queueId);
    void SetQueueActive(std::int32_t queueId, bool active);
    // Stored unchanged: a value of 0 or below stops processing.
    void SetQueueInterval(std::int32_t queueId, float interval);
    void SetQueueMaxActionsPerTick(std::int32_t queueId, std::int32_t maxActionPerTick);

    std::int32_t GetActionCount(std::int32_t queueId);
    std::shared_ptr<IQueueAction> GetCurrentAction(std::int32_t queueId);
    std::shared_ptr<IQueueAction> GetAction(std::int32_t queueId, std::int32_t index);
    bool RemoveAction(std::int32_t queueId, std::int32_t index);

    void ClearQueue(std::int32_t queueId, bool clearCurrent);
    void ClearAllQueuedActions(bool clearCurrent);
    // Resets the queue and keeps it, renamed "ActionQueue[In-Pool]", for the next spawn.
    void RemoveQueue(std::int32_t queueId);
    // Clears, uninitialises and destroys every stored and pooled queue.
    void ClearAllQueues();
    // The stored queue of an id, or nullptr (for inspection).
    ActionQueue* FindQueue(std::int32_t queueId);
    std::int32_t PooledQueueCount() const {
        return static_cast<std::int32_t>(_queuePool ? _queuePool->size() : 0);
    }

    // NotInited -> Standby (a second call logs "Trying to init more than once. Ignoring.").
    void Init() override;
    // In Standby: ClearAllQueues.
    void ResetAll() override;
    // In Standby: ClearAllQueues, back to NotInited.
    void UnInit() override;

protected:
    void OnAwakeCalled() override { Init(); }
    void OnDestroyCalled() override { UnInit(); }

private:
    bool InStandby() const { return InitState() == InitableState::Standby; }
    ActionQueue* GetOrAddQueue(std::int32_t queueId);
    ActionQueue* SpawnQueue();
    template <class A>
    std::shared_ptr<A> Enqueue(std::shared_ptr<A> action, std::int32_t queueId, bool cutIn);

    std::optional<lang::Dictionary<std::int32_t, engine::Ref<ActionQueue>>> _actionQueues;
    std::optional<std::deque<engine::Ref<ActionQueue>>> _queuePool;
};

}  // namespace KorvoCommon
