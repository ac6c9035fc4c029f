#include "library/RandomSource.h"

#include <array>

namespace Korvo::detail {

namespace {

// xorshift128: the state must never be all zero.
struct Xorshift128 {
    std::array<uint32_t, 4> s{123456789u, 362436069u, 521288629u, 88675123u};

    void Seed(uint32_t seed) {
        // Spread the seed over the four words (splitmix32-style steps).
        uint32_t z = seed;
        for (auto& word : s) {
            z += 0x9E3779B9u;
            uint32_t x = z;
            x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
            x = (x ^ (x >> 13)) * 0xC2B2AE35u;
            word = x ^ (x >> 16);
        }
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }

    uint32_t Next() {
        uint32_t t = s[3];
        const uint32_t first = s[0];
        s[3] = s[2];
        s[2] = s[1];
        s[1] = first;
        t ^= t << 11;
        t ^= t >> 8;
        s[0] = t ^ first ^ (first >> 19);
        return s[0];
    }
};

Xorshift128& Generator() {
    static Xorshift128 generator;
    return generator;
}

}  // namespace

int32_t RandomSource::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    const uint64_t offset = Generator().Next() % span;
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float RandomSource::Range(float min, float max) {
    // A 24-bit fraction in [0, 1] (both ends reachable), scaled into the range.
    const double fraction = static_cast<double>(Generator().Next() >> 8) / static_cast<double>(0xFFFFFF);
    const float r =
        static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * fraction);
    // Guard against rounding past the ends.
    if (min <= max) return r < min ? min : (r > max ? max : r);
    return r;
}

void RandomSource::Seed(uint32_t seed) {
    Generator().Seed(seed);
}

}  // namespace Korvo::detail
