#pragma once
// The single seam through which the core library draws random numbers: every draw
// goes to the engine's global generator (engine::Random), so one seed governs the
// library's picks and shuffles together with the rest of the game. Integer ranges
// exclude their maximum; float ranges include both ends.

#include <cstdint>

namespace Korvo::detail {

class RandomSource {
public:
    RandomSource() = delete;

    // A uniform integer with min <= r < max (min when the bounds are equal).
    static int32_t Range(int32_t min, int32_t max);
    // A uniform float with min <= r <= max (both ends possible).
    static float Range(float min, float max);
    // Reseeds the engine's global generator (tests use it for reproducible draws).
    static void Seed(uint32_t seed);
};

}  // namespace Korvo::detail
