#pragma once
// The three kinds of unit state, kept apart: pooled states come from the pool of
// their class and go back to it; "new" states are made for one use and
// destroyed when they end (their classes never get a pool); shared states are one
// stateless instance per class, entered through a pooled handle, so that the
// shared instance itself is never handed to a pool.

#include <cstdint>
#include <memory>

#include "framework/runtime/ActorFSM.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "library/SimpleInstanceClass.h"
#include "library/StaticSimplePool.h"

class UnitActor;
using UnitFsm = ActorFSM<UnitActor>;
using UnitFsmMgr = ActorFsmMgr_cmpt<UnitActor>;

// The pools of the states and orders a battle cycles through keep up to this many
// idle objects (rather than 10): thousands of units that change state together (a
// crowd of 2,000 passing the road's points), and bullets that start and end in
// volleys, then do not allocate a state each time one ends.
inline constexpr int32_t kBattleStatePoolSize = 4096;

template <class... S>
void SizeBattleStatePools() {
    (Korvo::StaticSimplePool<S>::Pool().SetMaxSize(kBattleStatePoolSize), ...);
}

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
// T is the actor kind (units by default, bullets too).
template <class S, class T = UnitActor>
class SharedFsmHandle final : public ActorFSM<T> {
public:
    static S& Shared() { return Korvo::SimpleInstanceClass<S>::Instance(); }
    E_FsmInterruptPriority InterruptPriorityType() const override { return Shared().InterruptPriorityType(); }
    void Start(ActorFsmMgr_cmpt<T>* mgr) override { Shared().Start(mgr); }
    bool Update(ActorFsmMgr_cmpt<T>* mgr, float deltaTime) override {
        return Shared().Update(mgr, deltaTime);
    }
    void OnDestroy(ActorFsmMgr_cmpt<T>* mgr) override { Shared().OnDestroy(mgr); }
};

template <class S, class T = UnitActor>
std::unique_ptr<ActorFSM<T>> SharedFsm() {
    return Korvo::StaticSimplePool<SharedFsmHandle<S, T>>::Pool().Get();
}
