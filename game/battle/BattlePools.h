#pragma once
// The prefab-pool module's pools as the battle uses them: the function pools of
// its scene objects (emitter groups, emitters; a pool per name, each item a new
// object of that name carrying a T, made on first use; without the module, items
// are made and destroyed directly), and the template pools of models and effects.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/runtime/PrefabPoolModule.h"

namespace BattlePools {

// The prefab-pool module's pool of the template at `address` (null while it is
// not loaded), remembered by address: bullets and effects take their models
// without building the module's pool key for each one. A pool the module has
// cleared is looked up again.
std::shared_ptr<PrefabPool<>> TemplatePool(const std::string& address);

template <class T>
PrefabFuncPool<T>* FunctionPool(const char* name) {
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (!pools) return nullptr;
    return pools->CreatePool<T>(std::string(name), std::function<T*()>([name] {
                                    return engine::GameObject::Create(name)->AddComponent<T>();
                                }));
}

// An item of the pool, active.
template <class T>
T* Take(const char* name) {
    PrefabFuncPool<T>* pool = FunctionPool<T>(name);
    T* item = pool ? pool->Get() : engine::GameObject::Create(name)->AddComponent<T>();
    item->gameObject()->SetActive(true);
    return item;
}

template <class T>
void GiveBack(const char* name, T* item) {
    if (!item) return;
    if (PrefabFuncPool<T>* pool = FunctionPool<T>(name))
        pool->Release(item);
    else
        engine::Object::Destroy(item->gameObject());
}

}  // namespace BattlePools
