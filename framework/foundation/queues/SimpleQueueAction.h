#pragma once
// A queue action made of callbacks: `action` runs at start; `tickAction`, when given,
// runs on each tick and returns true while it needs more ticks; `abortAction` runs on
// abort. Without a tick callback the action runs once and retires in the step that
// started it.

#include "framework/foundation/queues/IQueueAction.h"
#include "lang/Delegate.h"

namespace KorvoCommon {

class SimpleQueueAction : public IQueueAction {
public:
    SimpleQueueAction(lang::Action<> action, lang::Func<bool> tickAction, lang::Action<> abortAction)
        : m_CanTick(static_cast<bool>(tickAction)),
          _action(std::move(action)),
          _tickAction(std::move(tickAction)),
          _abortAction(std::move(abortAction)) {}

    bool CanTick() const override { return m_CanTick; }
    bool IsFinished() const override { return m_IsFinished; }
    void Init() override {}
    void UnInit() override {
        _action = {};
        _tickAction = {};
        _abortAction = {};
    }
    void Start() override {
        if (_action) _action();
    }
    void Tick() override {
        if (_tickAction) m_IsFinished = !_tickAction();
    }
    void Abort() override {
        if (_abortAction) _abortAction();
        m_IsFinished = true;
    }

private:
    bool m_CanTick;
    bool m_IsFinished = false;
    lang::Action<> _action;
    lang::Func<bool> _tickAction;
    lang::Action<> _abortAction;
};

}  // namespace KorvoCommon
