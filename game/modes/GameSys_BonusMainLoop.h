#pragma once
// GameSys_BonusMainLoop: the turn loop of the board game, the level battle. It plays the
// selected level's waves through the phase ring TurnStart, Main (shop), CreateApple, Battle,
// Victory, TurnEnd (Choose stands outside the ring and interrupts a battle whenever a choose
// level is due), offers the revive page when the wall falls with revives left, and settles the
// level: the settlement page, the stars (never lowered), the level rewards and the unlock.
//
// Pause reasons it takes: "PauseReason_GameInit" (until the level's map has loaded),
// "PauseReason_GameRevive" (while the revive page decides), "PauseReason_GameOver" (after the
// win or the loss). Its release gives every one of them back, and leaves the current phase so
// that the phase gives back its own (the choose pause, the apple timers and time scale):
// whichever way the level ends, the world runs again in the next mode.
//
// Per-frame checks, in order: CheckGameFail, then CheckChooseLv. A fall ends the checks of
// its frame, so no choose phase starts in the frame the wall falls.

#include <cstdint>
#include <string>

#include "engine/core/Task.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "lang/Trackable.h"

namespace engine {
class GameObject;
}

class GameSys_BonusMainLoop : public GameSys_GearMainLoop, public lang::Trackable {
public:
    GameSys_BonusMainLoop() = default;

    // The first check: when a wave may end the game and the wall has no hit points left, the
    // wave-fail analytics and the result Lose; then the game is over when no revive is left,
    // or the revive page opens with the revives left (before the decrement) and the world
    // pauses. True when the wall fell (the later checks wait for the next frame).
    bool CheckGameFail() override;
    // After a revive the same wave again; after the last wave the win (false: the turn start
    // stays); otherwise the next wave. Announces the wave (OnGameWaveInfoChange).
    bool NextWave() override;
    // The result Gaming again, the revive pause released, back to the turn start (the same
    // wave, preceded by the shop), both camps' units removed, the revive gold, the wall whole
    // again and every bullet gone.
    void Revive() override;
    // The last wave becomes current, then the win.
    void GM_Win() override;
    // The level is lost: the world pauses, the settlement is announced and its page opens.
    void GameOver() override;
    // The second check: in the battle, with a choose level due (not during level 1's first
    // two waves), the phase changes to Choose. True when it did.
    virtual bool CheckChooseLv();
    // The level is won: the settlement is announced, the world pauses and its page opens.
    virtual void GameWin();
    // Opens the settlement page (its award items), then writes the level into the game record:
    // the stars (a win with the wall whole 3, damaged 2; a loss at or past TargetWave 1,
    // earlier 0; never lowered), the level's three rewards claimable up to the stars, and on a
    // win the next level selected and unlocked (the last level stays selected). The records
    // are written even when the page cannot open; the save module stores them at its next
    // update.
    engine::Task<void> SettlementAsync(SettlementInfo info);

protected:
    // Reads the selected level's row (InvalidOperationException naming the level when there
    // is none; nothing is paused then), pauses for the map's load, fills the checks, registers
    // the phases and enters the turn start; announces OnLevelStart.
    void OnInit() override;
    void OnRelease() override;

private:
    void OnMapLoaded(const std::string& address, engine::GameObject* map);
    void OnMapFailed(const std::string& address);
    SettlementInfo MakeSettlement(bool win, int32_t waveIndex) const;
    // LevelSettlement::Write.
    void WriteSettlement(const SettlementInfo& info);
};
