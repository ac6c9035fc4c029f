/*
 * Implements the draws that need more than a line or two, over a caller's generator that each draw
 * advances. One process-wide state, seeded from the clock on first use or replaced by SeedShared,
 * serves only to derive new states. The bounded Gaussian repeats the plain one, and the points
 * inside a circle or sphere rescale a point drawn on its edge or surface.
 */
#include "extensions/RandomUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace EngineExtensions {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Draws of the bounded Gaussian before it gives up and clamps (the tail of a float
// Box-Muller draw ends near 5.8 standard deviations, so a far range is never met).
constexpr int kMaxGaussianDraws = 100000;

RandomState& Shared() {
    static RandomState state = [] {
        // Low 32 bits of the wall clock in 100 ns ticks, advanced once.
        const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count() /
                           100;
        RandomState s = RandomUtils::Create(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
        // NextUInt returns the state before stepping, so without this step the first value handed
        // out would be the raw tick count.
        s.NextUInt();
        return s;
    }();
    return state;
}

}  // namespace

RandomState RandomUtils::Create() {
    const uint32_t s = Shared().NextUInt();
    // Without the exchange the new state would equal the shared one after its step and repeat its
    // sequence. 0x12345678 becomes 0x21436587.
    uint32_t seed = ((s >> 4) & 0x0F0F0F0Fu) | ((s << 4) & 0xF0F0F0F0u);
    RandomState r = Create(seed);
    r.NextUInt();
    return r;
}

void RandomUtils::SeedShared(uint32_t state) {
    Shared() = Create(state);
}

float RandomUtils::Gaussian(RandomState& random, float averageValue, float standardDeviation) {
    const double u1 = random.NextFloat();
    const double u2 = random.NextFloat();
    // u1 lies in [0, 1), so 1 - u1 is never 0 and the logarithm stays finite.
    const double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(kTwoPi * u2);
    return static_cast<float>(z) * standardDeviation + averageValue;
}

float RandomUtils::Gaussian(RandomState& random, float averageValue, float standardDeviation, float min,
                            float max) {
    // Written as a negation so that a NaN bound throws too.
    if (!(min <= max)) throw lang::ArgumentException("min must not be greater than max", "min");
    float value = averageValue;
    for (int i = 0; i < kMaxGaussianDraws; ++i) {
        value = Gaussian(random, averageValue, standardDeviation);
        if (value >= min && value <= max) return value;
    }
    return std::clamp(value, min, max);
}

engine::Vector2 RandomUtils::OnUnitCircle(RandomState& random) {
    const float a = random.NextFloat() * 6.2831855f;
    return {std::cos(a), std::sin(a)};
}

engine::Vector3 RandomUtils::OnUnitSphere(RandomState& random) {
    const float a = random.NextFloat() * 6.2831855f;
    const float y = random.NextFloat() * 2.f - 1.f;
    const float r = std::sqrt(std::max(0.f, 1.f - y * y));
    return {std::cos(a) * r, y, std::sin(a) * r};
}

engine::Vector2 RandomUtils::InsideUnitCircle(RandomState& random) {
    const engine::Vector2 p = OnUnitCircle(random);
    // Area grows with the squared radius, so the root spreads points evenly: a draw of 0.25 gives
    // radius 0.5.
    return p * std::sqrt(random.NextFloat());
}

engine::Vector3 RandomUtils::InsideUnitSphere(RandomState& random) {
    const engine::Vector3 p = OnUnitSphere(random);
    return p * std::cbrt(random.NextFloat());
}

int32_t RandomUtils::PickByWeight(SystemRandom& random, const std::vector<int32_t>& weightList,
                                  int32_t startIndex) {
    if (startIndex < 0) startIndex = 0;
    int64_t sum = 0;
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < weightList.size(); ++i)
        sum += weightList[i];
    if (sum <= 0) return -1;
    int64_t r = DrawBelow(random, sum);
    for (std::size_t i = static_cast<std::size_t>(startIndex); i < weightList.size(); ++i) {
        // Weights {2, 0, 3} with r = 2 leave 0, 0, then -3, picking index 2; a zero weight is
        // never picked.
        r -= weightList[i];
        if (r < 0) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace EngineExtensions
