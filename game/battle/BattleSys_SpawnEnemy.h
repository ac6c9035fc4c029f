#pragma once
// BattleSys_SpawnEnemy: the battle system that owns the road enemies walk, between
// two bounding lines whose points pair up (point 0 is where enemies appear, the
// last point the player wall). It also answers the level's phases: the dance of
// the player's units on victory and the sweep of both sides at the turn's end.
// The waves themselves join this system with the wave spawning.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/battle/RoadLine.h"
#include "game/core/E_Phase.h"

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

    // The point at fraction t (clamped to 0..1) from minLine[index] to
    // maxLine[index]; the zero vector outside the road.
    engine::Vector3 GetPos(int32_t index, float t) const;
    int32_t PointCount() const;
    engine::Vector3 StartPos() const { return GetPos(0, 0.5F); }
    engine::Vector3 EndPos() const { return GetPos(PointCount() - 1, 0.5F); }

    // Every P1 unit but the wall and fake actors dances (interrupt priority Always).
    void Dance();
    // Starts the current wave (the wave spawning's; nothing here yet).
    void StartSpawnWave() {}
    // The PhaseChange handler: CreateApple to Battle starts the wave; Victory makes
    // the player's units dance; TurnEnd sweeps the enemies, then the player's units.
    void OnPhaseChange(E_Phase previous, E_Phase current);
    int32_t CurBatchIdx() const { return _curBatchIdx; }

protected:
    // Checks the road (lang::InvalidOperationException "minLine is null or maxLine
    // is null or minLine.Count != maxLine.Count or minLine.Count < 3") and hides
    // both lines.
    void OnInit() override;
    void OnRelease() override;

    float _startTime = 0.0F;
    int32_t _curBatchIdx = 0;
};
