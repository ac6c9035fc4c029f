#pragma once
// The general-purpose seedable generator the extension utilities use where a
// caller passes "a random generator" (as opposed to the tiny xorshift32 state of
// RandomUtils): integers in a half-open range and doubles in [0, 1).

#include <cstdint>
#include <random>

#include "lang/Exceptions.h"

namespace EngineExtensions {

class SystemRandom {
public:
    // Seeded from the system's entropy source.
    SystemRandom() : engine_(std::random_device{}()) {}
    explicit SystemRandom(uint64_t seed) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }

    // A double in [0, 1) with 53 random bits.
    double NextDouble() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

    // A non-negative integer below 2^31 - 1.
    int32_t Next() { return Next(0, INT32_MAX); }
    // An integer in [0, maxExclusive); a negative maximum raises ArgumentOutOfRangeException.
    int32_t Next(int32_t maxExclusive) {
        if (maxExclusive < 0) throw lang::ArgumentOutOfRangeException("maxValue");
        return Next(0, maxExclusive);
    }
    // An integer in [minInclusive, maxExclusive); `minInclusive` when they are equal.
    // min > max raises ArgumentOutOfRangeException.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        if (minInclusive > maxExclusive) throw lang::ArgumentOutOfRangeException("minValue");
        const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        if (range == 0) return minInclusive;
        return static_cast<int32_t>(minInclusive + static_cast<int64_t>(engine_() % range));
    }
    // An integer in [0, maxExclusive) for wide ranges.
    int64_t NextInt64(int64_t maxExclusive) {
        if (maxExclusive <= 0) return 0;
        return static_cast<int64_t>(engine_() % static_cast<uint64_t>(maxExclusive));
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace EngineExtensions
