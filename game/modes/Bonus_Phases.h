#pragma once
// The board game's own phases of its turn cycle (the others are the gear battle's):
//   Bonus_MainPhase         the shop between waves: the shop page is open; the page's
//                           start-battle action moves the phase system on;
//   Bonus_CreateApplePhase  before each battle: the world stands still (time scale 0) while
//                           apples drop one by one on unscaled time, then the phase ends;
//   Bonus_ChoosePhase       entered from the battle whenever a choose level is due: the world
//                           pauses and the choose page opens again while levels are due, then
//                           the battle resumes.
// Leaving a phase gives back what it took: the shop page, the time scale and the pending
// timers, the pause and the page listener.

#include <vector>

#include "engine/tween/MotionHandle.h"
#include "framework/runtime/E_UIPageType.h"
#include "game/gears/Gear_Phase.h"

class Bonus_MainPhase : public Gear_Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::Main; }
    // Opens the board shop page (UI_BonusGameShop).
    void Start() override;
    // Closes it.
    void OnDestroy() override;
};

class Bonus_CreateApplePhase : public Gear_Phase {
public:
    Bonus_CreateApplePhase() = default;
    Bonus_CreateApplePhase(const Bonus_CreateApplePhase&) = delete;
    Bonus_CreateApplePhase& operator=(const Bonus_CreateApplePhase&) = delete;
    ~Bonus_CreateApplePhase() override;

    E_Phase PhaseType() const override { return E_Phase::CreateApple; }
    // With i the global BonusCreateAppleInterval: the map's n-th apple cell gets its apple
    // i × n + 1 seconds of unscaled time after the start, the phase ends i seconds after the
    // last (1 second without cells); the world's time scale is 0 meanwhile.
    void Start() override;
    // Time scale 1; the timers not yet run are cancelled.
    void OnDestroy() override;

private:
    void CancelTimers();
    std::vector<engine::MotionHandle> timers_;
};

class Bonus_ChoosePhase : public Gear_Phase {
public:
    Bonus_ChoosePhase() = default;
    Bonus_ChoosePhase(const Bonus_ChoosePhase&) = delete;
    Bonus_ChoosePhase& operator=(const Bonus_ChoosePhase&) = delete;
    ~Bonus_ChoosePhase() override;

    E_Phase PhaseType() const override { return E_Phase::Choose; }
    // Pauses the world with this phase as the reason, listens to AfterRealClosePage and Next.
    void Start() override;
    // Resumes the world's pause held by this phase and stops listening.
    void OnDestroy() override;
    // The choose page opens while a choose level is due and the choose system can deal a
    // choice; when it can deal none, the levels due are spent (logged once). Otherwise the
    // system goes back to the previous phase (the battle).
    void Next();

private:
    void OnAfterRealClosePage(E_UIPageType pageType);
    void StopListening();
    bool listening_ = false;
};
