#pragma once
// ReuseQueue<T>: a first-in first-out queue over one vector that keeps its storage: taking
// from the front only moves a read index, and the taken slots are given back (the rest moved
// down) once they are the larger part, so a queue that fills and drains at a steady rate
// stops allocating once its storage has grown to its peak.

#include <cstddef>
#include <utility>
#include <vector>

namespace TransmissionBelt {

template <class T>
class ReuseQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    // Slots of storage held (taken ones included).
    std::size_t capacity() const { return items_.capacity(); }
    T& front() { return items_[head_]; }
    const T& front() const { return items_[head_]; }
    T& operator[](std::size_t i) { return items_[head_ + i]; }
    const T& operator[](std::size_t i) const { return items_[head_ + i]; }
    auto begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() const { return items_.end(); }

    template <class... A>
    T& emplace_back(A&&... args) {
        Compact();
        return items_.emplace_back(std::forward<A>(args)...);
    }
    void push_back(T value) { emplace_back(std::move(value)); }
    void pop_front() {
        items_[head_] = T{};
        if (++head_ == items_.size()) clear();
    }
    // Empties the queue; the storage stays.
    void clear() {
        items_.clear();
        head_ = 0;
    }

private:
    // Before growing, the taken front slots go when they are at least half of the storage.
    void Compact() {
        if (head_ == 0 || items_.size() < items_.capacity() || head_ * 2 < items_.size()) return;
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

    std::vector<T> items_;
    std::size_t head_ = 0;
};

}  // namespace TransmissionBelt
