#pragma once
// SimpleTween<T>: one value interpolated from `start` to `end` over `maxTime`
// seconds, stepped by its owner (Update) rather than by a scheduler. The
// interpolation receives the unclamped fraction time / maxTime; TweenHelper
// gives clamping ones.

#include <functional>
#include <utility>

namespace KorvoCommon {

template <class T>
class SimpleTween {
public:
    using LerpFunc = std::function<T(T start, T end, float fraction)>;

    T start{};
    T end{};
    float maxTime = 0.f;
    LerpFunc lerpFunc;
    // Seconds stepped so far.
    float time = 0.f;

    SimpleTween() = default;
    SimpleTween(T start_, T end_, float maxTime_, LerpFunc lerpFunc_)
        : start(std::move(start_)), end(std::move(end_)), maxTime(maxTime_), lerpFunc(std::move(lerpFunc_)) {}

    // Adds `delta` seconds.
    void Update(float delta) { time += delta; }
    // lerpFunc(start, end, time / maxTime). Without a function: the start value.
    T Value() const { return lerpFunc ? lerpFunc(start, end, time / maxTime) : start; }
    // time < maxTime (so a tween of length 0 never runs).
    bool Running() const { return time < maxTime; }
};

}  // namespace KorvoCommon
