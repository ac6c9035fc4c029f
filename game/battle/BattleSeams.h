#pragma once
// What the battle asks of the areas around it, each installed by its owner with
// SetCurrent while it lives:
//   IBattleMainLoop  the playing mode's main loop (the side modes' loops): the
//                    level row, the wave, the game result and the phases;
//   IBattleRewards   the board game's data and the game record: the wall's
//                    evasion choice, gold with its fly-in, experience, the wave
//                    reached on the selected level;
//   IBattleView      the presentation: camera shake, short tips over a unit,
//                    the phone's vibration, the main camera's screen point.
// Without one, the battle goes on: a missing loop starts no wave and ends no
// battle, missing rewards pay nothing and evade nothing, a missing view shows nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"

namespace cfg {
class GameLevelConfig1;
}
class PhaseSystem;
class UnitActor;

// The main loop's game result.
enum class E_GameResult : int32_t { None = 0, Gaming = 1, Win = 2, Lose = 3 };

template <class T>
class BattleSeam {
public:
    static T* Current() { return current_; }
    static void SetCurrent(T* value) { current_ = value; }

private:
    static inline T* current_ = nullptr;
};

class IBattleMainLoop : public BattleSeam<IBattleMainLoop> {
public:
    virtual ~IBattleMainLoop() = default;
    virtual std::shared_ptr<const cfg::GameLevelConfig1> LevelConfig() const = 0;
    // The running wave's index into the level's enemy list (-1 before the first).
    virtual int32_t CurWaveIdx() const = 0;
    virtual int32_t CurLevel() const = 0;
    virtual E_GameResult GameResult() const = 0;
    // The loop's phase system (null before it has one).
    virtual PhaseSystem* Phases() const = 0;
};

class IBattleRewards : public BattleSeam<IBattleRewards> {
public:
    virtual ~IBattleRewards() = default;
    // The chance (0 to 1) that the wall evades a hit.
    virtual float BaseEvade() const = 0;
    virtual void AddExp(int32_t amount) = 0;
    // Adds gold and plays its fly-in from a screen point.
    virtual void AddGoldAndPlayAnim(int32_t gold, const engine::Vector3& screenPos) = 0;
    // A wave of the selected level was won: the game record keeps the furthest
    // wave reached (wave index + 1) and reports it.
    virtual void RecordWaveReached(int32_t level, int32_t waveIndex) = 0;
};

class IBattleView : public BattleSeam<IBattleView> {
public:
    virtual ~IBattleView() = default;
    virtual void ShakeCamera(int32_t value) = 0;
    // The common pop-up text of a language key over a unit, at a height.
    virtual void ShowTips(UnitActor* unit, const std::string& languageKey, float height) = 0;
    virtual void Vibrate() = 0;
    // A world point on the main camera's screen.
    virtual engine::Vector3 WorldToScreen(const engine::Vector3& world) const = 0;
};
