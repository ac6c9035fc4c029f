#pragma once
// The models an actor shows: BaseModel (facing), BaseAnimModel (named
// animations with a speed), the shared EmptyAnimModel that does nothing, and
// ClipAnimModel, which plays the clips of an engine Animation found in the actor's
// children. The skeletal-animation runtime joins here as one more BaseAnimModel.

#include <string>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BaseModel {
public:
    virtual ~BaseModel() = default;
    // The facing scale for a direction: (1 when direction.x >= 0 else -1, 1, 1).
    static engine::Vector3 SetFace(const engine::Vector3& direction) {
        return engine::Vector3(direction.x >= 0.0F ? 1.0F : -1.0F, 1.0F, 1.0F);
    }
    virtual void Show() {}
};

class BaseAnimModel : public BaseModel {
public:
    virtual void PlayAnimation(std::string_view name, bool loop) = 0;
    virtual void SetAnimationSpeed(float value) = 0;
    // Whether the animation last played (track 0) has run to its end; a model
    // without animations has always finished.
    virtual bool AnimationComplete() const { return true; }
};

// The shared model of actors without animation: every call does nothing.
class EmptyAnimModel final : public BaseAnimModel {
public:
    static EmptyAnimModel& Shared() {
        static EmptyAnimModel model;
        return model;
    }
    void PlayAnimation(std::string_view, bool) override {}
    void SetAnimationSpeed(float) override {}
};

// Plays the named clips of an Animation component (loop is the clip's own).
class ClipAnimModel final : public BaseAnimModel {
public:
    explicit ClipAnimModel(engine::Animation* animation) : animation_(animation) {}
    void PlayAnimation(std::string_view name, bool loop) override {
        (void)loop;
        if (engine::Animation* a = animation_.Get()) a->Play(name);
    }
    void SetAnimationSpeed(float value) override { speed_ = value; }
    bool AnimationComplete() const override {
        const engine::Animation* a = animation_.Get();
        return !a || !a->isPlaying();
    }
    float AnimationSpeed() const { return speed_; }

private:
    engine::Ref<engine::Animation> animation_;
    float speed_ = 1.0F;
};
