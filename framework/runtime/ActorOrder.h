#pragma once
// ActorOrder<T>: one queued order of an actor's state-machine manager: run once
// per frame at the head of the queue while no state runs, until it reports
// done (typically after installing a state). Orders are pooled by type.

template <class T>
class ActorFsmMgr_cmpt;

template <class T>
class ActorOrder {
public:
    virtual ~ActorOrder() = default;

    // True when the order is done.
    virtual bool Update(ActorFsmMgr_cmpt<T>* mgr) = 0;
    // The order is dropped without finishing (the manager is cleared).
    virtual void OnDestroy(ActorFsmMgr_cmpt<T>* mgr) { (void)mgr; }
};
