#pragma once
// BaseModel and BaseAnimModel: the shared part of every model. A model is a
// plain object (usually a field of a component) given its target (an image,
// a renderer, a skeleton, a holder) by its kind's Init; it then follows its
// address and gray flag:
//   ResPath  a new address is stored and loaded (an empty one clears);
//   Gray     a change swaps the target's material;
//   Init     loads the address set before the target was known.
// Loads go through the asset module, uncached; an asset arriving after the
// model was released (its target forgotten), or for an address that is no
// longer the model's, is dropped, so the last address set wins. A model is a
// lang::Trackable: an arrival after the model itself is gone is dropped too.
//
// OnRelease (when its owner goes back to a pool) turns gray off on the target,
// forgets the address, the animation and the target.

#include <string>

#include "engine/math/Vector3.h"
#include "framework/runtime/models/IModel.h"
#include "lang/Trackable.h"
#include "library/IOnRelease.h"

class BaseModel : public virtual IModel, public Korvo::IOnRelease, public lang::Trackable {
public:
    const std::string& ResPath() const override { return _resPath; }
    // Stores and loads the address when it differs from the current one.
    void SetResPath(const std::string& value) override;
    bool Gray() const override { return _gray; }
    // Stores the flag and refreshes the material when it changes.
    void SetGray(bool value) override;

    // Loads the address when one is set.
    void Init();

    virtual void RefreshGrey() = 0;
    // Clears what is shown and starts the load of `resPath` (kinds say how).
    virtual void LoadRes(const std::string& resPath) = 0;
    void OnRelease() override;
    // Nothing unless a kind overrides them.
    virtual void SetFacing(const engine::Vector3& facing, float scale) {
        (void)facing;
        (void)scale;
    }
    virtual void SetAlpha(float alpha) { (void)alpha; }

    // The scale that faces a model along `direction`: (1, 1, 1) for x of 0 or
    // more (right), (-1, 1, 1) otherwise; callers put it on the model's parent.
    static engine::Vector3 SetFace(const engine::Vector3& direction);

protected:
    BaseModel() = default;
    BaseModel(const BaseModel&) = default;
    // Whether an arrival for `resPath` is still wanted (the model's current address).
    bool IsCurrent(const std::string& resPath) const { return resPath == _resPath; }

    bool _gray = false;
    std::string _resPath;
};

class BaseAnimModel : public BaseModel, public IAnimationModel {
public:
    // Stores the parameter and applies it.
    void PlayAnimation(const AnimationParam& param) override;
    // Stores (name, loop, track 0) and applies it.
    void PlayAnimation(const std::string& animationName, bool loop);
    virtual void SetAnimationSpeed(float value) { (void)value; }
    // Whether the animation last played (track 0) has run to its end; a model without
    // animations has always finished.
    virtual bool AnimationComplete() const { return true; }
    void OnRelease() override;

    const AnimationParam& animParam() const { return _animParam; }

protected:
    BaseAnimModel() = default;
    BaseAnimModel(const BaseAnimModel&) = default;
    virtual void InternalSetAnimation() = 0;

    AnimationParam _animParam;
};

// The model of actors without a skeleton: every call does nothing (the
// shared instance keeps no address, flag or animation either).
class NoneAnimModel : public BaseAnimModel {
public:
    // The one instance actors share.
    static NoneAnimModel& Shared();

    using BaseAnimModel::PlayAnimation;
    E_ModelType Type() const override { return E_ModelType::None; }
    void SetResPath(const std::string& value) override { (void)value; }
    void SetGray(bool value) override { (void)value; }
    void PlayAnimation(const AnimationParam& param) override { (void)param; }
    void RefreshGrey() override {}
    void LoadRes(const std::string& resPath) override { (void)resPath; }

protected:
    void InternalSetAnimation() override {}
};
