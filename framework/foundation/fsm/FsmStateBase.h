#pragma once
// Base of the states of the plain-object state machine. A deriving state fills in
// Enter, Update and Leave; all three do nothing here.

#include "framework/foundation/fsm/IFsmState.h"

namespace KorvoCommon {

template <class T>
class FsmControllerBase;

template <class T>
class FsmStateBase : public IFsmState<T> {
public:
    // Stores both; the state is not registered with the controller by this. The
    // controller is not owned and must outlive every use of Controller().
    FsmStateBase(T stateType, FsmControllerBase<T>* controller)
        : stateType(stateType), controller(controller) {}

    FsmControllerBase<T>* Controller() const { return controller; }
    T GetStateType() const final { return stateType; }

    void Enter() override {}
    void Update() override {}
    void Leave() override {}

protected:
    T stateType;
    FsmControllerBase<T>* controller;
};

}  // namespace KorvoCommon
