/*
 * Runs queued actions one after another from LateUpdate, taking each through init, start, tick and
 * uninit by the state kept in its wrapper. LateUpdate applies the processing interval and calls
 * ProcessRun, which moves the front wrapper into _currAction and advances it. Clear, RemoveAction
 * and UnInit can end actions early, even when called by a running action. Init must come first,
 * because enqueuing, clearing and updating do nothing before it. A queue left idle switches its
 * game object off, and enqueuing while enabled switches an inactive one on again.
 */
#include "framework/foundation/queues/ActionQueue.h"

#include <exception>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/foundation/logging/DL.h"

namespace KorvoCommon {

using State = ActionQueue::QueueActionState;

void ActionQueue::QueueActionWrapper::DoInit() {
    if (_action) _action->Init();
    State = State::Inited;
}

void ActionQueue::QueueActionWrapper::DoStart() {
    if (_action) _action->Start();
    if (!_action || _action->IsFinished()) {
        State = State::Finished;
    } else {
        // Without ticks nothing here would move the action on, so one that cannot tick counts as
        // finished after Start.
        State = _action->CanTick() ? State::Running : State::Finished;
    }
}

void ActionQueue::QueueActionWrapper::DoTick() {
    if (_action) _action->Tick();
    // Tick may lead into Clear or RemoveAction, which reset _action, so it is tested again before
    // IsFinished.
    if (!_action || _action->IsFinished()) State = State::Finished;
}

void ActionQueue::QueueActionWrapper::DoAbort() {
    if (_action) _action->Abort();
    State = State::Finished;
}

void ActionQueue::QueueActionWrapper::DoUnInit() {
    if (_action) _action->UnInit();
    _action.reset();
    State = State::UnInited;
}

std::string ActionQueue::QueueActionWrapper::ToString() const {
    return _action ? _action->ToString() : "QueueActionWrapper";
}

std::int32_t ActionQueue::ActionCount() const {
    if (!_actionQueue) return 0;
    return static_cast<std::int32_t>(_actionQueue->size()) + (_currAction ? 1 : 0);
}

void ActionQueue::Init() {
    if (m_Inited) return;
    _actionQueue.emplace();
    m_Inited = true;
}

void ActionQueue::UnInit() {
    if (!m_Inited || _unIniting) return;
    // Blocks a nested UnInit and makes EnqueueAction turn away actions that an abort callback
    // tries to add.
    _unIniting = true;
    Clear(true);
    _unIniting = false;
    _actionQueue.reset();
    m_Inited = false;
}

void ActionQueue::DoReset() {
    if (!m_Inited) return;
    SetGameObjectActive(false);
    Clear(true);
    _enabled = false;
    _maxActionsPerTick = 1;
    _processInterval = 0.0f;
    _lastTickTime = 0.0f;
    _shouldSleep = false;
}

// Abort unless finished (complaining when that did not finish it), then uninit.
void ActionQueue::Retire(QueueActionWrapper& wrapper) {
    // Waiting actions that were never initialised take this path too, so Abort and UnInit can
    // arrive without a prior Init.
    if (!wrapper.Action() || !wrapper.Action()->IsFinished()) wrapper.DoAbort();
    if (wrapper.Action() && !wrapper.Action()->IsFinished()) {
        DL::Error("ActionQueue: Clear: Failed to abort action '{0}'", wrapper.ToString());
    }
    wrapper.DoUnInit();
}

void ActionQueue::Clear(bool clearCurrent) {
    if (!m_Inited) return;
    if (clearCurrent && _currAction) {
        WrapperPtr current = std::move(_currAction);
        _currAction.reset();
        Retire(*current);
    }
    // Taken out first: an action's abort may enqueue again.
    std::deque<WrapperPtr> waiting;
    // Actions enqueued by the aborts below land in the emptied member queue and outlast this
    // Clear, unless UnInit is running.
    waiting.swap(*_actionQueue);
    for (auto& w : waiting)
        Retire(*w);
}

void ActionQueue::SetEnabled(bool enabled) {
    if (!m_Inited) return;
    _enabled = enabled;
    SetGameObjectActive(enabled);
}

void ActionQueue::EnqueueAction(std::shared_ptr<IQueueAction> action, bool cutIn) {
    if (!m_Inited) return;
    if (!action) {
        DL::Error("ActionQueue: Trying to enqeue null action. Ignoring.");
        return;
    }
    auto wrapper = std::make_shared<QueueActionWrapper>(std::move(action));
    if (_unIniting) {
        wrapper->DoUnInit();  // the queue is going away
        return;
    }
    if (cutIn) {
        _actionQueue->push_front(std::move(wrapper));
    } else {
        _actionQueue->push_back(std::move(wrapper));
    }
    if (_enabled) SetGameObjectActive(true);
}

std::shared_ptr<IQueueAction> ActionQueue::GetCurrentAction() const {
    return _currAction ? _currAction->Action() : nullptr;
}

std::shared_ptr<IQueueAction> ActionQueue::GetAction(std::int32_t index) const {
    if (!m_Inited || index < 0) return nullptr;
    if (_currAction) {
        if (index == 0) return _currAction->Action();
        // The current action holds index 0, so while there is one, index 2 reads _actionQueue[1].
        --index;
    }
    if (static_cast<std::size_t>(index) >= _actionQueue->size()) return nullptr;
    return (*_actionQueue)[static_cast<std::size_t>(index)]->Action();
}

bool ActionQueue::RemoveAction(std::int32_t index) {
    if (!m_Inited || index < 0) return false;
    WrapperPtr removed;
    if (_currAction && index == 0) {
        // Detached before the callbacks below, so they no longer find it as the current action.
        removed = std::move(_currAction);
        _currAction.reset();
    } else {
        if (_currAction) --index;
        if (static_cast<std::size_t>(index) >= _actionQueue->size()) return false;
        const auto at = _actionQueue->begin() + index;
        removed = std::move(*at);
        _actionQueue->erase(at);
    }
    // Only a running action is aborted; one merely initialised or already finished gets just
    // UnInit, and one never initialised is dropped without a call.
    switch (removed->State) {
        case State::Running:
            removed->DoAbort();
            removed->DoUnInit();
            break;
        case State::Inited:
        case State::Finished:
            removed->DoUnInit();
            break;
        case State::NotInited:
        case State::UnInited:
            break;
    }
    return true;
}

void ActionQueue::SetGameObjectActive(bool active) {
    engine::GameObject* go = gameObject();
    if (!go) return;
    if (active && !go->activeSelf()) {
        _shouldSleep = false;
        go->SetActive(true);
    } else if (!active && go->activeSelf()) {
        go->SetActive(false);
    }
}

void ActionQueue::ProcessRun() {
    // Steps count passes, not distinct actions: with _maxActionsPerTick at 3, one long-running
    // action is ticked three times in a call. _enabled is read again before each pass, so an
    // action can stop the loop by disabling the queue.
    for (std::int32_t step = 0; step < _maxActionsPerTick && _enabled; ++step) {
        if (!_currAction) {
            if (!_actionQueue || _actionQueue->empty()) return;
            _currAction = std::move(_actionQueue->front());
            _actionQueue->pop_front();
            if (!_currAction) return;
        }
        // Held here: an action may clear or remove itself from the queue while it runs.
        WrapperPtr current = _currAction;
        // Separate tests rather than an else chain let a new action go through init, start, first
        // tick and uninit in one step.
        if (current->State == State::NotInited) current->DoInit();
        if (current->State == State::Inited) current->DoStart();
        if (current->State == State::Running) current->DoTick();
        if (current->State == State::Finished) {
            current->DoUnInit();
            if (_currAction == current) _currAction.reset();
        }
    }
}

void ActionQueue::LateUpdate() {
    if (!m_Inited) return;
    if (!_enabled) {
        SetGameObjectActive(false);
        return;
    }
    if (_shouldSleep) {
        _shouldSleep = false;
        SetGameObjectActive(false);
    }
    const float now = engine::Time::time();
    const float elapsed = now - _lastTickTime;
    if (ActionCount() <= 0) {
        // Idle time counts from the last processing pass, not from the moment the queue ran empty;
        // the flag takes effect on the next call.
        if (elapsed > _timeEnterSleep) _shouldSleep = true;
        return;
    }
    if (elapsed > _processInterval) {
        // Stamped before the run, so the interval also applies after a throwing action. With
        // _processInterval 0.5 and the last pass at 10.0, a call at 10.5 does nothing and one at
        // 11.0 runs.
        _lastTickTime = now;
        try {
            ProcessRun();
        } catch (const std::exception& e) {
            DL::Error("TickCoroutine: Error occured while processing action queue {0}", gameObject()->name());
            engine::Debug::LogException(e);
            // Dropping the failing action lets the next pass go on with the following one instead
            // of repeating the failure.
            _currAction.reset();
        } catch (...) {
            DL::Error("TickCoroutine: Error occured while processing action queue {0}", gameObject()->name());
            engine::Debug::LogError("unknown exception");
            _currAction.reset();
        }
    }
}

void ActionQueue::OnApplicationQuit() {
    // Makes OnDestroy skip UnInit, so actions still queued at quit get no Abort or UnInit from it.
    _applicationIsQuitting = true;
}

void ActionQueue::OnDestroy() {
    if (!_applicationIsQuitting) UnInit();
}

}  // namespace KorvoCommon
