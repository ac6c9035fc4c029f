/*
 * Supplies the random floats for PoolRandom from one process-wide state. Range asks the installed
 * source if there is one and otherwise steps a xorshift generator, so equal seeds and equal calls
 * repeat the same draws.
 */
#include "config/RandomPool.h"

namespace cfg {

namespace {

// xorshift128: small, seedable and the same on every machine.
struct Xorshift128 {
    uint32_t x = 0, y = 0, z = 0, w = 0;

    void Seed(uint32_t seed) {
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
        // An all-zero state would yield zeros forever.
        if ((x | y | z | w) == 0) w = 1;
    }
    uint32_t Next() {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

struct State {
    Xorshift128 generator;
    PoolRandom::Source source;
    State() { generator.Seed(0x1234567u); }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void PoolRandom::SetSource(Source source) {
    // An empty source returns Range to the generator, which continues where it stopped.
    GetState().source = std::move(source);
}

void PoolRandom::Reset(uint32_t seed) {
    State& state = GetState();
    // Reset also removes the source, otherwise the new seed would have no effect on Range.
    state.source = nullptr;
    state.generator.Seed(seed);
}

float PoolRandom::Range(float min, float max) {
    State& state = GetState();
    if (state.source) return state.source(min, max);
    // 24 random bits over 2^24 - 1 give a float in [0, 1] with both ends reachable.
    const float t = static_cast<float>(state.generator.Next() >> 8) / 16777215.0f;
    return min + (max - min) * t;
}

}  // namespace cfg
