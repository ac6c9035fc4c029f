#pragma once
// TweenHelper: factories of the framework's hand-stepped tweens with linear
// interpolations that clamp the fraction to [0, 1], and the retargeting of a
// running FloatTween.

#include <algorithm>

#include "engine/math/Vector3.h"
#include "framework/foundation/motion/SimpleTween.h"
#include "framework/runtime/buttons/FloatTween.h"

class TweenHelper {
public:
    TweenHelper() = delete;

    // start + (end − start) × clamp01(fraction).
    static KorvoCommon::SimpleTween<float> CreateFloatTween(float start, float end, float maxTime) {
        return {start, end, maxTime, [](float a, float b, float f) { return a + (b - a) * Clamp01(f); }};
    }
    // The same per component.
    static KorvoCommon::SimpleTween<engine::Vector3> CreateVector3Tween(const engine::Vector3& start,
                                                                        const engine::Vector3& end,
                                                                        float maxTime) {
        return {start, end, maxTime, [](engine::Vector3 a, engine::Vector3 b, float f) {
                    const float t = Clamp01(f);
                    return engine::Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                           a.z + (b.z - a.z) * t);
                }};
    }

    // A new tween from `tween`'s current value (its end once it has run out) to
    // its end + `change`, over `duration` seconds from time 0: the goal of a
    // running tween moved.
    static FloatTween Change(const FloatTween& tween, float change, float duration) {
        const float from = tween.time < tween.maxTime ? tween.Value() : tween.end;
        return FloatTween(from, tween.end + change, duration);
    }

private:
    // NaN (0 / 0 for a tween of length 0) gives 0.
    static float Clamp01(float f) { return !(f > 0.f) ? 0.f : std::min(f, 1.f); }
};
