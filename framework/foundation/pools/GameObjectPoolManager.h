#pragma once
// GameObjectPoolManager: the singleton that keeps one scene-object pool per
// original, as children of its own object. Two maps keyed by instance ids: pool
// id (the original's id) to pool, and object id (every copy and every original)
// to pool id; an object is an original exactly when its id maps to itself.
// Pools are made on first use (GetPool with autoCreate). Main thread only.
// Game code goes through GameObjectPoolUtility.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/foundation/SingletonMono.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "lang/Dictionary.h"

namespace KorvoCommon {

class GameObjectPoolManager : public SingletonManagerMono<GameObjectPoolManager> {
public:
    // The pool of `go`: the pool its id maps to (with `originate`, `go` becomes
    // the original of a pool of its own unless it already is one); with
    // `autoCreate`, a pool is made when there is none. Null `go` throws
    // lang::ArgumentNullException("go").
    GameObjectPool* GetPool(engine::GameObject* go, bool autoCreate, bool originate);
    // The pool an instance id maps to, or null (never creates).
    GameObjectPool* GetPool(int32_t instanceId);

    // Makes a mapped object an original (its next GetPool with autoCreate gives it a
    // pool of its own); false for an unmapped one. Null throws ("go").
    bool SetAsOriginalObject(engine::GameObject* go);
    // False for null; true when the object's id maps to itself.
    bool IsOriginalObject(engine::GameObject* go) const;
    // The object's original: itself for an original, the original of its pool for
    // a copy, null when unmapped. Null throws ("go").
    engine::GameObject* GetOriginalObject(engine::GameObject* go) const;

    // Maps a copy to its pool (the pool must be one of this manager's, else it is
    // logged). Null `instance` throws lang::ArgumentNullException("instance").
    void RegisterInstance(GameObjectPool* pool, engine::GameObject* instance);
    void UnregisterInstance(engine::GameObject* instance);
    void UnregisterInstance(int32_t instanceId);

    void Init() override;
    void ResetAll() override;
    void UnInit() override;
    // Purges every pool (all copies) and forgets every object id; the pools stay.
    void Purge();

    int32_t poolCount() const { return m_AllPools.Count(); }

private:
    GameObjectPool* CreatePool(engine::GameObject* original);
    GameObjectPool* StoredPool(int32_t poolId) const;
    void OnPoolDestroyed(GameObjectPool* pool);
    void OnInstanceCreated(GameObjectPool* pool, engine::GameObject* copy);
    void OnInstanceDestroyed(GameObjectPool* pool, engine::GameObject* copy, int32_t instanceId);

    lang::Dictionary<int32_t, engine::Ref<GameObjectPool>> m_AllPools;
    lang::Dictionary<int32_t, int32_t> m_InstId2PoolIdMap;
};

}  // namespace KorvoCommon
