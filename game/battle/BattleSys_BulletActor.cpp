/*
 * Takes bullets from template pools, brings them into the world and takes them out again. OnInit
 * must have built the pools before a launch can succeed. A launch runs from pool to world to Init,
 * then to the playing mode's hook and the launch triggers; a removal runs the camera shake and the
 * triggers first and leaves the world last. Hooks and triggers may remove the bullet themselves,
 * so its validity is checked again after such calls.
 */
#include "game/battle/BattleSys_BulletActor.h"

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSpawnHooks.h"
#include "game/battle/BulletActor.h"
#include "game/battle/BulletMovement.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/actor/ActorOrders.h"
#include "game/core/triggers/TriggerInfo.h"

namespace {

// A missing module or template gives a null pool, which is not reported here but shows up as a
// logged failure when a launch asks for that kind.
std::shared_ptr<PrefabPool<BulletActor>> MakePool(PrefabPoolModule* pools, BulletActor* prefab) {
    if (!pools || !prefab) return nullptr;
    PrefabPool<BulletActor>* pool = pools->CreatePool<BulletActor>(prefab);
    return pool ? std::static_pointer_cast<PrefabPool<BulletActor>>(pool->shared_from_this()) : nullptr;
}

}  // namespace

void BattleSys_BulletActor::OnInit() {
    SizeBattleStatePools<SharedFsmHandle<BulletMoveDirectionTargetFsm, BulletActor>,
                         SharedFsmHandle<BulletMoveUnitTargetFsm, BulletActor>,
                         SharedFsmHandle<BulletLaserUnitTargetFsm, BulletActor>,
                         SharedFsmHandle<BulletMovePointTargetFsm, BulletActor>, BulletMoveFollowLauncherFsm,
                         BulletMeleeMovePointTargetFsm, BulletMoveToPointFSM,
                         BulletTeleportMovePointTargetFsm, BulletLaserAOETargetFsm, BulletMoveUnitTargetFsm2,
                         ActorChangeFSMOrder<BulletActor>, BulletDestroyOrder>();
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    poolNone = MakePool(pools, pfNone.Get());
    poolCircle = MakePool(pools, pfCircle.Get());
    poolLazer = MakePool(pools, pfLazer.Get());
    poolRect = MakePool(pools, pfRect.Get());
}

// Drops this system's shares of the pools; a pool that someone else still holds lives on.
void BattleSys_BulletActor::OnRelease() {
    poolNone.reset();
    poolCircle.reset();
    poolLazer.reset();
    poolRect.reset();
}

PrefabPool<BulletActor>* BattleSys_BulletActor::PoolFor(E_BulletColliderType type) const {
    switch (type) {
        case E_BulletColliderType::Rect:
        case E_BulletColliderType::LaserAOE:
            return poolRect.get();
        case E_BulletColliderType::NoCollider:
            return poolNone.get();
        case E_BulletColliderType::Laser:
            return poolLazer.get();
        // Unlisted kinds fall back to the circle pool, so a new collider kind with its own
        // template needs a case here.
        default:
            return poolCircle.get();
    }
}

BulletActor* BattleSys_BulletActor::LaunchBullet(LaunchBulletArgs args) {
    World* world = World::Current();
    if (!world || !args.emitterConfig || !args.bulletConfig) {
        engine::Debug::LogError(
            !world ? "LaunchBullet: there is no world"
                   : "LaunchBullet: the launch names no emitter configuration or bullet row");
        return nullptr;
    }
    PrefabPool<BulletActor>* pool = PoolFor(args.emitterConfig->bulletType);
    BulletActor* bullet = pool ? pool->Get() : nullptr;
    if (!bullet) {
        engine::Debug::LogError(std::string("LaunchBullet: no bullet template for the collider kind ") +
                                ToString(args.emitterConfig->bulletType));
        return nullptr;
    }
    // The bullet learns its pool before it enters the world, so a removal during Init or a trigger
    // already has a pool to return to.
    bullet->SetHomePool(std::static_pointer_cast<PrefabPool<BulletActor>>(pool->shared_from_this()));
    bullet->gameObject()->SetActive(true);
    world->AddActor(bullet);
    // The launch record is moved away here, so args must not be read below this line.
    bullet->Init(std::move(args));
    // The playing mode's additions (the hole-digging game's shaft and board components).
    if (IBattleSpawnHooks* hooks = IBattleSpawnHooks::Current(); hooks && Actor::IsValid(bullet))
        hooks->OnBulletLaunched(*bullet);
    if (Actor::IsValid(bullet)) TriggerInfo::EmitUnitLaunchBullet(bullet);
    // The result can be null even after a successful launch, when Init, the hook or a trigger has
    // already removed the bullet. Callers must check it.
    return Actor::IsValid(bullet) ? bullet : nullptr;
}

void BattleSys_BulletActor::DestroyBullet(BulletActor* bullet) {
    if (!Actor::IsValid(bullet)) return;
    const auto& row = bullet->BulletConfig();
    // A negative value means no shake; zero still reaches the view.
    if (row && row->ShakeCam >= 0)
        if (IBattleView* view = IBattleView::Current()) view->ShakeCamera(row->ShakeCam);
    // Emitted while the bullet is still in the world, so the triggers can read its state.
    TriggerInfo::EmitBeforeBulletDestroy(bullet);
    if (!Actor::IsValid(bullet)) return;  // a trigger's script removed it
    if (World* world = bullet->CurrentWorld()) world->RemoveActor(bullet);
}

void BattleSys_BulletActor::DestroyAllBullet() {
    World* world = World::Current();
    if (!world) return;
    // Works on a copy of the list, because destroying a bullet changes the world's own list during
    // the walk.
    const std::vector<Actor*> actors = world->AllActors();
    for (std::size_t i = actors.size(); i-- > 0;)
        if (auto* bullet = dynamic_cast<BulletActor*>(actors[i])) DestroyBullet(bullet);
}
