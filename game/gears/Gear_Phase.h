#pragma once
// The phases of the battle modes' turn cycle: Gear_Phase, their base, announces every phase
// start on the event bus (Gear_PhaseStart with the type, then PhaseChange with the previous
// and the new type) so that the boards, the spawner, the camera and the pages react. The five
// phases here are the turn start, the main (gear shop) phase, the battle, the victory pause
// and the turn end; the board game's own phases derive from Gear_Phase too.
//
// A loop makes each phase once and registers it with its phase system; a phase is started
// when the system changes to it, updated every frame while current and left (OnDestroy) when
// the system moves on. A phase that ends itself inside Start is left at the next update, so
// every phase lasts at least until the next frame.

#include <cstdint>

#include "game/core/Phase.h"

class GameSaveData;

class Gear_Phase : public Phase {
public:
    // Emits Gear_PhaseStart (this type), then PhaseChange (previous type of the current phase
    // system, this type). Every phase calls it first.
    void Start() override;
};

// The start of a turn: the next wave, its analytics and start marker, the shop reset.
class Gear_TurnStartPhase : public Gear_Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::TurnStart; }
    // Clears Gear_VictoryPhase::PlayingAnim and announces the phase; then asks the current
    // loop's NextWave. False (the level is over or awaits a revive) keeps the phase current
    // for good. True: the wave-enter analytics, the start marker (once per level and wave),
    // the board shop's refresh count cleared and its offers drawn anew, and the phase ends.
    void Start() override;

    // The start marker of level `level`, wave `wave` in the game record's levelWaveUnStart:
    // true when the entry exists and was not marked yet (it is marked now, 39). An entry
    // outside the table (either index) reads as not started and is never marked.
    static bool MarkWaveStart(GameSaveData& save, int32_t level, int32_t wave);
    static bool IsWaveStartMarked(const GameSaveData& save, int32_t level, int32_t wave);
    // The value of a marked entry.
    static constexpr int32_t kWaveStartedMark = 39;
};

// The gear shop: ends when the player starts the battle on the shop page.
class Gear_MainPhase : public Gear_Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::Main; }
    // Opens the gear shop page as the senior shop for a boss wave, the general one otherwise;
    // the shop music.
    void Start() override;
    // Closes the gear shop page.
    void OnDestroy() override;
};

// The fight: ends at Gear_BattleEnd.
class Gear_BattlePhase : public Gear_Phase {
public:
    Gear_BattlePhase() = default;
    Gear_BattlePhase(const Gear_BattlePhase&) = delete;
    Gear_BattlePhase& operator=(const Gear_BattlePhase&) = delete;
    // A phase destroyed while current stops listening too.
    ~Gear_BattlePhase() override;

    E_Phase PhaseType() const override { return E_Phase::Battle; }
    // Ends at once when the spawner reports its wave finished already; otherwise listens to
    // Gear_BattleEnd (the wave's enemies are all gone) and plays the battle music.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;

private:
    void OnBattleEnd() { NextPhase(); }
    bool listening_ = false;
};

// A short pause after a won wave: at least kDuration seconds, and as long as the gameplay
// page's wave-success animation plays (PlayingAnim).
class Gear_VictoryPhase : public Gear_Phase {
public:
    static constexpr float kDuration = 1.8F;
    // Set by the gameplay page while its wave-success animation plays; cleared by every turn
    // start, so a flag left by an interrupted wave holds no later victory.
    static inline bool PlayingAnim = false;

    E_Phase PhaseType() const override { return E_Phase::Victory; }
    // The wave-pass analytics; the pause starts.
    void Start() override;
    // Ends at the first update after the pause has run out (within 1 µs, as every deadline)
    // while PlayingAnim is false.
    void Update(float dt) override;
    float TimeLeft() const { return static_cast<float>(_time); }

private:
    // Counted in double so that float frame times summing to the pause reach it.
    double _time = 0.0;
};

// The end of a turn: ends at once; every bullet in flight goes.
class Gear_TurnEndPhase : public Gear_Phase {
public:
    E_Phase PhaseType() const override { return E_Phase::TurnEnd; }
    void Start() override;
};
