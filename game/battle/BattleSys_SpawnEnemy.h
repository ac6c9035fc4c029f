#pragma once
// BattleSys_SpawnEnemy: the battle system that owns the road enemies walk (two
// bounding lines whose points pair up: point 0 is where enemies appear, the last
// point the player wall), runs one wave of the main loop's level batch by batch,
// pays the wave's coins as its enemies die, and detects the end of the wave's
// battle. It also answers the level's phases: CreateApple to Battle starts the
// wave, Victory makes the player's units dance, TurnEnd sweeps both sides.
//
// Wave: idle -> running (the wave routine; batches one after another, each at
// its time or when the previous ended, whichever is later) -> spawning done
// (3 s after the last batch: the end test is armed) -> ended (no enemy left
// during Battle). Times are the world's game time unless said otherwise.
//
// BattleSys_PathView holds the paths of long (snake) batches.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/battle/RoadLine.h"
#include "game/gears/SettlementInfo.h"
#include "game/core/E_Phase.h"

namespace cfg {
class GameLevelConfig1;
class GameLevelWaveConfig1;
class WaveInfo;
}  // namespace cfg
class UnitActor;

class BattleSys_SpawnEnemy : public GameModeMonoCmpt<BattleSys_SpawnEnemy> {
public:
    BattleSys_SpawnEnemy() = default;
    BattleSys_SpawnEnemy(const BattleSys_SpawnEnemy& other)
        : GameModeMonoCmpt<BattleSys_SpawnEnemy>(other),
          minLine(other.minLine),
          maxLine(other.maxLine),
          stopSpawnEnemy(other.stopSpawnEnemy) {}

    // Set on the mode object.
    engine::Ref<RoadLine> minLine;
    engine::Ref<RoadLine> maxLine;
    bool stopSpawnEnemy = false;

    // Set when a revive is offered, cleared when a wave starts.
    bool IsRevive = false;
    // While set, long batches are skipped (their snakes of the last attempt live on).
    bool IsDisabledCreateNoNoDestroyed = false;

    // The point at fraction t (clamped to 0..1) from minLine[index] to
    // maxLine[index]; the zero vector outside the road.
    engine::Vector3 GetPos(int32_t index, float t) const;
    int32_t PointCount() const;
    engine::Vector3 StartPos() const { return GetPos(0, 0.5F); }
    engine::Vector3 EndPos() const { return GetPos(PointCount() - 1, 0.5F); }
    // The wave's start time minus the world's game time.
    float NextWaveRestTime() const;

    bool BattleEnd() const { return battleEnd_; }
    void SetBattleEnd(bool value) { battleEnd_ = value; }

    // Starts the main loop's current wave from its first batch with a fresh coin
    // book (nothing while stopSpawnEnemy is set).
    void StartSpawnWave();
    // Every P1 unit but the wall and fake actors dances (interrupt priority Always).
    void Dance();
    void GameEnd(bool) {}

    // The handlers, registered at initialisation.
    void OnPhaseChange(E_Phase previous, E_Phase current);
    void OnUnitDead(UnitActor* unit);
    void OnGameRevive(int32_t revivesLeft, int32_t revivesPerLevel);
    void OnLevelSettlement(SettlementInfo info);

    // ---- the wave's book, for views and tests ----
    int32_t CurBatchIdx() const { return _curBatchIdx; }
    float WaveStartTime() const { return _WaveStartTime; }
    bool CheckBattleEnd() const { return checkBattleEnd; }
    float PerEnemyCoin() const { return _perEnemyCoin; }
    int32_t AlreadyGetCoin() const { return _alreadyGetCoin; }
    int32_t KillCount() const { return _curWaveKillEnemyNum; }
    int32_t TotalEnemyCount() const { return _curWaveTotalEnemyNum; }
    int32_t TotalCoin() const { return _curWaveTotalCoin; }

    // Makes a long (snake) batch's snake: the row, the wave's enemy level, the
    // path and the head's template; installed by the snake units. Without it a
    // long batch is skipped with a logged error.
    using SnakeFactory = std::function<void(const cfg::GameLevelWaveConfig1& row, int32_t enemyLevel,
                                            RoadLine* path, engine::GameObject* head)>;
    static void SetSnakeFactory(SnakeFactory factory) { Snakes() = std::move(factory); }

protected:
    // Checks the road (lang::InvalidOperationException "minLine is null or maxLine
    // is null or minLine.Count != maxLine.Count or minLine.Count < 3"), hides both
    // lines and listens to the phases, deaths, revives and settlements.
    void OnInit() override;
    void OnRelease() override;
    // The end-of-battle test.
    void Update() override;

private:
    static SnakeFactory& Snakes() {
        static SnakeFactory factory;
        return factory;
    }
    // Total enemies, total coin and coin per enemy of the running wave.
    void ComputeCoinBook(const cfg::WaveInfo* wave);
    void PayCoin(int32_t amount, const UnitActor* unit);
    engine::Routine WaveRoutine(std::shared_ptr<const cfg::GameLevelConfig1> level, int32_t waveIdx);
    engine::Routine BatchRoutine(std::string batchId, int32_t enemyLevel);

    float _startTime = 0.0F;
    int32_t _curBatchIdx = 0;
    float _WaveStartTime = 0.0F;
    bool checkBattleEnd = false;
    bool battleEnd_ = false;
    float _perEnemyCoin = 0.0F;
    int32_t _alreadyGetCoin = 0;
    int32_t _curWaveKillEnemyNum = 0;
    int32_t _curWaveTotalEnemyNum = 0;
    int32_t _curWaveTotalCoin = 0;
};

// The spline paths of long batches (set on the mode object).
class BattleSys_PathView : public GameModeMonoCmpt<BattleSys_PathView> {
public:
    BattleSys_PathView() = default;
    BattleSys_PathView(const BattleSys_PathView& other)
        : GameModeMonoCmpt<BattleSys_PathView>(other), Paths(other.Paths) {}

    std::vector<engine::Ref<RoadLine>> Paths;

    // The path of that index, or false.
    bool TryPath(int32_t index, RoadLine*& path) const;
};
