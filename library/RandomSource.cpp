/*
 * Lets draws be answered from a queue of scripted values and falls back to the engine generator
 * when that queue is empty. The scalar draws call TakeScripted first, which uses up one value,
 * then map it onto their own result range. The circle and sphere points go through the float
 * Range, so one point may use up several values. ScriptDraws, ClearScript and ScriptedLeft work on
 * the same queue.
 */
#include "library/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/platform/Random.h"

namespace Korvo::detail {

namespace {

std::deque<float>& Script() {
    static std::deque<float> script;
    return script;
}

// The next scripted value, if any is left.
bool TakeScripted(float& d) {
    std::deque<float>& script = Script();
    if (script.empty()) return false;
    d = script.front();
    script.pop_front();
    return true;
}

}  // namespace

int32_t RandomSource::Range(int32_t min, int32_t max) {
    // Returns before TakeScripted, so equal bounds leave the script untouched.
    if (min == max) return min;
    float d = 0.0F;
    if (!TakeScripted(d)) return engine::Random::Range(min, max);
    // Widened to 64 bits because max - min can overflow int32_t.
    const int64_t span = min < max ? static_cast<int64_t>(max) - min : static_cast<int64_t>(min) - max;
    // The cap matters at d = 1: Range(0, 10) would step 10 and return max, so the step becomes 9.
    const auto step = std::min(static_cast<int64_t>(static_cast<double>(d) * static_cast<double>(span)), span - 1);
    return static_cast<int32_t>(min < max ? static_cast<int64_t>(min) + step : static_cast<int64_t>(min) - step);
}

float RandomSource::Range(float min, float max) {
    float d = 0.0F;
    if (!TakeScripted(d)) return engine::Random::Range(min, max);
    // The bounds are sorted because std::clamp requires low <= high, while min may exceed max
    // here.
    return std::clamp(min * (1.0F - d) + max * d, std::min(min, max), std::max(min, max));
}

float RandomSource::Value() {
    float d = 0.0F;
    return TakeScripted(d) ? d : engine::Random::value();
}

float RandomSource::Value01Exclusive() {
    float d = 0.0F;
    if (!TakeScripted(d)) return engine::Random::Value01Exclusive();
    return d < 1.0F ? d : std::nextafter(1.0F, 0.0F);
}

uint32_t RandomSource::NextUInt() {
    float d = 0.0F;
    if (!TakeScripted(d)) return engine::Random::NextUInt();
    const double scaled = static_cast<double>(d) * 4294967296.0;
    // Converting 2^32 to uint32_t would be undefined, so d = 1 is caught first.
    return scaled >= 4294967295.0 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(scaled);
}

// The same rejection loops as the engine's, drawing through Range so that an unscripted run
// takes exactly the engine's draws.
engine::Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0F, 1.0F);
        const float y = Range(-1.0F, 1.0F);
        if (x * x + y * y <= 1.0F) return {x, y};
    }
}

engine::Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const float x = Range(-1.0F, 1.0F);
        const float y = Range(-1.0F, 1.0F);
        const float z = Range(-1.0F, 1.0F);
        const float sq = x * x + y * y + z * z;
        // Points near the centre are redrawn, since inv would blow up; scripted 0.5, 0.5, 0.5
        // gives sq = 0 and takes three more values.
        if (sq > 1e-6F && sq <= 1.0F) {
            const float inv = 1.0F / std::sqrt(sq);
            return {x * inv, y * inv, z * inv};
        }
    }
}

void RandomSource::Seed(uint32_t seed) {
    engine::Random::InitState(static_cast<int32_t>(seed));
}

void RandomSource::ScriptDraws(std::initializer_list<float> draws) {
    ScriptDraws(std::vector<float>(draws));
}

void RandomSource::ScriptDraws(const std::vector<float>& draws) {
    // Checks the whole list before inserting; the negated test also catches NaN.
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (!(draws[i] >= 0.0F && draws[i] <= 1.0F))
            throw std::invalid_argument("RandomSource::ScriptDraws: draw " + std::to_string(i) + " is " +
                                        std::to_string(draws[i]) + ", outside [0, 1]");
    Script().insert(Script().end(), draws.begin(), draws.end());
}

void RandomSource::ClearScript() {
    Script().clear();
}

int32_t RandomSource::ScriptedLeft() {
    return static_cast<int32_t>(Script().size());
}

}  // namespace Korvo::detail
