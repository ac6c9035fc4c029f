#pragma once
// Base of the states of the component-hosted state machine: a component on a scene object,
// so a state can carry editor-set data and engine references. A deriving state fills in
// Enter, Leave and Update; all three do nothing here.
//
// A state is a Behaviour, not a script component with frame hooks: its Update is the
// state machine's tick, called by the controller's UpdateState for the current state only,
// never by the engine's frame loop (a shared name would make the engine tick every state
// each frame as well).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/foundation/fsm/IFsmState.h"

namespace KorvoCommon {

template <class T>
class FsmControllerBaseMono;

template <class T>
class FsmStateMonoBase : public engine::Behaviour, public IFsmState<T> {
public:
    // Components are made by AddComponent (default state type, no controller); a deriving
    // state or its controller sets both with Setup.
    FsmStateMonoBase() = default;
    FsmStateMonoBase(T stateType, FsmControllerBaseMono<T>* controller)
        : stateType(stateType), controller(controller) {}

    // Stores the state type and the controller (held by a weak handle).
    void Setup(T type, FsmControllerBaseMono<T>* owner) {
        stateType = type;
        controller = owner;
    }
    T GetStateType() const final { return stateType; }

    void Enter() override {}
    void Leave() override {}
    void Update() override {}

protected:
    FsmStateMonoBase(const FsmStateMonoBase&) = default;

    T stateType{};
    engine::Ref<FsmControllerBaseMono<T>> controller;
};

}  // namespace KorvoCommon
