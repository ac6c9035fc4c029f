#pragma once
// A queue action that runs a routine on the action queue manager's component: start
// runs it (as a nested routine, to its end) and the action finishes when it has ended;
// the queue keeps ticking it meanwhile and retires it on the first run after the end.
// Abort stops the routine. Once the queue drops the action the routine no longer refers
// to it.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/foundation/queues/IQueueAction.h"

namespace KorvoCommon {

class ActionQueueManager;

class SimpleCoroutineQueueAction : public IQueueAction,
                                   public std::enable_shared_from_this<SimpleCoroutineQueueAction> {
public:
    explicit SimpleCoroutineQueueAction(engine::Routine coroutine) : _coroutine(std::move(coroutine)) {}

    bool CanTick() const override { return true; }
    bool IsFinished() const override { return m_IsFinished; }
    void Init() override {}
    void UnInit() override;
    // Must be called on an action owned by a shared_ptr (as the manager makes them).
    void Start() override;
    void Tick() override {}
    void Abort() override;

private:
    static engine::Routine RunToEnd(std::weak_ptr<SimpleCoroutineQueueAction> self, engine::Routine inner);

    bool m_IsFinished = false;
    engine::Routine _coroutine;
    engine::Coroutine _running;
    engine::Ref<ActionQueueManager> _host;
};

}  // namespace KorvoCommon
