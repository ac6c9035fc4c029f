/*
 * Keeps one process-wide table from run-time type to object pool, held as a list in registration
 * order plus an index of positions into it. Registration and lookup go through the index under one
 * mutex, while Clear copies the pools out under that mutex and empties them after releasing it.
 * ResetForTests wipes both structures and then advances the generation that static pools compare.
 */
#include "framework/foundation/pools/GlobalObjectPoolRegistry.h"

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/TypeNames.h"
#include "framework/foundation/logging/DL.h"

namespace KorvoCommon {
namespace {

struct Registry {
    std::mutex s_LockHelper;
    // s_AllObjectPools, in registration order (the order Clear walks).
    std::vector<std::pair<std::type_index, std::shared_ptr<IObjectPoolBase>>> entries;
    // Position of each type's pool in entries; entries are appended and never erased singly, so
    // stored positions stay valid.
    std::unordered_map<std::type_index, std::size_t> index;
};

Registry& R() {
    static Registry* registry = new Registry();  // lives to the end: pools may be used during exit
    return *registry;
}

}  // namespace

void GlobalObjectPoolRegistry::Register(const std::type_info& t, std::shared_ptr<IObjectPoolBase> pool) {
    auto& r = R();
    std::lock_guard<std::mutex> lock(r.s_LockHelper);
    if (r.index.count(std::type_index(t))) {
        DL::Error("{0}: 禁止重复注册对象池实例。t = {1}", "Register", TypeNames::Full(t));
        return;
    }
    r.index.emplace(std::type_index(t), r.entries.size());
    r.entries.emplace_back(std::type_index(t), std::move(pool));
}

std::shared_ptr<IObjectPoolBase> GlobalObjectPoolRegistry::Get(const std::type_info& t) {
    auto& r = R();
    std::lock_guard<std::mutex> lock(r.s_LockHelper);
    auto it = r.index.find(std::type_index(t));
    return it == r.index.end() ? nullptr : r.entries[it->second].second;
}

std::shared_ptr<IObjectPoolBase> GlobalObjectPoolRegistry::GetOrRegister(
    const std::type_info& t, const std::function<std::shared_ptr<IObjectPoolBase>()>& create) {
    auto& r = R();
    std::lock_guard<std::mutex> lock(r.s_LockHelper);
    auto it = r.index.find(std::type_index(t));
    if (it != r.index.end()) return r.entries[it->second].second;
    // create() runs with the non-recursive lock held, so it must not call back into the registry.
    auto pool = create();
    r.index.emplace(std::type_index(t), r.entries.size());
    r.entries.emplace_back(std::type_index(t), pool);
    return pool;
}

void GlobalObjectPoolRegistry::Clear() {
    auto& r = R();
    // The copies let a pool's destroy callback use the registry without deadlock and keep each
    // pool alive through its Clear.
    std::vector<std::shared_ptr<IObjectPoolBase>> pools;
    {
        std::lock_guard<std::mutex> lock(r.s_LockHelper);
        pools.reserve(r.entries.size());
        for (auto& e : r.entries)
            pools.push_back(e.second);
    }
    for (auto& pool : pools)
        if (pool) pool->Clear();
}

void GlobalObjectPoolRegistry::ResetForTests() {
    auto& r = R();
    {
        std::lock_guard<std::mutex> lock(r.s_LockHelper);
        r.entries.clear();
        r.index.clear();
    }
    // Advanced only after the wipe, so a static pool that sees the new generation registers into
    // an empty table instead of being refused as a duplicate.
    s_Generation.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace KorvoCommon
