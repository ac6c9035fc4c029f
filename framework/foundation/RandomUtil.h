#pragma once
// The random source for framework code: the game's one source (Korvo::detail::RandomSource),
// which a test may script.

#include "library/RandomSource.h"

namespace Korvo::Engine {

class RandomUtil {
public:
    RandomUtil() = delete;

    // A float in [0, 1] (both ends included).
    static float Value() { return Korvo::detail::RandomSource::Value(); }
};

}  // namespace Korvo::Engine
