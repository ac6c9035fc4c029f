#pragma once
// Two one-step orders every actor kind can queue: change to a state, or call a
// callback. Both are done at once and pooled like every order.

#include <memory>
#include <utility>

#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "framework/runtime/ActorOrder.h"
#include "lang/Delegate.h"
#include "library/IOnRelease.h"

template <class T>
class ActorChangeFSMOrder final : public ActorOrder<T>, public Korvo::IOnRelease {
public:
    void Init(std::unique_ptr<ActorFSM<T>> fsm) { _fsm = std::move(fsm); }
    bool Update(ActorFsmMgr_cmpt<T>* mgr) override {
        if (_fsm) mgr->ChangeFSM(std::move(_fsm), E_FsmInterruptPriority::Always);
        return true;
    }
    void OnRelease() override { _fsm.reset(); }

private:
    std::unique_ptr<ActorFSM<T>> _fsm;
};

template <class T>
class ActorCallbackOrder final : public ActorOrder<T>, public Korvo::IOnRelease {
public:
    void Init(lang::Action<> callback) { action = std::move(callback); }
    bool Update(ActorFsmMgr_cmpt<T>*) override {
        if (action) action.Invoke();
        return true;
    }
    void OnRelease() override { action = lang::Action<>(); }

    lang::Action<> action;
};
