#pragma once
// The skeletal models:
//   SpineModel          a world skeleton (engine::SkeletonAnimation) shown from
//                       a skeleton-data address; animation speed is the
//                       skeleton's time scale, alpha its colour's alpha;
//   UISpineModel        a UI skeleton (engine::SkeletonGraphic); gray swaps in
//                       the gray material;
//   UISpinePrefabModel  a UI skeleton made from an object template under a
//                       holder: loading destroys the holder's children and
//                       makes a copy of the template there, whose first UI
//                       skeleton it drives; gray uses "Korvo/Mat/UIGray.mat".
// On arrival the skeleton takes its data and then plays the animation stored
// by the last PlayAnimation. The skeletal rule: no skeleton, nothing; an empty
// name puts the empty animation on the track (clearing it); a name the data
// lacks is ignored.

#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/runtime/models/BaseModel.h"

class SpineModel : public BaseAnimModel {
public:
    SpineModel() = default;
    SpineModel(const SpineModel&) = default;

    // The shader property id of "_UnitAlpha".
    static int32_t UnitAlpha();

    E_ModelType Type() const override { return E_ModelType::Spine; }
    void Init(engine::SkeletonAnimation* skeleton);
    engine::SkeletonAnimation* skeleton() const { return _skeleton.Get(); }

    void RefreshGrey() override {}
    void LoadRes(const std::string& resPath) override;
    void OnRelease() override;
    void SetAnimationSpeed(float value) override;
    void SetAlpha(float alpha) override;
    // Track 0's current entry has completed, or the track is empty (or no skeleton).
    bool AnimationComplete() const override;

    // The skeletal rule on a skeleton.
    static void ApplyAnimation(engine::SkeletonPlayer* skeleton, const AnimationParam& param);

protected:
    void InternalSetAnimation() override { ApplyAnimation(_skeleton.Get(), _animParam); }

private:
    engine::Ref<engine::SkeletonAnimation> _skeleton;
};

class UISpineModel : public BaseAnimModel {
public:
    UISpineModel() = default;
    UISpineModel(const UISpineModel&) = default;

    E_ModelType Type() const override { return E_ModelType::UISpine; }
    void Init(engine::SkeletonGraphic* skeleton);
    engine::SkeletonGraphic* skeleton() const { return _skeleton.Get(); }

    void RefreshGrey() override;
    void LoadRes(const std::string& resPath) override;
    void OnRelease() override;

protected:
    void InternalSetAnimation() override { SpineModel::ApplyAnimation(_skeleton.Get(), _animParam); }

private:
    engine::Ref<engine::SkeletonGraphic> _skeleton;
};

class UISpinePrefabModel : public BaseAnimModel {
public:
    static constexpr const char* kGrayMaterialPath = "Korvo/Mat/UIGray.mat";

    UISpinePrefabModel() = default;
    UISpinePrefabModel(const UISpinePrefabModel&) = default;

    E_ModelType Type() const override { return E_ModelType::SpinePrefab; }
    void Init(engine::Transform* parent);
    engine::Transform* parent() const { return _parent.Get(); }
    engine::SkeletonGraphic* skeleton() const { return _skeleton.Get(); }

    void RefreshGrey() override;
    void LoadRes(const std::string& resPath) override;
    void OnRelease() override;

protected:
    void InternalSetAnimation() override { SpineModel::ApplyAnimation(_skeleton.Get(), _animParam); }

private:
    void OnTemplateLoaded(const std::string& resPath, engine::GameObject* prefab);

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::SkeletonGraphic> _skeleton;
};
