#pragma once
// ClipAnimModel: the model of actors whose animations are the clips of an engine
// Animation found in their children. It plays the named clip (the loop is the
// clip's own) and keeps the speed it is given; it loads nothing and has no gray
// look. Actors without clips or a skeleton show NoneAnimModel::Shared().

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "framework/runtime/models/BaseModel.h"

class ClipAnimModel final : public BaseAnimModel {
public:
    explicit ClipAnimModel(engine::Animation* animation) : animation_(animation) {}

    using BaseAnimModel::PlayAnimation;
    E_ModelType Type() const override { return E_ModelType::None; }
    void RefreshGrey() override {}
    void LoadRes(const std::string& resPath) override { (void)resPath; }
    void SetAnimationSpeed(float value) override { speed_ = value; }
    bool AnimationComplete() const override {
        const engine::Animation* a = animation_.Get();
        return !a || !a->isPlaying();
    }
    float AnimationSpeed() const { return speed_; }

protected:
    void InternalSetAnimation() override {
        if (engine::Animation* a = animation_.Get()) a->Play(_animParam.animationName);
    }

private:
    engine::Ref<engine::Animation> animation_;
    float speed_ = 1.0F;
};
