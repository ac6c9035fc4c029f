#include "library/RandomSource.h"

#include "engine/platform/Random.h"

namespace Korvo::detail {

int32_t RandomSource::Range(int32_t min, int32_t max) {
    return engine::Random::Range(min, max);
}

float RandomSource::Range(float min, float max) {
    return engine::Random::Range(min, max);
}

void RandomSource::Seed(uint32_t seed) {
    engine::Random::InitState(static_cast<int32_t>(seed));
}

}  // namespace Korvo::detail
