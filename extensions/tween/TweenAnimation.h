#pragma once
// TweenAnimation: one animation of a tween player. It maps the player's
// normalised time through its own window [minNormalizedTime, maxNormalizedTime]
// and its easing to a factor, and applies that factor (Interpolate). Before the
// window it holds factor 0 and after it factor 1, unless the holds are off, in
// which case it writes nothing there. Animations keep no time of their own.
//
// Animations are plain objects owned by their player's list; a player copied by
// Instantiate copies its animations with Clone().

#include <memory>
#include <string>

#include "extensions/tween/Interpolator.h"

namespace engine {
class Object;
}

namespace EngineExtensions::Tween {

// Animations whose from and to values can be exchanged.
class ITweenFromTo {
public:
    virtual ~ITweenFromTo() = default;
    virtual void SwapFromWithTo() = 0;
};

// Animations whose from and to values can be taken from the current state.
class ITweenUnmanaged {
public:
    virtual ~ITweenUnmanaged() = default;
    virtual void LetFromEqualCurrent() = 0;
    virtual void LetToEqualCurrent() = 0;
};

// Animations that write to a list of engine objects.
class ITweenFromToWithTargets {
public:
    virtual ~ITweenFromToWithTargets() = default;
    virtual int32_t targetCount() const = 0;
    // The target at `index` as an engine object (null when missing or destroyed).
    virtual engine::Object* GetTarget(int32_t index) const = 0;
    virtual void LetCurrentEqualFrom() = 0;
    virtual void LetCurrentEqualTo() = 0;
};

class TweenAnimation {
public:
    virtual ~TweenAnimation() = default;

    // The player samples only enabled animations.
    bool enabled = true;

    // Window start in player time. Setting clamps to [0, 1] and raises the end
    // to the new start when it was below it.
    float minNormalizedTime() const { return _minNormalizedTime; }
    void SetMinNormalizedTime(float value);
    // Window end in player time. Setting clamps to [0, 1] and lowers the start
    // to the new end when it was above it.
    float maxNormalizedTime() const { return _maxNormalizedTime; }
    void SetMaxNormalizedTime(float value);
    bool holdBeforeStart() const { return _holdBeforeStart; }
    void SetHoldBeforeStart(bool value) { _holdBeforeStart = value; }
    bool holdAfterEnd() const { return _holdAfterEnd; }
    void SetHoldAfterEnd(bool value) { _holdAfterEnd = value; }

    // The easing (what the scene data sets).
    const Interpolator& interpolator() const { return _interpolator; }
    Interpolator& interpolator() { return _interpolator; }
    void SetInterpolator(Interpolator value) { _interpolator = std::move(value); }
    // A note kept with the data; no behaviour.
    const std::string& comment() const { return _comment; }
    void SetComment(std::string value) { _comment = std::move(value); }

    // Maps player time through the window and the easing and applies the factor.
    // Errors of the easing (a custom curve missing) are raised from here.
    void Sample(float normalizedTime);

    // Applies an eased factor (unclamped: easings may leave [0, 1]).
    virtual void Interpolate(float factor) = 0;

    // A copy of this animation of the same class (for copying a player).
    virtual std::unique_ptr<TweenAnimation> Clone() const = 0;

protected:
    TweenAnimation() = default;
    TweenAnimation(const TweenAnimation&) = default;
    TweenAnimation& operator=(const TweenAnimation&) = default;

private:
    float _minNormalizedTime = 0.f;
    float _maxNormalizedTime = 1.f;
    bool _holdBeforeStart = true;
    bool _holdAfterEnd = true;
    Interpolator _interpolator;
    std::string _comment;
};

// Gives a concrete animation class its Clone (copy-constructs the class).
#define KORVO_TWEEN_ANIMATION_CLONE(Class)                                              \
    std::unique_ptr<::EngineExtensions::Tween::TweenAnimation> Clone() const override { \
        return std::make_unique<Class>(*this);                                          \
    }

}  // namespace EngineExtensions::Tween
