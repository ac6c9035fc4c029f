#pragma once
// The component-hosted state machine controller. A deriving controller calls InitState,
// fills allStates itself (one state component per type), switches to the first state and
// calls UpdateState from its own per-frame hook.
//
// States are held by weak engine handles: a state component that has been destroyed
// counts as absent, so a destroyed current state is neither updated nor left.
// An unregistered type raises lang::KeyNotFoundException from GetState and SwitchState;
// in SwitchState the old state has been left by then and stays current. Using the
// registry before InitState throws lang::NullReferenceException.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/foundation/fsm/FsmStateMonoBase.h"
#include "framework/foundation/fsm/IFsmController.h"
#include "lang/Dictionary.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace KorvoCommon {

template <class T>
class FsmControllerBaseMono : public engine::MonoBehaviour, public IFsmController<T> {
public:
    using StateRef = engine::Ref<FsmStateMonoBase<T>>;

    // Creates a new, empty registry, replacing any earlier one; the current state is kept.
    void InitState() override { allStates = std::make_unique<lang::Dictionary<T, StateRef>>(); }

    // Leave on the current state (if it still exists), then Enter on the registered one.
    // A registered state that has been destroyed becomes current without Enter (it reads
    // as absent).
    void SwitchState(T stateType) override {
        if (FsmStateMonoBase<T>* current = currentState.Get()) current->Leave();
        const StateRef* next = Registry().Find(stateType);
        if (!next) {
            const std::string text = lang::ToText(stateType);
            throw lang::KeyNotFoundException("The given key '" + text +
                                             "' was not present in the dictionary.");
        }
        currentState = *next;
        if (FsmStateMonoBase<T>* entered = currentState.Get()) entered->Enter();
    }

    void UpdateState() override {
        if (FsmStateMonoBase<T>* current = currentState.Get()) current->Update();
    }

    IFsmState<T>* GetCurrentState() final { return currentState.Get(); }
    // The registered state (nullptr when it has been destroyed); KeyNotFoundException when
    // the type is not registered.
    IFsmState<T>* GetState(T stateType) final {
        const StateRef* found = Registry().Find(stateType);
        if (!found) {
            const std::string text = lang::ToText(stateType);
            throw lang::KeyNotFoundException("The given key '" + text +
                                             "' was not present in the dictionary.");
        }
        return found->Get();
    }
    // The current state's type, or T() when there is none (or it has been destroyed).
    T GetCurrrentStateType() const {
        const FsmStateMonoBase<T>* current = currentState.Get();
        return current ? current->GetStateType() : T();
    }

protected:
    StateRef currentState;
    std::unique_ptr<lang::Dictionary<T, StateRef>> allStates;

    lang::Dictionary<T, StateRef>& Registry() {
        if (!allStates) {
            throw lang::NullReferenceException(
                "FsmControllerBaseMono: InitState was not called before using the state registry.");
        }
        return *allStates;
    }
};

}  // namespace KorvoCommon
