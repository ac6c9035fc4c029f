#pragma once
// The engine's random source for framework code.

#include "engine/platform/Random.h"

namespace Korvo::Engine {

class RandomUtil {
public:
    RandomUtil() = delete;

    // A float from the global generator in [0, 1] (both ends included).
    static float Value() { return ::engine::Random::value(); }
};

}  // namespace Korvo::Engine
