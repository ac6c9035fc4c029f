#pragma once
// The one random source of the game: every draw (the core library's picks and shuffles, the
// shop and choose deals, the fight's rolls through BattleRandom, the boards' shots, the meta
// code's picks) comes through here. By default a draw goes to the engine's global generator
// (engine::Random), so one seed governs a whole run; a test may script the next draws as
// values in [0, 1], and each draw then takes the next value instead of the generator's:
//   Range(int min, int max)  min + floor(d * (max - min)), never max (min when equal: no draw)
//   Range(float min, float max), Value()  min * (1 - d) + max * d, i.e. d for Value()
//   Value01Exclusive()       d, 1 read as the largest float below 1
//   NextUInt()               floor(d * 2^32), 1 read as 2^32 - 1
// The circle and sphere points draw their coordinates through Range(-1, 1), so they take
// scripted values too. When the script runs out the generator takes over again.
// Main thread only, like the engine generator itself.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Korvo::detail {

class RandomSource {
public:
    RandomSource() = delete;

    // A uniform integer with min <= r < max (min when the bounds are equal; with max < min
    // the engine's rule: max < r <= min).
    static int32_t Range(int32_t min, int32_t max);
    // A uniform float with min <= r <= max (both ends possible).
    static float Range(float min, float max);
    // A float in [0, 1], both ends possible.
    static float Value();
    // A float in [0, 1): 1 never returned.
    static float Value01Exclusive();
    // A raw 32-bit draw.
    static uint32_t NextUInt();
    // A point inside or on the unit circle; a point on the unit sphere.
    static engine::Vector2 InsideUnitCircle();
    static engine::Vector3 OnUnitSphere();

    // Reseeds the engine's global generator (reproducible draws); the script stays.
    static void Seed(uint32_t seed);

    // The next draws take these values, in order, after any still scripted. A value outside
    // [0, 1] (or not a number) is refused with std::invalid_argument naming it, and nothing
    // of the list is kept.
    static void ScriptDraws(std::initializer_list<float> draws);
    static void ScriptDraws(const std::vector<float>& draws);
    // Drops what is left of the script: the generator draws again.
    static void ClearScript();
    // How many scripted values are left.
    static int32_t ScriptedLeft();
};

}  // namespace Korvo::detail
