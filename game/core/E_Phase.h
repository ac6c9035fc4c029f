#pragma once
// The phases of a level's turn cycle. A value is also the index of the phase in the phase
// system's tables, so the values stay small and dense.

#include <cstdint>

enum class E_Phase : int32_t {
    None = 0,
    LevelStart = 1,
    TurnStart = 2,
    Main = 3,
    CreateApple = 4,
    Choose = 5,
    Battle = 6,
    Victory = 7,
    TurnEnd = 8,
};

// The member name ("Battle"), or "E_Phase(<value>)" for a value without one.
const char* ToString(E_Phase phase);

// Kept for the phase tables; nothing reads a phase's priority (GetPriority is 0 for all).
enum class E_PhasePriority : int32_t {
    None = 0,
    LevelStart = 1,
    Battle = 2,
    TurnEnd = 3,
};

class E_PhaseExtension {
public:
    E_PhaseExtension() = delete;
    static float GetPriority(E_Phase) { return 0.0F; }
};
