#pragma once
// BattleSys_BulletActor: the battle system that launches and destroys bullets.
// It holds the four bullet templates of the mode object (no collider, circle,
// beam, rectangle) and one template pool for each, made through the prefab-pool
// module when it initialises; a launch takes its bullet from the pool its
// emitter configuration's collider kind selects.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/PrefabPool.h"
#include "game/battle/LaunchBulletArgs.h"

class BulletActor;

class BattleSys_BulletActor : public GameModeMonoCmpt<BattleSys_BulletActor> {
public:
    BattleSys_BulletActor() = default;
    BattleSys_BulletActor(const BattleSys_BulletActor& other)
        : GameModeMonoCmpt<BattleSys_BulletActor>(other),
          pfNone(other.pfNone),
          pfCircle(other.pfCircle),
          pfLazer(other.pfLazer),
          pfRect(other.pfRect) {}

    // Set on the mode object: the bullet templates.
    engine::Ref<BulletActor> pfNone;
    engine::Ref<BulletActor> pfCircle;
    engine::Ref<BulletActor> pfLazer;
    engine::Ref<BulletActor> pfRect;

    // Takes a bullet from the pool of the record's collider kind (Rect and
    // LaserAOE: rect; NoCollider: none; Laser: beam; others: circle), adds it to
    // the world, initialises it from the record and emits the launch triggers.
    // Null (logged) without a world, a pool, an emitter configuration or a bullet row.
    BulletActor* LaunchBullet(LaunchBulletArgs args);
    // Shakes the camera when the row asks, emits the before-destroy triggers and
    // removes the bullet from the world (back to its pool). An invalid bullet is ignored.
    void DestroyBullet(BulletActor* bullet);
    // Destroys every bullet of the world, last to first.
    void DestroyAllBullet();
    // The pool a collider kind takes its bullets from.
    PrefabPool<BulletActor>* PoolFor(E_BulletColliderType type) const;

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    using Pool = std::shared_ptr<PrefabPool<BulletActor>>;
    Pool poolNone;
    Pool poolCircle;
    Pool poolLazer;
    Pool poolRect;
};
