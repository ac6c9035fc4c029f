#pragma once
// GameObjectPool: ready-made copies of one original scene object, handed out and
// taken back many times a second without creating and destroying objects. The
// pool is a component on an object of its own; waiting copies are inactive
// children of it, taken from the front of the waiting list and given back at its
// end. Handed-out copies are counted in `capacity` until given back, even if
// something else destroys them. Misuse is logged through DL under the tag
// "GameObjectPoolLog" and ignored. Main thread only (only event subscription is
// safe from other threads).
//
// Lifecycle (IInitable): NotInited -> Init -> Standby (back to NotInited without a
// live original); ResetAll purges every copy and returns to Standby; UnInit
// destroys the waiting copies and ends in UnInited, which is final (takes give
// null, give-backs false). The start hook runs Init when m_InitOnStart is set and
// switches the pool's object off; it is switched off again every frame it is on.

#include <cstdint>
#include <list>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/foundation/pools/IGameObjectPool.h"
#include "framework/foundation/pools/PoolEvent.h"
#include "lang/Dictionary.h"

namespace KorvoCommon {

class GameObjectPool : public engine::MonoBehaviour, public IGameObjectPool {
public:
    static constexpr const char* GameObjectPoolLogTag = "GameObjectPoolLog";

    enum class PurgeMethod : int32_t {
        None = 0,
        AvaliableInstances = 1,
        InUseInstances = 2,
        AllInstances = -1
    };

    GameObjectPool() = default;
    // A copy of the pool component takes its settings, never its copies or state.
    GameObjectPool(const GameObjectPool& other);

    // Settings as scene data gives them (code uses SetOriginalObject and SetParams).
    int32_t m_InitCapacity = 0;      // copies made by Init
    int32_t m_IncreaseCapacity = 1;  // copies made at once when a take finds none
    bool m_LimitMaxCapacity = false;
    int32_t m_MaxCapacity = 1;
    bool m_InitOnStart = true;

    // The key the manager keeps the pool under: its original's instance id.
    int32_t poolId() const { return m_PoolId; }
    void SetPoolId(int32_t value) { m_PoolId = value; }

    // Raised when the pool's component is destroyed.
    PoolEvent<GameObjectPool*> onDestroyEvent;
    // Raised for every copy made.
    PoolEvent<GameObjectPool*, engine::GameObject*> onInstanceCreateEvent;
    // Raised for every copy the pool destroys, with its instance id (the copy is
    // null when something else destroyed it first).
    PoolEvent<GameObjectPool*, engine::GameObject*, int32_t> onInstanceDestroyEvent;

    // Waiting copies plus handed-out ones.
    int32_t capacity() const;
    engine::GameObject* originalObject() const { return m_OriginalObject.Get(); }
    int32_t availableCount() const { return static_cast<int32_t>(m_AvailableInstances.size()); }
    int32_t inUseCount() const { return m_InUseInstances.Count(); }

    InitableState InitState() const override { return m_InitState; }
    void Init() override;
    void ResetAll() override;
    void UnInit() override;

    // Sets the original, only before Init (logged otherwise). Null throws
    // lang::ArgumentNullException("original").
    void SetOriginalObject(engine::GameObject* original);
    // Sets the initial capacity and growth step and switches the maximum off (or,
    // with `maxCapacity`, on). Only in NotInited or Standby; out-of-range values
    // are corrected and logged. Copies already made are kept.
    void SetParams(int32_t initCapacity, int32_t increaseCapacity);
    void SetParams(int32_t initCapacity, int32_t increaseCapacity, int32_t maxCapacity);

    // A waiting copy, making `m_IncreaseCapacity` of them (up to the maximum) when
    // none is waiting; null outside Standby, without a live original or at the
    // maximum. The copy is still inactive and under the pool.
    engine::GameObject* GetFromPool() override;
    // Takes back a copy this pool handed out: destroyed when the maximum is
    // reached, else deactivated and put under the pool (local values kept). True
    // also for a copy already waiting; false (logged) for anything else, and
    // outside Standby. Null throws lang::ArgumentNullException("go").
    bool ReleaseToPool(engine::GameObject* go) override;

    // Destroys every waiting copy, and with AllInstances every handed-out one too.
    // Only in Initing, Standby, Reseting or UnIniting.
    void Purge(PurgeMethod method);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Waiting {
        int32_t id;
        engine::Ref<engine::GameObject> go;
    };

    engine::GameObject* MakeCopy();
    void DestroyCopy(int32_t id, engine::GameObject* copy);
    void DropDestroyedWaiting();
    bool Purgeable() const;

    engine::Ref<engine::GameObject> m_OriginalObject;
    int32_t m_PoolId = 0;
    std::list<Waiting> m_AvailableInstances;
    // Handed-out copies by instance id, in the order they were handed out.
    lang::Dictionary<int32_t, engine::Ref<engine::GameObject>> m_InUseInstances;
    InitableState m_InitState = InitableState::NotInited;
};

}  // namespace KorvoCommon
