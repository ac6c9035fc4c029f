/*
 * Keeps the window ordered as 0 <= start <= end <= 1 whichever side is set, and turns player time
 * into an eased factor for Interpolate.
 */
#include "extensions/tween/TweenAnimation.h"

namespace EngineExtensions::Tween {

namespace {
// Clamps to [0, 1]; NaN gives 0.
float Clamp01(float v) {
    return !(v > 0.f) ? 0.f : (v > 1.f ? 1.f : v);
}
}  // namespace

// The value set last wins: on a window [0, 0.5], setting the start to 0.8 gives [0.8, 0.8].
void TweenAnimation::SetMinNormalizedTime(float value) {
    _minNormalizedTime = Clamp01(value);
    if (_maxNormalizedTime < _minNormalizedTime) _maxNormalizedTime = _minNormalizedTime;
    if (_maxNormalizedTime > 1.f) _maxNormalizedTime = 1.f;
}

void TweenAnimation::SetMaxNormalizedTime(float value) {
    _maxNormalizedTime = Clamp01(value);
    if (_minNormalizedTime > _maxNormalizedTime) {
        _minNormalizedTime = _maxNormalizedTime;
    } else if (_minNormalizedTime < 0.f) {
        _minNormalizedTime = 0.f;
    }
}

void TweenAnimation::Sample(float normalizedTime) {
    const float min = _minNormalizedTime;
    const float max = _maxNormalizedTime;
    float factor;
    if (normalizedTime < min) {
        if (!_holdBeforeStart) return;
        factor = 0.f;
    } else if (normalizedTime > max) {
        if (!_holdAfterEnd) return;
        factor = 1.f;
    } else {
        // Window [0.2, 0.6] at time 0.3 gives 0.25. A zero-width window counts as finished, which
        // avoids dividing 0 by 0.
        factor = max == min ? 1.f : (normalizedTime - min) / (max - min);
    }
    Interpolate(_interpolator[factor]);
}

}  // namespace EngineExtensions::Tween
