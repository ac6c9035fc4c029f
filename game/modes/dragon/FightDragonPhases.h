#pragma once
// The phases of the dragon fight. Each announces itself on start with FightDragonPhaseChange
// and then PhaseChange (the phase left, this phase; the pipe map and the board game's
// listeners hear the second) and a log line, then:
//   FightDragonTurnStartPhase (TurnStart) draws the shop's offers, no body takes damage, ends
//                             at once;
//   FightDragonShopPhase      (Main) the dragon shop page while it lasts;
//   FightDragonBattlePhase    (Battle) the dragon's movement step each frame (the loss when
//                             the head passes 0.99 of the path);
//   FightDragonChoosePhase    (Choose) the world paused by the phase and the dragon choose
//                             page open; back to the interrupted phase when the page closes
//                             (at once, logged, when no choice can be dealt).

#include <vector>

#include "framework/runtime/E_UIPageType.h"
#include "game/core/Phase.h"
#include "game/core/actor/ActorGuid.h"

class UnitActor;

class FightDragonPhase : public Phase {
public:
    explicit FightDragonPhase(std::vector<ActorGuid<UnitActor>>& dragonArray) : dragonArray(dragonArray) {}
    E_Phase PhaseType() const override { return E_Phase::None; }
    void Start() override;

protected:
    // Every living body's damage switch.
    void SetDamageable(bool value);
    std::vector<ActorGuid<UnitActor>>& dragonArray;
};

class FightDragonTurnStartPhase : public FightDragonPhase {
public:
    using FightDragonPhase::FightDragonPhase;
    E_Phase PhaseType() const override { return E_Phase::TurnStart; }
    void Start() override;
};

class FightDragonShopPhase : public FightDragonPhase {
public:
    using FightDragonPhase::FightDragonPhase;
    E_Phase PhaseType() const override { return E_Phase::Main; }
    void Start() override;
    void OnDestroy() override;
};

class FightDragonBattlePhase : public FightDragonPhase {
public:
    using FightDragonPhase::FightDragonPhase;
    E_Phase PhaseType() const override { return E_Phase::Battle; }
    void Start() override;
    void Update(float dt) override;
};

class FightDragonChoosePhase : public FightDragonPhase {
public:
    using FightDragonPhase::FightDragonPhase;
    FightDragonChoosePhase(const FightDragonChoosePhase&) = delete;
    FightDragonChoosePhase& operator=(const FightDragonChoosePhase&) = delete;
    ~FightDragonChoosePhase() override;

    E_Phase PhaseType() const override { return E_Phase::Choose; }
    void Start() override;
    void OnDestroy() override;
    // Opens the dragon choose page.
    void Next();
    // AfterRealClosePage: the dragon choose page's closing returns to the previous phase.
    void OnPageClose(E_UIPageType pageType);

private:
    void StopListening();
    bool listening_ = false;
};
