#pragma once
// The shared pool of objects of type T, registered under T itself. Objects that
// implement IPoolObject hear GetFromPool when taken and ReleaseToPool when given
// back. If a pool is already registered under T (for instance one made by
// ObjectPoolUtility.GetFromPool<T>), that pool is adopted as it is, without hooks.

#include <type_traits>

#include "framework/foundation/pools/IPoolObject.h"
#include "framework/foundation/pools/StaticObjectPool.h"

namespace KorvoCommon {

template <class T>
class GenericObjectPool : public detail::StaticObjectPool<GenericObjectPool<T>, T> {
public:
    static void SetInstanceCallbacks(lang::Func<std::shared_ptr<T>> createInstanceCallback,
                                     lang::Action<T&> destroyInstanceCallback) {
        GenericObjectPool::s_SingletonPool().SetInstanceCallbacks(std::move(createInstanceCallback),
                                                                  std::move(destroyInstanceCallback));
    }
    static void SetPoolCallbacks(lang::Action<T&> actionOnGet, lang::Action<T&> actionOnRelease) {
        GenericObjectPool::s_SingletonPool().SetPoolCallbacks(std::move(actionOnGet),
                                                              std::move(actionOnRelease));
    }

    // Adopts the pool registered under T, or makes and registers one with the hooks.
    // A registered pool of another object type throws lang::InvalidCastException.
    static std::shared_ptr<ObjectPoolBase<T>> CreatePool() {
        if (auto existing = GlobalObjectPoolRegistry::Get(typeid(T))) {
            auto typed = std::dynamic_pointer_cast<ObjectPoolBase<T>>(existing);
            if (!typed) throw lang::InvalidCastException();
            return typed;
        }
        auto pool =
            std::make_shared<ObjectPoolBase<T>>(lang::Action<T&>(&OnGet), lang::Action<T&>(&OnRelease));
        GlobalObjectPoolRegistry::Register(typeid(T), pool);
        return pool;
    }

private:
    static IPoolObject* Hooks(T& obj) {
        if constexpr (std::is_base_of_v<IPoolObject, T>) {
            return &obj;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<IPoolObject*>(&obj);
        } else {
            return nullptr;
        }
    }
    static void OnGet(T& obj) {
        if (auto* hooks = Hooks(obj)) hooks->GetFromPool();
    }
    static void OnRelease(T& obj) {
        if (auto* hooks = Hooks(obj)) hooks->ReleaseToPool();
    }
};

}  // namespace KorvoCommon
