/*
 * Runs a turn cycle over two vectors indexed by the numeric phase type: _phases maps a type to its
 * phase object, _phaseIndex to the type that follows it. Registration fills them, and each later
 * move, by type, by succession or back, goes through ChangePhase, which alone alters the current
 * and previous phase. The raw pointers in _phases and _curPhase point at objects held by owned_,
 * which only grows, so they stay valid as long as the system does.
 */
#include "game/core/PhaseSystem.h"

#include <string>

#include "lang/Exceptions.h"

const char* ToString(E_Phase phase) {
    switch (phase) {
        case E_Phase::None:
            return "None";
        case E_Phase::LevelStart:
            return "LevelStart";
        case E_Phase::TurnStart:
            return "TurnStart";
        case E_Phase::Main:
            return "Main";
        case E_Phase::CreateApple:
            return "CreateApple";
        case E_Phase::Choose:
            return "Choose";
        case E_Phase::Battle:
            return "Battle";
        case E_Phase::Victory:
            return "Victory";
        case E_Phase::TurnEnd:
            return "TurnEnd";
    }
    return "E_Phase(?)";
}

std::size_t PhaseSystem::Slot(E_Phase phaseType) {
    const auto value = static_cast<int32_t>(phaseType);
    if (value < 0) throw lang::ArgumentOutOfRangeException("phaseType", "A phase type is not negative.");
    return static_cast<std::size_t>(value);
}

void PhaseSystem::AddPhase(std::unique_ptr<Phase> phase) {
    if (!phase) throw lang::ArgumentNullException("phase");
    const std::size_t slot = Slot(phase->PhaseType());
    if (_phases.size() <= slot) _phases.resize(slot + 1, nullptr);
    _phases[slot] = phase.get();
    owned_.push_back(std::move(phase));
}

void PhaseSystem::AddNextPhase(std::vector<std::unique_ptr<Phase>> phases) {
    if (phases.empty()) throw lang::ArgumentException("A phase cycle holds at least one phase.", "phases");
    // Looks for nulls before anything is written, so a null anywhere in the list leaves both
    // tables as they were.
    for (const auto& phase : phases)
        if (!phase) throw lang::ArgumentNullException("phases");
    auto setSuccessor = [this](E_Phase of, E_Phase next) {
        const std::size_t slot = Slot(of);
        // Types skipped by the growth get None, the same answer Successor gives for a type beyond
        // the table.
        if (_phaseIndex.size() <= slot) _phaseIndex.resize(slot + 1, E_Phase::None);
        _phaseIndex[slot] = next;
    };
    for (std::size_t i = 0; i + 1 < phases.size(); ++i)
        setSuccessor(phases[i]->PhaseType(), phases[i + 1]->PhaseType());
    setSuccessor(phases.back()->PhaseType(), phases.front()->PhaseType());
    setSuccessor(E_Phase::None, phases.front()->PhaseType());
    // Must come after the successor entries: the move empties each pointer, and those entries
    // still need PhaseType().
    for (auto& phase : phases)
        AddPhase(std::move(phase));
}

Phase* PhaseSystem::GetPhaseFromPool(E_Phase phaseType) const {
    const auto value = static_cast<int32_t>(phaseType);
    if (value < 0 || static_cast<std::size_t>(value) >= _phases.size()) return nullptr;
    return _phases[static_cast<std::size_t>(value)];
}

E_Phase PhaseSystem::Successor(E_Phase phaseType) const {
    const auto value = static_cast<int32_t>(phaseType);
    if (value < 0 || static_cast<std::size_t>(value) >= _phaseIndex.size()) return E_Phase::None;
    return _phaseIndex[static_cast<std::size_t>(value)];
}

void PhaseSystem::ChangePhase(E_Phase phaseType) {
    Phase* next = GetPhaseFromPool(phaseType);
    if (!next)
        throw lang::InvalidOperationException(std::string("PhaseSystem: no phase of type ") +
                                              ToString(phaseType) + " is registered");
    if (_curPhase) {
        // Runs while this phase is still current. The base OnDestroy clears End; without that a
        // reused phase would end at its first Update in the next cycle.
        _curPhase->OnDestroy();
        _prevPhase = _curPhase->PhaseType();
    }
    _curPhase = next;
    // Last on purpose: a Start that itself calls ChangePhase leaves this phase properly, and
    // nothing here then overwrites the newer one.
    _curPhase->Start();
}

void PhaseSystem::NextPhase() {
    // A phase outside the cycle has successor None, so this throws from there unless a phase is
    // registered under None.
    ChangePhase(Successor(_curPhase ? _curPhase->PhaseType() : E_Phase::None));
}

void PhaseSystem::BackPrevPhase() {
    if (_prevPhase != E_Phase::None) ChangePhase(_prevPhase);
}

void PhaseSystem::Update(float dt) {
    if (!_curPhase) return;
    _curPhase->Update(dt);
    // Reads _curPhase afresh: if Update changed the phase, the End tested is the new one's.
    if (_curPhase->End()) NextPhase();
}
