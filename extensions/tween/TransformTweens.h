/*
 * Each class supplies only the reading and writing of one transform property. For the first four,
 * the base layer computes one value per sample and passes it to SetCurrentState for every target.
 * The three vector classes get it back through SetCurrentStateRaw, after their toggles have been
 * merged in, while the quaternion class is written directly. TweenTransform bypasses that path: it
 * has a single target, overrides Interpolate, and its `from` and `to` are handles to transforms
 * rather than values.
 */
#pragma once
// Property tweens of transforms: position, Euler angles and rotation (local or
// world by `space`: World writes world values, any other value local ones) and
// local scale; and TweenTransform, which moves a target between two reference
// transforms read at every sample.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "extensions/tween/TweenFromTo.h"

namespace EngineExtensions::Tween {

class TweenTransformPosition final : public TweenVector3<engine::Transform> {
public:
    // Applies to reading and writing alike. The numbers in `from` and `to` are not converted when
    // this changes, so choose the space before taking them from the current state.
    engine::Space space = engine::Space::Self;

    engine::Vector3 GetCurrentState(engine::Transform* t) const override {
        if (t == nullptr) return engine::Vector3::zero;
        return space == engine::Space::World ? t->position() : t->localPosition();
    }
    // Receives the merged value, not the raw tween value. With only y toggled, a current (1, 2, 3)
    // and a tween value (9, 5, 9) arrive here as (1, 5, 3). The merge reads through
    // GetCurrentState, so both methods must use the same space or the untoggled axes would jump.
    void SetCurrentStateRaw(engine::Transform* t, const engine::Vector3& v) override {
        if (t == nullptr) return;
        if (space == engine::Space::World) {
            t->SetPosition(v);
        } else {
            t->SetLocalPosition(v);
        }
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenTransformPosition)
};

// Angles are interpolated per axis as plain numbers, with no shortest way round: 350 to 10 at
// factor 0.5 gives 180, not 0. TweenTransformRotation interpolates spherically instead.
class TweenTransformEulerAngles final : public TweenVector3<engine::Transform> {
public:
    engine::Space space = engine::Space::Self;

    engine::Vector3 GetCurrentState(engine::Transform* t) const override {
        if (t == nullptr) return engine::Vector3::zero;
        return space == engine::Space::World ? t->eulerAngles() : t->localEulerAngles();
    }
    void SetCurrentStateRaw(engine::Transform* t, const engine::Vector3& v) override {
        if (t == nullptr) return;
        if (space == engine::Space::World) {
            t->SetEulerAngles(v);
        } else {
            t->SetLocalEulerAngles(v);
        }
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenTransformEulerAngles)
};

class TweenTransformRotation final : public TweenQuaternion<engine::Transform> {
public:
    engine::Space space = engine::Space::Self;

    engine::Quaternion GetCurrentState(engine::Transform* t) const override {
        if (t == nullptr) return engine::Quaternion::identity;
        return space == engine::Space::World ? t->rotation() : t->localRotation();
    }
    // Overrides the two-argument form directly, as a rotation has no channel toggles. This
    // declaration hides the inherited one-argument form, which the using line below brings back.
    void SetCurrentState(engine::Transform* t, const engine::Quaternion& v) override {
        if (t == nullptr) return;
        if (space == engine::Space::World) {
            t->SetRotation(v);
        } else {
            t->SetLocalRotation(v);
        }
    }
    using TweenQuaternion::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenTransformRotation)
};

class TweenTransformScale final : public TweenVector3<engine::Transform> {
public:
    engine::Vector3 GetCurrentState(engine::Transform* t) const override {
        // The neutral scale is one, not zero, so taking `from` or `to` without a target gives an
        // unscaled size.
        return t ? t->localScale() : engine::Vector3::one;
    }
    void SetCurrentStateRaw(engine::Transform* t, const engine::Vector3& v) override {
        if (t) t->SetLocalScale(v);
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenTransformScale)
};

// Moves `target` between the reference transforms `from` and `to`: world
// position linearly, world rotation spherically, local scale linearly (each
// only when toggled; unclamped). Nothing happens unless all three exist.
class TweenTransform final : public TweenFromTo<engine::Ref<engine::Transform>> {
public:
    // All three start off, so a new instance changes nothing until one is switched on.
    bool togglePosition = false;
    bool toggleRotation = false;
    bool toggleLocalScale = false;
    engine::Ref<engine::Transform> target;

    // The target's world position, world rotation and local scale; (0, 0, 0),
    // identity and (1, 1, 1) without a target. Writing without one does nothing.
    engine::Vector3 currentPosition() const {
        engine::Transform* t = target.Get();
        return t ? t->position() : engine::Vector3::zero;
    }
    void SetCurrentPosition(const engine::Vector3& v) {
        if (engine::Transform* t = target.Get()) t->SetPosition(v);
    }
    engine::Quaternion currentRotation() const {
        engine::Transform* t = target.Get();
        return t ? t->rotation() : engine::Quaternion::identity;
    }
    void SetCurrentRotation(const engine::Quaternion& v) {
        if (engine::Transform* t = target.Get()) t->SetRotation(v);
    }
    engine::Vector3 currentLocalScale() const {
        engine::Transform* t = target.Get();
        return t ? t->localScale() : engine::Vector3::one;
    }
    void SetCurrentLocalScale(const engine::Vector3& v) {
        if (engine::Transform* t = target.Get()) t->SetLocalScale(v);
    }

    // SwapFromWithTo exchanges the two handles and leaves the reference transforms where they are.
    void Interpolate(float factor) override {
        engine::Transform* f = from.Get();
        engine::Transform* to_ = to.Get();
        engine::Transform* t = target.Get();
        if (f == nullptr || to_ == nullptr || t == nullptr) return;
        // Unclamped, so an easing that overshoots goes past the reference: from x = 2 to x = 6 at
        // factor 1.25 gives 7.
        if (togglePosition) t->SetPosition(f->position() + (to_->position() - f->position()) * factor);
        if (toggleRotation)
            t->SetRotation(engine::Quaternion::SlerpUnclamped(f->rotation(), to_->rotation(), factor));
        // Local scale is copied as a number, so different parents can still give the target a
        // different size in the world.
        if (toggleLocalScale)
            t->SetLocalScale(engine::Vector3::LerpUnclamped(f->localScale(), to_->localScale(), factor));
    }
    KORVO_TWEEN_ANIMATION_CLONE(TweenTransform)
};

}  // namespace EngineExtensions::Tween
