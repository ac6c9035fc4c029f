#pragma once
// EngineObjectPool<T>: a pool of scene components of kind T, each a copy of a template's
// object made under `parent`. Idle copies are inactive and sit under `parent` at local
// position zero; Get activates one. Copies are kept as engine handles: one destroyed from
// outside while idle is skipped by Get, never touched. Destroying copies at Clear is the
// onClearAll callback's business.

#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/Pool.h"
#include "lang/Delegate.h"

namespace RuntimeDataStructure::Pool {

template <class T>
class EngineObjectPool {
public:
    using Callback = lang::Action<T*>;

    // Keeps the callbacks, the template and the parent, and makes `initCount` copies at once
    // (each: a copy under `parent`, onCreate, then deactivated).
    EngineObjectPool(T* prefab, engine::Transform* parent, int32_t initCount = 0, Callback onCreate = nullptr,
                     Callback onRecycle = nullptr, Callback onGet = nullptr, Callback onClearAll = nullptr)
        : onCreate(std::move(onCreate)),
          onRecycle(std::move(onRecycle)),
          onGet(std::move(onGet)),
          onClearAll(std::move(onClearAll)),
          template_(prefab),
          parent_(parent),
          pool([this] { return Create(); }, [this](engine::Ref<T>& item) { OnGetItem(item); },
               [this](engine::Ref<T>& item) { OnRecycleItem(item); }, initCount) {}
    EngineObjectPool(const EngineObjectPool&) = delete;
    EngineObjectPool& operator=(const EngineObjectPool&) = delete;

    // An idle copy, or a new one, activated (then onGet). Null only when the template is gone.
    T* Get() {
        while (true) {
            engine::Ref<T> item = pool.Allocate();
            if (T* live = item.Get()) return live;
            if (!template_.Get()) return nullptr;
        }
    }
    // onRecycle, then the copy is deactivated and put back under the parent at local
    // position zero. Null is ignored.
    void Recycle(T* item) {
        if (item) pool.Recycle(engine::Ref<T>(item));
    }
    // Empties the pool, calling onClearAll on every idle copy still alive.
    void Clear() {
        pool.Clear([this](engine::Ref<T>& item) {
            if (T* live = item.Get(); live && onClearAll) onClearAll(live);
        });
    }
    int32_t CurCount() const { return pool.CurCount(); }

    Callback onCreate;
    Callback onRecycle;
    Callback onGet;
    Callback onClearAll;

private:
    engine::Ref<T> Create() {
        T* prefab = template_.Get();
        if (!prefab) return engine::Ref<T>();
        T* copy = engine::Object::Instantiate(prefab, parent_.Get(), false);
        if (onCreate) onCreate(copy);
        copy->gameObject()->SetActive(false);
        return engine::Ref<T>(copy);
    }
    void OnGetItem(engine::Ref<T>& item) {
        T* live = item.Get();
        if (!live) return;
        live->gameObject()->SetActive(true);
        if (onGet) onGet(live);
    }
    void OnRecycleItem(engine::Ref<T>& item) {
        T* live = item.Get();
        if (!live) return;
        if (onRecycle) onRecycle(live);
        live->gameObject()->SetActive(false);
        live->transform()->SetParent(parent_.Get(), false);
        live->transform()->SetLocalPosition(engine::Vector3::zero);
    }

    engine::Ref<T> template_;
    engine::Ref<engine::Transform> parent_;
    SimpleObjectPool<engine::Ref<T>> pool;
};

}  // namespace RuntimeDataStructure::Pool
