#pragma once
// The plain-object state machine controller. A deriving controller calls InitState,
// registers one state per type with AddState, switches to the first state and calls
// UpdateState once per frame; StopStateManager leaves the current state at the end.
//
// An unregistered type is never an error here: SwitchState ignores it and GetState
// gives nullptr; a second registration of a type is ignored. States are shared with
// the registry (shared_ptr), so the current state stays valid even after InitState
// dropped every registration.
//
// Using the registry (AddState, HasState, GetState, SwitchState) before InitState
// created it throws lang::NullReferenceException.

#include <memory>

#include "framework/foundation/fsm/FsmStateBase.h"
#include "framework/foundation/fsm/IFsmController.h"
#include "lang/Dictionary.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

template <class T>
class FsmControllerBase : public IFsmController<T> {
public:
    using StatePtr = std::shared_ptr<FsmStateBase<T>>;

    // Creates a new, empty registry, replacing any earlier one; the current state is kept.
    void InitState() override { allStates = std::make_unique<lang::Dictionary<T, StatePtr>>(); }

    // Calls the current state's Update, if there is one.
    void UpdateState() override {
        if (currentState) currentState->Update();
    }

    // Nothing when `stateType` is not registered; otherwise Leave on the current state
    // (also when it is the same one), then Enter on the registered state.
    void SwitchState(T stateType) override {
        StatePtr next = Registry().GetValueOrDefault(stateType);
        if (!next) return;
        if (currentState) currentState->Leave();
        currentState = std::move(next);
        currentState->Enter();
    }

    IFsmState<T>* GetCurrentState() final { return currentState.get(); }
    // The registered state, or nullptr.
    IFsmState<T>* GetState(T stateType) final { return Registry().GetValueOrDefault(stateType).get(); }

    // Registers `state` under `stateType` unless the type is taken (the first stays).
    // A null state throws ArgumentNullException ("state"): it could never be entered.
    void AddState(T stateType, StatePtr state) {
        if (!state) throw lang::ArgumentNullException("state");
        Registry().TryAdd(stateType, std::move(state));
    }
    bool HasState(T stateType) { return Registry().ContainsKey(stateType); }
    // The current state's type, or T() without a current state.
    T GetCurrentStateType() const { return currentState ? currentState->GetStateType() : T(); }
    // Leave on the current state (if any), then no current state; registrations stay.
    void StopStateManager() {
        if (currentState) currentState->Leave();
        currentState.reset();
    }

protected:
    StatePtr currentState;
    std::unique_ptr<lang::Dictionary<T, StatePtr>> allStates;

private:
    lang::Dictionary<T, StatePtr>& Registry() {
        if (!allStates)
            throw lang::NullReferenceException(
                "FsmControllerBase: InitState was not called before using the state registry.");
        return *allStates;
    }
};

}  // namespace KorvoCommon
