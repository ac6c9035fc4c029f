#pragma once
// A shared pool of arrays per element type, so that lists which grow and shrink
// often (PoolList) rent storage instead of allocating it. Arrays come in
// power-of-two lengths of at least 16; a returned array is kept (without being
// cleared) up to a small number per length. Safe from any thread.

#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvo {

template <class T>
class ArrayPool {
public:
    // A rented array: `data` holds `length` default-constructed or reused slots.
    struct Array {
        std::unique_ptr<T[]> data;
        int32_t length = 0;
    };

    // The one pool of this element type.
    static ArrayPool& Shared() {
        static ArrayPool pool;
        return pool;
    }

    // An array of at least `minimumLength` slots (an empty one for 0 or less). Reused
    // arrays keep whatever their last renter left in them.
    Array Rent(int32_t minimumLength) {
        if (minimumLength <= 0) return {};
        const int32_t length = BucketLength(minimumLength);
        {
            std::lock_guard lock(_mutex);
            auto& bucket = _buckets[BucketIndex(length)];
            if (!bucket.empty()) {
                Array array = std::move(bucket.back());
                bucket.pop_back();
                return array;
            }
        }
        return Array{std::unique_ptr<T[]>(new T[static_cast<std::size_t>(length)]()), length};
    }

    // Gives an array back. Arrays that did not come from the pool's size classes, and
    // arrays beyond what a size class keeps, are freed.
    void Return(Array&& array) {
        if (!array.data || array.length < kMinLength ||
            !std::has_single_bit(static_cast<uint32_t>(array.length))) {
            array = {};
            return;
        }
        std::lock_guard lock(_mutex);
        auto& bucket = _buckets[BucketIndex(array.length)];
        if (bucket.size() < kKeptPerLength) bucket.push_back(std::move(array));
        array = {};
    }

    // Frees every kept array (tests, memory pressure).
    void Trim() {
        std::lock_guard lock(_mutex);
        for (auto& bucket : _buckets)
            bucket.clear();
    }

private:
    static constexpr int32_t kMinLength = 16;
    static constexpr std::size_t kKeptPerLength = 32;

    static int32_t BucketLength(int32_t minimumLength) {
        if (minimumLength <= kMinLength) return kMinLength;
        if (minimumLength > (1 << 30)) return minimumLength;  // too large for a size class: exact, not kept
        return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(minimumLength)));
    }
    static std::size_t BucketIndex(int32_t length) {
        return static_cast<std::size_t>(std::countr_zero(static_cast<uint32_t>(length)));
    }

    std::mutex _mutex;
    std::vector<Array> _buckets[32];
};

}  // namespace Korvo
