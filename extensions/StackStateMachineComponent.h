#pragma once
// A stack of states on a scene component: the top state is current, gets the
// per-frame update its owner passes on, and is told when it is pushed, popped,
// covered by another state (suspended), uncovered (resumed) or reset. A machine
// is itself a state, so machines nest. Nothing updates a machine by itself.
//
// States are not owned: each must outlive its time on the stack. A null state
// may be pushed; updating or popping it throws lang::NullReferenceException.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "extensions/ScriptableComponent.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

class IStackState {
public:
    virtual ~IStackState() = default;
    virtual void OnReset() = 0;
    virtual void OnPush() = 0;
    virtual void OnPop() = 0;
    virtual void OnSuspend() = 0;
    virtual void OnResume() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
};

template <class T>
class StackStateMachineComponent : public ScriptableComponent, public IStackState {
    static_assert(std::is_base_of_v<IStackState, T>, "states implement IStackState");

public:
    StackStateMachineComponent() { _states.reserve(8); }
    StackStateMachineComponent(const StackStateMachineComponent&) = default;

    int32_t stateCount() const { return static_cast<int32_t>(_states.size()); }
    // The top state, or null when the stack is empty.
    T* currentState() const { return _states.empty() ? nullptr : _states.back(); }
    // Seconds since the current state became current.
    double currentStateTimeDouble() const { return _currentStateTimeDouble; }
    float currentStateTime() const { return static_cast<float>(_currentStateTimeDouble); }
    // Counted from the bottom; throws lang::ArgumentOutOfRangeException outside [0, stateCount).
    T* GetState(int32_t index) const {
        if (index < 0 || index >= stateCount()) throw lang::ArgumentOutOfRangeException("index");
        return _states[static_cast<std::size_t>(index)];
    }

    // Suspends the current state, then pushes and enters `newState`.
    void PushState(T* newState) {
        if (T* current = currentState()) current->OnSuspend();
        _currentStateTimeDouble = 0.0;
        _states.push_back(newState);
        if (newState != nullptr) newState->OnPush();
        StatePushed(newState);
    }
    // Pops the current state and resumes the one below. An empty stack throws
    // lang::InvalidOperationException.
    void PopState() {
        if (_states.empty()) throw lang::InvalidOperationException("The state stack is empty.");
        T* popped = _states.back();
        if (popped == nullptr) throw lang::NullReferenceException("A null state cannot be popped.");
        popped->OnPop();
        _states.pop_back();
        _currentStateTimeDouble = 0.0;
        if (T* current = currentState()) current->OnResume();
        StatePopped(popped);
    }
    // PopState `count` times (nothing for 0 or less).
    void PopStates(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            PopState();
    }
    // Pops every state, each lower one resumed and popped in turn.
    void PopAllStates() { PopStates(stateCount()); }
    // From the top down, resets and removes every state (no pop, resume or hooks).
    void ResetStack() {
        while (!_states.empty()) {
            T* state = _states.back();
            if (state != nullptr) state->OnReset();
            _states.pop_back();
        }
        _currentStateTimeDouble = 0.0;
    }

    // Advances the current state's time, then updates it; an empty stack does nothing.
    void OnUpdate(float deltaTime) final {
        if (_states.empty()) return;
        _currentStateTimeDouble += deltaTime;
        T* current = _states.back();
        if (current == nullptr) throw lang::NullReferenceException("The current state is null.");
        current->OnUpdate(deltaTime);
    }
    void OnPush() override {}
    void OnPop() override {}
    void OnSuspend() override {}
    void OnResume() override {}
    // Resets the stack.
    void OnReset() override { ResetStack(); }

protected:
    virtual void StatePopped(T* poppedState) { (void)poppedState; }
    virtual void StatePushed(T* pushedState) { (void)pushedState; }

private:
    std::vector<T*> _states;
    double _currentStateTimeDouble = 0.0;
};

}  // namespace EngineExtensions
