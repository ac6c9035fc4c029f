#pragma once
// Pools of scene objects made from templates, recycled instead of destroyed:
//   PrefabPool<>            the abstract base every pool is seen through;
//   PrefabObjPoolBase<T>    the idle queue (first in, first out), the maximum
//                           and the initialised flag;
//   PrefabObjPool           a pool of copies of a template object;
//   PrefabPoolBase<T>       a pool of components (the items are the objects'
//                           components of kind T);
//   PrefabPool<T>           copies of a template component;
//   PrefabFuncPool<T>       components made by a function.
// Idle items wait under the pool's holder (moved there keeping their local
// placement) and, with AutoDisableActive, deactivated. Get neither activates
// nor moves an item. An item given back to a full or uninitialised pool is
// destroyed. An idle item destroyed from outside is skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "lang/Exceptions.h"
#include "library/IOnRelease.h"
#include "library/RingQueue.h"

template <class T = void>
class PrefabPool;

template <>
class PrefabPool<void> : public std::enable_shared_from_this<PrefabPool<void>> {
public:
    virtual ~PrefabPool() = default;
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    // The item kind.
    virtual const std::type_info& Type() const = 0;
    // Idle items.
    virtual int32_t Size() const = 0;
    int32_t MaxSize() const { return _maxSize; }
    // A changed maximum destroys idle items, oldest first, down to it.
    virtual void SetMaxSize(int32_t value) = 0;
    // An item as its scene object.
    virtual engine::GameObject* GetGameObject() = 0;
    // Gives back an item by its scene object (see each pool).
    virtual void ReleaseObj(engine::GameObject* item) = 0;
    // Drops the template, destroys every idle item, forgets the holder and
    // becomes uninitialised (then every item given back is destroyed). Items
    // handed out are not touched.
    virtual void Clear() = 0;

    engine::Transform* Parent() const { return _parent.Get(); }

protected:
    PrefabPool() = default;

    int32_t _maxSize = 0;
    engine::Ref<engine::Transform> _parent;
};

template <class T>
class PrefabObjPoolBase : public PrefabPool<> {
public:
    // Whether an item put away is deactivated (true by default).
    bool AutoDisableActive = true;

    const std::type_info& Type() const override { return typeid(T); }
    int32_t Size() const override {
        int32_t alive = 0;
        for (std::size_t i = 0; i < _pool.size(); ++i)
            if (_pool[i]) ++alive;
        return alive;
    }
    bool Inited() const { return _inited; }

    // The oldest idle item, or a new one.
    T* Get() {
        while (!_pool.empty()) {
            T* item = _pool.front().Get();
            _pool.pop_front();
            if (item) return item;
        }
        return Create();
    }
    // Gives an item back: null is ignored; an IOnRelease item gets OnRelease; then
    // the item is destroyed when the pool is uninitialised or full, otherwise put
    // away and queued.
    void Release(T* item) {
        if (!item) return;
        if constexpr (std::is_base_of_v<Korvo::IOnRelease, T>) {
            static_cast<Korvo::IOnRelease*>(item)->OnRelease();
        } else if constexpr (!std::is_final_v<T>) {
            // A class derived from T may implement the hook.
            if (auto* hook = dynamic_cast<Korvo::IOnRelease*>(item)) hook->OnRelease();
        }
        Keep(item);
    }

    void SetMaxSize(int32_t value) override {
        if (value == _maxSize) return;
        _maxSize = value;
        while (Size() > _maxSize && !_pool.empty()) {
            T* oldest = _pool.front().Get();
            _pool.pop_front();
            if (oldest) DestroyItem(oldest);
        }
    }

    void Clear() override {
        ForgetTemplate();
        _maxSize = 0;
        while (!_pool.empty()) {
            T* item = _pool.front().Get();
            _pool.pop_front();
            if (item) DestroyItem(item);
        }
        _parent = nullptr;
        _inited = false;
    }

protected:
    PrefabObjPoolBase() = default;

    // Stores the holder and the maximum and marks the pool initialised.
    void InitBase(engine::Transform* parent, int32_t maxSize) {
        _pool.clear();
        _parent = engine::Ref<engine::Transform>(parent);
        _maxSize = maxSize;
        _inited = true;
    }
    // Queues an item (or destroys it when the pool cannot take it), without the release hook.
    void Keep(T* item) {
        if (!item) return;
        if (!_inited || Size() >= _maxSize) {
            DestroyItem(item);
            return;
        }
        ReleaseItem(item);
        _pool.push_back(engine::Ref<T>(item));
    }

    virtual T* Create() = 0;
    virtual void DestroyItem(T* item) = 0;
    virtual void ReleaseItem(T* item) = 0;
    virtual void ForgetTemplate() = 0;

    // A ring rather than a std::deque: items going out and coming back do not
    // allocate and free the deque's blocks.
    Korvo::RingQueue<engine::Ref<T>> _pool;
    bool _inited = false;
};

// Copies of a template object.
class PrefabObjPool : public PrefabObjPoolBase<engine::GameObject> {
public:
    PrefabObjPool(engine::GameObject* prefab, engine::Transform* parent, int32_t maxSize) {
        AutoDisableActive = true;
        Init(prefab, parent, maxSize);
    }
    void Init(engine::GameObject* prefab, engine::Transform* parent, int32_t maxSize) {
        _prefab = engine::Ref<engine::GameObject>(prefab);
        InitBase(parent, maxSize);
    }

    engine::GameObject* Prefab() const { return _prefab.Get(); }
    engine::GameObject* GetGameObject() override { return Get(); }
    // Gives the object back as the item (no release hook).
    void ReleaseObj(engine::GameObject* item) override { Keep(item); }

protected:
    // A copy under the holder. Throws lang::ArgumentException when the template is gone.
    engine::GameObject* Create() override {
        return engine::Object::Instantiate(_prefab.Get(), _parent.Get(), false);
    }
    void DestroyItem(engine::GameObject* item) override { engine::Object::Destroy(item); }
    void ReleaseItem(engine::GameObject* item) override {
        item->transform()->SetParent(_parent.Get(), false);
        if (AutoDisableActive) item->SetActive(false);
    }
    void ForgetTemplate() override { _prefab = nullptr; }

private:
    engine::Ref<engine::GameObject> _prefab;
};

// A pool of components of kind T; an item goes with its scene object.
template <class T>
class PrefabPoolBase : public PrefabObjPoolBase<T> {
public:
    engine::GameObject* GetGameObject() override {
        T* item = this->Get();
        return item ? item->gameObject() : nullptr;
    }
    // Releases the object's T component; an object without one is destroyed.
    void ReleaseObj(engine::GameObject* item) override {
        if (!item) return;
        if (T* component = item->GetComponent<T>())
            this->Release(component);
        else
            engine::Object::Destroy(item);
    }

protected:
    PrefabPoolBase() = default;
    void DestroyItem(T* item) override { engine::Object::Destroy(item->gameObject()); }
    void ReleaseItem(T* item) override {
        item->transform()->SetParent(this->_parent.Get(), false);
        if (this->AutoDisableActive) item->gameObject()->SetActive(false);
    }
};

// Copies of a template component.
template <class T>
class PrefabPool : public PrefabPoolBase<T> {
public:
    PrefabPool(T* prefab, engine::Transform* parent, int32_t maxSize) {
        this->AutoDisableActive = true;
        Init(prefab, parent, maxSize);
    }
    void Init(T* prefab, engine::Transform* parent, int32_t maxSize) {
        _prefab = engine::Ref<T>(prefab);
        this->InitBase(parent, maxSize);
    }
    T* Prefab() const { return _prefab.Get(); }

protected:
    T* Create() override { return engine::Object::Instantiate(_prefab.Get(), this->_parent.Get(), false); }
    void ForgetTemplate() override { _prefab = nullptr; }

private:
    engine::Ref<T> _prefab;
};

// Components made by a function.
template <class T>
class PrefabFuncPool : public PrefabPoolBase<T> {
public:
    PrefabFuncPool(std::function<T*()> funcCreate, engine::Transform* parent, int32_t maxSize) {
        this->AutoDisableActive = true;
        Init(std::move(funcCreate), parent, maxSize);
    }
    void Init(std::function<T*()> funcCreate, engine::Transform* parent, int32_t maxSize) {
        _funcCreate = std::move(funcCreate);
        this->InitBase(parent, maxSize);
    }

protected:
    // Throws lang::InvalidOperationException when the pool has no function (cleared).
    T* Create() override {
        if (!_funcCreate) throw lang::InvalidOperationException("The pool has no function to make items.");
        return _funcCreate();
    }
    void ForgetTemplate() override { _funcCreate = nullptr; }

private:
    std::function<T*()> _funcCreate;
};
