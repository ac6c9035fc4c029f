/*
 * Loads templates by address, turns them into pools and tracks which pool a handed-out object
 * belongs to. A request ends at once when its pool exists, joins the callbacks in _onPrefabLoaded
 * when the address has an entry there, or else starts a load whose arrival first makes the pool
 * and then runs those callbacks. _pools and _instanceIDPools share ownership of the pools, so
 * dropping a pool means removing it from both.
 */
#include "framework/runtime/PrefabPoolModule.h"

#include <fmt/format.h>

#include "engine/LogConsole.h"
#include "engine/core/Transform.h"
#include "framework/runtime/AssetModule.h"

// Objects still handed out lose their registration here, so a later ReleaseByInstanceID destroys
// them instead of pooling them.
void PrefabPoolModule::ReleaseGameModule() {
    for (auto& [key, pool] : _pools)
        pool->Clear();
    _pools.clear();
    _instanceIDPools.clear();
}

engine::Transform* PrefabPoolModule::MakeHolder(const std::string& name) {
    // Read before the new holder is attached, so it does not count itself: with 3 children and the
    // name Orc the holder is pool_00003_Orc.
    const int32_t children = transform()->childCount();
    engine::GameObject* holder = engine::GameObject::Create(fmt::format("pool_{:05}_{}", children, name));
    holder->transform()->SetParent(transform(), false);
    return holder->transform();
}

void PrefabPoolModule::LoadPrefab(const std::string& address, const lang::Action<>& onLoad) {
    LoadTemplate(address, onLoad, [this](const std::string& key, engine::GameObject* prefab) {
        CreatePool(key, prefab);
        return true;
    });
}

void PrefabPoolModule::LoadTemplate(const std::string& address, const lang::Action<>& onLoad,
                                    Maker makePool) {
    if (Contains(address)) {
        if (onLoad) onLoad.Invoke();
        return;
    }
    if (auto waiting = _onPrefabLoaded.find(address); waiting != _onPrefabLoaded.end()) {
        waiting->second.Add(onLoad);  // a load is under way
        return;
    }
    // The entry must exist before LoadAsset is called: the arrival handler tests IsLoading and
    // would ignore a template delivered during that very call. Three LoadPrefab calls made before
    // the arrival share this entry and cost one load.
    _onPrefabLoaded[address].Add(onLoad);
    const engine::Ref<PrefabPoolModule> self(this);
    auto finish = [self, address](bool loaded, const char* why) {
        PrefabPoolModule* module = self.Get();
        if (!module) return;
        auto it = module->_onPrefabLoaded.find(address);
        if (it == module->_onPrefabLoaded.end()) return;
        // Taken out before the calls, so a failing callback cannot leave the address waiting.
        lang::Event<> callbacks = std::move(it->second);
        module->_onPrefabLoaded.erase(it);
        if (!loaded) {
            engine::Debug::LogError(
                "PrefabPoolModule: the template '" + address + "' " + why +
                "; its waiting requests are dropped and the next request loads it again.");
            return;
        }
        callbacks.Invoke();
    };
    AssetModule::LoadAsset<engine::GameObject>(
        address,
        lang::Action<const std::string&, engine::GameObject*>(
            this,
            [self, address, makePool, finish](const std::string&, engine::GameObject* prefab) {
                PrefabPoolModule* module = self.Get();
                // Tested before makePool runs, because the maker lambdas hold a plain pointer to
                // this module.
                if (!module || !module->IsLoading(address)) return;
                if (!makePool(address, prefab)) {
                    finish(false, "lacks the component its pool needs");
                    return;
                }
                finish(true, "");
            }),
        false, lang::Action<const std::string&>(this, [finish](const std::string&) {
            finish(false, "could not be loaded");
        }));
}

void PrefabPoolModule::OnLoaded(const std::string& address, const lang::Action<>& callback) {
    if (!callback) throw lang::ArgumentNullException("callback");
    if (Contains(address)) {
        callback.Invoke();
        return;
    }
    _onPrefabLoaded[address].Add(callback);
}

void PrefabPoolModule::ReleaseByInstanceID(engine::GameObject* item) {
    if (!item) return;
    auto it = _instanceIDPools.find(item->GetInstanceID());
    if (it == _instanceIDPools.end()) {
        engine::Object::Destroy(item);
        return;
    }
    // Keeps the pool alive through ReleaseObj, since erasing the registration may drop its last
    // other owner.
    PoolPtr pool = it->second;
    _instanceIDPools.erase(it);
    pool->ReleaseObj(item);
}

void PrefabPoolModule::SetIdPool(PrefabPool<>* pool, engine::GameObject* item) {
    if (!pool || !item) return;
    // The pool must already be owned by a shared_ptr, as shared_from_this requires. Registering
    // the same object again replaces its earlier pool.
    _instanceIDPools[item->GetInstanceID()] = pool->shared_from_this();
}

PrefabPool<>* PrefabPoolModule::GetPoolByInstanceID(engine::GameObject* item) const {
    if (!item) return nullptr;
    auto it = _instanceIDPools.find(item->GetInstanceID());
    return it == _instanceIDPools.end() ? nullptr : it->second.get();
}

void PrefabPoolModule::RemovePoolKey(const ReasonKey& key, bool destroyParent) {
    auto it = _pools.find(key);
    if (it == _pools.end()) return;
    PoolPtr pool = it->second;
    engine::Transform* holder = pool->Parent();
    // Registrations are keyed by object, not by pool, so all of them are scanned.
    for (auto reg = _instanceIDPools.begin(); reg != _instanceIDPools.end();) {
        if (reg->second == pool)
            reg = _instanceIDPools.erase(reg);
        else
            ++reg;
    }
    pool->Clear();
    _pools.erase(it);
    if (destroyParent && holder) engine::Object::Destroy(holder->gameObject());
}
