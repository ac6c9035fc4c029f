#pragma once
// A RawList whose storage is always an array rented from the shared ArrayPool of
// its element type: growing rents a larger array and gives the old one back
// (uncleared), and Clear gives the storage back at once.

#include <algorithm>
#include <cstdint>

#include "library/ArrayPool.h"
#include "library/RawList.h"

namespace Korvo {

template <class T>
class PoolList : public RawList<T> {
public:
    // Starts with the empty array, then sets Capacity to `capacity`.
    explicit PoolList(int32_t capacity = 0) : RawList<T>() { SetCapacity(capacity); }
    PoolList(PoolList&&) noexcept = default;
    PoolList& operator=(PoolList&& other) noexcept {
        if (this != &other) {
            GiveBack();
            RawList<T>::operator=(std::move(other));
        }
        return *this;
    }
    ~PoolList() override { GiveBack(); }

    // Reports the element count, not the rented array's length.
    int32_t Capacity() const override { return this->_size; }
    // Below the count raises ArgumentOutOfRangeException("value",
    // "ArgumentOutOfRange_SmallCapacity"). A rented array that already holds `value`
    // slots stays (0 gives a non-empty array back); otherwise a larger one is rented,
    // the live elements move into it and the old one goes back uncleared.
    void SetCapacity(int32_t value) override {
        if (value < this->_size)
            throw lang::ArgumentOutOfRangeException("value", "ArgumentOutOfRange_SmallCapacity");
        if (this->_length >= value) {
            if (value == 0 && this->_length > 0) GiveBack();
            return;
        }
        auto rented = ArrayPool<T>::Shared().Rent(value);
        std::move(this->_items.get(), this->_items.get() + this->_size, rented.data.get());
        GiveBack();
        this->Install(std::move(rented.data), rented.length);
    }
    // Empties the list and gives the storage back to the pool.
    void Clear() override {
        if (this->_size > 0) ++this->_version;
        this->_size = 0;
        SetCapacity(0);
    }

private:
    void GiveBack() {
        if (!this->_items) return;
        ArrayPool<T>::Shared().Return({std::move(this->_items), this->_length});
        this->_length = 0;
    }
};

}  // namespace Korvo
