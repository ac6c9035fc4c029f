#pragma once
// A finite-state machine controller keyed by a state type T: a registry of one state
// per type, a current state, switching and a per-frame tick.

#include "framework/foundation/fsm/IFsmState.h"

namespace KorvoCommon {

template <class T>
class IFsmController {
public:
    virtual ~IFsmController() = default;
    // The state now running, or nullptr.
    virtual IFsmState<T>* GetCurrentState() = 0;
    // (Re)creates the empty registry; must be called before states are registered.
    virtual void InitState() = 0;
    // The state registered under `stateType` (what an unknown type gives depends on the form).
    virtual IFsmState<T>* GetState(T stateType) = 0;
    // Leaves the current state and enters the one registered under `stateType`.
    virtual void SwitchState(T stateType) = 0;
    // Forwards one tick to the current state.
    virtual void UpdateState() = 0;
};

}  // namespace KorvoCommon
