/*
 * Moves each copy between two containers: MakeCopy builds it, the waiting list holds it,
 * GetFromPool shifts it to the in-use dictionary under its instance id, and ReleaseToPool shifts
 * it back. The sum of both is the capacity that growth and the maximum are checked against. The
 * init state gates takes and give-backs, so an original must be set and Init must succeed first.
 * Creation and destruction by the pool raise events, through which GameObjectPoolManager keeps its
 * id map current.
 */
#include "framework/foundation/pools/GameObjectPool.h"

#include <vector>

#include "engine/core/Transform.h"
#include "framework/foundation/TransformUtility.h"
#include "framework/foundation/logging/DL.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

using engine::GameObject;

// The waiting list, in-use dictionary, state, events and pool id keep their defaults, so the new
// component starts in NotInited with poolId 0, which GameObjectPoolManager::RegisterInstance
// refuses.
GameObjectPool::GameObjectPool(const GameObjectPool& other)
    : engine::MonoBehaviour(other),
      IGameObjectPool(other),
      m_InitCapacity(other.m_InitCapacity),
      m_IncreaseCapacity(other.m_IncreaseCapacity),
      m_LimitMaxCapacity(other.m_LimitMaxCapacity),
      m_MaxCapacity(other.m_MaxCapacity),
      m_InitOnStart(other.m_InitOnStart),
      m_OriginalObject(other.m_OriginalObject) {}

int32_t GameObjectPool::capacity() const {
    return static_cast<int32_t>(m_AvailableInstances.size()) + m_InUseInstances.Count();
}

GameObject* GameObjectPool::MakeCopy() {
    GameObject* copy = engine::Object::Instantiate(m_OriginalObject.Get(), transform(), false);
    if (!copy) return nullptr;
    copy->SetActive(false);
    TransformUtility::ResetTransform(copy->transform());
    // Listeners get the copy already inactive and reset, but before the caller puts it in the
    // waiting list, so capacity() does not count it yet.
    onInstanceCreateEvent.Invoke(this, copy);
    return copy;
}

void GameObjectPool::DestroyCopy(int32_t id, GameObject* copy) {
    // Raised before Destroy so that listeners can still look at the copy. The id travels
    // separately because it cannot be read from a copy that is already null.
    onInstanceDestroyEvent.Invoke(this, copy, id);
    if (copy) engine::Object::Destroy(copy);
}

void GameObjectPool::Init() {
    if (m_InitState != InitableState::NotInited) return;
    // Leaving NotInited first makes a nested Init call from a create listener return at once.
    m_InitState = InitableState::Initing;
    if (!m_OriginalObject) {
        DL::ErrorT(GameObjectPoolLogTag, "{0}: 未设置原始对象，或原始对象已被销毁。", "Init");
        // Going back to NotInited lets Init be tried again after an original is set.
        m_InitState = InitableState::NotInited;
        return;
    }
    for (int32_t i = 0; i < m_InitCapacity; ++i) {
        if (GameObject* copy = MakeCopy()) m_AvailableInstances.push_back({copy->GetInstanceID(), copy});
    }
    m_InitState = InitableState::Standby;
}

void GameObjectPool::ResetAll() {
    if (m_InitState != InitableState::Standby) return;
    m_InitState = InitableState::Reseting;
    Purge(PurgeMethod::AllInstances);
    m_InitState = InitableState::Standby;
}

void GameObjectPool::UnInit() {
    if (m_InitState != InitableState::Standby) return;
    m_InitState = InitableState::UnIniting;
    Purge(PurgeMethod::AvaliableInstances);
    m_InitState = InitableState::UnInited;
}

void GameObjectPool::SetOriginalObject(GameObject* original) {
    if (!original) throw lang::ArgumentNullException("original");
    if (m_InitState != InitableState::NotInited) {
        DL::ErrorT(GameObjectPoolLogTag, "{0}: 对象池仅可在未初始化时进行配置。", "SetOriginalObject");
        return;
    }
    m_OriginalObject = original;
}

namespace {

// The checks both SetParams share: false (logged) outside NotInited and Standby; a
// negative initial capacity becomes 0 and an increase below 1 becomes 1 (each logged).
bool AdjustCapacities(InitableState state, int32_t& initCapacity, int32_t& increaseCapacity) {
    constexpr const char* tag = GameObjectPool::GameObjectPoolLogTag;
    if (state != InitableState::NotInited && state != InitableState::Standby) {
        DL::ErrorT(tag, "{0}: 对象池仅可在未初始化或就绪时配置参数。", "SetParams");
        return false;
    }
    if (initCapacity < 0) {
        DL::WarnT(tag, "{0}: 初始容量不可指定为负数。将设置为0。", "SetParams");
        initCapacity = 0;
    }
    if (increaseCapacity < 1) {
        DL::ErrorT(tag, "{0}: 容量增量不可设置为小于1。将设置为1。", "SetParams");
        increaseCapacity = 1;
    }
    return true;
}

}  // namespace

// In Standby a new initial capacity changes nothing, since only Init reads it and Init runs from
// NotInited alone. The growth step counts from the next take that finds no waiting copy.
void GameObjectPool::SetParams(int32_t initCapacity, int32_t increaseCapacity) {
    if (!AdjustCapacities(m_InitState, initCapacity, increaseCapacity)) return;
    m_InitCapacity = initCapacity;
    m_IncreaseCapacity = increaseCapacity;
    m_LimitMaxCapacity = false;
}

void GameObjectPool::SetParams(int32_t initCapacity, int32_t increaseCapacity, int32_t maxCapacity) {
    if (!AdjustCapacities(m_InitState, initCapacity, increaseCapacity)) return;
    if (maxCapacity < 1) {
        DL::ErrorT(GameObjectPoolLogTag, "{0}: 最大容量不可设置为小于1。将设置为1。", "SetParams");
        maxCapacity = 1;
    }
    m_InitCapacity = initCapacity;
    m_IncreaseCapacity = increaseCapacity;
    m_LimitMaxCapacity = true;
    m_MaxCapacity = maxCapacity;
}

void GameObjectPool::DropDestroyedWaiting() {
    int32_t removed = 0;
    for (auto it = m_AvailableInstances.begin(); it != m_AvailableInstances.end();) {
        if (!it->go) {
            it = m_AvailableInstances.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    if (removed > 0) {
        DL::WarnT(GameObjectPoolLogTag, "{0}: 对象池中有对象变为null。共移除了{1}个对象。",
                  "InternalCheckAndRemoveInvalidInstances", removed);
    }
}

GameObject* GameObjectPool::GetFromPool() {
    if (m_InitState != InitableState::Standby) return nullptr;
    if (!m_OriginalObject) {
        DL::ErrorT(GameObjectPoolLogTag, "{0}: 未设置原始对象，或原始对象已被销毁。", "Init");
        return nullptr;
    }
    // Done before the empty check, because dead entries would make the list look filled. Dropping
    // them also lowers capacity(), which can leave room to grow under the maximum.
    DropDestroyedWaiting();
    if (m_AvailableInstances.empty()) {
        if (m_LimitMaxCapacity && capacity() >= m_MaxCapacity) return nullptr;
        int32_t target = capacity() + m_IncreaseCapacity;
        if (m_LimitMaxCapacity && target > m_MaxCapacity) target = m_MaxCapacity;
        // The number to make is fixed before the loop, as each push raises capacity(). With 6
        // copies in use, none waiting, a step of 5 and a maximum of 8, the target 11 is cut to 8
        // and 2 copies are made.
        for (int32_t made = target - capacity(); made > 0; --made) {
            GameObject* copy = MakeCopy();
            if (!copy) break;
            m_AvailableInstances.push_back({copy->GetInstanceID(), copy});
        }
        if (m_AvailableInstances.empty()) {
            DL::ErrorT(GameObjectPoolLogTag, "[{0}]: 内部错误: 从对象池中取出的实例为null。", "GetFromPool");
            return nullptr;
        }
    }
    Waiting taken = m_AvailableInstances.front();
    m_AvailableInstances.pop_front();
    m_InUseInstances.Set(taken.id, taken.go);
    GameObject* copy = taken.go.Get();
    if (!copy)
        DL::ErrorT(GameObjectPoolLogTag, "[{0}]: 内部错误: 从对象池中取出的实例为null。", "GetFromPool");
    return copy;
}

bool GameObjectPool::ReleaseToPool(GameObject* go) {
    if (m_InitState != InitableState::Standby) return false;
    if (!go) throw lang::ArgumentNullException("go");
    const int32_t id = go->GetInstanceID();
    if (m_InUseInstances.Remove(id)) {
        // The copy has just left the in-use dictionary, so capacity() no longer counts it. With 8
        // copies and a maximum of 8 this reads 7 and the copy is kept; if SetParams has since
        // lowered the maximum to 5, it is destroyed.
        if (m_LimitMaxCapacity && capacity() >= m_MaxCapacity) {
            DestroyCopy(id, go);
            return true;
        }
        m_AvailableInstances.push_back({id, go});
        go->SetActive(false);
        TransformUtility::SetParent(go->transform(), transform(), false);
        return true;
    }
    // A second give-back of the same copy ends here as a success without adding another entry,
    // which would hand one object to two takers.
    for (const Waiting& w : m_AvailableInstances)
        if (w.id == id) return true;
    DL::Error("{0}: 传入的GameObject不是由本对象池所创建，或该GameObject已被回收到池中。", "ReleaseToPool");
    return false;
}

bool GameObjectPool::Purgeable() const {
    // ResetAll and UnInit set their passing state before they call Purge, so those states have to
    // be accepted too.
    return m_InitState == InitableState::Initing || m_InitState == InitableState::Standby ||
           m_InitState == InitableState::Reseting || m_InitState == InitableState::UnIniting;
}

void GameObjectPool::Purge(PurgeMethod method) {
    if (!Purgeable()) return;
    std::list<Waiting> waiting;
    // Emptying the member first means a destroy listener that calls back into the pool cannot
    // disturb this loop or take a copy about to be destroyed.
    waiting.swap(m_AvailableInstances);
    for (const Waiting& w : waiting)
        DestroyCopy(w.id, w.go.Get());
    // Handed-out copies belong to their takers; only a full purge destroys them.
    if (method != PurgeMethod::AllInstances) return;
    // The same precaution for handed-out copies. Holding them as Ref makes one that a listener
    // destroys meanwhile read as null.
    std::vector<std::pair<int32_t, engine::Ref<GameObject>>> inUse;
    for (const auto& entry : m_InUseInstances)
        inUse.emplace_back(entry.first, entry.second);
    m_InUseInstances.Clear();
    for (const auto& [id, ref] : inUse)
        DestroyCopy(id, ref.Get());
}

void GameObjectPool::Start() {
    if (m_InitOnStart) Init();
    gameObject()->SetActive(false);
}

void GameObjectPool::Update() {
    gameObject()->SetActive(false);
}

void GameObjectPool::OnDestroy() {
    onDestroyEvent.Invoke(this);
    // Only waiting copies go here; handed-out ones stay with their takers.
    if (m_InitState == InitableState::Standby) UnInit();
}

}  // namespace KorvoCommon
