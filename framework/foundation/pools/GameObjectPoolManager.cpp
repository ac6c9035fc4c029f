/*
 * Finds the pool for an object in two steps, from object id to pool id and from pool id to pool,
 * and builds the pool when the caller allows it. A new pool is wired to this manager's handlers
 * and stored before its Init, so its create events add the copies to the id map and its destroy
 * events remove them. Pools are held by Ref, so one destroyed elsewhere reads as null. ResetAll
 * keeps the pools for further use, while UnInit drops them.
 */
#include "framework/foundation/pools/GameObjectPoolManager.h"

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/foundation/TransformUtility.h"
#include "framework/foundation/logging/DL.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

using engine::GameObject;

GameObjectPool* GameObjectPoolManager::StoredPool(int32_t poolId) const {
    engine::Ref<GameObjectPool> pool;
    if (!m_AllPools.TryGetValue(poolId, pool)) return nullptr;
    // A pool destroyed from outside counts as missing, so that a new one can be made.
    return pool.Get();
}

GameObjectPool* GameObjectPoolManager::GetPool(GameObject* go, bool autoCreate, bool originate) {
    if (!go) throw lang::ArgumentNullException("go");
    const int32_t id = go->GetInstanceID();
    int32_t poolId = 0;
    GameObjectPool* result = nullptr;
    if (m_InstId2PoolIdMap.TryGetValue(id, poolId)) {
        if (GameObjectPool* pool = StoredPool(poolId)) {
            if (!originate || pool->originalObject() == go) return pool;
            // Turns a copy into an original. If object 7 maps to pool 3, it now maps to 7, and the
            // second call finds no pool 7 and creates one. Passing false for originate ends the
            // recursion.
            m_InstId2PoolIdMap.Set(id, id);
            return GetPool(go, true, false);
        }
        if (!autoCreate) return nullptr;
        result = CreatePool(go);
        if (result) m_AllPools.Set(id, result);
    } else {
        if (!autoCreate) return nullptr;
        m_InstId2PoolIdMap.Set(id, id);
        // Purge forgets the object ids but keeps the pools, so the pool of a known original is
        // picked up again here instead of being replaced.
        if (GameObjectPool* pool = StoredPool(id)) return pool;
        result = CreatePool(go);
        if (result) m_AllPools.Set(id, result);
    }
    if (!result) {
        DL::Error("[GameObjectPoolManager]: GetPool: 内部错误：创建对象池失败。go=" + go->name());
        return nullptr;
    }
    // The pool is stored now: copies made from here on are registered.
    result->SetOriginalObject(go);
    result->Init();
    return result;
}

GameObjectPool* GameObjectPoolManager::CreatePool(GameObject* original) {
    GameObject* holder = GameObject::Create("GameObjectPool-" + original->name());
    TransformUtility::SetParent(holder->transform(), transform(), true);
    auto* pool = holder->AddComponent<GameObjectPool>();
    if (!pool) return nullptr;
    // RegisterInstance looks the pool up by this id, so it must be the same key that GetPool
    // stores the pool under.
    pool->SetPoolId(original->GetInstanceID());
    const lang::Action<GameObjectPool*> destroyed(this, &GameObjectPoolManager::OnPoolDestroyed);
    const lang::Action<GameObjectPool*, GameObject*> created(this, &GameObjectPoolManager::OnInstanceCreated);
    const lang::Action<GameObjectPool*, GameObject*, int32_t> gone(
        this, &GameObjectPoolManager::OnInstanceDestroyed);
    // Removing each handler before adding it keeps it subscribed once, so one event never runs it
    // twice.
    pool->onDestroyEvent.Remove(destroyed);
    pool->onDestroyEvent.Add(destroyed);
    pool->onInstanceCreateEvent.Remove(created);
    pool->onInstanceCreateEvent.Add(created);
    pool->onInstanceDestroyEvent.Remove(gone);
    pool->onInstanceDestroyEvent.Add(gone);
    return pool;
}

GameObjectPool* GameObjectPoolManager::GetPool(int32_t instanceId) {
    int32_t poolId = 0;
    if (!m_InstId2PoolIdMap.TryGetValue(instanceId, poolId)) return nullptr;
    return StoredPool(poolId);
}

bool GameObjectPoolManager::SetAsOriginalObject(GameObject* go) {
    if (!go) throw lang::ArgumentNullException("go");
    const int32_t id = go->GetInstanceID();
    if (!m_InstId2PoolIdMap.ContainsKey(id)) return false;
    m_InstId2PoolIdMap.Set(id, id);
    return true;
}

bool GameObjectPoolManager::IsOriginalObject(GameObject* go) const {
    // A raw pointer to a destroyed object can still be non-null; going through Ref catches that
    // case.
    if (!go || !engine::Ref<GameObject>(go)) return false;
    int32_t poolId = 0;
    return m_InstId2PoolIdMap.TryGetValue(go->GetInstanceID(), poolId) && poolId == go->GetInstanceID();
}

GameObject* GameObjectPoolManager::GetOriginalObject(GameObject* go) const {
    if (!go) throw lang::ArgumentNullException("go");
    int32_t poolId = 0;
    if (!m_InstId2PoolIdMap.TryGetValue(go->GetInstanceID(), poolId)) return nullptr;
    // An original answers for itself, so this works even when its pool is gone or not made yet.
    if (poolId == go->GetInstanceID()) return go;
    GameObjectPool* pool = StoredPool(poolId);
    return pool ? pool->originalObject() : nullptr;
}

void GameObjectPoolManager::RegisterInstance(GameObjectPool* pool, GameObject* instance) {
    if (!instance) throw lang::ArgumentNullException("instance");
    // Comparing the stored pool with the caller's refuses a pool that merely carries a known id.
    // An id of 0 means that no id was ever assigned.
    if (pool && pool->poolId() != 0 && StoredPool(pool->poolId()) == pool) {
        m_InstId2PoolIdMap.Set(instance->GetInstanceID(), pool->poolId());
        return;
    }
    DL::Error("[{0}]: {1}: 传入的对象池不受GameObjectPoolManager的管理", "GameObjectPoolManager",
              "RegisterInstance");
}

void GameObjectPoolManager::UnregisterInstance(GameObject* instance) {
    if (instance) UnregisterInstance(instance->GetInstanceID());
}

void GameObjectPoolManager::UnregisterInstance(int32_t instanceId) {
    m_InstId2PoolIdMap.Remove(instanceId);
}

void GameObjectPoolManager::OnPoolDestroyed(GameObjectPool* pool) {
    // Actions built from the same object and method stand for the ones CreatePool added, so they
    // need not be kept.
    pool->onDestroyEvent.Remove(lang::Action<GameObjectPool*>(this, &GameObjectPoolManager::OnPoolDestroyed));
    pool->onInstanceCreateEvent.Remove(
        lang::Action<GameObjectPool*, GameObject*>(this, &GameObjectPoolManager::OnInstanceCreated));
    pool->onInstanceDestroyEvent.Remove(lang::Action<GameObjectPool*, GameObject*, int32_t>(
        this, &GameObjectPoolManager::OnInstanceDestroyed));
}

void GameObjectPoolManager::OnInstanceCreated(GameObjectPool* pool, GameObject* copy) {
    RegisterInstance(pool, copy);
}

// Works from the id alone, because the copy may already be null.
void GameObjectPoolManager::OnInstanceDestroyed(GameObjectPool*, GameObject*, int32_t instanceId) {
    UnregisterInstance(instanceId);
}

void GameObjectPoolManager::Init() {
    if (InitState() == InitableState::NotInited) SetInitState(InitableState::Standby);
}

void GameObjectPoolManager::ResetAll() {
    if (InitState() != InitableState::Standby) return;
    SetInitState(InitableState::Reseting);
    Purge();
    SetInitState(InitableState::Standby);
}

void GameObjectPoolManager::Purge() {
    // The loop runs over a list of its own, since destroy listeners may reach GetPool and add to
    // m_AllPools.
    std::vector<engine::Ref<GameObjectPool>> pools;
    for (const auto& entry : m_AllPools)
        pools.push_back(entry.second);
    for (auto& pool : pools)
        if (pool) pool->Purge(GameObjectPool::PurgeMethod::AllInstances);
    // The destroy events have already removed the copies one by one; this also drops the ids of
    // the originals.
    m_InstId2PoolIdMap.Clear();
}

void GameObjectPoolManager::UnInit() {
    if (InitState() != InitableState::Standby) return;
    SetInitState(InitableState::UnIniting);
    m_InstId2PoolIdMap.Clear();
    std::vector<engine::Ref<GameObjectPool>> pools;
    for (const auto& entry : m_AllPools)
        pools.push_back(entry.second);
    // Each pool destroys its waiting copies only, so handed-out ones outlive the manager's pools.
    // Pools not in Standby are passed over, as their UnInit would do nothing.
    for (auto& pool : pools)
        if (pool && pool->InitState() == InitableState::Standby) pool->UnInit();
    m_AllPools.Clear();
    SetInitState(InitableState::UnInited);
}

}  // namespace KorvoCommon
