#pragma once
// PhaseSystem: the small state machine of one game loop's phases. It holds one phase object
// per phase type, knows which phase follows which (a successor table by type; entry None
// names the first phase of the cycle), enters and leaves phases in a fixed order and moves
// on when the current phase asks for it at its Update.
//
// Creating a system makes it PhaseSystem::Instance() (the newest wins); the owner's release
// calls OnRelease on it. The system owns every phase given to it for its whole life; phases
// are reused each cycle. A phase replaced by a later one of its type stays alive (a caller
// may still be inside it) until the system goes.
//
// Typical use: AddNextPhase with the cycle, AddPhase for each phase outside it (a choose
// phase, entered with ChangePhase and left with BackPrevPhase), NextPhase once the level is
// ready, Update every frame. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "game/core/E_Phase.h"
#include "game/core/Phase.h"
#include "library/InstanceClass.h"

class PhaseSystem : public Korvo::InstanceClass<PhaseSystem> {
public:
    PhaseSystem() = default;
    PhaseSystem(const PhaseSystem&) = delete;
    PhaseSystem& operator=(const PhaseSystem&) = delete;

    // Registers a phase under its PhaseType; a later phase of a type replaces the earlier
    // one. The successor table is not touched. Null throws ArgumentNullException; a negative
    // type ArgumentOutOfRangeException.
    void AddPhase(std::unique_ptr<Phase> phase);
    // Declares a cycle in the given order: each phase is followed by the next, the last by
    // the first, and the first also follows None; then registers every phase in order. A
    // cycle of one phase follows itself. An empty cycle throws ArgumentException.
    void AddNextPhase(std::vector<std::unique_ptr<Phase>> phases);
    template <class... Ps>
    void AddNextPhase(std::unique_ptr<Ps>... phases) {
        std::vector<std::unique_ptr<Phase>> cycle;
        (cycle.push_back(std::move(phases)), ...);
        AddNextPhase(std::move(cycle));
    }

    // The registered phase of a type, or null.
    Phase* GetPhaseFromPool(E_Phase phaseType) const;

    // Leaves the current phase (its OnDestroy, then it becomes the previous type) and enters
    // the registered phase of `phaseType` (its Start). A type with no registered phase throws
    // InvalidOperationException naming it, and nothing changes.
    void ChangePhase(E_Phase phaseType);
    // Enters the successor of the current phase (of None when there is none).
    void NextPhase();
    // Changes back to the previous type unless it is None; two calls in a row swap between
    // the same two phases.
    void BackPrevPhase();
    // The current phase's Update, then, when its End is set, NextPhase: at most one advance
    // per call. Does nothing while no phase is current.
    void Update(float dt);

    E_Phase PrevPhaseType() const { return _prevPhase; }
    Phase* CurPhase() const { return _curPhase; }
    // The phase that follows `phaseType` in the cycle (None when none was declared).
    E_Phase Successor(E_Phase phaseType) const;

private:
    static std::size_t Slot(E_Phase phaseType);

    std::vector<E_Phase> _phaseIndex;
    std::vector<Phase*> _phases;
    E_Phase _prevPhase = E_Phase::None;
    Phase* _curPhase = nullptr;
    std::vector<std::unique_ptr<Phase>> owned_;
};
