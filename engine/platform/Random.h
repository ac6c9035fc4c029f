#pragma once
// The global pseudo-random generator: xorshift128 over four 32-bit words.
//
// Seeding: InitState(seed) sets s0 = seed and s[i] = 1812433253 * s[i-1] + 1 (mod 2^32) for
// i = 1..3, so every seed gives a state that is not all zero. Every draw is integer arithmetic
// (plus float multiplies and adds without contraction), so a seed gives the same sequence on
// every machine. At start-up the generator holds the state of InitState(0); the app seeds it
// from its --seed option (or the clock) before the game draws.
//
// Main thread only, like every other game-facing engine service.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    // The generator's whole state. Any value but all-zero words is a valid state.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };
    // Reseeds the generator (see the header comment for the state it derives).
    static void InitState(int32_t seed);
    // The current state; setting it back replays the same draws. An all-zero state would
    // yield zero forever and is refused with ArgumentException (parameter "state").
    static State state();
    static void SetState(const State& state);

    // An integer in [min, max) when min < max; min when they are equal. When max < min the
    // range is taken from the other side: the result lies in (max, min], min included and
    // max still excluded. Equal bounds draw nothing.
    static int32_t Range(int32_t min, int32_t max);
    // A float in [min, max] with both ends reachable (either order of the bounds). One draw.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included: 2^23 evenly spaced values.
    static float value();
    // A float in [0, 1): 0 included, 1 never returned. For the few callers that need it.
    static float Value01Exclusive();
    // A point inside or on the unit circle, uniformly distributed (rejection sampling from the
    // square, so the number of draws varies but the sequence stays exact on every machine).
    static Vector2 insideUnitCircle();
    // A point on the unit sphere, uniformly distributed (a point of the unit ball by
    // rejection, normalised).
    static Vector3 onUnitSphere();

    // The next raw 32-bit output of the generator.
    static uint32_t NextUInt();
};

}  // namespace engine
