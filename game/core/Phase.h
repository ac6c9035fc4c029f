#pragma once
// Phase: one phase of a level's turn cycle (turn start, main, shop or choose, battle, turn
// end, victory), held and driven by a PhaseSystem. Derived phases give their PhaseType and
// override what they need; one that overrides OnDestroy calls this class's first.

#include "game/core/E_Phase.h"

class Phase {
public:
    virtual ~Phase() = default;

    // Which phase this is; also its slot in the phase system.
    virtual E_Phase PhaseType() const = 0;
    // Entered (the system's PrevPhaseType is already the phase left).
    virtual void Start() {}
    // Left: clears End.
    virtual void OnDestroy() { end_ = false; }
    // Once per frame while current.
    virtual void Update(float dt) { (void)dt; }

    // Set when the phase wants the system to move on; the system honours it at the end of
    // its next Update, never at once.
    bool End() const { return end_; }
    void SetEnd(bool value) { end_ = value; }
    // Asks to move on to the next phase (sets End).
    void NextPhase() { end_ = true; }

private:
    bool end_ = false;
};
