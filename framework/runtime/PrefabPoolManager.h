#pragma once
// PrefabPoolManager<T>: a script component that makes, when its object is
// created, a pool of copies of its template component (set on the object) with
// its own transform as holder and a maximum of 10, and forwards Get and
// Release to it.

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/PrefabPool.h"

template <class T>
class PrefabPoolManager : public engine::MonoBehaviour {
public:
    PrefabPoolManager() = default;
    // A copy has the same template and makes its own pool.
    PrefabPoolManager(const PrefabPoolManager& other)
        : engine::MonoBehaviour(other), _prefab(other._prefab) {}

    engine::Ref<T> _prefab;

    T* Get() { return _prefabPool ? _prefabPool->Get() : nullptr; }
    void Release(T* item) {
        if (_prefabPool) _prefabPool->Release(item);
    }
    PrefabPool<T>* Pool() const { return _prefabPool.get(); }

protected:
    void Awake() override { _prefabPool = std::make_shared<PrefabPool<T>>(_prefab.Get(), transform(), 10); }

private:
    std::shared_ptr<PrefabPool<T>> _prefabPool;
};
