/*
 * Implements the actor's release steps: cancelling motions, firing pre-release subscribers, and
 * returning the object to its pool.
 */
#include "framework/runtime/GameActor.h"

#include "framework/runtime/PrefabPoolModule.h"

void GameActor::CancelAllMotion() {
    // Taken out first, so a motion added during cancelling cannot disturb the loop.
    std::vector<engine::MotionHandle> motions = std::move(motionList);
    motionList.clear();
    for (auto& motion : motions)
        motion.TryCancel();
}

void GameActor::OnPreRelease() {
    // Cleared before invoking, so a subscription made by a handler survives this call.
    const lang::Event<> subscribers = PreReleaseEvent;
    PreReleaseEvent.Clear();
    subscribers.Invoke();
}

void GameActor::OnRelease() {
    CancelAllMotion();
    if (PrefabPoolModule* pools = PrefabPoolModule::Instance())
        pools->ReleaseByInstanceID(gameObject());
    else
        engine::Object::Destroy(gameObject());
}
