#pragma once
// A set of object addresses in one open-addressed table (linear probing, deletion
// by shifting back, at most half full): insert, erase and lookup without an
// allocation per element, which the pools' "is it already waiting" test makes on
// every give-back and take. Not thread-safe; the pools guard it with their lock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace KorvoCommon {

class PointerSet {
public:
    PointerSet() = default;
    PointerSet(const PointerSet&) = delete;
    PointerSet& operator=(const PointerSet&) = delete;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // Adds `p` (not null); .second is false when it was there already.
    std::pair<const void*, bool> insert(const void* p) {
        if (2 * (count_ + 1) > capacity_) Grow();
        std::size_t i = Home(p);
        while (slots_[i]) {
            if (slots_[i] == p) return {p, false};
            i = (i + 1) & (capacity_ - 1);
        }
        slots_[i] = p;
        ++count_;
        return {p, true};
    }
    // Removes `p`; the number removed (0 or 1).
    std::size_t erase(const void* p) {
        if (count_ == 0) return 0;
        std::size_t i = Home(p);
        while (slots_[i] != p) {
            if (!slots_[i]) return 0;
            i = (i + 1) & (capacity_ - 1);
        }
        // Shift back the entries of the run after the hole that may move into it.
        std::size_t hole = i;
        for (std::size_t j = (i + 1) & (capacity_ - 1); slots_[j]; j = (j + 1) & (capacity_ - 1)) {
            const std::size_t home = Home(slots_[j]);
            // Entry j may fill the hole when its home is not within (hole, j] cyclically.
            const bool between = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
            if (!between) {
                slots_[hole] = slots_[j];
                hole = j;
            }
        }
        slots_[hole] = nullptr;
        --count_;
        return 1;
    }
    bool contains(const void* p) const {
        if (count_ == 0) return false;
        for (std::size_t i = Home(p); slots_[i]; i = (i + 1) & (capacity_ - 1))
            if (slots_[i] == p) return true;
        return false;
    }
    void clear() {
        for (std::size_t i = 0; i < capacity_; ++i)
            slots_[i] = nullptr;
        count_ = 0;
    }

private:
    std::size_t Home(const void* p) const {
        auto x = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x) & (capacity_ - 1);
    }
    void Grow() {
        const std::size_t capacity = capacity_ == 0 ? 16 : capacity_ * 2;
        std::unique_ptr<const void*[]> old = std::move(slots_);
        const std::size_t oldCapacity = capacity_;
        slots_ = std::make_unique<const void*[]>(capacity);  // value-initialised: all null
        capacity_ = capacity;
        count_ = 0;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i]) insert(old[i]);
    }

    std::unique_ptr<const void*[]> slots_;
    std::size_t capacity_ = 0;  // a power of two
    std::size_t count_ = 0;
};

}  // namespace KorvoCommon
