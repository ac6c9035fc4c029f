#pragma once
// Pools of fixed-length arrays (held as `std::vector<T>` of the pool's length),
// with shared pools for the lengths 1, 4, 16, 64 and 256, and a scope that gives an
// array back without clearing it.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "extensions/ObjectPool.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

template <class T>
class ArrayPool;

// Like ObjectScope, but the array goes back through `DespawnNoClear`.
template <class T>
class ArrayScopeNoClear : public ObjectScope<std::vector<T>> {
public:
    ArrayScopeNoClear() = default;
    ArrayScopeNoClear(ArrayPool<T>& pool, std::vector<T>*& item);

private:
    static void GiveBackNoClear(ObjectPool<std::vector<T>>& pool, std::unique_ptr<std::vector<T>> array);
};

template <class T>
class ArrayPool : public ObjectPool<std::vector<T>> {
public:
    using Array = std::vector<T>;

    // A pool (starting empty) of arrays of `length` elements.
    explicit ArrayPool(int32_t length) : ObjectPool<Array>(0), _length(length < 0 ? 0 : length) {}

    int32_t length() const { return _length; }

    // The shared pools of arrays of length 1, 4, 16, 64 and 256, made on first access.
    static ArrayPool& global1() { return Shared<1>(); }
    static ArrayPool& global4() { return Shared<4>(); }
    static ArrayPool& global16() { return Shared<16>(); }
    static ArrayPool& global64() { return Shared<64>(); }
    static ArrayPool& global256() { return Shared<256>(); }

    using ObjectPool<Array>::Spawn;
    // Spawns an array and returns the scope that gives it back without clearing it.
    ArrayScopeNoClear<T> SpawnNoClear(Array*& item) { return ArrayScopeNoClear<T>(*this, item); }

    // Sets the first `length()` elements to `T{}`, then stores the array. An array
    // shorter than that raises ArgumentOutOfRangeException before anything changes:
    // the caller keeps it.
    void Despawn(std::unique_ptr<Array>&& item) override {
        if (!item) return;
        if (item->size() < static_cast<std::size_t>(_length)) throw lang::ArgumentOutOfRangeException("item");
        for (int32_t i = 0; i < _length; ++i)
            (*item)[static_cast<std::size_t>(i)] = T{};
        this->Push(std::move(item));
    }
    // Stores the array as it is.
    void DespawnNoClear(std::unique_ptr<Array> item) { this->Push(std::move(item)); }

protected:
    std::unique_ptr<Array> Create() override {
        return std::make_unique<Array>(static_cast<std::size_t>(_length));
    }

private:
    template <int32_t N>
    static ArrayPool& Shared() {
        static ArrayPool pool(N);
        return pool;
    }

    int32_t _length;
};

template <class T>
ArrayScopeNoClear<T>::ArrayScopeNoClear(ArrayPool<T>& pool, std::vector<T>*& item)
    : ObjectScope<std::vector<T>>(pool, item, &GiveBackNoClear) {}

template <class T>
void ArrayScopeNoClear<T>::GiveBackNoClear(ObjectPool<std::vector<T>>& pool,
                                           std::unique_ptr<std::vector<T>> array) {
    static_cast<ArrayPool<T>&>(pool).DespawnNoClear(std::move(array));
}

}  // namespace EngineExtensions
