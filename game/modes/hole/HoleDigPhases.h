#pragma once
// The phases of the hole-digging game. Each announces itself on start with HoleDigPhaseChange
// (the phase left, this phase) and a log line, then:
//   HoleDigTurnStartPhase  (TurnStart) draws the shop's offers and ends at once;
//   HoleDigShopPhase       (Main) the hole shop page while it lasts;
//   HoleDigBattlePhase     (Battle) energy regeneration each frame; leaving it destroys every
//                          bullet;
//   HoleDigBattleOverPhase (TurnEnd) nothing of its own;
//   HoleDigChoosePhase     (Choose) the world paused by the phase, the hole choose page open
//                          (and open again after it closes while a choose level is due),
//                          then back to the phase it interrupted. With nothing to deal the
//                          levels due are spent and it goes back at once (a page without a
//                          card could not be closed).

#include "framework/runtime/E_UIPageType.h"
#include "game/core/Phase.h"

class HoleDiggingGameData;

class HoleDigPhase : public Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::None; }
    // The announcement and the log line.
    void Start() override;
};

class HoleDigTurnStartPhase : public HoleDigPhase {
public:
    E_Phase PhaseType() const override { return E_Phase::TurnStart; }
    void Start() override;
};

class HoleDigShopPhase : public HoleDigPhase {
public:
    E_Phase PhaseType() const override { return E_Phase::Main; }
    void Start() override;
    void OnDestroy() override;
};

class HoleDigBattlePhase : public HoleDigPhase {
public:
    E_Phase PhaseType() const override { return E_Phase::Battle; }
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    HoleDiggingGameData* hdd = nullptr;
};

class HoleDigBattleOverPhase : public HoleDigPhase {
public:
    E_Phase PhaseType() const override { return E_Phase::TurnEnd; }
};

class HoleDigChoosePhase : public HoleDigPhase {
public:
    HoleDigChoosePhase() = default;
    HoleDigChoosePhase(const HoleDigChoosePhase&) = delete;
    HoleDigChoosePhase& operator=(const HoleDigChoosePhase&) = delete;
    ~HoleDigChoosePhase() override;

    E_Phase PhaseType() const override { return E_Phase::Choose; }
    void Start() override;
    void OnDestroy() override;
    // AfterRealClosePage: for the hole choose page, open it again while a level is due,
    // otherwise back to the previous phase.
    void OnPageClose(E_UIPageType pageType);

private:
    // The choose page, or, with nothing to deal, back at once.
    void Open();
    void Back();
    void StopListening();
    bool listening_ = false;
};
