#pragma once
// The three kinds of unit state, kept apart: pooled states come from the pool of
// their class and go back to it; "new" states are made for one use and
// destroyed when they end (their classes never get a pool); shared states are one
// stateless instance per class, entered through a pooled handle, so that the
// shared instance itself is never handed to a pool.

#include <memory>

#include "framework/runtime/ActorFSM.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "library/SimpleInstanceClass.h"
#include "library/StaticSimplePool.h"

class UnitActor;
using UnitFsm = ActorFSM<UnitActor>;
using UnitFsmMgr = ActorFsmMgr_cmpt<UnitActor>;

// A pooled state of class S (initialise it before handing it over).
template <class S>
std::unique_ptr<S> TakePooled() {
    return Korvo::StaticSimplePool<S>::Pool().Get();
}

// A state of class S made for one use (S must never be pooled).
template <class S>
std::unique_ptr<S> MakeNewFsm() {
    return std::make_unique<S>();
}

// The handle through which the shared instance of S runs; the handle is pooled.
template <class S>
class SharedFsmHandle final : public UnitFsm {
public:
    static S& Shared() { return Korvo::SimpleInstanceClass<S>::Instance(); }
    E_FsmInterruptPriority InterruptPriorityType() const override { return Shared().InterruptPriorityType(); }
    void Start(UnitFsmMgr* mgr) override { Shared().Start(mgr); }
    bool Update(UnitFsmMgr* mgr, float deltaTime) override { return Shared().Update(mgr, deltaTime); }
    void OnDestroy(UnitFsmMgr* mgr) override { Shared().OnDestroy(mgr); }
};

template <class S>
std::unique_ptr<UnitFsm> SharedFsm() {
    return Korvo::StaticSimplePool<SharedFsmHandle<S>>::Pool().Get();
}
