#pragma once
// One action queue: a script component on a scene object of its own that runs its
// actions strictly one after another in its late update. A processing run takes at most
// MaxActionsPerTick steps, runs no more often than every ProcessInterval seconds of game
// time (strictly more must have passed), and each step advances the current action as far
// as it can (a new action is initialised, started and, when it can tick, ticked in the
// same step; a finished one is retired). After TimeEnterSleep seconds without work the
// queue switches its own object off, so it costs nothing per frame; an enqueue wakes it.
// An action that throws during a run is dropped (not uninitialised) and the queue goes on.
// Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "framework/foundation/queues/IQueueAction.h"

namespace KorvoCommon {

class ActionQueue : public engine::MonoBehaviour {
public:
    enum class QueueActionState : std::int32_t {
        NotInited = 0,
        Inited = 1,
        Running = 2,
        Finished = 3,
        UnInited = 4
    };

    // An action with its state in the queue.
    class QueueActionWrapper {
    public:
        explicit QueueActionWrapper(std::shared_ptr<IQueueAction> action) : _action(std::move(action)) {}
        QueueActionState State = QueueActionState::NotInited;

        void DoInit();
        void DoStart();
        void DoTick();
        void DoAbort();
        void DoUnInit();
        const std::shared_ptr<IQueueAction>& Action() const { return _action; }
        // The action's text form, or "QueueActionWrapper" once the action is gone.
        std::string ToString() const;

    private:
        std::shared_ptr<IQueueAction> _action;
    };

    bool Inited() const { return m_Inited; }
    bool Enabled() const { return _enabled; }
    // Waiting actions plus one for the action in progress; 0 before Init.
    std::int32_t ActionCount() const;
    std::int32_t MaxActionsPerTick() const { return _maxActionsPerTick; }
    void SetMaxActionsPerTick(std::int32_t value) { _maxActionsPerTick = value; }
    float ProcessInterval() const { return _processInterval; }
    void SetProcessInterval(float value) { _processInterval = value; }
    float TimeEnterSleep() const { return _timeEnterSleep; }
    void SetTimeEnterSleep(float value) { _timeEnterSleep = value; }
    std::shared_ptr<IQueueAction> CurrentAction() const { return GetCurrentAction(); }

    // Once only: creates the empty list.
    void Init();
    // When initialised: Clear(true), drops the list; Inited becomes false. An action that
    // an abort enqueues meanwhile is never started: it is uninitialised at once.
    void UnInit();
    // After Init: switches the object off, clears everything and restores the defaults
    // (disabled, one step per run, no interval); the sleep time is kept.
    void DoReset();
    // After Init: with `clearCurrent` the action in progress is aborted (unless finished)
    // and uninitialised; then every waiting action the same way; the list is emptied.
    void Clear(bool clearCurrent);
    // After Init: stores the flag and switches the object on or off to match.
    void SetEnabled(bool enabled);
    // After Init: queues `action` at the back, or with `cutIn` at the front of the waiting
    // actions (the action in progress goes on); wakes the queue when it is enabled. An
    // empty action is refused with a message.
    void EnqueueAction(std::shared_ptr<IQueueAction> action, bool cutIn);
    std::shared_ptr<IQueueAction> GetCurrentAction() const;
    // Index 0 is the action in progress, then the waiting ones (with none in progress the
    // waiting ones start at 0). Empty out of range or before Init.
    std::shared_ptr<IQueueAction> GetAction(std::int32_t index) const;
    // Removes the action at `index` (numbered as GetAction): a running one is aborted and
    // uninitialised, an initialised or finished one uninitialised, a waiting one dropped.
    // False out of range or before Init.
    bool RemoveAction(std::int32_t index);
    // Switching on a switched-off object clears the pending sleep; switching off an
    // active one deactivates it.
    void SetGameObjectActive(bool active);

    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    using WrapperPtr = std::shared_ptr<QueueActionWrapper>;
    void ProcessRun();
    static void Retire(QueueActionWrapper& wrapper);

    bool m_Inited = false;
    bool _unIniting = false;  // UnInit is clearing the queue
    std::optional<std::deque<WrapperPtr>> _actionQueue;
    WrapperPtr _currAction;
    bool _enabled = false;
    std::int32_t _maxActionsPerTick = 1;
    float _processInterval = 0.0f;
    float _timeEnterSleep = 3.0f;
    float _lastTickTime = 0.0f;
    bool _shouldSleep = false;
    bool _applicationIsQuitting = false;
};

}  // namespace KorvoCommon
