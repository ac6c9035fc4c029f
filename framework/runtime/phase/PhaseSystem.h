#pragma once
// The framework's generic phase system: a cycle of phases keyed by an
// enumeration T, with one current phase that is updated each frame and hands
// over to the next one in the cycle when it reports that it has ended.
//
// These live in Korvo::Framework: the game core has its own non-generic
// Phase and PhaseSystem at global scope (its battle turns and side-mode
// phases), which these must not meet.
//
// The zero value of T stands for "no phase" and is never a phase's key. The
// cycle runs in the order AddNextPhase registered the phases, whatever their
// key values; the first NextPhase enters the first of them. The system owns
// its phases; a phase object is re-used each time the cycle comes back to it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Korvo::Framework {

template <class T>
class Phase {
public:
    virtual ~Phase() = default;

    // True when the phase asks to be left.
    bool End() const { return end_; }

    // The phase's key.
    virtual T PhaseType() const = 0;
    // Called when the phase becomes current.
    virtual void Start() {}
    // Called when the phase stops being current; clears End.
    virtual void OnDestroy() { end_ = false; }
    // Called each update while the phase is current.
    virtual void Update(float dt) { (void)dt; }

protected:
    // Asks to be left: the system moves on after this phase's update.
    void NextPhase() { end_ = true; }
    void SetEnd(bool value) { end_ = value; }

private:
    bool end_ = false;
};

template <class T>
class PhaseSystem {
public:
    using PhaseT = Phase<T>;

    PhaseSystem() = default;
    PhaseSystem(const PhaseSystem&) = delete;
    PhaseSystem& operator=(const PhaseSystem&) = delete;

    // Registers the phase as the next one of the cycle (under its key); the
    // system, so that calls chain. A null phase is ignored.
    PhaseSystem& AddNextPhase(std::unique_ptr<PhaseT> phase) {
        if (!phase) return *this;
        const bool wasEmpty = _phaseIndex.empty();
        const auto k = static_cast<std::size_t>(Key(phase->PhaseType()));
        if (_phaseIndex.size() < k + 1) _phaseIndex.resize(k + 1, 0);
        _phaseIndex[k] = static_cast<int32_t>(_phases.size());
        // Entry 0 is where "no phase" stands: moving on from it lands on this phase.
        if (wasEmpty) _phaseIndex[0] = static_cast<int32_t>(_phases.size()) - 1;
        _phases.push_back(std::move(phase));
        return *this;
    }

    // Appends the phase to the cycle without a key entry.
    void AddPhase(std::unique_ptr<PhaseT> phase) {
        if (phase) _phases.push_back(std::move(phase));
    }

    // Updates the current phase, then moves on when it has ended. Nothing
    // without a current phase.
    void Update(float dt) {
        if (_curPhase == nullptr) return;
        _curPhase->Update(dt);
        if (_curPhase->End()) NextPhase();
    }

    // Changes to the phase after the current one in the cycle (the first one
    // after the last, or from no phase). Nothing without a registered phase.
    void NextPhase() {
        if (_phases.empty()) return;
        const int32_t k = _curPhase != nullptr ? Key(_curPhase->PhaseType()) : 0;
        if (k < 0 || static_cast<std::size_t>(k) >= _phaseIndex.size()) return;
        const auto n = static_cast<int32_t>(_phases.size());
        const int32_t next = ((_phaseIndex[static_cast<std::size_t>(k)] + 1) % n + n) % n;
        ChangePhase(_phases[static_cast<std::size_t>(next)]->PhaseType());
    }

    // Changes back to the phase that was current before the last change, if any.
    void BackPrevPhase() {
        if (_prevPhase != T{}) ChangePhase(_prevPhase);
    }

    PhaseT* CurPhase() const { return _curPhase; }
    // The key of the phase current before the last change; the zero value when none.
    T PrevPhaseType() const { return _prevPhase; }

private:
    static int32_t Key(T t) { return static_cast<int32_t>(t); }

    // Changes to the phase registered under `t`; a key outside the key list is ignored.
    void ChangePhase(T t) {
        const int32_t k = Key(t);
        if (k < 0 || static_cast<std::size_t>(k) >= _phaseIndex.size()) return;
        const int32_t p = _phaseIndex[static_cast<std::size_t>(k)];
        if (p < 0 || static_cast<std::size_t>(p) >= _phases.size()) return;
        if (_curPhase != nullptr) {
            _curPhase->OnDestroy();
            _prevPhase = _curPhase->PhaseType();
        }
        _curPhase = _phases[static_cast<std::size_t>(p)].get();
        _curPhase->Start();
    }

    std::vector<int32_t> _phaseIndex;
    std::vector<std::unique_ptr<PhaseT>> _phases;
    T _prevPhase{};
    PhaseT* _curPhase = nullptr;
};

}  // namespace Korvo::Framework
