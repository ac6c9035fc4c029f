#pragma once
// Random helpers on two kinds of generator:
//  - RandomState, a 32-bit xorshift32 word (x ^= x << 13; x ^= x >> 17; x ^= x << 5)
//    passed by reference: tiny, reproducible for a seed, never zero;
//  - SystemRandom, the general seedable generator.
// Probability tests, Gaussian draws, points in shapes and ranges, picks, weighted
// picks and in-place shuffles.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "extensions/Range.h"
#include "extensions/Range2.h"
#include "extensions/SystemRandom.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

// An element with a weight for the weighted picks.
class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int32_t weight() const = 0;
};

// The xorshift32 state. Every draw uses the state before the step.
struct RandomState {
    uint32_t state = 0x7FFFFFFF;

    static uint32_t Step(uint32_t x) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }

    // The state, then one step.
    uint32_t NextUInt() {
        const uint32_t s = state;
        state = Step(state);
        return s;
    }
    // A float in [0, 1) from the top 23 bits.
    float NextFloat() {
        const uint32_t bits = 0x3F800000u | (NextUInt() >> 9);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f - 1.0f;
    }
    // A double in [0, 1) from two words; the state advances twice.
    double NextDouble() {
        const uint64_t s0 = NextUInt();
        const uint64_t s1 = NextUInt();
        const uint64_t bits = 0x3FF0000000000000ull | ((s0 << 20) ^ s1);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d - 1.0;
    }
    // floor(n * s / 2^32): an integer below n (0 for n = 0); one step.
    uint32_t NextUInt(uint32_t n) {
        return static_cast<uint32_t>((static_cast<uint64_t>(n) * NextUInt()) >> 32);
    }
    // The same for a non-negative 64-bit bound (exact, without overflow).
    uint64_t NextUInt64Below(uint64_t n) {
        const uint64_t s = NextUInt();
        return (n >> 32) * s + (((n & 0xFFFFFFFFull) * s) >> 32);
    }

    bool operator==(const RandomState&) const = default;
};

namespace detail {
template <class T>
int64_t WeightOf(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        return element ? element->weight() : 0;
    } else if constexpr (requires { element.get(); }) {
        return element ? element->weight() : 0;
    } else {
        return element.weight();
    }
}
template <class Draw, class T>
int32_t PickByWeight(Draw&& drawBelow, const std::vector<T>& list, T& result, int32_t startIndex) {
    result = T{};
    if (startIndex < 0) startIndex = 0;
    int64_t sum = 0;
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < list.size(); ++i)
        sum += WeightOf(list[i]);
    if (sum <= 0) return -1;
    int64_t r = drawBelow(sum);
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < list.size(); ++i) {
        r -= WeightOf(list[i]);
        if (r < 0) {
            result = list[i];
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}
}  // namespace detail

class RandomUtils {
public:
    RandomUtils() = delete;

    // A new state derived from the shared one (which advances once): the two nibbles
    // of every byte exchanged, 0 becoming 0x7FFFFFFF, then one step.
    static RandomState Create();
    // The given state; 0 becomes 0x7FFFFFFF.
    static RandomState Create(uint32_t state) { return RandomState{state == 0 ? 0x7FFFFFFFu : state}; }
    // Reseeds the shared state from which Create() derives (tests; 0 becomes 0x7FFFFFFF).
    static void SeedShared(uint32_t state);

    // --- on the xorshift32 state -------------------------------------------------

    static bool Test(RandomState& random, double probability) { return random.NextDouble() < probability; }
    // Box-Muller: sqrt(-2 ln(1 - u1)) * sin(2 pi u2) * standardDeviation + averageValue.
    static float Gaussian(RandomState& random, float averageValue, float standardDeviation);
    // Draws until one lies within [min, max]. min > max raises ArgumentException; a
    // range the draws keep missing ends after a bounded number of draws with the last
    // draw clamped into it, rather than hanging the frame.
    static float Gaussian(RandomState& random, float averageValue, float standardDeviation, float min,
                          float max);
    // min + (max - min) * next float.
    static float InsideRange(RandomState& random, const Range& range) {
        return range.min + (range.max - range.min) * random.NextFloat();
    }

    // a = next float x 2 pi: (cos a, sin a).
    static engine::Vector2 OnUnitCircle(RandomState& random);
    // a = next float x 2 pi, y = next float x 2 - 1: (cos a r, y, sin a r), r = sqrt(1 - y^2).
    static engine::Vector3 OnUnitSphere(RandomState& random);
    static engine::Vector2 InsideUnitCircle(RandomState& random);
    static engine::Vector3 InsideUnitSphere(RandomState& random);
    static engine::Vector2 InsideEllipse(RandomState& random, const engine::Vector2& radius) {
        return engine::Vector2::Scale(InsideUnitCircle(random), radius);
    }
    static engine::Vector3 InsideEllipsoid(RandomState& random, const engine::Vector3& radius) {
        return engine::Vector3::Scale(InsideUnitSphere(random), radius);
    }
    // Per axis, x first.
    static engine::Vector2 InsideRange2(RandomState& random, const Range2& range) {
        const float x = InsideRange(random, range.x);
        const float y = InsideRange(random, range.y);
        return {x, y};
    }
    static engine::Vector3 InsideRange3(RandomState& random, const Range3& range) {
        const float x = InsideRange(random, range.x);
        const float y = InsideRange(random, range.y);
        const float z = InsideRange(random, range.z);
        return {x, y, z};
    }

    // The element at a bounded index below the count; an empty list raises
    // ArgumentOutOfRangeException.
    template <class T>
    static const T& Pick(RandomState& random, const std::vector<T>& list) {
        if (list.empty()) throw lang::ArgumentOutOfRangeException("list");
        return list[random.NextUInt(static_cast<uint32_t>(list.size()))];
    }
    // Index of an element drawn by weight among [startIndex, end), with the element in
    // `result`; -1 and the default value when none is (empty, all weights zero).
    template <class T>
    static int32_t PickByWeight(RandomState& random, const std::vector<T>& list, T& result,
                                int32_t startIndex = 0) {
        return detail::PickByWeight(
            [&](int64_t sum) {
                return static_cast<int64_t>(random.NextUInt64Below(static_cast<uint64_t>(sum)));
            },
            list, result, startIndex);
    }
    // Shuffles [startIndex, startIndex + count) in place; an empty or overlong range
    // means to the end of the list. Any element may stay where it is.
    template <class T>
    static void Sort(RandomState& random, std::vector<T>& list, int32_t startIndex = 0, int32_t count = 0) {
        ShuffleRange(list, startIndex, count, [&](uint32_t n) { return random.NextUInt(n); });
    }

    // --- on the general generator ------------------------------------------------

    static int32_t NextInt(SystemRandom& random, int32_t minInclusive, int32_t maxExclusive) {
        return random.Next(minInclusive, maxExclusive);
    }
    static float NextFloat(SystemRandom& random, float minInclusive, float maxExclusive) {
        return static_cast<float>((maxExclusive - minInclusive) * random.NextDouble() + minInclusive);
    }
    static float NextFloat(SystemRandom& random) { return static_cast<float>(random.NextDouble()); }
    static bool Test(SystemRandom& random, double probability) { return random.NextDouble() < probability; }
    template <class T>
    static const T& Pick(SystemRandom& random, const std::vector<T>& list) {
        if (list.empty()) throw lang::ArgumentOutOfRangeException("list");
        return list[static_cast<std::size_t>(NextInt(random, 0, static_cast<int32_t>(list.size())))];
    }
    template <class T>
    static int32_t PickByWeight(SystemRandom& random, const std::vector<T>& list, T& result,
                                int32_t startIndex = 0) {
        return detail::PickByWeight([&](int64_t sum) { return DrawBelow(random, sum); }, list, result,
                                    startIndex);
    }
    // The weighted pick over plain weights: the drawn index, or -1.
    static int32_t PickByWeight(SystemRandom& random, const std::vector<int32_t>& weightList,
                                int32_t startIndex = 0);

private:
    static int64_t DrawBelow(SystemRandom& random, int64_t sum) {
        if (sum <= INT32_MAX) return random.Next(0, static_cast<int32_t>(sum));
        return random.NextInt64(sum);
    }

    template <class T, class Below>
    static void ShuffleRange(std::vector<T>& list, int32_t startIndex, int32_t count, Below below) {
        const auto size = static_cast<int64_t>(list.size());
        if (startIndex < 0) startIndex = 0;
        int64_t end = static_cast<int64_t>(startIndex) + count;
        if (startIndex >= end || size < end) end = size;
        for (int64_t i = startIndex; i < end - 1; ++i) {
            const int64_t j = i + below(static_cast<uint32_t>(end - i));
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace EngineExtensions
