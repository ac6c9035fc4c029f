#pragma once
// The core library's small first-in-first-out object pools. A pooled object is
// either queued in a pool (owned by the pool) or handed out (owned by its user,
// as a unique_ptr) - never both. Get and Release are constant time and allocate
// only when the queue is empty (the queue is a circular array that stops growing at
// the largest count seen). Main thread only.
//
// SimplePool<> is the untyped base, so that pools of different element types can
// be held and called through one type; SimplePool<T> makes new objects with T's
// default constructor, SimpleObjPool<T> with a factory.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "lang/Exceptions.h"
#include "library/IOnRelease.h"
#include "library/RingQueue.h"

namespace Korvo {

template <class T = void>
class SimplePool;

// The untyped base of the pools.
template <>
class SimplePool<void> {
public:
    virtual ~SimplePool() = default;

    // Takes over an object given by the address and exact type of its most-derived
    // part. A pool whose element type is exactly that type keeps it (as Release does)
    // and answers true; any other object is left to the caller (false).
    virtual bool ReleaseObject(void* mostDerived, const std::type_info& type) = 0;
    // Discards every queued object.
    virtual void ClearQueued() = 0;

protected:
    SimplePool() = default;
};

namespace detail {

// Runs the release hook of an object that has one (also when only its run-time
// type implements it).
template <class T>
void CallOnRelease(T& target) {
    if constexpr (std::is_base_of_v<IOnRelease, T>) {
        static_cast<IOnRelease&>(target).OnRelease();
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* hook = dynamic_cast<IOnRelease*>(&target)) hook->OnRelease();
    }
}

// The address and exact type of an object's most-derived part.
template <class T>
std::pair<void*, const std::type_info*> MostDerived(T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return {dynamic_cast<void*>(object), &typeid(*object)};
    else
        return {static_cast<void*>(object), &typeid(T)};
}

// The FIFO queue with its bound, shared by both pool kinds.
template <class T, class Derived>
class QueuePool : public SimplePool<> {
public:
    // The bound on queued objects; 0 or less means unbounded.
    int32_t MaxSize() const { return _maxSize; }
    // A new bound: queued objects beyond it are discarded, oldest first (0 discards all).
    void SetMaxSize(int32_t value) {
        if (value == _maxSize) return;
        _maxSize = value;
        while (!_pool.empty() && static_cast<int64_t>(_pool.size()) > (value < 0 ? 0 : value))
            _pool.pop_front();
    }

    // The oldest queued object, or a new one when the queue is empty.
    std::unique_ptr<T> Get() {
        if (_pool.empty()) return static_cast<Derived*>(this)->Create();
        std::unique_ptr<T> front = std::move(_pool.front());
        _pool.pop_front();
        return front;
    }

    // Hands an object back: null is ignored; the release hook runs first; then the
    // object is queued while the bound allows, else destroyed. An object of a type
    // derived from T is accepted only when T has a virtual destructor.
    template <class U>
    requires std::is_base_of_v<T, U>
    void Release(std::unique_ptr<U> target) {
        static_assert(std::is_same_v<T, U> || std::has_virtual_destructor_v<T>,
                      "a derived object can be pooled as T only when T has a virtual destructor");
        if (!target) return;
        CallOnRelease(*target);
        if (_maxSize <= 0 || static_cast<int64_t>(_pool.size()) < _maxSize)
            _pool.push_back(std::move(target));
    }

    // Number of queued objects.
    int32_t Count() const { return static_cast<int32_t>(_pool.size()); }
    // Discards every queued object (registries reset between tests).
    void ClearQueued() override { _pool.clear(); }

    bool ReleaseObject(void* mostDerived, const std::type_info& type) override {
        if (type != typeid(T)) return false;
        Release(std::unique_ptr<T>(static_cast<T*>(mostDerived)));
        return true;
    }

protected:
    explicit QueuePool(int32_t maxSize) : _maxSize(maxSize) {}

    int32_t _maxSize;
    RingQueue<std::unique_ptr<T>> _pool;
};

}  // namespace detail

// A pool that makes new objects with T's default constructor.
template <class T>
class SimplePool : public detail::QueuePool<T, SimplePool<T>> {
    static_assert(std::is_default_constructible_v<T>, "SimplePool<T> needs a default-constructible T");

public:
    explicit SimplePool(int32_t maxSize = 0) : detail::QueuePool<T, SimplePool<T>>(maxSize) {}

    std::unique_ptr<T> Create() { return std::make_unique<T>(); }
};

// A pool that makes new objects with a factory.
template <class T>
class SimpleObjPool : public detail::QueuePool<T, SimpleObjPool<T>> {
public:
    using CreateFunc = std::function<std::unique_ptr<T>()>;

    // An empty factory is refused with ArgumentNullException("funcCreate").
    SimpleObjPool(CreateFunc funcCreate, int32_t maxSize)
        : detail::QueuePool<T, SimpleObjPool<T>>(maxSize), _funcCreate(std::move(funcCreate)) {
        if (!_funcCreate) throw lang::ArgumentNullException("funcCreate");
    }

    std::unique_ptr<T> Create() { return _funcCreate(); }

private:
    CreateFunc _funcCreate;
};

}  // namespace Korvo
