#pragma once
// GameSys_GearMainLoop: the turn loop of a battle mode: the level being played with its row,
// the index of the current wave, the game result, the revives left, a list of per-frame checks
// and the payloads of the wave-information and settlement events. It is a component of the
// game-mode actor; the battle modes' loops (the board game's, the dragon fight's) derive from
// it, set the level up, register the phases and decide waves, failure, revives and the win.
// This class holds the data, the per-frame update, the release and neutral hooks.
//
// Exactly one loop is current: attaching a loop to its mode (init-begin) makes it Instance
// and the battle's main loop (IBattleMainLoop::Current).
// The registration is a shared reference: a loop owned through a std::shared_ptr (as the
// modes own theirs) stays alive after its mode released it, until the next loop registers or
// ResetInstance; a loop owned otherwise is forgotten when it is destroyed. The loop's release
// clears the registration (Instance, CurPhase and the battle's main loop read as none), so
// nothing of a finished mode is read by the next one. Main thread only.
//
// A frame (OnUpdate): the checks of checkList in order until one returns true, then the phase
// system's update (the current phase's update and, when it has ended, its successor's start).

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Level.h"
#include "framework/runtime/GameModeCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/BattleSeams.h"
#include "game/core/E_Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/CurrentWaveInfo.h"
#include "game/gears/SettlementInfo.h"
#include "lang/Delegate.h"

class GameSys_GearMainLoop : public GameModeCmpt<GameSys_GearMainLoop>,
                             public IUpdate,
                             public IBattleMainLoop,
                             public std::enable_shared_from_this<GameSys_GearMainLoop> {
public:
    // None 0, Gaming 1, Win 2, Lose 3 (the battle's enumeration).
    using E_GameResult = ::E_GameResult;

    // The world's pause reasons of a level.
    static constexpr const char* PauseReason_GameInit = "PauseReason_GameInit";
    static constexpr const char* PauseReason_GameRevive = "PauseReason_GameRevive";
    static constexpr const char* PauseReason_GameOver = "PauseReason_GameOver";

    GameSys_GearMainLoop();
    GameSys_GearMainLoop(const GameSys_GearMainLoop&) = delete;
    GameSys_GearMainLoop& operator=(const GameSys_GearMainLoop&) = delete;
    ~GameSys_GearMainLoop() override;

    // The current loop, or null.
    static GameSys_GearMainLoop* Instance();
    // Forgets the current loop (tests; a game-mode change leaves it to the next loop).
    static void ResetInstance();
    // The current loop's current phase type; None without a loop or before its first phase.
    static E_Phase CurPhase();

    // Row `idx` of the level's EnemyList, or the all-zero wave (no lists, level and coin 0,
    // no boss, no free advert) without a level row or outside the list.
    const cfg::WaveInfo& GetWaveInfo(int32_t idx) const;
    const cfg::WaveInfo& CurWaveInfo() const { return GetWaveInfo(_wave); }
    // The level's number of waves (0 without a row).
    int32_t WaveCount() const;

    int32_t RestReviveTimes() const { return _restReviveTimes; }

    // ---- IBattleMainLoop ----
    E_GameResult GameResult() const override { return _gameResult; }
    int32_t CurLevel() const override { return _curLevel; }
    std::shared_ptr<const cfg::GameLevelConfig1> LevelConfig() const override { return _levelConfig; }
    int32_t CurWaveIdx() const override { return _wave; }
    // The loop's phase system (never null).
    PhaseSystem* Phases() const override { return phaseSystem.get(); }

    // ---- hooks (the base does nothing, or what is said) ----

    // Put into checkList by subclasses; the base never ends a game.
    virtual bool CheckGameFail() { return false; }
    // Called by the turn start before every turn; false keeps the loop in the turn start. The
    // base always plays a turn.
    virtual bool NextWave() { return true; }
    // The revive page after a watched advert; the debug tool.
    virtual void Revive() {}
    // The debug tool: wins the level at once.
    virtual void GM_Win() {}
    // The in-game settings page's return button; the debug tool: ends the level as lost.
    virtual void GameOver() {}

    // ---- IUpdate ----
    bool Enabled() const override { return GameModeCmpt<GameSys_GearMainLoop>::Enabled(); }
    void OnUpdate(float delta) override;

protected:
    // Registers the loop as Instance and as the battle's main loop.
    void OnInitBegin(Actor* owner) override;
    // Leaves the current phase (its OnDestroy), resumes the world's "PauseReason_GameInit" and
    // "PauseReason_GameOver", then releases the phase system's process-wide registration and
    // its own (Instance and the battle's main loop become null).
    void OnRelease() override;

    E_GameResult _gameResult = E_GameResult::None;
    std::unique_ptr<PhaseSystem> phaseSystem;
    int32_t _curLevel = 0;
    std::shared_ptr<const cfg::GameLevelConfig1> _levelConfig;
    int32_t _wave = -1;
    int32_t _restReviveTimes = 0;
    std::vector<lang::Func<bool>> checkList;
    CurrentWaveInfo waveInfo;
    SettlementInfo settlementInfo;
    bool _checkGameEnd = false;
    bool _revive = false;

private:
    static inline std::shared_ptr<GameSys_GearMainLoop> sharedInstance_;
    // A released loop, kept alive (not reachable) until the next loop registers.
    static inline std::shared_ptr<GameSys_GearMainLoop> retired_;
    static inline GameSys_GearMainLoop* instance_ = nullptr;
};
