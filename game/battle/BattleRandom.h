#pragma once
// BattleRandom: the draws of the fight (dodge, critical hits, bounces, explosions, random
// targets, the wall's evasion, the boards' double and multi shots), named for what the fight
// needs. They come from the game's one random source (Korvo::detail::RandomSource), so one
// seed governs a whole fight and a test scripts the next draws there (or through the
// shorthands below, which script the same source).

#include <cstdint>
#include <initializer_list>

#include "library/RandomSource.h"

class BattleRandom {
public:
    BattleRandom() = delete;

    // Uniform in [0, 1], both ends possible.
    static float Inclusive() { return Korvo::detail::RandomSource::Range(0.0F, 1.0F); }
    // Uniform in [0, 1).
    static float Exclusive() { return Korvo::detail::RandomSource::Value01Exclusive(); }
    // Uniform integer in [min, max) (min when the bounds are equal); a scripted draw d picks
    // min + floor(d * (max - min)).
    static int32_t Range(int32_t min, int32_t max) { return Korvo::detail::RandomSource::Range(min, max); }

    // The next draws of the game's random source return these values, in order (tests).
    static void ScriptDraws(std::initializer_list<float> draws) { Korvo::detail::RandomSource::ScriptDraws(draws); }
    static void ClearScript() { Korvo::detail::RandomSource::ClearScript(); }
    static int32_t ScriptedLeft() { return Korvo::detail::RandomSource::ScriptedLeft(); }
};
