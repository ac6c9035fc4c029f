#pragma once
// BattleRandom: the draws of the fight (dodge, critical hits, bounces,
// explosions, random targets, the wall's evasion). They go to the engine's global
// generator, so one seed governs a whole fight; a test may script the next draws.

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "engine/platform/Random.h"

class BattleRandom {
public:
    BattleRandom() = delete;

    // Uniform in [0, 1], both ends possible.
    static float Inclusive() { return Script().empty() ? engine::Random::Range(0.0F, 1.0F) : Next(); }
    // Uniform in [0, 1).
    static float Exclusive() { return Script().empty() ? engine::Random::Value01Exclusive() : Next(); }
    // Uniform integer in [min, max) (min when the bounds are equal); a scripted
    // draw d picks min + floor(d * (max - min)).
    static int32_t Range(int32_t min, int32_t max) {
        if (!Script().empty()) {
            const float d = Next();
            const int32_t span = max - min;
            const auto pick = static_cast<int32_t>(d * static_cast<float>(span));
            return span <= 0 ? min : min + (pick >= span ? span - 1 : pick);
        }
        return engine::Random::Range(min, max);
    }

    // The next draws return these values, in order (tests).
    static void ScriptDraws(std::initializer_list<float> draws) { Script().insert(Script().end(), draws); }
    static void ClearScript() { Script().clear(); }
    static int32_t ScriptedLeft() { return static_cast<int32_t>(Script().size()); }

private:
    static std::deque<float>& Script() {
        static std::deque<float> script;
        return script;
    }
    static float Next() {
        const float d = Script().front();
        Script().pop_front();
        return d;
    }
};
