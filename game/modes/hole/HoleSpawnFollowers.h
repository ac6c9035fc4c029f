#pragma once
// HoleSpawnFollowers: what the hole-digging game adds to what the battle spawns while it runs
// (installed by the mode as the battle's spawn hooks):
//   - every bullet follows the shaft (MoveWithMap) and takes the hole table's BulletScale;
//   - a bullet whose owner is tagged Little or Boss (a monster, the boss) hurts the player
//     when it touches the player's board (HoleBulletAtkBoard);
//   - every free effect follows the shaft (an attached one moves with its actor already).
// The components stay on the pooled bullets and effects once added and are switched on and
// off instead: a bullet leaving the world, or taken up by another owner, has them off, and
// nothing is allocated per bullet once the pools are warm.

#include "game/battle/BattleSpawnHooks.h"

class HoleSpawnFollowers final : public IBattleSpawnHooks {
public:
    void OnBulletLaunched(BulletActor& bullet) override;
    void OnBulletReleased(BulletActor& bullet) override;
    void OnEffectPlaced(engine::GameObject& effect, bool attached) override;
};
