#pragma once
// ActorFSM<T>: one state of an actor's state-machine manager (T is the actor
// type). States are pooled by type (StaticSimplePool): the manager hands a
// state back to its pool when it ends. A state protects itself by reporting a
// higher InterruptPriorityType.

#include "framework/runtime/E_FsmInterruptPriority.h"

template <class T>
class ActorFsmMgr_cmpt;

template <class T>
class ActorFSM {
public:
    virtual ~ActorFSM() = default;

    virtual E_FsmInterruptPriority InterruptPriorityType() const { return E_FsmInterruptPriority::Always; }
    // The state became the running one.
    virtual void Start(ActorFsmMgr_cmpt<T>* mgr) { (void)mgr; }
    // One frame; true means finished (the manager then ends the state, unless the
    // state was replaced during the call).
    virtual bool Update(ActorFsmMgr_cmpt<T>* mgr, float deltaTime) {
        (void)mgr;
        (void)deltaTime;
        return true;
    }
    // The state ends (replaced, removed or cleared).
    virtual void OnDestroy(ActorFsmMgr_cmpt<T>* mgr) { (void)mgr; }
};
