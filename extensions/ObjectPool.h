#pragma once
// The extension library's pool family: a pool of reusable objects kept on a
// last-in-first-out store, a variant with one shared instance per pool type
// (`ObjectPool<TObject, TPool>::global()`), and the scope value that gives an
// object back exactly once when it is disposed or goes out of scope.
//
// Ownership: an idle object belongs to its pool; `Spawn()` hands it out as a
// `std::unique_ptr`, and `Despawn` takes it back. A scope owns the object while it
// is live and lends the caller a plain pointer to it. A scope that outlives its
// pool simply deletes the object.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"
#include "lang/Trackable.h"

namespace EngineExtensions {

template <class TObject, class TPool = void>
class ObjectPool;

// Takes an object from a pool and gives it back through the pool's `Despawn` (so
// the typed pools' reset applies) on the first `Dispose`, or when it is destroyed.
// Move-only: exactly one scope gives the object back.
template <class T>
class ObjectScope {
public:
    ObjectScope() = default;
    // Spawns from `pool` and lends the object through `item`.
    ObjectScope(ObjectPool<T>& pool, T*& item) : ObjectScope(pool, item, &GiveBackByDespawn) {}
    ObjectScope(ObjectScope&& other) noexcept
        : pool_(std::move(other.pool_)), object_(std::move(other.object_)), giveBack_(other.giveBack_) {
        other.pool_ = nullptr;
    }
    ObjectScope& operator=(ObjectScope&& other) noexcept {
        if (this != &other) {
            Dispose();
            pool_ = std::move(other.pool_);
            object_ = std::move(other.object_);
            giveBack_ = other.giveBack_;
            other.pool_ = nullptr;
        }
        return *this;
    }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;
    ~ObjectScope() { Dispose(); }

    // The object; null once the scope is disposed (or when it never held one).
    T* value() const { return object_.get(); }

    // Gives the object back to its pool; later calls do nothing.
    void Dispose();

protected:
    // How the object goes back to a live pool; it travels with the object when the
    // scope is moved.
    using GiveBack = void (*)(ObjectPool<T>& pool, std::unique_ptr<T> object);

    ObjectScope(ObjectPool<T>& pool, T*& item, GiveBack giveBack);

private:
    static void GiveBackByDespawn(ObjectPool<T>& pool, std::unique_ptr<T> object);

    lang::TrackedRef<ObjectPool<T>> pool_;
    std::unique_ptr<T> object_;
    GiveBack giveBack_ = &GiveBackByDespawn;
};

// Base of the family: an unbounded last-in-first-out store of idle objects.
template <class T>
class ObjectPool<T, void> : public lang::Trackable {
public:
    using Handle = std::unique_ptr<T>;

    // A store with room for `quantity` objects (at least 16), then `Prepare(quantity)`.
    // The objects are made on the pool's first use, once the derived `Create` is there.
    explicit ObjectPool(int32_t quantity) : pendingPrepare_(quantity > 0 ? quantity : 0) {
        objects_.reserve(static_cast<std::size_t>(quantity > 16 ? quantity : 16));
    }
    virtual ~ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Number of idle objects held.
    int32_t count() {
        EnsurePrepared();
        return static_cast<int32_t>(objects_.size());
    }
    // Makes the store hold exactly `value` idle objects: new ones are made, or the
    // most recently returned are dropped. A negative value raises a plain
    // lang::Exception without a message and changes nothing.
    void SetCount(int32_t value) {
        if (value < 0) throw lang::Exception("");
        EnsurePrepared();
        const auto current = static_cast<int32_t>(objects_.size());
        if (value > current) {
            Prepare(value - current);
        } else {
            objects_.resize(static_cast<std::size_t>(value));
        }
    }

    // The most recently returned idle object, or a new one from `Create()`.
    Handle Spawn() {
        EnsurePrepared();
        if (objects_.empty()) return Create();
        Handle item = std::move(objects_.back());
        objects_.pop_back();
        return item;
    }
    // Spawns an object, lends it through `item`, and returns the scope that gives it back.
    ObjectScope<T> Spawn(T*& item) { return ObjectScope<T>(*this, item); }

    // Takes an object back (subclasses reset it first, then call this). A null
    // handle is ignored. After `Dispose` the object is simply deleted. The handle is
    // taken by reference so that an object a subclass refuses (by throwing) stays
    // with the caller.
    virtual void Despawn(Handle&& item) { Push(std::move(item)); }

    // Makes `quantity` new objects and keeps them idle; 0 or less does nothing.
    void Prepare(int32_t quantity) {
        EnsurePrepared();
        for (int32_t i = 0; i < quantity; ++i)
            Push(Create());
    }

    // Drops every idle object.
    void Clear() {
        EnsurePrepared();
        objects_.clear();
    }

    // Drops every idle object and the store; a second call does nothing.
    void Dispose() {
        disposed_ = true;
        pendingPrepare_ = 0;
        objects_.clear();
        objects_.shrink_to_fit();
    }
    bool IsDisposed() const { return disposed_; }

protected:
    // Makes one new object.
    virtual Handle Create() = 0;

    // The plain push onto the store, without any reset.
    void Push(Handle item) {
        if (!item || disposed_) return;
        objects_.push_back(std::move(item));
    }

private:
    void EnsurePrepared() {
        if (pendingPrepare_ <= 0) return;
        const int32_t n = pendingPrepare_;
        pendingPrepare_ = 0;
        for (int32_t i = 0; i < n; ++i)
            Push(Create());
    }

    std::vector<Handle> objects_;
    int32_t pendingPrepare_ = 0;
    bool disposed_ = false;
};

// A pool with one shared instance per concrete pool type `TPool` (which derives from
// this class and has a public parameterless constructor).
template <class TObject, class TPool>
class ObjectPool : public ObjectPool<TObject, void> {
public:
    // The shared pool of this type, made on first use and kept for the whole run.
    static TPool& global() {
        static TPool pool;
        return pool;
    }

protected:
    ObjectPool() : ObjectPool<TObject, void>(0) {}
};

template <class T>
ObjectScope<T>::ObjectScope(ObjectPool<T>& pool, T*& item, GiveBack giveBack)
    : pool_(&pool), object_(pool.Spawn()), giveBack_(giveBack) {
    item = object_.get();
}

template <class T>
void ObjectScope<T>::GiveBackByDespawn(ObjectPool<T>& pool, std::unique_ptr<T> object) {
    pool.Despawn(std::move(object));
}

template <class T>
void ObjectScope<T>::Dispose() {
    if (pool_.RawPointer() == nullptr) return;
    ObjectPool<T>* pool = pool_.Get();
    pool_ = nullptr;
    if (pool) giveBack_(*pool, std::move(object_));
    object_.reset();
}

}  // namespace EngineExtensions
