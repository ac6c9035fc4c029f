#pragma once
// A first-in-first-out queue of movable values in one growable circular array:
// push at the back, pop at the front, both constant time, and no allocation once
// the array has grown to the largest count seen (a std::deque allocates and frees
// a block every few hundred bytes of traffic). Used by the simple pools.

#include <cstddef>
#include <memory>
#include <utility>

namespace Korvo {

template <class T>
class RingQueue {
public:
    RingQueue() = default;
    RingQueue(const RingQueue&) = delete;
    RingQueue& operator=(const RingQueue&) = delete;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    T& front() { return slots_[head_]; }
    // The value `i` places behind the front (i < size()).
    const T& operator[](std::size_t i) const { return slots_[(head_ + i) & (capacity_ - 1)]; }
    void push_back(T value) {
        if (count_ == capacity_) Grow();
        slots_[(head_ + count_) & (capacity_ - 1)] = std::move(value);
        ++count_;
    }
    // Drops the front value (its slot is reset at once).
    void pop_front() {
        slots_[head_] = T();
        head_ = (head_ + 1) & (capacity_ - 1);
        --count_;
    }
    void clear() {
        while (!empty())
            pop_front();
        head_ = 0;
    }

private:
    void Grow() {
        const std::size_t capacity = capacity_ == 0 ? 8 : capacity_ * 2;
        auto grown = std::make_unique<T[]>(capacity);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = std::move(slots_[(head_ + i) & (capacity_ - 1)]);
        slots_ = std::move(grown);
        capacity_ = capacity;
        head_ = 0;
    }

    std::unique_ptr<T[]> slots_;
    std::size_t capacity_ = 0;  // a power of two
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace Korvo
