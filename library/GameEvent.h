#pragma once
// Event keys of the typed event bus. A key is nothing but a small integer that is
// unique among all keys of the process; the bus keeps its handler slots in one
// array addressed by it, so finding the handlers of an event is one array access.
//
// GameEvent<> is the key of an event without payload; GameEvent<T0> ...
// GameEvent<T0, T1, T2, T3, T4> carry one to five payload values of exactly those
// types, in that order. Every arity and payload list is its own class derived
// directly from BaseEvent, so a bus operation for N values accepts only a key of
// that arity and those types.
//
// Subsystems declare their keys as static members of holder classes. Copying a key
// copies its index: the copy denotes the same event (that is how a holder
// re-exports a key of another holder).

#include <cstdint>
#include <limits>

#include "lang/Exceptions.h"

class BaseEvent {
public:
    // The index the next constructed key will receive (one counter for all key classes).
    static int32_t NextIndex() { return nextIndex; }

protected:
    // Takes the next index: keys are numbered 0, 1, 2, ... in construction order,
    // across all key classes; an index is never reused. Main thread only.
    BaseEvent() : index(TakeIndex()) {}
    BaseEvent(const BaseEvent&) = default;
    ~BaseEvent() = default;

public:
    // The key's slot index in the bus: set once at construction, never changed.
    const int32_t index;

private:
    static int32_t TakeIndex() {
        const int32_t read = nextIndex;
        if (read == std::numeric_limits<int32_t>::max())
            throw lang::InvalidOperationException("event key indexes are exhausted");
        nextIndex = read + 1;
        return read;
    }

    static inline int32_t nextIndex = 0;
};

// The key of an event with the payload types Ts (none to five), in the order the
// values are passed.
template <class... Ts>
class GameEvent final : public BaseEvent {
    static_assert(sizeof...(Ts) <= 5, "an event carries at most five payload values");

public:
    // A new key with the next free index.
    GameEvent() = default;
    // The same key (same index) under another name.
    GameEvent(const GameEvent&) = default;
};
