#pragma once
// The from-to layers every property tween is built on:
//   TweenFromTo<T>            `from` and `to` values, exchangeable;
//   TweenUnmanaged<T>         plus a current state read from and written to
//                             somewhere (from/to can be taken from it);
//   TweenFromTo<T, TTarget>   plus a list of engine-object targets: one value is
//                             computed per sample and written to every target;
//   TweenFloat, TweenColor, TweenVector2, TweenVector3, TweenQuaternion
//                             the typed layers (linear or spherical, unclamped,
//                             so easings that leave [0, 1] extrapolate).
// Colour and vector layers write only the channels their toggles select; the
// toggles are off in a new instance.
//
// Targets are weak handles: a missing or destroyed target reads as the
// tween's neutral value and is skipped when written, the others still get it.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"
#include "extensions/BoolVectors.h"
#include "extensions/tween/TweenAnimation.h"
#include "lang/Exceptions.h"

namespace EngineExtensions::Tween {

template <class T, class TTarget = void>
class TweenFromTo;

template <class T>
class TweenFromTo<T, void> : public TweenAnimation, public ITweenFromTo {
public:
    T from{};
    T to{};

    void SwapFromWithTo() override { std::swap(from, to); }

protected:
    TweenFromTo() = default;
    TweenFromTo(const TweenFromTo&) = default;
};

template <class T>
class TweenUnmanaged : public TweenFromTo<T>, public ITweenUnmanaged {
public:
    // The state the tween animates (of its first target, for the target layers).
    virtual T currentState() const = 0;
    virtual void SetCurrentState(const T& value) = 0;

    void LetFromEqualCurrent() override { this->from = currentState(); }
    void LetToEqualCurrent() override { this->to = currentState(); }

protected:
    TweenUnmanaged() = default;
    TweenUnmanaged(const TweenUnmanaged&) = default;
};

template <class T, class TTarget>
class TweenFromTo : public TweenUnmanaged<T>, public ITweenFromToWithTargets {
public:
    using TargetType = TTarget;

    // The objects written to, in order.
    std::vector<engine::Ref<TTarget>> targets;

    int32_t targetCount() const override { return static_cast<int32_t>(targets.size()); }
    // Throws lang::ArgumentOutOfRangeException outside [0, targetCount).
    engine::Object* GetTarget(int32_t index) const override {
        if (index < 0 || index >= targetCount()) throw lang::ArgumentOutOfRangeException("index");
        return targets[static_cast<std::size_t>(index)].GetObject();
    }
    // The first target, or null (also when it is destroyed).
    TTarget* target() const { return targets.empty() ? nullptr : targets.front().Get(); }

    T currentState() const override { return GetCurrentState(target()); }
    void SetCurrentState(const T& value) override { SetCurrentState(target(), value); }

    // The target's value; the neutral value for a null target.
    virtual T GetCurrentState(TTarget* target) const = 0;
    // Writes to the target; nothing for a null target.
    virtual void SetCurrentState(TTarget* target, const T& value) = 0;
    virtual T InterpolateFromTo(float factor) const = 0;

    void Interpolate(float factor) override {
        if (targets.empty()) return;
        const T value = InterpolateFromTo(factor);
        for (std::size_t i = 0; i < targets.size(); ++i)
            SetCurrentState(targets[i].Get(), value);
    }
    void LetCurrentEqualFrom() override {
        for (std::size_t i = 0; i < targets.size(); ++i)
            SetCurrentState(targets[i].Get(), this->from);
    }
    void LetCurrentEqualTo() override {
        for (std::size_t i = 0; i < targets.size(); ++i)
            SetCurrentState(targets[i].Get(), this->to);
    }

protected:
    TweenFromTo() = default;
    TweenFromTo(const TweenFromTo&) = default;
};

template <class TTarget>
class TweenFloat : public TweenFromTo<float, TTarget> {
public:
    float InterpolateFromTo(float factor) const override {
        return this->from + (this->to - this->from) * factor;
    }

protected:
    TweenFloat() = default;
    TweenFloat(const TweenFloat&) = default;
};

template <class TTarget>
class TweenColor : public TweenFromTo<engine::Color, TTarget> {
public:
    bool useGradient = false;
    engine::Gradient gradient;
    bool toggleRGB = false;
    bool toggleAlpha = false;

    using TweenFromTo<engine::Color, TTarget>::SetCurrentState;

    engine::Color InterpolateFromTo(float factor) const override {
        if (useGradient) return gradient.Evaluate(factor);
        return engine::Color::LerpUnclamped(this->from, this->to, factor);
    }
    // Writes the toggled channels: all through SetCurrentStateRaw, none not at
    // all, one kind merged into the target's current colour.
    void SetCurrentState(TTarget* target, const engine::Color& value) override {
        if (toggleRGB && toggleAlpha) {
            SetCurrentStateRaw(target, value);
        } else if (toggleRGB) {
            engine::Color c = this->GetCurrentState(target);
            c.r = value.r;
            c.g = value.g;
            c.b = value.b;
            SetCurrentStateRaw(target, c);
        } else if (toggleAlpha) {
            engine::Color c = this->GetCurrentState(target);
            c.a = value.a;
            SetCurrentStateRaw(target, c);
        }
    }
    virtual void SetCurrentStateRaw(TTarget* target, const engine::Color& value) = 0;

protected:
    TweenColor() = default;
    TweenColor(const TweenColor&) = default;
};

template <class TTarget>
class TweenVector2 : public TweenFromTo<engine::Vector2, TTarget> {
public:
    bool2 toggle;

    using TweenFromTo<engine::Vector2, TTarget>::SetCurrentState;

    engine::Vector2 InterpolateFromTo(float factor) const override {
        return engine::Vector2::LerpUnclamped(this->from, this->to, factor);
    }
    void SetCurrentState(TTarget* target, const engine::Vector2& value) override {
        if (!toggle.anyTrue()) return;
        if (toggle.allTrue()) {
            SetCurrentStateRaw(target, value);
            return;
        }
        engine::Vector2 v = this->GetCurrentState(target);
        if (toggle.x) v.x = value.x;
        if (toggle.y) v.y = value.y;
        SetCurrentStateRaw(target, v);
    }
    virtual void SetCurrentStateRaw(TTarget* target, const engine::Vector2& value) = 0;

protected:
    TweenVector2() = default;
    TweenVector2(const TweenVector2&) = default;
};

template <class TTarget>
class TweenVector3 : public TweenFromTo<engine::Vector3, TTarget> {
public:
    bool3 toggle;

    using TweenFromTo<engine::Vector3, TTarget>::SetCurrentState;

    engine::Vector3 InterpolateFromTo(float factor) const override {
        return engine::Vector3::LerpUnclamped(this->from, this->to, factor);
    }
    void SetCurrentState(TTarget* target, const engine::Vector3& value) override {
        if (!toggle.anyTrue()) return;
        if (toggle.allTrue()) {
            SetCurrentStateRaw(target, value);
            return;
        }
        engine::Vector3 v = this->GetCurrentState(target);
        if (toggle.x) v.x = value.x;
        if (toggle.y) v.y = value.y;
        if (toggle.z) v.z = value.z;
        SetCurrentStateRaw(target, v);
    }
    virtual void SetCurrentStateRaw(TTarget* target, const engine::Vector3& value) = 0;

protected:
    TweenVector3() = default;
    TweenVector3(const TweenVector3&) = default;
};

template <class TTarget>
class TweenQuaternion : public TweenFromTo<engine::Quaternion, TTarget> {
public:
    engine::Quaternion InterpolateFromTo(float factor) const override {
        return engine::Quaternion::SlerpUnclamped(this->from, this->to, factor);
    }

protected:
    TweenQuaternion() {
        this->from = engine::Quaternion::identity;
        this->to = engine::Quaternion::identity;
    }
    TweenQuaternion(const TweenQuaternion&) = default;
};

}  // namespace EngineExtensions::Tween
