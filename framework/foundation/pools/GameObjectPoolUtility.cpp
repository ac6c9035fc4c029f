/*
 * Routes each request to the manager for the right pool and then to that pool. Takes may create a
 * pool, give-backs only look one up, and an object that is not taken back is destroyed.
 */
#include "framework/foundation/pools/GameObjectPoolUtility.h"

#include "framework/foundation/logging/DL.h"

namespace KorvoCommon {

engine::GameObject* GameObjectPoolUtility::GetFromPool(engine::GameObject* original) {
    GameObjectPool* pool = GameObjectPoolManager::Instance()->GetPool(original, true, false);
    return pool ? pool->GetFromPool() : nullptr;
}

bool GameObjectPoolUtility::ReleaseToPool(engine::GameObject* instance) {
    // autoCreate is false so that giving back an unknown object does not build a pool around it.
    GameObjectPool* pool = GameObjectPoolManager::Instance()->GetPool(instance, false, false);
    if (pool && pool->ReleaseToPool(instance)) return true;
    DL::ErrorT(GameObjectPool::GameObjectPoolLogTag, "[{0}]: {1}: 对象未能回收到对象池: {2}, 将直接销毁对象",
               "GameObjectPoolUtility", "ReleaseToPool", instance->name());
    engine::Object::Destroy(instance);
    return false;
}

bool GameObjectPoolUtility::SafeReleaseToPool(engine::Ref<engine::GameObject>& instance) {
    engine::GameObject* go = instance.Get();
    // Cleared first, so the caller's variable ends up empty whatever the give-back returns.
    instance = nullptr;
    // An empty or destroyed object is refused like the component form refuses it.
    if (!go) return false;
    return ReleaseToPool(go);
}

bool GameObjectPoolUtility::SetAsOriginalObject(engine::GameObject* instance) {
    return GameObjectPoolManager::Instance()->SetAsOriginalObject(instance);
}

}  // namespace KorvoCommon
