#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

#include "lang/Exceptions.h"

namespace engine {
namespace {

constexpr uint32_t kSeedMultiplier = 1812433253u;

Random::State SeedState(int32_t seed) {
    Random::State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = kSeedMultiplier * s.s0 + 1u;
    s.s2 = kSeedMultiplier * s.s1 + 1u;
    s.s3 = kSeedMultiplier * s.s2 + 1u;
    return s;
}

Random::State& Current() {
    static Random::State state = SeedState(0);
    return state;
}

}  // namespace

void Random::InitState(int32_t seed) {
    Current() = SeedState(seed);
}

Random::State Random::state() {
    return Current();
}

void Random::SetState(const State& state) {
    if (state.s0 == 0 && state.s1 == 0 && state.s2 == 0 && state.s3 == 0)
        throw lang::ArgumentException("A random state must not be all zero.", "state");
    Current() = state;
}

uint32_t Random::NextUInt() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min == max) return min;
    // The span of two int32 values always fits in uint32; int64 keeps the sums exact.
    if (min < max) {
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int32_t>(static_cast<int64_t>(min) + NextUInt() % span);
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int32_t>(static_cast<int64_t>(min) - NextUInt() % span);
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388607.0f);
}

float Random::Value01Exclusive() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) * (1.0f / 8388608.0f);
}

float Random::Range(float min, float max) {
    float t = value();
    // The weighted form gives min at t = 0 and max at t = 1 exactly and cannot overflow for
    // finite bounds; the clamp removes the last-bit overshoot of rounding in between.
    float r = min * (1.0f - t) + max * t;
    float lo = std::min(min, max), hi = std::max(min, max);
    return std::clamp(r, lo, hi);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return Vector2(x, y);
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        float z = Range(-1.0f, 1.0f);
        float sq = x * x + y * y + z * z;
        // Points very near the centre have no reliable direction.
        if (sq > 1e-6f && sq <= 1.0f) {
            float inv = 1.0f / std::sqrt(sq);
            return Vector3(x * inv, y * inv, z * inv);
        }
    }
}

}  // namespace engine
