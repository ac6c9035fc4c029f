/*
 * Remembers template pools by address through weak pointers, so the table never keeps a pool alive
 * by itself.
 */
#include "game/battle/BattlePools.h"

#include "lang/Dictionary.h"

namespace BattlePools {

std::shared_ptr<PrefabPool<>> TemplatePool(const std::string& address) {
    static lang::Dictionary<std::string, std::weak_ptr<PrefabPool<>>> known;
    std::weak_ptr<PrefabPool<>> cached;
    if (known.TryGetValue(address, cached))
        if (auto pool = cached.lock()) {
            // A prefab-object pool can outlive its usefulness while another owner holds it, so one
            // that reports itself uninitialised is fetched again.
            const auto* objects = dynamic_cast<const PrefabObjPool*>(pool.get());
            if (!objects || objects->Inited()) return pool;
        }
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    PrefabPool<>* pool = pools ? pools->GetPool(address) : nullptr;
    if (!pool) return nullptr;
    auto shared = pool->shared_from_this();
    known.Set(address, shared);
    return shared;
}

}  // namespace BattlePools
