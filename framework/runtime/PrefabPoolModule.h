#pragma once
// PrefabPoolModule: the game module that owns the shared pools of scene
// objects. Pools are keyed by any value (usually a template's address, or the
// template itself; see ReasonKey for how keys compare). The module loads
// templates by address on request and makes their pools, hands out pooled
// objects, and remembers by instance id which pool a handed-out object came
// from, so that it can be given back with nothing but the object in hand.
//
// Each pool it makes gets its own holder: a child of the module's object named
// "pool_{0:D5}_{1}" (the module object's child count then, and the template's
// name or, for a function pool, the key's text), and a maximum of 100 idle items.
//
// A template load that fails drops the requests waiting for it (their callbacks
// are not called) and is logged; the next request for the address tries again.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/PrefabPool.h"
#include "framework/runtime/ReasonKey.h"
#include "lang/Delegate.h"
#include "lang/Exceptions.h"

class PrefabPoolModule : public BaseGameModule<PrefabPoolModule> {
public:
    using PoolPtr = std::shared_ptr<PrefabPool<>>;
    static constexpr int32_t kMaxSize = 100;

    PrefabPoolModule() = default;
    // A copy starts with no pools.
    PrefabPoolModule(const PrefabPoolModule& other) : BaseGameModule<PrefabPoolModule>(other) {}

    void InitGameModule() override {}
    // Clears every pool and forgets every pool and registration; holders stay
    // under the module's object.
    void ReleaseGameModule() override;

    // ---- loading templates ----

    // Makes sure an object pool exists for the address, loading the template when
    // needed, and calls `onLoad` (when given) once it does: at once when the pool
    // exists; when a load is under way, after it (callbacks in call order).
    void LoadPrefab(const std::string& address, const lang::Action<>& onLoad);
    // The same for a pool of the template's T components.
    template <class T>
    void LoadPrefab(const std::string& address, const lang::Action<>& onLoad) {
        LoadTemplate(address, onLoad, [this](const std::string& key, engine::GameObject* prefab) -> bool {
            T* component = prefab->GetComponent<T>();
            if (!component) return false;
            CreatePool<T>(key, component);
            return true;
        });
    }
    // Waits for a pool of the address without starting a load: `callback` runs at
    // once when the pool exists, else when a load of it completes. The callback is
    // required (lang::ArgumentNullException).
    void OnLoaded(const std::string& address, const lang::Action<>& callback);
    // Whether requests wait for a template of the address.
    bool IsLoading(const std::string& address) const { return _onPrefabLoaded.count(address) > 0; }

    // ---- pools ----

    // The pool under the key whatever its kind, or a new object pool of the template.
    template <class K>
    PrefabPool<>* CreatePool(const K& key, engine::GameObject* prefab) {
        const ReasonKey k = ReasonKey::Of(key);
        if (PrefabPool<>* found = Find(k)) return found;
        auto pool = std::make_shared<PrefabObjPool>(
            prefab, MakeHolder(prefab ? prefab->name() : std::string()), kMaxSize);
        _pools.emplace(k, pool);
        return pool.get();
    }
    // The PrefabPool<T> under the key, null when the key holds another kind, or a
    // new pool of the template component.
    template <class T, class K>
    PrefabPool<T>* CreatePool(const K& key, T* prefab) {
        const ReasonKey k = ReasonKey::Of(key);
        if (PrefabPool<>* found = Find(k)) return dynamic_cast<PrefabPool<T>*>(found);
        auto pool = std::make_shared<PrefabPool<T>>(
            prefab, MakeHolder(prefab ? prefab->name() : std::string()), kMaxSize);
        _pools.emplace(k, pool);
        return pool.get();
    }
    // CreatePool<T> keyed by the template itself.
    template <class T>
    PrefabPool<T>* CreatePool(T* prefab) {
        return CreatePool<T>(prefab, prefab);
    }
    // The PrefabFuncPool<T> under the key, null when the key holds another kind, or
    // a new pool of items made by `funcCreate`, its holder named after the key.
    template <class T, class K>
    PrefabFuncPool<T>* CreatePool(const K& key, std::function<T*()> funcCreate) {
        const ReasonKey k = ReasonKey::Of(key);
        if (PrefabPool<>* found = Find(k)) return dynamic_cast<PrefabFuncPool<T>*>(found);
        auto pool =
            std::make_shared<PrefabFuncPool<T>>(std::move(funcCreate), MakeHolder(k.Text()), kMaxSize);
        _pools.emplace(k, pool);
        return pool.get();
    }
    // Adds a pool made elsewhere; false (nothing changes) when the key is taken.
    template <class K>
    bool RegisterPool(const K& key, PoolPtr pool) {
        if (!pool) return false;
        return _pools.emplace(ReasonKey::Of(key), std::move(pool)).second;
    }
    template <class K>
    PrefabPool<>* GetPool(const K& key) const {
        return Find(ReasonKey::Of(key));
    }
    template <class T, class K>
    PrefabPool<T>* GetPool(const K& key) const {
        return dynamic_cast<PrefabPool<T>*>(GetPool(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return GetPool(key) != nullptr;
    }

    // ---- handing out ----

    // An object from the pool under the key (registered by instance id when
    // asked), or null when there is no pool.
    template <class K>
    engine::GameObject* GetGameObj(const K& key, bool registerInstanceID) {
        PrefabPool<>* pool = GetPool(key);
        if (!pool) return nullptr;
        engine::GameObject* item = pool->GetGameObject();
        if (item && registerInstanceID) SetIdPool(pool, item);
        return item;
    }
    // A component from the pool under the key when it is a PrefabPool<T>, else null.
    template <class T, class K>
    T* Get(const K& key, bool registerInstanceID) {
        PrefabPool<T>* pool = GetPool<T>(key);
        if (!pool) return nullptr;
        T* item = pool->Get();
        if (item && registerInstanceID) SetIdPool(pool, item->gameObject());
        return item;
    }
    // A component from the pool keyed by the template itself, made on first use.
    // Throws lang::InvalidOperationException "Prefab pool could not be created for
    // <name>" when the key holds a pool of another kind.
    template <class T>
    T* GetByPrefab(T* prefab, bool registerInstanceID) {
        PrefabPool<T>* pool = GetPool<T>(prefab);
        if (!pool) {
            pool = CreatePool<T>(prefab, prefab);
            if (!pool)
                throw lang::InvalidOperationException("Prefab pool could not be created for " +
                                                      (prefab ? prefab->name() : std::string("null")));
        }
        T* item = pool->Get();
        if (item && registerInstanceID) SetIdPool(pool, item->gameObject());
        return item;
    }
    template <class T>
    T* GetByPrefabOld(T* prefab) {
        return GetByPrefab(prefab, true);
    }

    // ---- giving back ----

    // Forgets the component's registration, then releases it into the pool under
    // the key when that is a PrefabPool<T>; otherwise destroys its object.
    template <class T, class K>
    void Release(const K& key, T* component) {
        if (!component) return;
        RemoveInstanceID(component->gameObject());
        if (PrefabPool<T>* pool = GetPool<T>(key))
            pool->Release(component);
        else
            engine::Object::Destroy(component->gameObject());
    }
    // Gives an object back to the pool it was registered with and forgets the
    // registration; an unregistered object is destroyed; null is ignored.
    void ReleaseByInstanceID(engine::GameObject* item);
    // The same for a component, when its registered pool is a PrefabPool<T>;
    // otherwise its object is destroyed.
    template <class T>
    void ReleaseByInstanceID(T* component) {
        if (!component) return;
        engine::GameObject* item = component->gameObject();
        auto it = _instanceIDPools.find(item->GetInstanceID());
        PoolPtr pool = it == _instanceIDPools.end() ? nullptr : it->second;
        if (it != _instanceIDPools.end()) _instanceIDPools.erase(it);
        if (auto* typed = dynamic_cast<PrefabPool<T>*>(pool.get()))
            typed->Release(component);
        else
            engine::Object::Destroy(item);
    }

    // ---- registrations ----

    // Registers the object (or the component's object) with the pool.
    void SetIdPool(PrefabPool<>* pool, engine::GameObject* item);
    template <class T>
    void SetIdPool(PrefabPool<>* pool, T* component) {
        if (component) SetIdPool(pool, component->gameObject());
    }
    PrefabPool<>* GetPoolByInstanceID(engine::GameObject* item) const;
    void RemoveInstanceID(int32_t instanceId) { _instanceIDPools.erase(instanceId); }
    void RemoveInstanceID(engine::GameObject* item) {
        if (item) RemoveInstanceID(item->GetInstanceID());
    }
    template <class T>
    void RemoveInstanceID(T* component) {
        if (component) RemoveInstanceID(component->gameObject());
    }
    int32_t RegistrationCount() const { return static_cast<int32_t>(_instanceIDPools.size()); }

    // ---- removing pools ----

    // Removes the pool under the key: forgets every registration with it, clears
    // it, and destroys its holder when `destroyParent`.
    template <class K>
    void RemovePool(const K& key, bool destroyParent) {
        RemovePoolKey(ReasonKey::Of(key), destroyParent);
    }
    // Removes every PrefabPool<T> pool (their holders stay).
    template <class T>
    void RemoveAllPool() {
        std::vector<ReasonKey> keys;
        for (const auto& [key, pool] : _pools)
            if (dynamic_cast<PrefabPool<T>*>(pool.get())) keys.push_back(key);
        for (const auto& key : keys)
            RemovePoolKey(key, false);
    }
    int32_t PoolCount() const { return static_cast<int32_t>(_pools.size()); }

private:
    using Maker = std::function<bool(const std::string&, engine::GameObject*)>;

    PrefabPool<>* Find(const ReasonKey& key) const {
        auto it = _pools.find(key);
        return it == _pools.end() ? nullptr : it->second.get();
    }
    engine::Transform* MakeHolder(const std::string& name);
    void LoadTemplate(const std::string& address, const lang::Action<>& onLoad, Maker makePool);
    void RemovePoolKey(const ReasonKey& key, bool destroyParent);

    std::unordered_map<ReasonKey, PoolPtr, ReasonKey::Hasher> _pools;
    std::unordered_map<std::string, lang::Event<>> _onPrefabLoaded;
    std::unordered_map<int32_t, PoolPtr> _instanceIDPools;
};
