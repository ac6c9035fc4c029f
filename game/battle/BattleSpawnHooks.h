#pragma once
// IBattleSpawnHooks: what the playing mode adds to the bullets and effects the battle spawns
// (the hole-digging game makes them follow its shaft), installed by the mode with SetCurrent
// while it runs. Without one, the battle adds nothing.

#include "game/battle/BattleSeams.h"

class BulletActor;
namespace engine {
class GameObject;
}

class IBattleSpawnHooks : public BattleSeam<IBattleSpawnHooks> {
public:
    virtual ~IBattleSpawnHooks() = default;
    // A bullet was launched and initialised (before its launch triggers).
    virtual void OnBulletLaunched(BulletActor& bullet) = 0;
    // A bullet leaves the world (before it goes back to its pool).
    virtual void OnBulletReleased(BulletActor& bullet) = 0;
    // An effect instance was placed: free in the world, or attached to an actor.
    virtual void OnEffectPlaced(engine::GameObject& effect, bool attached) = 0;
};
