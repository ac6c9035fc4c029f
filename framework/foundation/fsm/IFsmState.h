#pragma once
// One state of a finite-state machine keyed by a state type T (in practice an
// enumeration whose values name the states).

namespace KorvoCommon {

template <class T>
class IFsmState {
public:
    virtual ~IFsmState() = default;
    // The state type this state is registered under.
    virtual T GetStateType() const = 0;
    // Called when the state becomes current.
    virtual void Enter() = 0;
    // Called when another switch replaces it, or when the machine stops.
    virtual void Leave() = 0;
    // Called once per tick of the controller while the state is current.
    virtual void Update() = 0;
};

}  // namespace KorvoCommon
