#pragma once
// The single seam through which the core library draws random numbers, so that
// every draw comes from one generator and tests can seed it. Integer ranges exclude
// their maximum; float ranges include both ends.

#include <cstdint>

namespace Korvo::detail {

class RandomSource {
public:
    RandomSource() = delete;

    // A uniform integer with min <= r < max; min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // A uniform float with min <= r <= max (both ends possible).
    static float Range(float min, float max);
    // Restarts the sequence from a seed (tests use it for reproducible draws).
    static void Seed(uint32_t seed);
};

}  // namespace Korvo::detail
